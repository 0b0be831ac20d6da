#pragma once

// The private state of VideoItem, shared by its source files.

#include "app/items/media/ItemPlayer.h"
#include "app/items/media/TagPlaybackRange.h"
#include "app/items/media/video/VideoItem.h"
#include "app/items/media/video/VideoTiming.h"
#include "app/media/VideoRotation.h"

#include <QPixmap>
#include <QPointer>
#include <QSet>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <optional>
#include <utility>

struct VideoItem::Self {
    struct DelayedCallback {
        std::function<void()> callback;
        int delayMs = 0;

        void RunOnce(const QObject* context)
        {
            const std::function<void()> due = std::exchange(callback, {});
            if (due && delayMs == 0)
                due();
            else if (due && delayMs > 0)
                QTimer::singleShot(delayMs, context, due);
        }
    };

    /// Wraps the callback of a request so that it does nothing once the item is gone or has loaded another file.
    template <typename Callback>
    static auto ForCurrentFile(VideoItem* item, Callback callback)
    {
        return [item = QPointer(item), generation = item->m_self->fileGeneration, callback](const auto&... arguments) {
            if (item && item->m_self->fileGeneration == generation)
                callback(arguments...);
        };
    }

    /// The frame whose picture belongs on screen; the current frame can be one past the last.
    int PictureFrame() const { return timing.IsKnown() ? std::min(currentFrame, timing.frameCount - 1) : currentFrame; }
    int IndexOf(const hx::media::VideoFrame& frame) const
    {
        return timing.PositionToFrameExact(frame.startTime() / 1000);
    }
    bool HasForwardTag() const { return tagRange.IsActive() && !HasSteppedTag(); }
    /// A player only runs forwards, so the other directions are played as a run of jumps.
    bool HasSteppedTag() const
    {
        return tagRange.IsActive() && tagRange.Direction() != hx::paint::AnimationDirection::Forward;
    }
    /// What is left to turn of a frame of the player, which may hand it over turned already.
    int TurnLeftOf(const hx::media::VideoFrame& frame) const
    {
        return videorotation::Remaining(uprightTurn, frame.turn());
    }
    void SetPlayerFrame(const hx::media::VideoFrame& frame)
    {
        playerFrame = frame;
        playerPixmap = {};
    }
    void StopWaitingForPicture()
    {
        awaitingPicture = false;
        seekPatienceTimer.stop();
    }

    // The sink comes first because it must outlive the player.
    hx::media::VideoSink sink;
    ItemPlayer player;
    bool playing = false; ///< The player runs, or will once it has loaded.
    bool keepDecoder = false;
    bool unreadable = false; ///< Neither the player nor the in-process decoder can show the file.

    // The file
    int fileGeneration = 0;
    bool probing = false;
    VideoTiming timing;
    QSize sourceSize{320, 240}; ///< Upright.
    bool sourceSizeKnown = false;
    /// A new item has no size of its own: it takes the first one that its video tells. Its record says so until then.
    bool takesVideoSize = true;
    /// The clockwise turn that stands the file's frames upright, as the file stores them.
    int uprightTurn = 0;
    QString codecName;
    qint64 bitsPerSecond = 0;
    qint64 playerDurationMs = 0;
    DelayedCallback onMediaLoaded;
    DelayedCallback onVideoSizeChanged;

    // The picture: the player's frame when that is valid, else the still.
    hx::media::VideoFrame playerFrame;
    QPixmap playerPixmap; ///< Converted on demand.
    QPixmap still;

    // The position. The pending ones wait until the video's timing is known.
    int currentFrame = 0;
    std::optional<double> pendingSeek;
    std::optional<qint64> pendingPositionMs;
    /// Whether a time can be taken to a frame: the rate is the file's own once the probe has told it, also where the
    /// file tells no length (a stream without a duration), which no later answer would bring.
    bool PlacesTimes() const { return timing.IsKnown() || (timing.framesPerSecond > 0 && !probing); }
    /// A seek to a fraction of the video that waits for its timing: no time can be told for it until then.
    std::optional<double> PendingFraction() const
    {
        return timing.IsKnown() || pendingPositionMs ? std::nullopt : pendingSeek;
    }
    /// Where a time that waits for the timing lies in the video, as the record that brought the time told it: told
    /// meanwhile, as no fraction can be taken from the time yet.
    std::optional<double> pendingPositionFraction;
    QTimer seekDebounceTimer;
    /// A player goes on delivering frames from before a jump or a pause; they are told apart by this.
    std::optional<int> expectedFrame;
    int staleFrameCount = 0;
    int seekRetryCount = 0;
    bool awaitingPicture = false; ///< The player has been moved, and what is on screen is from before.
    QTimer seekPatienceTimer;
    bool decodingInProcess = false;
    bool inProcessDecodeFailed = false;

    // The animation tag
    TagPlaybackRange tagRange;
    QTimer tagStepTimer;
    QTimer tagWarmUpTimer;
    bool loopBackQueued = false;

    // Re-encoding
    std::shared_ptr<std::atomic<bool>> reencodeCancelled; ///< Null unless a job runs.
    int reencodePercent = 0;
    QRectF cancelButtonRect;
    bool autoReencodeCheckScheduled = false;
    /// The user asked for the re-encode that is waiting or running, and hears if it fails.
    bool reencodeRequestedByUser = false;
    /// The files that this item has had re-encoded into others. Undo brings one back, which must not be re-encoded
    /// again by itself.
    QSet<QString> reencodedSources;
};
