/*
 * Checks the curve behind the editor: how it evaluates between its points, what its presets give,
 * and how it sorts, clamps and merges points when it is built or read from JSON.
 */
#include "framework/ui/widgets/curve/CurveProfile.h"

#include "tests/support/Testing.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

using hx::ui::CurveProfile;
using Preset = CurveProfile::Preset;
using Points = QList<QPointF>;

TEST(CurveProfile, EvaluatesAMonotoneCubic)
{
    // No points means y = x, clamped to 0 to 1, and a single point means a constant. For the 0.8
    // peak, the slope is 1.6 at the start and 0 at the top, so x = 0.25 gives 0.4 + 0.5 * 1.6 / 8
    // = 0.5. The last case is out of order and must be sorted first.
    const struct {
        CurveProfile curve;
        double x;
        double y;
    } cases[] = {
        {CurveProfile(Points{}), 0.3, 0.3},
        {CurveProfile(Points{}), 2, 1},
        {CurveProfile(Points{{0.4, 0.7}}), 0.9, 0.7},
        {CurveProfile(), 0.3, 0.3},
        {CurveProfile::FromPreset(Preset::Smooth), 0.2, 0.117292},
        {CurveProfile::FromPreset(Preset::Smooth), 0.8, 1 - 0.117292},
        {CurveProfile::FromPreset(Preset::Constant), 0.3, 1},
        {CurveProfile::FromPreset(Preset::EaseIn), 0.2, 0.042045},
        {CurveProfile::FromPreset(Preset::EaseIn), 0.5, 0.174242},
        {CurveProfile(Points{{0, 0}, {0.5, 0.8}, {1, 0}}), 0.25, 0.5},
        {CurveProfile(Points{{0, 0}, {0.5, 1}, {1, 0}}), 0.5, 1},
        {CurveProfile(Points{{1, 1}, {0, 0}, {0.5, 0.8}}), 0.5, 0.8},
    };
    for (const auto& [curve, x, y] : cases)
        EXPECT_NEAR(curve.Evaluate(x), y, 1e-6) << x;
}

TEST(CurveProfile, PresetsRoundTripAndAnUnknownOneIsLinear)
{
    // Casting covers the presets by number; 6 is the first value past them and must fall back to
    // the linear curve.
    for (int value = 0; value <= 5; ++value) {
        const CurveProfile preset = CurveProfile::FromPreset(Preset(value));
        EXPECT_EQ(CurveProfile::FromJson(preset.ToJson()), preset) << value;
    }
    EXPECT_EQ(CurveProfile::FromPreset(Preset::EaseInOut).Points().size(), 4);
    EXPECT_EQ(CurveProfile::FromPreset(Preset(6)), CurveProfile());
    EXPECT_EQ(CurveProfile::PresetName(Preset(6)), "Linear");
    EXPECT_EQ(CurveProfile::PresetName(Preset::EaseInOut), "Ease In-Out");
}

TEST(CurveProfile, JsonRoundTripsAndIsMadeSafe)
{
    const CurveProfile smooth = CurveProfile::FromPreset(Preset::Smooth);
    EXPECT_EQ(CurveProfile::FromJson(smooth.ToJson()), smooth);

    // Entries without two numbers are dropped, and the others are clamped: [3, -4] becomes (1, 0)
    // and [-1, 2] becomes (0, 1). Of the two points at 0.5 the later one stays.
    const auto messy = QJsonDocument::fromJson(R"({"points": [[3, -4], [0.5], "x", [0.5, 0.2], [0.5, 0.9], [-1, 2]]})");
    EXPECT_EQ(CurveProfile::FromJson(messy.object()).Points(), (Points{{0, 1}, {0.5, 0.9}, {1, 0}}));
    EXPECT_TRUE(CurveProfile::FromJson({}).Points().isEmpty());
}

// Points of one x that lay apart in the list both survived, in no set order: the profile gave 0.2 at that x, and 0.9
// once read back from its own JSON.
TEST(CurveProfile, PointsOfOneXAnywhereInTheListBecomeTheLastOfThem)
{
    const CurveProfile profile({{0.5, 0.2}, {0.7, 0.3}, {0.5, 0.9}});
    EXPECT_EQ(profile.Points(), (Points{{0.5, 0.9}, {0.7, 0.3}}));
    EXPECT_DOUBLE_EQ(profile.Evaluate(0.5), 0.9);
    // The points are already sorted and merged, so reading them back must change nothing.
    const CurveProfile read = CurveProfile::FromJson(profile.ToJson());
    EXPECT_EQ(read, profile);
    EXPECT_DOUBLE_EQ(read.Evaluate(0.5), 0.9);
}

} // namespace
