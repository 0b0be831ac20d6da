/*
 * Reads the wheel steps for each kind of medium from the preferences and converts steps in seconds
 * to whole frames, bounded so that a notch always moves forward by at least one.
 */
#include "framework/ui/widgets/media/MediaWheelJump.h"

#include "framework/settings/SettingsKeys.h"
#include "framework/settings/UserPreferences.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace hx::ui::MediaWheelJump {

namespace {

constexpr double kUntimedAudioFramesPerSecond = 10.0;

template <typename Number>
Number ReadStep(const QString& key, Number fallback)
{
    const Number step = PreferenceOr(Settings::Categories::ITEMS, key, fallback);
    // NaN also fails this comparison and gives the fallback.
    return step > 0 ? step : fallback;
}

} // namespace

double VideoSeconds()
{
    return ReadStep<double>(Settings::Items::VIDEO_WHEEL_JUMP_SECONDS, kDefaultVideoSeconds);
}

double AudioSeconds()
{
    return ReadStep<double>(Settings::Items::AUDIO_WHEEL_JUMP_SECONDS, kDefaultAudioSeconds);
}

int GifFrames()
{
    return ReadStep(Settings::Items::GIF_WHEEL_JUMP_FRAMES, kDefaultGifFrames);
}

int PdfPages()
{
    return ReadStep(Settings::Items::PDF_WHEEL_JUMP_PAGES, kDefaultPdfPages);
}

int FramesForSeconds(double seconds, double framesPerSecond)
{
    // Written as a negation so that NaN is caught too.
    if (!(seconds > 0 && framesPerSecond > 0))
        return 1;
    constexpr double kMaxFrames = std::numeric_limits<int>::max();
    // Clamped before the cast, as converting a double beyond int's range is undefined. 5 s at 30
    // frames a second gives 150; 0.01 s rounds to 0 and becomes 1.
    return static_cast<int>(std::clamp(std::round(seconds * framesPerSecond), 1.0, kMaxFrames));
}

int FramesForAudioSeconds(double seconds, double durationSeconds, int frameCount)
{
    // 200 frames over 100 s make 2 a second, so 5 s is 10 frames; untimed, it is 50.
    const bool isTimed = durationSeconds > 0 && frameCount > 1;
    return FramesForSeconds(seconds, isTimed ? frameCount / durationSeconds : kUntimedAudioFramesPerSecond);
}

} // namespace hx::ui::MediaWheelJump
