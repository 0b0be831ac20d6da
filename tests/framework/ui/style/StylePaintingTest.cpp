/*
 * Checks two ways of drawing a rectangle's outline against QPainter's own drawRect.
 * DrawOutlinedRect has to give the same pixels; DrawCrispOutline may differ, but has to stay on or
 * beside the pixels that the stroke covers and use the pen's full colour. The same scene is
 * painted twice with the painter set up alike, and the two images are compared over grids of
 * colours, scales and offsets. DrawCrispOutline also returns whether it drew: where it answers
 * false, the image must be untouched, so that a caller can still stroke the outline itself.
 */
#include "framework/ui/style/StylePainting.h"

#include "tests/support/Testing.h"

#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPicture>

namespace hx::ui {

namespace {

/// Outlines of several sizes, from under a pixel to wider than the image, at scale `scale`, moved by a fraction of a
/// pixel and partly beyond the image's edges, drawn over a pattern so that every blend shows.
QImage Pattern(QImage::Format format)
{
    QImage image(160, 90, format);
    for (int y = 0; y < image.height(); ++y) {
        // Hue and alpha change from pixel to pixel, so a blend that goes wrong over some
        // backgrounds shows up. At (100, 50) the hue is 850 % 360 = 130 and the alpha is 90 + 200
        // % 166 = 124; the alpha stays within 90 to 255.
        for (int x = 0; x < image.width(); ++x)
            image.setPixelColor(x, y, QColor::fromHsv((x * 7 + y * 3) % 360, 150, 200, 90 + (x + 2 * y) % 166));
    }
    return image;
}

QImage Outlines(QImage::Format format, const QPen& pen, qreal opacity, qreal scale, QPointF offsetPx, bool antialiased,
                bool outlined)
{
    QImage image = Pattern(format);
    // Sizes and places pair up by index. The last outline, 170 wide from x = -5, passes the
    // image's 160 pixels on both sides; the second, 1.5 wide from x = -6, lies wholly to the left
    // of it.
    const QSizeF sizesPx[] = {{0.4, 0.3}, {1.5, 1}, {3, 7.5}, {12.25, 9.5}, {40.6, 25.1}, {170, 30}};
    const QPointF placesPx[] = {{20, 10}, {-6, 50}, {130, -4}, {70, 40}, {150, 80}, {-5, 30}};
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, antialiased);
    painter.setOpacity(opacity);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    for (int i = 0; i < int(std::size(sizesPx)); ++i) {
        // Translates before it scales, so that the offset stays in pixels. The size is divided by
        // the scale further down to cancel it: 12.25 pixels at a scale of 0.11 are about 111.4
        // units, which come out as 12.25 pixels again.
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
            // A cosmetic pen is measured in pixels whatever the transform. A pen that scales would
            // be 0.013 pixels wide at the smallest scale.
            pen.setCosmetic(true);
            for (const bool antialiased : {true, false}) {
                for (const qreal opacity : {1.0, 0.6}) {
                    for (const qreal scale : scales) {
                        for (const QPointF& offset : offsetsPx) {
                            const QImage plain = Outlines(format, pen, opacity, scale, offset, antialiased, false);
                            const QImage outlined = Outlines(format, pen, opacity, scale, offset, antialiased, true);
                            // Guards the comparison below: two images without any outline would be
                            // equal as well.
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

// The border of every picture in view was stroked antialiased at every frame, most of the cost of a board's frame: a
// line on a place between pixels spread over two of them, each half coloured. Upright, it is whole pixels of the
// pen's colour, on pixels that the stroke covers, as wide as the pen; where the stroke already lies on whole pixels,
// the same pixels. On a device of twice the pixels, as the stroke, a pen one pixel wide is one of the device's.
TEST(StylePainting, ACrispOutlineIsWholePixelsOfThePenWhereTheAntialiasedStrokeLies)
{
    const QSize imageSize(80, 60);
    const QColor white(Qt::white);
    qreal ratio = 1;
    // Paints one rectangle on white by either method. It reads ratio by reference, so the loops
    // must set that before they call it. The checks at its end hold for both methods: the
    // painter's transform and antialiasing have to be as they were set.
    const auto draw = [&](const QPen& pen, const QTransform& world, const QRectF& rect, bool crisp) {
        QImage image(imageSize * ratio, QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        image.fill(white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setWorldTransform(world);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        if (crisp)
            EXPECT_TRUE(DrawCrispOutline(&painter, rect, pen));
        else
            painter.drawRect(rect);
        EXPECT_EQ(painter.worldTransform(), world);
        EXPECT_TRUE(painter.testRenderHint(QPainter::Antialiasing));
        return image;
    };
    const QSizeF sizesPx[] = {{30, 20}, {30.4, 20.6}, {0.4, 0.3}};
    const auto whole = [](qreal value) { return value == std::floor(value); };
    for (const qreal deviceRatio : {1.0, 2.0})
        for (const QColor& color : {QColor(150, 20, 40), QColor(20, 200, 90, 128)}) {
            // A 1 by 1 fill gives the colour that a fully covered pixel must have, for the
            // translucent pen a blend with white. With that pen, a half covered pixel would be
            // lighter and one painted twice darker, so both would fail the comparison.
            QImage once(1, 1, QImage::Format_RGB32);
            once.fill(white);
            QPainter(&once).fillRect(once.rect(), color);
            const QRgb filled = once.pixel(0, 0);
            for (const int width : {1, 2, 3}) {
                QPen pen(color, width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
                pen.setCosmetic(true);
                for (const qreal scale : {0.11, 1.0, 2.3}) {
                    for (const qreal offset : {0.0, 0.25, 0.5, 0.81}) {
                        for (const QSizeF& sizePx : sizesPx) {
                            const QTransform world =
                                QTransform::fromTranslate(20 + offset, 15 + offset).scale(scale, scale);
                            const QRectF rect(QPointF(), sizePx / scale);
                            ratio = deviceRatio;
                            const QImage stroked = draw(pen, world, rect, false);
                            const QImage crisp = draw(pen, world, rect, true);
                            const std::string where = "width " + std::to_string(width) + ", colour " +
                                                      color.name(QColor::HexArgb).toStdString() + ", scale " +
                                                      std::to_string(scale) + ", offset " + std::to_string(offset) +
                                                      ", size " + std::to_string(sizePx.width()) + ", ratio " +
                                                      std::to_string(ratio);
                            int drawn = 0;
                            int unlike = 0;
                            for (int y = 0; y < crisp.height(); ++y) {
                                for (int x = 0; x < crisp.width(); ++x) {
                                    const QRgb pixel = crisp.pixel(x, y);
                                    if (pixel == white.rgb())
                                        continue;
                                    ++drawn;
                                    ASSERT_EQ(pixel, filled) << where << " at " << x << ", " << y;
                                    // Beside a pixel that the stroke covers, for the stroke leaves out the outer pixel
                                    // of some corners.
                                    const QRect beside = QRect(x - 1, y - 1, 3, 3) & stroked.rect();
                                    bool covered = false;
                                    for (int by = beside.top(); by <= beside.bottom(); ++by) {
                                        for (int bx = beside.left(); bx <= beside.right(); ++bx)
                                            covered = covered || stroked.pixel(bx, by) != white.rgb();
                                    }
                                    ASSERT_TRUE(covered) << where << " at " << x << ", " << y;
                                    const QColor other = stroked.pixelColor(x, y);
                                    const QColor mine = crisp.pixelColor(x, y);
                                    // The largest difference of the three channels decides, and up
                                    // to 2 of 255 passes as equal.
                                    unlike += std::max({std::abs(other.red() - mine.red()),
                                                        std::abs(other.green() - mine.green()),
                                                        std::abs(other.blue() - mine.blue())}) > 2;
                                }
                            }
                            // In such a small outline the opposite sides run together, so two
                            // lines cannot be counted across it: 0.4 * 2 = 0.8 is below 2 * 1. The
                            // sizes of about 30 go on even with a width of 3, which needs 6.
                            if (sizePx.width() * ratio < 2 * width)
                                continue;
                            // A line of `width` pixels at each side, across the middle both ways.
                            const auto across = [&](QPoint from, QPoint step) {
                                int count = 0;
                                for (QPoint at = from; crisp.rect().contains(at); at += step)
                                    count += crisp.pixel(at) != white.rgb();
                                return count;
                            };
                            // The rectangle starts near (20, 15) and is about 30 by 20, so y = 25
                            // and x = 35 run through its middle and meet no corner. A width of 3
                            // gives 3 + 3 = 6 pixels on each walk.
                            EXPECT_EQ(across({0, int(25 * ratio)}, {1, 0}), 2 * width) << where;
                            EXPECT_EQ(across({int(35 * ratio), 0}, {0, 1}), 2 * width) << where;
                            // Edges on whole pixels, or on the middle of one for a line of an odd width.
                            const qreal half = width % 2 ? 0.5 : 0;
                            // A line of width 1 is centred on the edge, so an edge at 20.5 fills
                            // the pixel from 20 to 21: 20.5 + 0.5 = 21 is whole. At an offset of 0
                            // and a ratio of 1, 20 + 0.5 is not, while a width of 2 adds nothing
                            // and passes there.
                            const bool onWholePixels =
                                whole(sizePx.width() * ratio) && whole(sizePx.height() * ratio) &&
                                whole((20 + offset) * ratio + half) && whole((15 + offset) * ratio + half);
                            // The corners, where the stroke's joins are a little lighter.
                            if (onWholePixels) {
                                // Four corners of width by width pixels may differ: 4 pixels for a
                                // width of 1, 36 for a width of 3.
                                EXPECT_LE(unlike, 4 * width * width) << where << ", of " << drawn;
                            }
                        }
                    }
                }
            }
        }
}

TEST(StylePainting, ACrispOutlineIsLeftToTheStrokeWhereItCannotBeWholePixels)
{
    // This pen is the base: each case spoils one condition, either the transform or one property
    // of the pen, so a refusal points to a single cause.
    QPen cosmetic(Qt::black, 1);
    cosmetic.setCosmetic(true);
    QPen dashed = cosmetic;
    dashed.setStyle(Qt::DashLine);
    QPen fractional = cosmetic;
    fractional.setWidthF(1.5);
    const QRectF rect(0, 0, 40, 30);
    const struct {
        const char* what;
        QTransform world;
        QPen pen;
    } cases[] = {
        {"turned", QTransform().translate(40, 10).rotate(10), cosmetic},
        {"sheared", QTransform().translate(10, 10).shear(0.2, 0), cosmetic},
        {"a pen that scales", QTransform::fromTranslate(10, 10), QPen(Qt::black, 1)},
        {"dashed", QTransform::fromTranslate(10, 10), dashed},
        {"a part of a pixel wide", QTransform::fromTranslate(10, 10), fractional},
    };
    for (const auto& [what, world, pen] : cases) {
        QImage image(80, 60, QImage::Format_RGB32);
        image.fill(Qt::white);
        const QImage blank = image;
        QPainter painter(&image);
        painter.setWorldTransform(world);
        EXPECT_FALSE(DrawCrispOutline(&painter, rect, pen)) << what;
        painter.end();
        EXPECT_EQ(image, blank) << what;
    }
    // A picture records drawing commands and has no pixels to fill, so the base pen is refused
    // here even without a transform.
    QPicture recorded;
    QPainter recording(&recorded);
    EXPECT_FALSE(DrawCrispOutline(&recording, rect, cosmetic)) << "not a raster device";
}

} // namespace hx::ui
