#pragma once

#include "framework/media/MediaPlayer.h"

#include <QTimer>

/// The player of a video or audio item. It starts muted, works without a sound device, and times the idleness after
/// which the item gives its decoder back.
class ItemPlayer : public hx::media::MediaPlayer
{
    Q_OBJECT

public:
    enum class EDecoder {
        Released, ///< The player has no source.
        Loading,
        Loaded,
    };

    static constexpr int kReleaseDelayMs = 2000;

    explicit ItemPlayer(QObject* parent = nullptr);

    bool IsReleased() const { return m_decoder == EDecoder::Released; }
    bool IsLoaded() const { return m_decoder == EDecoder::Loaded; }
    /// Whether the player is in its playing state.
    bool IsRunning() const { return playbackState() == PlayingState; }

    void Load(const QString& path);
    void Release();
    void ScheduleDecoderRelease() { m_releaseTimer.start(); }
    void CancelDecoderRelease() { m_releaseTimer.stop(); }

    float GetVolume() const;
    void SetVolume(float volume);
    bool IsMuted() const;
    void SetMuted(bool muted);
    /// A rate that is not positive gives the slowest one.
    void SetRate(float rate);

signals:
    /// Once for each Load(), and never from within it.
    void loaded();
    /// In place of loaded(): the player cannot read the file, or found nothing in it to play. It is released.
    void failed();
    /// The media has played to its end. The player's own bookkeeping is over, so a slot may restart it.
    void ended();
    /// The time of ScheduleDecoderRelease() has run out.
    void releaseDue();

private:
    void OnMediaStatusChanged(MediaStatus status);
    void Fail();

    hx::media::AudioOutput* const m_output;
    QTimer m_releaseTimer;
    EDecoder m_decoder = EDecoder::Released;
};
