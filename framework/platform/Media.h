#pragma once

#include <QtGlobal>

namespace hx::media {
class AudioOutput;
class MediaPlayer;
} // namespace hx::media

namespace hx::platform {

/// Chooses Qt's FFmpeg back end unless the environment names another: it alone seeks exactly and can decode audio.
/// Call it before anything of framework/media is used: playing, recording, decoding and the format lists all start
/// the back end.
void ConfigureMediaBackend();

/// Gives `player` its sound. Returns an output, owned by the player, on which to set volume and muting.
///
/// The output follows the default device and is attached only while there is one, because `play()` crashes on an
/// output without a device.
hx::media::AudioOutput* AttachAudioOutput(hx::media::MediaPlayer* player);

/// Moves `player` to `positionMs`. Use it in place of `setPosition()`, which can leave a paused picture stale.
void SeekPlayer(hx::media::MediaPlayer* player, qint64 positionMs);

/// The position at which a paused player shows `frame`. A frame's exact start gives the one before on some versions.
qint64 PausedSeekPositionMs(qint64 frame, double framesPerSecond);

} // namespace hx::platform
