// An empty Qt window of the main window's size, up to its first paint.

#include "bench/probes/FirstPaint.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    QWidget window;
    const bench::FirstPaint windowPaint([&window](const QObject* watched) { return watched == &window; });
    window.resize(1280, 800);
    window.show();
    return QApplication::exec();
}
