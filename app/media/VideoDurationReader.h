#pragma once

#include "framework/media/MediaPlayer.h"

#include <QObject>
#include <QString>

#include <functional>

class QTimer;

/// Asks a media player for the duration of a video. Reports exactly once, a duration or an error, then deletes
/// itself.
class VideoDurationReader : public QObject
{
    Q_OBJECT

public:
    using DurationCallback = std::function<void(qint64 ms)>;
    using ErrorCallback = std::function<void(const QString&)>;

    static void GetVideoDurationAsync(const QString& path, DurationCallback onDuration, ErrorCallback onError);

    VideoDurationReader(const QString& path, DurationCallback onDuration, ErrorCallback onError);
    void Start();

private slots:
    void onDurationChanged(qint64 ms);
    void onErrorOccurred(hx::media::MediaPlayer::Error error, const QString& text);
    void onTimeout();

private:
    void SetupConnections();
    void Fail(const QString& message);
    void Finish();

    QString m_path;
    DurationCallback m_onDuration;
    ErrorCallback m_onError;
    hx::media::MediaPlayer* m_player;
    QTimer* m_timer;
};
