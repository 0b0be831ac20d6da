#pragma once

#include "app/items/interfaces/IMediaPlayback.h"
#include "app/items/interfaces/ITagPlaybackRange.h"
#include "app/items/media/ImageItem.h"
#include "app/media/IReencodeTarget.h"

#include "framework/media/VideoSink.h"

#include <functional>
#include <memory>

struct VideoInfo;

/// Shows and plays one video file.
///
/// Two sources of pictures take turns. A player delivers them while the video plays and for a short while after; then
/// its decoder is released, and single frames are decoded in process, so that a board can hold many videos. Either way
/// a jump changes the current frame at once and the picture follows.
class VideoItem : public ImageItem, public IMediaPlayback, public ITagPlaybackRange, public IReencodeTarget
{
    Q_OBJECT
    Q_PROPERTY(QUuid playbackTagId READ GetTagPlaybackTagId WRITE SetTagPlaybackTagId)
    Q_PROPERTY(bool playing READ IsPlaying WRITE SetIsPlaying)
    Q_PROPERTY(float seekTime READ GetNormalizedSeekPosition WRITE Seek)
    Q_PROPERTY(float playbackRate READ GetPlaybackRate WRITE SetPlaybackRate)
    Q_PROPERTY(float volume READ GetVolume WRITE SetVolume)
    Q_PROPERTY(bool muted READ IsMuted WRITE SetMuted)
    Q_PROPERTY(hx::media::VideoSink* videoSink READ videoSink CONSTANT STORED false)
    Q_PROPERTY(QString codecName READ GetCodecName WRITE SetCodecName)
    Q_PROPERTY(qint64 positionMs READ GetPositionMs WRITE SetPositionMs)

public:
    enum { Type = itemtype::kVideo };

    explicit VideoItem(const QUuid& uid = {}, const QString& filePath = {}, QGraphicsItem* parent = nullptr);
    ~VideoItem() override;

    int type() const override { return Type; }

    // ---- The record and the item's life (VideoItem.cpp) ----

    /// Without a `size`, the record has the default size, which the item exchanges for the video's once it knows that.
    static QJsonObject CreateJsonFromUrl(const QUuid& uid, const QString& filePath, const QPointF& position,
                                         const QSize& size = {});
    QJsonObject Serialize(bool newUid = false) const override;
    /// The item is paused afterwards, whatever the record says.
    void Deserialize(const QJsonObject& record, bool skipUid = false, bool skipTransform = false) override;
    void OnAboutToBeRemoved() override;
    void OnClearBoard() override { ReleaseMediaResources(); }

    /// One-shot callbacks; each replaces the one before. With a negative delay they never run.
    /// This one waits for the player to load and carry out a seek that was made meanwhile.
    void ScheduleOnMediaLoaded(std::function<void()> callback, int delayMs = 0);
    void ScheduleOnVideoSizeChanged(std::function<void()> callback, int delayMs = 0);

    // ---- The file and what is known of it (VideoItemFile.cpp) ----

    /// A playing video plays on in the new file, at the same fraction; any other is left paused.
    void SetFilePath(const QString& path) override;
    void RelinkFile(const QString& path) override { SetFilePath(path); }
    /// For a file written anew: reads it again and shows the same time of it.
    void ReloadFile() override;
    bool IsFileMissing() const override;
    QStringList SupportedExtensions() const override;

    QSize GetSourceSize() const override;
    bool IsSourceSizeLoaded() const;
    QString GetCodecName() const;
    void SetCodecName(const QString& name);
    /// These three are 0 while unknown.
    double GetFramerate() const;
    qint64 GetDurationMs() const;
    qint64 GetBitrate() const;

    // ---- Playing (VideoItemPlayback.cpp) ----

    bool IsPlaying() const override;
    void SetIsPlaying(bool playing);
    void Play() override;
    void Pause() override;
    /// For scrubbing: the decoder stays until the next Pause() or Stop().
    void PauseKeepDecoder();
    void Stop() override;
    void BeforePausePlaybackEvent() { StorePausePosition(); }
    void AfterPausePlaybackEvent() {}
    void SetLooping(bool looping) override;
    void SetSpeed(double speed) override;
    float GetPlaybackRate() const override;
    void SetPlaybackRate(float rate) override;
    float GetVolume() const override;
    void SetVolume(float volume) override;
    bool IsMuted() const override;
    void SetMuted(bool muted) override;
    Q_INVOKABLE hx::media::VideoSink* videoSink() const;

    // ---- Frames and seeking (VideoItemSeeking.cpp) ----

