#include "framework/platform/Media.h"

#include "framework/media/MediaPlayer.h"
#include "framework/media/VideoSink.h"

#include <QTimer>
#include <QVariant>

#include <cmath>

namespace hx::platform {
namespace {

using hx::media::MediaPlayer;

constexpr bool kPausedSeeksGetLost = QT_VERSION < QT_VERSION_CHECK(6, 5, 0);
constexpr int kFirstSeekCheckMs = 400;
constexpr int kLastSeekCheckMs = 6400;
constexpr char kSeekNumberProperty[] = "hx_seek_number";

bool IsPausedOnVideo(const MediaPlayer& player)
{
    return player.playbackState() == MediaPlayer::PausedState && player.hasVideo() && player.videoSink();
}

/// Whether `frame` is the one at `positionMs` or, as this back end rounds up, the first one after it.
bool IsFrameOfPosition(const hx::media::VideoFrame& frame, qint64 positionMs)
{
    const qint64 positionUs = positionMs * 1000;
    const qint64 durationUs = frame.endTime() - frame.startTime();
    return frame.isValid() && positionUs > frame.startTime() - durationUs && positionUs + 1000 < frame.endTime();
}

/// A paused player ignores seeks once its reader has reached the end of the file, until it has played again; and its
/// renderer can miss a seek that comes while it delivers a frame. So wake it, seek, and check the picture later.
void SeekUntilShown(MediaPlayer* player, qint64 positionMs, int checkAfterMs)
{
    {
        const QSignalBlocker blocker(player);
        player->play();
        player->pause();
    }
    const int seekNumber = player->property(kSeekNumberProperty).toInt() + 1;
    player->setProperty(kSeekNumberProperty, seekNumber);
    player->setPosition(positionMs);
    if (checkAfterMs > kLastSeekCheckMs)
        return;

    auto* check = new QTimer(player);
    QObject::connect(player, &MediaPlayer::playbackStateChanged, check, &QTimer::stop);
    QObject::connect(player, &MediaPlayer::playbackStateChanged, check, &QObject::deleteLater);
    check->callOnTimeout(player, [=] {
        check->stop();
        check->deleteLater();
        const bool isLatest = player->property(kSeekNumberProperty).toInt() == seekNumber;
        if (isLatest && IsPausedOnVideo(*player) && !IsFrameOfPosition(player->videoSink()->videoFrame(), positionMs))
            SeekUntilShown(player, positionMs, 2 * checkAfterMs);
    });
    check->start(checkAfterMs);
}

} // namespace

void ConfigureMediaBackend()
{
    if (!qEnvironmentVariableIsSet("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
}

hx::media::AudioOutput* AttachAudioOutput(MediaPlayer* player)
{
    auto* output = new hx::media::AudioOutput(player);
    player->setAudioOutput(output, true);
    return output;
}

void SeekPlayer(MediaPlayer* player, qint64 positionMs)
{
    if (kPausedSeeksGetLost && IsPausedOnVideo(*player))
        SeekUntilShown(player, positionMs, kFirstSeekCheckMs);
    else
        player->setPosition(positionMs);
}

qint64 PausedSeekPositionMs(qint64 frame, double framesPerSecond)
{
    if (frame <= 0 || framesPerSecond <= 0)
        return 0;
    const double startMs = double(frame) * 1000 / framesPerSecond;
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    return qint64(std::floor(startMs)) + 1;
#else
    return qint64(std::floor(startMs));
#endif
}

} // namespace hx::platform
