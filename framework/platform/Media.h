#pragma once

#include <QtGlobal>

class QAudioOutput;
class QMediaPlayer;

namespace hx::platform {

/// Chooses Qt's FFmpeg back end unless the environment names another: it alone seeks exactly and can decode audio.
/// Call it before the first use of Qt Multimedia.
void ConfigureMediaBackend();

/// Gives `player` its sound. Returns an output, owned by the player, on which to set volume and muting.
///
/// The output follows the default device and is attached only while there is one, because `play()` crashes on an
/// output without a device. So keep the returned pointer: `player->audioOutput()` may be null.
QAudioOutput* AttachAudioOutput(QMediaPlayer* player);

/// Moves `player` to `positionMs`. Use it in place of `setPosition()`, which can leave a paused picture stale.
void SeekPlayer(QMediaPlayer* player, qint64 positionMs);

/// The position at which a paused player shows `frame`. A frame's exact start gives the one before on some versions.
qint64 PausedSeekPositionMs(qint64 frame, double framesPerSecond);

} // namespace hx::platform
