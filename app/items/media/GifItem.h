#pragma once

#include "app/items/interfaces/IMediaPlayback.h"
#include "app/items/interfaces/ITagPlaybackRange.h"
#include "app/items/media/ImageItem.h"
#include "app/items/media/TagPlaybackRange.h"

#include <QMovie>

#include <optional>

/// An animated image file on the board. It can play the whole animation or one tag of its annotation.
class GifItem : public ImageItem, public IMediaPlayback, public ITagPlaybackRange
{
    Q_OBJECT
    Q_PROPERTY(QUuid playbackTagId READ GetTagPlaybackTagId WRITE SetTagPlaybackTagId)
    Q_PROPERTY(bool playing READ IsPlaying WRITE SetIsPlaying)
    Q_PROPERTY(float seekTime READ GetNormalizedSeekPosition WRITE Seek)
    Q_PROPERTY(float playbackRate READ GetPlaybackRate WRITE SetPlaybackRate)

public:
    enum { Type = itemtype::kGif };

    using ImageItem::ImageItem;
    ~GifItem() override;

    int type() const override { return Type; }
    static QJsonObject CreateJsonFromLocalFile(const QUuid& uid, const QString& path, const QPointF& scenePos);

    // ---- The file and its movie (GifItem.cpp) ----

    void SetFilePath(const QString& path) override;
    void RelinkFile(const QString& path) override;
    void ReloadFile() override;
    bool NeedsRelink() const override;
    /// Also a file whose movie has no first frame to show.
    bool IsUnreadable() const override;
    QStringList SupportedExtensions() const override;
    /// Starts playing from the first frame; at normal speed, unless a rate was set while there was no movie. The file
    /// is open only while frames are read.
    void LoadMovie();
    void UnloadMovie();
    const QPixmap& GetFrame() override;
    int GetAnnotationFrame() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    // ---- Playback (GifItemPlayback.cpp); without a movie the position and the rate are only remembered ----

    /// Also while it rests: a playing animation that no view shows decodes no frames, and goes on once one shows it.
    bool IsPlaying() const override;
    void SetIsPlaying(bool playing);
    void Play() override;
    void Pause() override;
    void Stop() override;
    bool IsSeekable() const override { return true; }
    /// A record's position is only noted: its frame is reached when the item is first drawn, since the movie may have
    /// to read every frame before it.
    void Seek(double position) override;
    float GetNormalizedSeekPosition() const override;
    /// Whole multiples only; see `SetPlaybackRate`.
    void SetSpeed(double speed) override;
    float GetPlaybackRate() const override;
    void SetPlaybackRate(float rate) override;
    /// The file's own loop count applies.
    void SetLooping(bool /*looping*/) override {}
    int GetCurrentFrame() const override;
    int GetNumFrames() const override;
    void JumpToStart() override;
    void JumpToEnd() override;
    void JumpToFrame(int frame) override;
    void JumpToNextFrame() override;
    void JumpToPreviousFrame() override;
    int LongJumpNumFrames() const override;
    int WheelJumpNumFrames() const override;

    // ---- Playing one tag (GifItemPlayback.cpp) ----

    QUuid GetTagPlaybackTagId() const override { return m_tagRange.TagId(); }
    void SetTagPlaybackTagId(const QUuid& tagId) override;
    void SeekToRangeStart();
    /// A jump that the range does not redirect.
    bool JumpToFrameWithinRange(int frame);

signals:
    void NormalizedPositionChanged(float normalized_pos);

protected:
    /// Looks the chosen tag up in the new annotation, as opening the board does: one that undo brings back plays again.
    void OnAnnotationPathChanged() override { SetTagPlaybackTagId(m_tagRange.TagId()); }

private slots:
    void OnFrameChanged(int frameNumber);
    void OnMovieStateChanged(QMovie::MovieState state);

private:
    bool HasFrames() const { return GetNumFrames() > 0; }
    void MoveToFrame(int frame);
    /// The frame of a record, once something needs to show it.
    void ReachStoredFrame();
    bool IsInAnyView() const;
    /// Pauses the movie of a playing animation without making it paused: out of view, or before its frame is reached.
    void Rest();
    void WakeLater();
    bool SteerIntoRange(int frameNumber);

    QMovie* m_movie = nullptr; ///< Owned; deleted later, because a slot of its own signal may unload it.
    int m_frameCount = 0;
    QPixmap m_framePixmap;
    double m_pendingSeek = 0;
    /// The frame of a record, not reached yet.
    std::optional<int> m_storedFrame;
    /// The movie plays but is held paused; see Rest().
    bool m_resting = false;
    bool m_wakeQueued = false;
    float m_rateWithoutMovie = 1;

    TagPlaybackRange m_tagRange;
    int m_lastRangeFrame = 0;
    bool m_jumpingInsideRange = false;
    bool m_restartAtNextFrame = false;
};
