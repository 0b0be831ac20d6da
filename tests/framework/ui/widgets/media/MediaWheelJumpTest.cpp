/*
 * Checks how far one wheel notch jumps in a video, a GIF or an audio file, from the stored setting
 * to a count of frames.
 */
#include "framework/ui/widgets/media/MediaWheelJump.h"

#include "framework/settings/SettingItem.h"
#include "framework/settings/SettingsCategory.h"
#include "framework/settings/UserPreferences.h"
#include "tests/support/Testing.h"

namespace wheel = hx::ui::MediaWheelJump;

TEST(MediaWheelJump, UsesOnlyStoredStepsAboveZero)
{
    // No preferences exist yet in this test, so these are the built-in defaults.
    EXPECT_EQ(wheel::VideoSeconds(), 5.0);
    EXPECT_EQ(wheel::GifFrames(), 1);

    hx::ui::UserPreferences preferences("wheel");
    auto* items = new hx::ui::SettingsCategory(&preferences, "items", {});
    auto* step = new hx::ui::SettingItem(items, "video_wheel_jump_seconds", "Step", 1.0f, 1.0f, "", "slider");
    items->AddSetting(step);
    preferences.AddCategory(items);
    preferences.Finalize();

    // Zero, negative and non-numeric values all fall back to the default of 5.
    const std::pair<const char*, double> cases[] = {{"2.5", 2.5}, {"0", 5}, {"-3", 5}, {"soon", 5}};
    for (const auto& [stored, seconds] : cases) {
        step->SetValue(stored);
        EXPECT_EQ(wheel::VideoSeconds(), seconds) << stored;
    }
}

TEST(MediaWheelJump, TurnsSecondsIntoAtLeastOneFrame)
{
    // 0.5 s at 5 frames per second is 2.5, rounded to 3, while 0.24 is raised to 1. Two negative
    // factors do not count as 30 frames.
    EXPECT_EQ(wheel::FramesForSeconds(0.5, 5), 3);
    EXPECT_EQ(wheel::FramesForSeconds(0.01, 24), 1);
    EXPECT_EQ(wheel::FramesForSeconds(-1, -30), 1);
    // 5 of 60 seconds over 1000 frames is 83.3, hence 83. A length of 0 or a single frame gives
    // 50.
    EXPECT_EQ(wheel::FramesForAudioSeconds(5, 60, 1000), 83);
    EXPECT_EQ(wheel::FramesForAudioSeconds(5, 0, 100), 50);
    EXPECT_EQ(wheel::FramesForAudioSeconds(5, 100, 1), 50);
}
