/*
 * Runs the colorize and blur effects on tiny images and compares exact pixels. A helper packs a
 * strength into the bytes that RestoreState reads, so a test sets up an effect by restoring a
 * state, then applies it to an image in place.
 */
#include "framework/paint/effects/BlurEffect.h"
#include "framework/paint/effects/ColorizeEffect.h"
#include "tests/framework/paint/PaintFixture.h"

namespace hx::paint {

namespace {

// QDataStream writes a double as eight bytes, so the two-byte state in the cases below is too
// short to read and gives 0.
QByteArray StateOf(double strength)
{
    QByteArray state;
    QDataStream stream(&state, QIODevice::WriteOnly);
    stream << strength;
    return state;
}

} // namespace

TEST(PaintEffects, ReadTheirStrengthBoundedAndZeroWhenUnreadable)
{
    const struct {
        QByteArray state;
        double strength;
    } cases[] = {
        {StateOf(0.25), 0.25}, {StateOf(2.5), 1.0},
        {StateOf(-1.0), 0.0},  {{}, 0.0},
        {"\x3f\xf0", 0.0},     {StateOf(0.5) + "trailing", 0.5},
    };
    for (const auto& [state, strength] : cases) {
        ColorizeEffect effect;
        effect.RestoreState(state);
        EXPECT_EQ(effect.Strength(), strength) << state.toHex().toStdString();
    }
}

TEST(PaintEffects, ColorizeMultipliesByTheTintAndFillsWhatIsTransparent)
{
    QImage image(3, 1, kLayerFormat);
    image.setPixel(0, 0, 0xffffffff);
    image.setPixel(1, 0, kBlack);
    image.setPixel(2, 0, kClear);
    const QImage untouched = image;

    ColorizeEffect colorize;
    colorize.RestoreState(StateOf(0.0));
    colorize.Apply(image);
    EXPECT_EQ(image, untouched);

    // The tint works as a factor per channel: white turns into the tint itself, while black times
    // any factor stays black.
    colorize.RestoreState(StateOf(1.0));
    colorize.Apply(image);
    EXPECT_EQ(image.pixel(0, 0), qRgb(0, 150, 255));
    EXPECT_EQ(image.pixel(1, 0), kBlack);
    EXPECT_EQ(image.pixel(2, 0), qRgb(0, 150, 255));
}

TEST(PaintEffects, BlurSpreadsOnlyWithinItsRadiusAndKeepsAUniformImage)
{
    BlurEffect blur;
    QImage row = Solid({21, 1}, kClear);
    // The red pixel at x = 10 spreads over 6 to 14, nine pixels, so the outermost holds a ninth of
    // it: 255 / 9 = 28.
    row.setPixel(10, 0, kRed);
    blur.Apply(row);
    for (int x = 0; x < row.width(); ++x)
        EXPECT_EQ(row.pixel(x, 0) != kClear, x >= 6 && x <= 14) << x;
    // Premultiplied, so this is pure red: the transparent neighbours lend it no black.
    EXPECT_EQ(row.pixel(6, 0), qRgba(255 / 9, 0, 0, 255 / 9));

    for (const double strength : {1.0, 0.5, 0.0}) {
        blur.RestoreState(StateOf(strength));
        QImage uniform = Solid({7, 5}, qRgb(40, 90, 200));
        blur.Apply(uniform);
        EXPECT_EQ(uniform, Solid({7, 5}, qRgb(40, 90, 200))) << strength;
    }
}

} // namespace hx::paint
