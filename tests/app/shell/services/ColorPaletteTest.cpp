/*
 * Checks that transparent pixels add no colour and that the palette is limited to the number asked
 * for.
 */
#include "app/shell/services/ColorPalette.h"

#include "tests/support/Testing.h"

#include <QImage>
#include <QPainter>

TEST(ColorPalette, FindsTheVisibleColours)
{
    QImage image(300, 200, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    EXPECT_TRUE(ExtractColorPalette(image, 6, 20).isEmpty());

    QPainter(&image).fillRect(0, 0, 300, 50, QColor(200, 0, 0));
    QPainter(&image).fillRect(0, 50, 300, 50, QColor(0, 0, 101));
    QList<QColor> palette = ExtractColorPalette(image, 6, 20);
    // Sorted here, so the test does not depend on the order of the palette.
    std::sort(palette.begin(), palette.end(), [](const QColor& a, const QColor& b) { return a.red() > b.red(); });
    EXPECT_EQ(palette, (QList<QColor>{{200, 0, 0}, {0, 0, 101}}));

    // One colour for two equal areas is their mean: 200 / 2 = 100 for red and 101 / 2 = 50.5,
    // rounded to 51, for blue.
    EXPECT_EQ(ExtractColorPalette(image, 1, 20), QList<QColor>{QColor(100, 0, 51)});
    EXPECT_EQ(ExtractColorPalette(image.copy(0, 0, 2, 1), 6, 20), QList<QColor>{QColor(200, 0, 0)});
    EXPECT_TRUE(ExtractColorPalette(image, 6, 0).isEmpty());
}
