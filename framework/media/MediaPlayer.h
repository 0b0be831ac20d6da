#pragma once

#include "framework/media/MediaModule.h"
#include "framework/media/VideoSink.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

namespace hx::media {

/// The sound of a MediaPlayer. Without the media module it only keeps its settings.
class AudioOutput : public QObject
{
    Q_OBJECT

public:
    explicit AudioOutput(QObject* parent = nullptr);
    ~AudioOutput() override;

    float volume() const;
    void setVolume(float volume);
    bool isMuted() const;
    void setMuted(bool muted);

    IAudioOutput* Handle() const { return m_output.get(); }

private:
    const std::unique_ptr<IAudioOutput> m_output;
    float m_volume = 1;
    bool m_muted = false;
};

/// Plays one audio or video source. The first one made loads the media module; without it every source fails to
/// load, with InvalidMedia and a ResourceError.
class MediaPlayer : public QObject, public PlayerEnums
{
    Q_OBJECT

public:
    explicit MediaPlayer(QObject* parent = nullptr);
    ~MediaPlayer() override;

    QUrl source() const;
    /// An empty source releases the decoder. The player ignores the source it already has.
    void setSource(const QUrl& source);
    void play();
    void pause();
    void stop();
    void setPosition(qint64 positionMs);
    qint64 position() const;
    qint64 duration() const;
    PlaybackState playbackState() const;
    MediaStatus mediaStatus() const;
    Error error() const;
    bool isSeekable() const;
    bool hasVideo() const;
    bool hasAudio() const;
    double playbackRate() const;
    void setPlaybackRate(double rate);
    int loops() const;
    void setLoops(int loops);
    /// From the medium; 0 when it gives none.
    double videoFrameRate() const;

    /// The players of the process that have been given a source that has neither loaded nor failed yet, oldest first.
    /// A caller that must see the program at rest waits for none to be left. For the GUI thread only.
    static QList<const MediaPlayer*> Loading();
    /// What the owner of the player still waits for from it, beyond its load (a frame that it is still to hand over,
    /// say), as the owner tells it with `pending`, which gives an empty text when it waits for nothing. Asked on the
    /// GUI thread for as long as the player lives.
    void SetPendingWork(std::function<QString()> pending);
    QString pendingWork() const;
    /// The players of the process whose owners wait for something from them now, oldest first. A caller that must see
    /// the program at rest waits for none to be left. For the GUI thread only.
    static QList<const MediaPlayer*> Pending();

    VideoSink* videoSink() const { return m_videoSink; }
    /// The sink must outlive the player, or be taken away first.
    void setVideoSink(VideoSink* sink);
    /// An output that follows the default device is attached only while there is one.
    void setAudioOutput(AudioOutput* output, bool followDefaultDevice = false);

signals:
    void positionChanged(qint64 positionMs);
    void durationChanged(qint64 durationMs);
    void playbackStateChanged(PlaybackState state);
    void mediaStatusChanged(MediaStatus status);
    void errorOccurred(Error error, const QString& errorString);

private:
    void FailWithoutModule();
    /// Lists the player in Loading() while it loads.
    void SetLoading(bool loading);
    void OnStatus(MediaStatus status);

    const std::unique_ptr<IPlayer> m_player;
    QPointer<VideoSink> m_videoSink;
    // Without the module
    QUrl m_source;
    MediaStatus m_status = NoMedia;
    Error m_error = NoError;
    bool m_loading = false;
    std::function<QString()> m_pendingWork;
};

} // namespace hx::media
