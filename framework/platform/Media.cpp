#include "framework/platform/Media.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QTimer>
#include <QVideoFrame>
#include <QVideoSink>

#include <cmath>

namespace hx::platform {
namespace {

constexpr bool kPausedSeeksGetLost = QT_VERSION < QT_VERSION_CHECK(6, 5, 0);
constexpr int kFirstSeekCheckMs = 400;
constexpr int kLastSeekCheckMs = 6400;
constexpr char kSeekNumberProperty[] = "hx_seek_number";

bool IsPausedOnVideo(const QMediaPlayer& player)
{
    return player.playbackState() == QMediaPlayer::PausedState && player.hasVideo() && player.videoSink();
}

/// Whether `frame` is the one at `positionMs` or, as this back end rounds up, the first one after it.
bool IsFrameOfPosition(const QVideoFrame& frame, qint64 positionMs)
{
    const qint64 positionUs = positionMs * 1000;
    const qint64 durationUs = frame.endTime() - frame.startTime();
    return frame.isValid() && positionUs > frame.startTime() - durationUs && positionUs + 1000 < frame.endTime();
}

/// A paused player ignores seeks once its reader has reached the end of the file, until it has played again; and its
/// renderer can miss a seek that comes while it delivers a frame. So wake it, seek, and check the picture later.
void SeekUntilShown(QMediaPlayer* player, qint64 positionMs, int checkAfterMs)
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
    QObject::connect(player, &QMediaPlayer::playbackStateChanged, check, &QTimer::stop);
    QObject::connect(player, &QMediaPlayer::playbackStateChanged, check, &QObject::deleteLater);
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

QAudioOutput* AttachAudioOutput(QMediaPlayer* player)
{
    auto* output = new QAudioOutput(player);
    const auto followDefaultDevice = [player, output] {
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (!device.isNull())
            output->setDevice(device);
        player->setAudioOutput(device.isNull() ? nullptr : output);
    };
    QObject::connect(new QMediaDevices(output), &QMediaDevices::audioOutputsChanged, output, followDefaultDevice);
    followDefaultDevice();
    return output;
}

void SeekPlayer(QMediaPlayer* player, qint64 positionMs)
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
