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
                                          {-4, {1, 2, 3, 4}, true, {5, 6, 7, 8}, 0.1f, false, true}};
    const QJsonDocument stored = Parsed(R"([{"overlay_id": "from_a_later_version", "params": {
        "line_thickness": -4, "line_color": {"r": 1, "g": 2, "b": 3, "a": 4}, "draw_fill": true,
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

    const auto outOfRange = CompositionOverlayParams::FromJson(Parsed(R"({"line_color": {"r": 256}})").object());
    EXPECT_FALSE(outOfRange.line_color.isValid());
    EXPECT_EQ(CompositionOverlayParams::FromJson(outOfRange.ToJson()).line_color, QColor(0, 0, 0, 0));
}

} // namespace
} // namespace hx::overlay

namespace hx::overlay {
namespace {

// A number beyond the range of the stored float made the reading undefined, and came back as infinity, which a board
// file cannot hold: saved again, the thickness was lost. It is read as the largest float of its sign instead.
TEST(OverlayConfig, ReadsNumbersBeyondTheFloatRangeAsTheLargestFloat)
{
    constexpr float kLargest = std::numeric_limits<float>::max();
    const auto params =
        CompositionOverlayParams::FromJson(Parsed(R"({"line_thickness": 1e300, "opacity": -1e300})").object());
    EXPECT_EQ(params.line_thickness, kLargest);
    EXPECT_EQ(params.opacity, -kLargest);
    EXPECT_EQ(CompositionOverlayParams::FromJson(params.ToJson()), params);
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
