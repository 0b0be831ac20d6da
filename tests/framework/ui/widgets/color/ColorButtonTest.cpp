/*
 * Paints colour buttons into transparent images and checks single pixels, bounding boxes and total
 * coverage. PaintSwatch calls the static Draw with a hand-made style option, so a test can choose
 * hover, press and enabled states freely, while Render goes through the widget's own painting.
 * Both start from a transparent image, so a pixel with alpha above zero was painted by the button.
 */
#include "framework/ui/widgets/color/ColorButton.h"
#include "framework/ui/style/StylePainting.h"

#include "tests/support/Testing.h"

#include <QPainter>
#include <QStyleOptionButton>

#include <cmath>

namespace hx::ui::widgets {
namespace {

constexpr QPointF kCentre(14, 14);

// Tests fill this by position, so the order of the fields matters: the third value is the pen, the
// fourth the enabled flag.
struct Swatch {
    QColor color;
    QStyle::State state = QStyle::State_None;
    bool pen = true;
    bool enabled = true;
};

/// A 28 px button's round swatch, as the default circle size draws it.
QImage PaintSwatch(const Swatch& swatch)
{
    const ColorButton button{QColor()};
    // Not premultiplied, so a partly covered pixel keeps its colour apart from its alpha, and At
    // can read the one without the other.
    QImage image(button.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QStyleOptionButton option;
    option.rect = button.rect();
    // A disabled swatch keeps its hover or pressed flag and merely lacks State_Enabled, so Draw
    // itself has to ignore the flag.
    option.state = swatch.enabled ? swatch.state | QStyle::State_Enabled : swatch.state;
    QPainter painter(&image);
    ColorButton::Draw(&button, &painter, 24, swatch.color, QIcon(), option, false, swatch.pen);
    return image;
}

/// The colour at `point` without its coverage.
QRgb At(const QImage& image, QPoint point)
{
    return image.pixelColor(point).rgb();
}

TEST(ColorButton, AnEmptySwatchIsAWhiteDottedRingOfTheCircleSize)
{
    const QImage image = PaintSwatch({});
    double coverage = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y).alpha() == 0)
                continue;
            coverage += image.pixelColor(x, y).alphaF();
            // Measured from the pixel's middle, hence the 0.5. A 2 px line at radius 7.5 spans 6.5
            // to 8.5, and the tolerance leaves room for smoothed edges.
            const double distance = std::hypot(x + 0.5 - kCentre.x(), y + 0.5 - kCentre.y());
            EXPECT_NEAR(distance, 7.5, 1.8) << x << ',' << y;
            EXPECT_EQ(At(image, {x, y}), qRgb(255, 255, 255)) << x << ',' << y;
        }
    }
    // Dotted: much of what a solid 2 px ring would cover is left out.
    const double solidRing = 2 * M_PI * 7.5 * 2;
    EXPECT_GT(coverage, 0.4 * solidRing);
    EXPECT_LT(coverage, 0.85 * solidRing);
}

TEST(ColorButton, SwatchesFillOutlineAndSplitTranslucentColours)
{
    const QPoint centre(14, 14);
    // The middle of this pixel is 21.5 - 14 = 7.5 from the centre, right on the outline.
    const QPoint onTheRing(21, 14);
    const QPoint upperLeft(10, 10);
    const QPoint lowerRight(17, 17);

    const QImage pressedBlack = PaintSwatch({Qt::black, QStyle::State_Sunken});
    EXPECT_EQ(At(pressedBlack, centre), QColor(Qt::black).rgb());
    // Black has value 0, which lighter() multiplies and leaves at 0, so its outline needs a grey
    // of its own.
    EXPECT_EQ(At(pressedBlack, onTheRing), QColor(100, 100, 100).rgb());

    const QColor blue(40, 80, 200);
    const QImage pressedBlue = PaintSwatch({blue, QStyle::State_Sunken});
    EXPECT_EQ(At(pressedBlue, centre), blue.darker(150).rgb());
    EXPECT_EQ(At(pressedBlue, onTheRing), blue.lighter(150).rgb());
    EXPECT_EQ(At(PaintSwatch({blue, QStyle::State_MouseOver}), centre), blue.lighter(150).rgb());
    // Without the pen the plain fill shows where the outline would be.
    EXPECT_EQ(At(PaintSwatch({blue, QStyle::State_None, false}), onTheRing), blue.rgb());

    const QImage translucent = PaintSwatch({QColor(255, 0, 0, 128)});
    EXPECT_EQ(translucent.pixelColor(upperLeft), QColor(Qt::red));
    const QColor overChecker = translucent.pixelColor(lowerRight);
    EXPECT_EQ(overChecker.alpha(), 255);
    EXPECT_GT(overChecker.red(), 200);
    // Pure red has no green, so any green here comes from the checkerboard behind the
    // half-transparent colour.
    EXPECT_GT(overChecker.green(), 60) << "the checkerboard shows through";
}

TEST(ColorButton, TheIconModeDrawsABarAlongTheBottom)
{
    ColorButton button{QColor(Qt::green)};
    button.SetDrawMode(ColorButton::CustomIcon);
    QImage image(button.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    // Empty render flags leave out the window background, which would otherwise fill the image and
    // make the whole of it count as painted.
    button.render(&image, {}, {}, QWidget::RenderFlags());

    QRect painted;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y).alpha() > 0)
                painted |= QRect(x, y, 1, 1);
        }
    }
    // Both corners are inclusive: the bar is 22 px wide and 4 px high.
    EXPECT_EQ(painted, QRect(QPoint(3, 22), QPoint(24, 25)));
    EXPECT_EQ(At(image, {13, 23}), QColor(Qt::green).rgb());
}

/// The button as it paints itself.
QImage Render(ColorButton& button)
{
    QImage image(button.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    button.render(&image, {}, {}, QWidget::RenderFlags());
    return image;
}

// A disabled colour button looked the same as an enabled one.
TEST(ColorButton, ADisabledButtonIsGreyedAsOtherDisabledButtonsAre)
{
    const QColor blue(40, 80, 200);
    const QImage disabled = PaintSwatch({blue, QStyle::State_MouseOver, true, false});
    EXPECT_EQ(At(disabled, {14, 14}), DisabledFill(blue).rgb()) << "no hover highlight either";
    // Checked apart from DisabledFill, which could otherwise return the colour unchanged
    // unnoticed. Blue's saturation is 160 / 200 = 0.8, so the result must stay below 0.4.
    EXPECT_LT(QColor(At(disabled, {14, 14})).hsvSaturationF(), 0.5 * blue.hsvSaturationF());
    EXPECT_EQ(At(PaintSwatch({blue, QStyle::State_Sunken, true, false}), {14, 14}), DisabledFill(blue).rgb());

    for (const ColorButton::DrawMode mode : {ColorButton::Circle, ColorButton::CustomIcon}) {
        ColorButton button{blue};
        button.SetDrawMode(mode);
        const QPoint inside = mode == ColorButton::Circle ? QPoint(14, 14) : QPoint(13, 23);
        EXPECT_EQ(At(Render(button), inside), blue.rgb()) << mode;
        button.setEnabled(false);
        EXPECT_EQ(At(Render(button), inside), DisabledFill(blue).rgb()) << mode;
    }
}

} // namespace
} // namespace hx::ui::widgets