    int GetCurrentFrame() const override;
    /// 1 while unknown.
    int GetNumFrames() const override;
    float GetNormalizedSeekPosition() const override;
    qint64 GetPositionMs() const;
    void SetPositionMs(qint64 ms);
    void GoToTime(qint64 ms);
    bool IsSeekable() const override;
    /// A released video waits until the calls come to rest.
    void Seek(double position) override;
    void JumpToFrame(int frame) override;
    void JumpToStart() override { JumpToFrame(0); }
    void JumpToEnd() override { JumpToFrame(GetNumFrames() - 1); }
    void JumpToNextFrame() override { JumpToFrame(GetNextFrame()); }
    void JumpToPreviousFrame() override { JumpToFrame(GetPreviousFrame()); }
    int LongJumpNumFrames() const override;
    int WheelJumpNumFrames() const override;
    void StorePausePosition() override;
    /// Where the video is, as its record tells it: also a time or a fraction that waits for the video's timing, which
    /// the current frame does not tell yet.
    QVariant SaveFrameView() const override;
    void RestoreFrameView(const QVariant& view) override;

    // ---- Playing an animation tag (VideoItemTags.cpp) ----

    QUuid GetTagPlaybackTagId() const override;
    void SetTagPlaybackTagId(const QUuid& tagId) override;

    // ---- Re-encoding to H.264 (VideoItemReencoding.cpp) ----

    /// Only files in the content folder are rewritten; at the user's request another file is copied there first.
    void ReencodeToH264(bool requestedByUser);
    /// Lets a video that was read from a record be re-encoded automatically, as a newly linked one is.
    void ScheduleAutoReencodeCheck();
    bool IsReencoding() const override;
    void StartReencoding() override;
    void CancelReencode() override;

    // ---- The picture (VideoItemPainting.cpp) ----

    const QPixmap& GetFrame() override;
    /// No picture of the file has come yet, and one may still come: what a render now shows is a placeholder.
    bool IsAwaitingPicture() const;
    /// Neither the player nor the decoder could read the file, which is given up until it is set again.
    bool IsUnreadable() const override;
    int GetAnnotationFrame() const override { return GetCurrentFrame(); }
    bool AnnotationAspectFitted() const override { return !IsCropped(); }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

public slots:
    void FitSelfToVideoItem();

signals:
    void OnVideoSizeChanged();
    void NormalizedPositionChanged(float normalizedPosition);
    /// The picture shown changed, or the item gave up on showing one.
    void pictureChanged();

protected:
    void OnTransformChanged() override {}
    void AdoptDownloadedFile(const QString& path) override;
    /// Those of a video dropped from the web, which the item may have to fetch again.
    DownloadLimits GetDownloadLimits() const override;
    void OnAnnotationPathChanged() override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void contextMenuEvent(QGraphicsSceneContextMenuEvent* event) override;

private:
    struct Self;

    void ReleaseMediaResources();

    void ForgetMedia();
    void RequestFirstFrame();
    void RequestVideoInfo();
    void OnVideoInfo(const VideoInfo& info, bool fromRecord);
    /// The probe's answer for a file that it could not read whole, which leaves the timing to the player.
    void OnVideoInfoIncomplete(const VideoInfo& info);
    void TakeUprightTurn(int turn);
    void AdoptSourceSize(const QSize& size);
    /// A new item that has not yet taken its video's size, and whose size nobody has changed since.
    bool TakesVideoSize() const;
    /// Such an item whose size is still to come from its player's first frame, which comes after the player has told
    /// that it loaded.
    bool AwaitsPlayerSize() const;

    void EnsureDecoderLoaded();
    void ReleaseDecoder();
    void OnDecoderReleaseTimeout();
    void OnMediaLoaded();
    void OnPlayerFailed();
    void OnEndOfMedia();
    void StartPlayer();
    void PausePlayer();
    void OnVideoFrameChanged(const hx::media::VideoFrame& frame);
    void ShowPlayerFrame(const hx::media::VideoFrame& frame);

    void SetCurrentFrame(int frame);
    void ApplyPendingPosition();
    void SeekPlayerToCurrentFrame();
    void OnSeekDebounceTimeout();
    void DecodeCurrentFrame();
    void OnFrameDecoded(int frame, const QPixmap& picture);
    void OnFrameDecodeFailed(const QString& message);

    void SeekToTagRangeStart();
    bool KeepInForwardTagRange(int frame);
    void WarmUpForTagStepping();
    void OnTagWarmUpTimeout();
    void StartTagStepTimer();
    void StopTagStepTimer();
    void ResumePlainPlayback();
    int TagStepIntervalMs() const;
    void OnTagStepTimeout();

    void CheckForAutoReencode(bool fromRecord);
    /// Points the item at the re-encoded copy of its file, as one undo step on a board.
    void AdoptReencodedFile(const QString& written);
    /// For a board made read-only while the job ran, which takes nothing of it.
    void DropReencodedFile(const QString& written);
    void ClearReencodeState();
    void WarnReencodeFailed(const QString& reason) const;

    void DrawVideoPicture(QPainter* painter);
    void DrawUncroppedPicture(QPainter* painter);
    void DrawUnreadableNotice(QPainter* painter);
    void MarkPictureChanged();

    const std::unique_ptr<Self> m_self;
};
