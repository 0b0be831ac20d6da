/*
 * Checks how colours are printed as text, parsed from hex and given the name of the nearest known
 * colour, with tables of inputs and expected results.
 */
#include "framework/ui/widgets/color/ColorUtils.h"
#include "tests/support/Testing.h"

namespace hx::ui::colorutils {
namespace {

TEST(ColorUtils, PrintsEachFormat)
{
    using enum ColorDisplayFormat;
    // Hex drops the alpha, while Rgba prints it as a fraction: 128 / 255 gives 0.50. Pink's
    // lightness is (255 + 192) / 2 / 255, or 88%. An invalid colour prints as nothing.
    const struct {
        QColor color;
        ColorDisplayFormat format;
        const char* text;
    } cases[] = {
        {{255, 171, 0, 128}, Hex, "#FFAB00"},
        {{255, 171, 0, 128}, Rgba, "rgba(255, 171, 0, 0.50)"},
        {{255, 192, 203}, Hsl, "hsl(349, 100%, 88%)"},
        // A grey has no hue; it read "hsl(-1, 0%, 50%)".
        {Qt::white, Hsl, "hsl(0, 0%, 100%)"},
        {{128, 128, 128}, Hsl, "hsl(0, 0%, 50%)"},
        {Qt::white, Off, ""},
        {{}, Hex, ""},
        {{}, Rgba, ""},
        {{}, Hsl, ""},
    };
    for (const auto& [color, format, text] : cases)
        EXPECT_EQ(ToString(color, format), text);
}

TEST(ColorUtils, ParsesOnlyThreeOrSixHexDigits)
{
    EXPECT_EQ(ParseHexColor(" #abc\n"), QColor(0xaabbcc));
    EXPECT_EQ(ParseHexColor("#ABCDEF"), QColor(0xabcdef));
    // QColor's own parser takes names and eight digits, so the format has to be checked before it.
    for (const char* text : {"", "abc", "red", "#abcd", "#abcdef12", "#ggg", "#abc #def"})
        EXPECT_FALSE(IsValidHexColor(text) || ParseHexColor(text).isValid()) << text;
}

TEST(ColorUtils, NamesTheNearestColor)
{
    // The second red has hue 359, next to pure red's 0 only across the wrap.
    const std::pair<QColor, const char*> cases[] = {
        {Qt::red, "Red"},          {Qt::blue, "Royal Blue"}, {Qt::green, "Emerald"},    {Qt::white, "White"},
        {{128, 128, 128}, "Gray"}, {{255, 0, 4}, "Red"},     {{255, 192, 203}, "Mist"}, {{}, "Invalid"},
    };
    for (const auto& [color, name] : cases)
        EXPECT_EQ(GetColorName(color), name);
}

} // namespace
} // namespace hx::ui::colorutils
