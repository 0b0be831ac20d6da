#pragma once

#include "app/media/IReencodeTarget.h"
#include "app/media/VideoInfo.h"
#include "app/shell/subsystems/ProjectSubsystem.h"

#include <QCache>
#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QQueue>
#include <QSet>
#include <QTimer>

#include <functional>
#include <memory>

class FrameStepper;
class VideoProbeCache;

/// A project's video service: probes, single frames decoded in process, and the queue of H.264 re-encodes.
///
/// A request answers exactly once, later, on the GUI thread, even if the service is gone by then. Error callbacks may
/// be empty. At most two frames are being decoded at any moment in the whole process.
class VideoUtilsSubsystem : public ProjectSubsystem
{
    Q_OBJECT

public:
    using ErrorCallback = std::function<void(const QString&)>;

    explicit VideoUtilsSubsystem(QObject* parent = nullptr);
    ~VideoUtilsSubsystem() override;

    QString GetSubsystemName() const override { return QStringLiteral("VideoUtilsSubsystem"); }
    void Deinitialize() override;
    void OnProjectClosing() override;
    /// Forgets what it knows of files; the work it was given goes on.
    void OnProjectChanged() override;

    /// Forgets the probes and the skipped files, and closes the files kept open for stepping.
    void ClearCache();

    // Probing

    /// `onDone` only gets valid information.
    void QueryVideoInfo(const QString& path, std::function<void(VideoInfo)> onDone, ErrorCallback onError = {});
    /// What the probe reads of the file, valid or not: a stream that tells no duration, a bare one say, still tells
    /// the size of its picture. All zero for a file that it cannot read.
    void ProbeVideo(const QString& path, std::function<void(VideoInfo)> onDone);
    /// The same for a board without a project, which has no service: nothing keeps what it reads.
    static void ProbeVideoWithoutService(const QString& path, std::function<void(VideoInfo)> onDone);
    void ExtractVideoResolution(const QString& path, std::function<void(VideoResolution)> onDone,
                                ErrorCallback onError = {});
    void QueryVideoFrameInfo(const QString& path, std::function<void(VideoFrameInfo)> onDone,
                             ErrorCallback onError = {});
    void ExtractVideoDuration(const QString& path, std::function<void(double seconds)> onDone,
                              ErrorCallback onError = {});
    /// Blocks. Not valid on failure.
    VideoInfo QueryVideoInfoSync(const QString& path);

    // Frames

    /// Also decodes a codec of kBadCodecs.
    void ExtractFirstFrame(const QString& path, std::function<void(QPixmap)> onDone, ErrorCallback onError = {});
    /// The frame at full size, with the index clamped to the video. Requests for one file answer in order, and a step
    /// forward costs one decode.
    void ExtractFrame(const QString& path, int frameIndex, std::function<void(QPixmap)> onDone,
                      ErrorCallback onError = {});
    /// Evenly spaced thumbnails, without those that fail. A negative end means `durationSecs`.
    void ExtractMultipleFramesParallel(const QString& path, int count, double durationSecs, const QString& outputFolder,
                                       std::function<void(QList<QPixmap>)> onDone, double startSecs = 0,
                                       double endSecs = -1);

    // Frames for worker threads: these block, and give a null image on failure and for a skipped codec.
    // A width of 0 or less means full size.

    static QImage ExtractFrameScaled(const QString& path, int frameIndex, int width);
    static QImage ExtractFrameAtTimeMsScaled(const QString& path, qint64 timeMs, int width);
    /// Whether the file's codec is one of kBadCodecs.
    static bool IsCodecSkipped(const QString& path);
    /// The paths found so far to have such a codec.
    static QSet<QString> GetSkippedCodecs();

    // Re-encodes: one at a time, in the order asked for

    /// `Item` is a QObject and an IReencodeTarget. Ignored for one that is null, running or already waiting.
    template <typename Item>
    void EnqueueReencode(const QPointer<Item>& item)
    {
        Enqueue({item.data(), item.data()});
    }
    /// Starts the next item. Ignored when `item` is given and is not the one this queue waits for, as with a job from
    /// before a tab switch. Destroying the running item has the same effect as this call.
    void OnReencodeCompleted(const IReencodeTarget* item = nullptr);
    void CancelReencodeItem(IReencodeTarget* item);
    /// Drops the waiting items. The running one goes on, but no longer holds up the queue.
    void CancelAllReencodes();

private:
    struct QueuedItem {
        QPointer<QObject> object;
        IReencodeTarget* target = nullptr;
    };

    void Enqueue(const QueuedItem& item);
    void ProcessNextReencode();
    void MarkQueueIdle();

    const std::shared_ptr<VideoProbeCache> m_probes;
    QCache<QString, std::shared_ptr<FrameStepper>> m_steppers;
    QTimer m_stepperReleaseTimer;

    QQueue<QueuedItem> m_reencodeQueue;
    const IReencodeTarget* m_runningReencode = nullptr;
    QMetaObject::Connection m_runningReencodeWatch;
};
