#include "framework/overlay/CompositionOverlayConfig.h"
#include "tests/support/Testing.h"

#include <QJsonDocument>

#include <limits>

namespace hx::overlay {
namespace {

QJsonDocument Parsed(const QByteArray& text)
{
    return QJsonDocument::fromJson(text);
}

TEST(OverlayConfig, KeepsItsStoredFormAndSurvivesIt)
{
    const CompositionOverlayConfig config{"from_a_later_version",
                                          {4, {1, 2, 3, 4}, true, {5, 6, 7, 8}, 0.1f, false, true}};
    const QJsonDocument stored = Parsed(R"([{"overlay_id": "from_a_later_version", "params": {
        "line_thickness": 4, "line_color": {"r": 1, "g": 2, "b": 3, "a": 4}, "draw_fill": true,
        "fill_color": {"r": 5, "g": 6, "b": 7, "a": 8}, "opacity": 0.10000000149011612,
        "flip_x": false, "flip_y": true}}])");

    EXPECT_EQ(CompositionOverlayConfig::ListToJson({config}), stored.array());
    EXPECT_EQ(CompositionOverlayConfig::ListFromJson(stored.array()), QList{config});
}

TEST(OverlayConfig, MalformedValuesTakeTheirDefaults)
{
    const QJsonDocument stored = Parsed(R"([1, "x", null, {"overlay_id": 7, "params": []},
        {"overlay_id": "grid", "params": {"line_thickness": "2", "line_color": {"r": 10, "a": 12.5},
                                          "draw_fill": 1, "fill_color": [0, 0, 0]}}])");
    const QList<CompositionOverlayConfig> expected = {{}, {"grid", {.line_color = {10, 255, 255, 180}}}};
    EXPECT_EQ(CompositionOverlayConfig::ListFromJson(stored.array()), expected);

    // A component beyond 0..255 once made no colour at all, which was saved as transparent black.
    const auto outOfRange =
        CompositionOverlayParams::FromJson(Parsed(R"({"line_color": {"r": 256, "g": -4}})").object());
    EXPECT_EQ(outOfRange.line_color, QColor(255, 0, 255, 180));
}

} // namespace
} // namespace hx::overlay

namespace hx::overlay {
namespace {

// Numbers beyond what the picker offers were kept: a pasted thickness of 1e38 covered the board, and the picker, which
// showed 200, remembered the 1e38 for every later overlay. A number beyond a float's range was worse still.
TEST(OverlayConfig, BoundsTheNumbersItReads)
{
    const struct {
        const char* stored;
        float thickness;
        float opacity;
    } cases[] = {
        {R"({"line_thickness": 1e38, "opacity": 3})", 200, 1},
        {R"({"line_thickness": 1e300, "opacity": -1e300})", 200, 0},
        {R"({"line_thickness": 0, "opacity": 0.25})", 0.1f, 0.25f},
    };
    for (const auto& [stored, thickness, opacity] : cases) {
        const auto params = CompositionOverlayParams::FromJson(Parsed(stored).object());
        EXPECT_EQ(params.line_thickness, thickness) << stored;
        EXPECT_EQ(params.opacity, opacity) << stored;
        EXPECT_EQ(CompositionOverlayParams::FromJson(params.ToJson()), params) << stored;
    }
    const CompositionOverlayParams remembered{.line_thickness = 9.9e37f, .opacity = float(qQNaN())};
    EXPECT_EQ(remembered.Bounded(), (CompositionOverlayParams{.line_thickness = 200}));
}

} // namespace
} // namespace hx::overlay

namespace hx::overlay {
namespace {

// A script can hand over a number that is not a number, which a board file saves as null: the overlay drew as
// invisible, and came back with its default after the board was reopened. It takes the default at once.
TEST(OverlayConfig, ReadsNotANumberAsTheDefault)
{
    const QJsonObject given{{"line_thickness", qQNaN()}, {"opacity", qQNaN()}, {"flip_x", true}};
    const CompositionOverlayParams params = CompositionOverlayParams::FromJson(given);
    EXPECT_EQ(params, (CompositionOverlayParams{.flip_x = true}));
    EXPECT_EQ(CompositionOverlayParams::FromJson(Parsed(QJsonDocument(params.ToJson()).toJson()).object()), params);
}

} // namespace
} // namespace hx::overlay
