#pragma once

#include "app/items/BaseRectItem.h"
#include "app/items/interfaces/IFileItem.h"
#include "app/items/interfaces/IMediaPlayback.h"

#include <QList>

class ItemPlayer;

/// A card that plays an audio file and shows its name, length and waveform. Its frames are tenths of a second.
/// An idle item gives its decoder back, and loads the file again when it is played or sought.
class AudioItem : public BaseRectItem, public IMediaPlayback, public IFileItem
{
    Q_OBJECT
    Q_PROPERTY(bool playing READ IsPlaying WRITE SetIsPlaying)
    Q_PROPERTY(float seekTime READ GetNormalizedSeekPosition WRITE Seek)
    Q_PROPERTY(float playbackRate READ GetPlaybackRate WRITE SetPlaybackRate)
    Q_PROPERTY(float volume READ GetVolume WRITE SetVolume)
    Q_PROPERTY(bool muted READ IsMuted WRITE SetMuted)
    Q_PROPERTY(QString filePath READ GetFilePath WRITE SetFilePath)
    Q_PROPERTY(bool autoLoop READ GetAutoLoop WRITE SetAutoLoop)

public:
    enum { Type = itemtype::kAudio };

    explicit AudioItem(const QUuid& uid = {}, QGraphicsItem* parent = nullptr);
    ~AudioItem() override;

    int type() const override { return Type; }

    // ---- The record (AudioItem.cpp) ----

    static QJsonObject CreateJsonFromUrl(const QUuid& uid, const QString& filePath, const QString& originalFileName,
                                         const QPointF& scenePos);
    QJsonObject Serialize(bool newUid = false) const override;
    /// An item that was saved while playing starts again.
    void Deserialize(const QJsonObject& record, bool skipUid = false, bool skipTransform = false) override;

    // ---- The file (AudioItem.cpp) ----

    QString GetFilePath() const override { return m_filePath; }
    void SetFilePath(const QString& path) override;
    void RelinkFile(const QString& path) override { SetFilePath(path); }
    /// Does nothing while the file is as it was loaded.
    void ReloadFile() override { SetFilePath(m_filePath); }
    bool IsFileMissing() const override;
    bool IsFileModified() const override;
    /// The file is gone, or the player could not read it; it stays so until the file is set again.
    bool IsUnreadable() const { return m_unreadable || IsFileMissing(); }
    /// The card shows the sound's length.
    bool IsLengthKnown() const { return m_durationMs > 0; }
    QStringList SupportedExtensions() const override;
    void OpenSourceFileWithExternalApp() override;
    void OpenContainingFolder() override;
    /// The name on the card.
    QString GetOriginalFileName() const { return m_originalFileName; }
    void SetOriginalFileName(const QString& name);

    // ---- Playback (AudioItemPlayback.cpp) ----

    bool IsPlaying() const override { return m_playing; }
    void SetIsPlaying(bool playing);
    void Play() override;
    void Pause() override;
    /// For scrubbing: the decoder stays, through the seeks that follow, until the item plays or pauses.
    void PauseKeepDecoder();
    void Stop() override;
    void SetLooping(bool looping) override;
    /// Without it, the item hands over to a group that plays its members in turn, if it is in one.
    bool GetAutoLoop() const { return m_autoLoop; }
    void SetAutoLoop(bool autoLoop) override { m_autoLoop = autoLoop; }
    void SetSpeed(double speed) override;
    float GetPlaybackRate() const override;
    void SetPlaybackRate(float rate) override;
    float GetVolume() const override;
    void SetVolume(float volume) override;
    bool IsMuted() const override;
    void SetMuted(bool muted) override;

    // ---- Position (AudioItemPlayback.cpp) ----

    bool IsSeekable() const override { return true; }
    float GetNormalizedSeekPosition() const override { return float(m_position); }
    void Seek(double position) override;
    void StorePausePosition() override;
    int GetNumFrames() const override;
    int GetCurrentFrame() const override;
    void JumpToStart() override { Seek(0); }
    void JumpToEnd() override { Seek(1); }
    void JumpToFrame(int frame) override;
    /// Where the sound stands, which falls between frames once it has played.
    QVariant SaveFrameView() const override { return m_position; }
    void RestoreFrameView(const QVariant& view) override;
    void JumpToNextFrame() override { StepFrames(1); }
    void JumpToPreviousFrame() override { StepFrames(-1); }
    int LongJumpNumFrames() const override;
    int WheelJumpNumFrames() const override;

    // ---- The card (AudioItemPainting.cpp) ----

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    void SetWaveformMargin(float margin);
    void SetHeaderMargin(float margin);

    // ---- Hooks of the canvas (AudioItem.cpp) ----

    void UpdateItemFromMouseDragPositionsStarted(const QPointF& start, const QPointF& current) override;
    void UpdateItemFromMouseDragPositions(const QPointF& start, const QPointF& current) override;
    void UpdateItemFromMouseDragPositionsEnded(const QPointF& start, const QPointF& current) override;
    void OnAboutToBeRemoved() override;
    void OnClearBoard() override { ReleaseMediaResources(); }

signals:
    /// Each time the player has loaded the file.
    void OnAudioLoaded();
    /// The player could not read the file.
    void audioUnreadable();
    void NormalizedPositionChanged(float normalizedPosition);

private:
    static constexpr float kCardRadius = 8;

    void ReleaseMediaResources();

    void EnsureDecoderLoaded();
    void ReleaseDecoderWhenIdle();
    void OnMediaLoaded();
    void OnEndOfMedia();
    void OnPositionChanged();
    void OnDurationChanged(qint64 durationMs);
    void SeekPlayerToPosition();
    void ReportPosition();
    void StepFrames(int frames);
    double GetDurationSecs() const { return double(m_durationMs) / 1000; }

    void RequestWaveform();
    void DrawHeader(QPainter* painter) const;
    void DrawWaveform(QPainter* painter) const;

    ItemPlayer* const m_player;
    QString m_filePath;
    QString m_originalFileName;
    qint64 m_fileModifiedSecs = 0;

    qint64 m_durationMs = 0;
    /// From 0 to 1. It follows the player while that runs; at other times the player follows it.
    double m_position = 0;
    double m_reportedPosition = 0;
    bool m_playing = false;     ///< The player runs, or will once it has loaded.
    bool m_keepDecoder = false; ///< Paused for a scrub, which seeks on without reopening the file.
    bool m_autoLoop = true;
    bool m_retired = false; ///< Taken off the board: the file is never loaded again.
    bool m_unreadable = false;

    QList<float> m_waveform;
    bool m_waveformRequested = false;
    /// The waveform cache of the project that was open when the player was given the file. The player may tell the
    /// length only after another project has become the current one, and that project's folder is not this sound's.
    QString m_waveformCacheDir;
    float m_waveformMargin = 8;
    float m_headerMargin = 8;
};
