#include "framework/platform/Media.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaDevices>
#include <QMediaPlayer>

#include <cmath>

namespace hx::platform {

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
#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
    // Once its reader has reached the end of the file, a paused player ignores seeks until it has played again.
    if (player->playbackState() == QMediaPlayer::PausedState && player->hasVideo()) {
        const QSignalBlocker blocker(player);
        player->play();
        player->pause();
    }
#endif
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
