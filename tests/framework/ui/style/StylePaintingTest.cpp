#include "framework/ui/style/StylePainting.h"

#include "tests/support/Testing.h"

#include <QImage>
#include <QPainter>

namespace hx::ui {

namespace {

/// Outlines of several sizes, from under a pixel to wider than the image, at scale `scale`, moved by a fraction of a
/// pixel and partly beyond the image's edges, drawn over a pattern so that every blend shows.
QImage Pattern(QImage::Format format)
{
    QImage image(160, 90, format);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixelColor(x, y, QColor::fromHsv((x * 7 + y * 3) % 360, 150, 200, 90 + (x + 2 * y) % 166));
    }
    return image;
}

QImage Outlines(QImage::Format format, const QPen& pen, qreal opacity, qreal scale, QPointF offsetPx, bool antialiased,
                bool outlined)
{
    QImage image = Pattern(format);
    const QSizeF sizesPx[] = {{0.4, 0.3}, {1.5, 1}, {3, 7.5}, {12.25, 9.5}, {40.6, 25.1}, {170, 30}};
    const QPointF placesPx[] = {{20, 10}, {-6, 50}, {130, -4}, {70, 40}, {150, 80}, {-5, 30}};
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, antialiased);
    painter.setOpacity(opacity);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    for (int i = 0; i < int(std::size(sizesPx)); ++i) {
        QTransform world = QTransform::fromTranslate(placesPx[i].x() + offsetPx.x(), placesPx[i].y() + offsetPx.y());
        world.scale(scale, scale);
        painter.setWorldTransform(world);
        const QRectF rect(QPointF(), sizesPx[i] / scale);
        if (outlined)
            DrawOutlinedRect(&painter, rect);
        else
            painter.drawRect(rect);
    }
    return image;
}

} // namespace

TEST(StylePainting, AnOutlinedRectHasTheExactPixelsOfAPlainOne)
{
    const QColor colors[] = {Qt::black, QColor(200, 30, 90), QColor(20, 200, 90, 128)};
    const qreal scales[] = {0.013, 0.11, 1, 2.3};
    const QPointF offsetsPx[] = {{0, 0}, {0.25, 0.5}, {0.37, 0.81}, {0.5, 0.13}};
    for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
        for (const QColor& color : colors) {
            QPen pen(color, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
            pen.setCosmetic(true);
            for (const bool antialiased : {true, false}) {
                for (const qreal opacity : {1.0, 0.6}) {
                    for (const qreal scale : scales) {
                        for (const QPointF& offset : offsetsPx) {
                            const QImage plain = Outlines(format, pen, opacity, scale, offset, antialiased, false);
                            const QImage outlined = Outlines(format, pen, opacity, scale, offset, antialiased, true);
                            ASSERT_NE(plain, Pattern(format));
                            ASSERT_EQ(outlined, plain)
                                << "format " << format << ", colour " << qPrintable(color.name()) << ", antialiased "
                                << antialiased << ", opacity " << opacity << ", scale " << scale << ", offset "
                                << offset.x() << ", " << offset.y();
                        }
                    }
                }
            }
        }
    }
}

} // namespace hx::ui
