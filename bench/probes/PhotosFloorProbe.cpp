// The least that any program must do to show a board of photos: each decoded at its size on screen, on all cores, and
// shown in a plain graphics view up to its paint.
// Usage: tessary_photos_floor_probe SCALE COLUMNS PHOTO... Prints the milliseconds that took and the peak resident
// bytes of the process, on one line.

#include "bench/probes/PeakResident.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QImageReader>
#include <QtConcurrentMap>

#include <cstdio>

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.size() < 3)
        return 2;
    const double scale = arguments.takeFirst().toDouble();
    const int columns = arguments.takeFirst().toInt();

    QGraphicsScene scene;
    QGraphicsView view(&scene);
    view.resize(1700, 900);
    view.show();
    QCoreApplication::processEvents();

    QElapsedTimer timer;
    timer.start();
    const QList<QImage> photos = QtConcurrent::blockingMapped<QList<QImage>>(arguments, [scale](const QString& path) {
        QImageReader reader(path);
        reader.setScaledSize((QSizeF(reader.size()) * scale).toSize().expandedTo({1, 1}));
        return reader.read();
    });
    for (int i = 0; i < photos.size(); ++i) {
        if (photos[i].isNull())
            return 1;
        const QSize size = photos[i].size();
        scene.addPixmap(QPixmap::fromImage(photos[i]))->setPos(i % columns * size.width(), i / columns * size.height());
    }
    view.viewport()->repaint();
    std::printf("%.3f %.0f\n", double(timer.nsecsElapsed()) / 1e6, bench::PeakResidentBytes());
    return 0;
}
