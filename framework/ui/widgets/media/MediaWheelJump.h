#pragma once

/// How far one notch of the mouse wheel moves through a medium. The preferences decide; a value that is missing or
/// not above zero gives the default.
namespace hx::ui::MediaWheelJump {

inline constexpr float kDefaultVideoSeconds = 5.0f;
inline constexpr float kDefaultAudioSeconds = 5.0f;
inline constexpr int kDefaultGifFrames = 1;
inline constexpr int kDefaultPdfPages = 1;

double VideoSeconds();
double AudioSeconds();
int GifFrames();
int PdfPages();

/// Never less than one frame.
int FramesForSeconds(double seconds, double framesPerSecond);

/// The same for a clip divided into `frameCount` frames; ten a second when it has no usable timing.
int FramesForAudioSeconds(double seconds, double durationSeconds, int frameCount);

} // namespace hx::ui::MediaWheelJump
