/*
 * Reads metadata, single frames and thumbnails from video files, in the background for the calls
 * that take a callback and on the caller's thread for those that return a value. Metadata queries
 * share a probe cache, and ExtractFrame() keeps a few decoders open between requests through its
 * steppers. Paths with a codec from kBadCodecs are noted in a table shared by the whole process,
 * which the scaled extractions and IsCodecSkipped() consult before they open a file. ClearCache()
 * empties all three stores, while tasks already running keep what they hold and finish.
 */
#include "app/media/VideoUtilsSubsystem.h"

#include "app/media/FrameStepper.h"
#include "app/media/VideoProbeCache.h"
#include "app/media/av/FrameDecoder.h"
#include "app/media/jobs/JobCallbacks.h"
#include "framework/async/Background.h"
#include "framework/fileutils/FileStamp.h"

#include <QCoreApplication>
#include <QDir>
#include <QFutureWatcher>
#include <QHash>
#include <QMutex>
#include <QtConcurrentMap>

#include <algorithm>
#include <utility>

// Results return through the application object, and tasks share what they use, so that a tab switch, which deletes
// the service, neither breaks a task nor leaves its caller waiting.

namespace {

constexpr int kMaxOpenSteppers = 4;
constexpr int kStepperReleaseDelayMs = 5000;
constexpr int kThumbnailWidthPx = 320;
constexpr int kMaxDecodesPerThumbnail = 128;
/// The pictures for the screen keep an 8K frame whole, and a small file of enormous frames from taking gigabytes.
constexpr int kMaxShownFrameEdgePx = 8192;

// Guards g_skipped_paths, which pool threads write to and all instances of the service share: a
// ClearCache() on one forgets the notes of all.
QMutex g_skipped_mutex;
/// With the version of the file that had the codec: another file put at the path, re-encoded say, is read again.
QHash<QString, hx::fileutils::FileStamp> g_skipped_paths;

/// Remembers the path when the codec is a bad one.
bool NoteIfSkipped(const QString& path, const VideoInfo& info)
{
    if (!kBadCodecs.contains(info.codec))
        return false;
    // The stamp is read before locking, so that file access never happens under the mutex.
    const hx::fileutils::FileStamp stamp = hx::fileutils::FileStamp::Of(path);
    const QMutexLocker lock(&g_skipped_mutex);
    g_skipped_paths.insert(path, stamp);
    return true;
}

/// Whether the file now at the path is the one noted.
bool IsNotedAsSkipped(const QString& path)
{
    const hx::fileutils::FileStamp stamp = hx::fileutils::FileStamp::Of(path);
    const QMutexLocker lock(&g_skipped_mutex);
    const auto noted = g_skipped_paths.constFind(path);
    return noted != g_skipped_paths.cend() && *noted == stamp;
}

/// The height is kept even, as video encoders want it.
QImage ScaleFrameToWidth(const QImage& image, int width)
{
    if (image.isNull() || width <= 0 || width == image.width())
        return image;
    // For example, 720 x 1280 at width 320 gives 568.9, rounded to 569 and raised to 570. The
    // lower bound of 1 keeps a very flat picture from a height of 0, and it too is made even, to
    // 2.
    const int height = std::max(1, qRound(double(image.height()) * width / image.width()));
    return image.scaled(width, height + height % 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// Runs `decode` on an open decoder and scales its picture. A noted path returns before the file is
// opened, and a bad codec found now is noted for the next call. Each failure gives a null image,
// so callers cannot tell the reasons apart.
template <typename Decode>
QImage DecodeUnlessSkipped(const QString& path, int width, Decode decode)
{
    if (IsNotedAsSkipped(path))
        return {};
    FrameDecoder decoder(path);
    if (!decoder.Open() || NoteIfSkipped(path, decoder.GetInfo()))
        return {};
    return ScaleFrameToWidth(decode(decoder), width);
}

} // namespace

VideoUtilsSubsystem::VideoUtilsSubsystem(QObject* parent)
    : ProjectSubsystem(parent)
    , m_probes(std::make_shared<VideoProbeCache>())
    , m_steppers(kMaxOpenSteppers)
{
    m_stepperReleaseTimer.setSingleShot(true);
    m_stepperReleaseTimer.setInterval(kStepperReleaseDelayMs);
    // Drops the service's hold on all steppers at once; one with requests still queued keeps
    // itself alive until they are answered.
    connect(&m_stepperReleaseTimer, &QTimer::timeout, this, [this] { m_steppers.clear(); });
}

VideoUtilsSubsystem::~VideoUtilsSubsystem()
{
    ClearCache();
}

void VideoUtilsSubsystem::Deinitialize()
{
    CancelAllReencodes();
    ClearCache();
    ProjectSubsystem::Deinitialize();
}

void VideoUtilsSubsystem::OnProjectClosing()
{
    CancelAllReencodes();
    ClearCache();
}

void VideoUtilsSubsystem::OnProjectChanged()
{
    ClearCache();
}

void VideoUtilsSubsystem::ClearCache()
{
    m_probes->Clear();
    m_steppers.clear();
    const QMutexLocker lock(&g_skipped_mutex);
    g_skipped_paths.clear();
}

// Probing

VideoInfo VideoUtilsSubsystem::QueryVideoInfoSync(const QString& path)
{
    return m_probes->Probe(path);
}

void VideoUtilsSubsystem::QueryVideoInfo(const QString& path, std::function<void(VideoInfo)> onDone,
                                         ErrorCallback onError)
{
    // The task holds its own reference to the probe cache, so it can finish after the service is
    // deleted. `onDone` is called unchecked and must not be empty.
    hx::RunInBackground(
        qApp, [probes = m_probes, path] { return probes->Probe(path); },
        [onDone = std::move(onDone), onError = std::move(onError)](const VideoInfo& info) {
            if (info.isValid())
                onDone(info);
            else
                mediajob::Notify(onError, tr("Failed to query video info"));
        });
}

// Passes the result on even when the probe failed, so the caller has to check isValid().
void VideoUtilsSubsystem::ProbeVideo(const QString& path, std::function<void(VideoInfo)> onDone)
{
    hx::RunInBackground(
        qApp, [probes = m_probes, path] { return probes->Probe(path); }, std::move(onDone));
}

void VideoUtilsSubsystem::ProbeVideoWithoutService(const QString& path, std::function<void(VideoInfo)> onDone)
{
    // Uses a cache that lives for this one probe: the file is always opened and nothing is
    // remembered.
    hx::RunInBackground(
        qApp, [path] { return VideoProbeCache().Probe(path); }, std::move(onDone));
}

void VideoUtilsSubsystem::ExtractVideoResolution(const QString& path, std::function<void(VideoResolution)> onDone,
                                                 ErrorCallback onError)
{
    // Like the two queries below, this takes its answer from the full probe, so asking for the
    // resolution and later the duration of an unchanged file opens it once.
    const auto onInfo = [onDone = std::move(onDone)](const VideoInfo& info) { onDone({info.width, info.height}); };
    QueryVideoInfo(path, onInfo, std::move(onError));
}

void VideoUtilsSubsystem::QueryVideoFrameInfo(const QString& path, std::function<void(VideoFrameInfo)> onDone,
                                              ErrorCallback onError)
{
    const auto onInfo = [onDone = std::move(onDone)](const VideoInfo& info) { onDone({info.frameCount, info.fps}); };
    QueryVideoInfo(path, onInfo, std::move(onError));
}

void VideoUtilsSubsystem::ExtractVideoDuration(const QString& path, std::function<void(double)> onDone,
                                               ErrorCallback onError)
{
    const auto onInfo = [onDone = std::move(onDone)](const VideoInfo& info) { onDone(info.durationSecs); };
    QueryVideoInfo(path, onInfo, std::move(onError));
}

// Frames

void VideoUtilsSubsystem::ExtractFirstFrame(const QString& path, std::function<void(QPixmap)> onDone,
                                            ErrorCallback onError)
{
    const auto decode = [path] {
        FrameDecoder decoder(path);
        return decoder.Open() ? decoder.FrameFrom(0, 1, kMaxShownFrameEdgePx) : QImage();
    };
    // The decode yields a QImage and the pixmap is made only here, because QPixmap belongs to the
    // GUI thread.
    hx::RunInBackground(qApp, decode, [onDone = std::move(onDone), onError = std::move(onError)](const QImage& image) {
        if (image.isNull())
            mediajob::Notify(onError, tr("Failed to extract first frame"));
        else
            onDone(QPixmap::fromImage(image));
    });
}

void VideoUtilsSubsystem::ExtractFrame(const QString& path, int frameIndex, std::function<void(QPixmap)> onDone,
                                       ErrorCallback onError)
{
    const auto decode = [path, frameIndex](FrameDecoder& decoder) -> FrameStepper::Answer {
        const VideoInfo info = decoder.Open() ? decoder.GetInfo() : VideoInfo();
        // Tested before validity, so that a bad codec is reported as such even if the rest of the
        // metadata is incomplete.
        if (NoteIfSkipped(path, info))
            return {.error = tr("Unsupported codec - re-encode to H.264")};
        if (!info.isValid())
            return {.error = tr("Failed to query video info")};
        // The frame count is an estimate, too high when the sound outlasts the picture, and none for a stream that
        // tells no duration.
        const int frame =
            info.frameCount > 0 ? std::clamp(frameIndex, 0, info.frameCount - 1) : std::max(frameIndex, 0);
        // With 100 frames, index 250 becomes 99 and -3 becomes 0. Since the count may be too high,
        // frame 99 can still lie past the real end, and LastFrame covers that case.
        const QImage image = decoder.FrameAt(frame, FrameDecoder::EPastEnd::LastFrame, kMaxShownFrameEdgePx);
        if (image.isNull())
            return {.error = tr("Failed to extract frame")};
        return {.image = image};
    };
    const auto report = [onDone = std::move(onDone), onError = std::move(onError)](const FrameStepper::Answer& answer) {
        if (answer.image.isNull())
            mediajob::Notify(onError, answer.error);
        else
            onDone(QPixmap::fromImage(answer.image));
    };

    // The entry is a pointer to a shared_ptr: dropping it releases only the service's reference,
    // not a stepper that is at work. Requests for the same path share one stepper and so run in
    // order.
    if (!m_steppers.contains(path))
        m_steppers.insert(path, new std::shared_ptr(std::make_shared<FrameStepper>(path)));
    (*m_steppers.object(path))->Enqueue({decode, report});
    // Restarts the countdown with each request, so the steppers go 5 seconds after the last one.
    m_stepperReleaseTimer.start();
}

void VideoUtilsSubsystem::ExtractMultipleFramesParallel(const QString& path, int count, double durationSecs,
                                                        const QString& outputFolder,
                                                        std::function<void(QList<QPixmap>)> onDone, double startSecs,
                                                        double endSecs)
{
    if (!outputFolder.isEmpty())
        QDir().mkpath(outputFolder);

    // A negative end stands for the clip's end. The times include both ends: 5 pictures from 0 to
    // 8 seconds fall at 0, 2, 4, 6 and 8. The max() below avoids a division by zero when one
    // picture is asked for, which then comes from the start.
    const double spanSecs = (endSecs < 0 ? durationSecs : endSecs) - startSecs;
    QList<double> times;
    for (int i = 0; i < count; ++i)
        times.append(startSecs + spanSecs * i / std::max(1, count - 1));

    auto* watcher = new QFutureWatcher<QImage>(qApp);
    // Connected before setFuture(), so that a future that finishes quickly is not missed. The
    // watcher belongs to the application and deletes itself here, independent of the service.
    connect(watcher, &QFutureWatcherBase::finished, watcher, [watcher, onDone = std::move(onDone)] {
        watcher->deleteLater();
        QList<QPixmap> thumbnails;
        const QList<QImage> images = watcher->future().results();
        for (const QImage& image : images) {
            // Times that gave no picture are left out: the list keeps its order but may be shorter
            // than `count`, so an index does not tell the time.
            if (!image.isNull())
                thumbnails.append(QPixmap::fromImage(image));
        }
        onDone(thumbnails);
    });
    // Each time gets a decoder of its own, because the calls run side by side on the thread pool.
    watcher->setFuture(QtConcurrent::mapped(std::move(times), [path](double seconds) {
        FrameDecoder decoder(path);
        return decoder.Open()
                   ? ScaleFrameToWidth(decoder.FrameFrom(seconds, kMaxDecodesPerThumbnail, kMaxShownFrameEdgePx),
                                       kThumbnailWidthPx)
                   : QImage();
    }));
}

QImage VideoUtilsSubsystem::ExtractFrameScaled(const QString& path, int frameIndex, int width)
{
    // An index past the end gives a null image here, where ExtractFrame() falls back to the last
    // frame.
    return DecodeUnlessSkipped(path, width, [frameIndex](FrameDecoder& decoder) {
        return decoder.FrameAt(frameIndex, FrameDecoder::EPastEnd::Nothing);
    });
}

QImage VideoUtilsSubsystem::ExtractFrameAtTimeMsScaled(const QString& path, qint64 timeMs, int width)
{
    // Converted to double before dividing, so that 1500 ms becomes 1.5 seconds and not 1.
    return DecodeUnlessSkipped(path, width,
                               [timeMs](FrameDecoder& decoder) { return decoder.FrameNearest(double(timeMs) / 1000); });
}

bool VideoUtilsSubsystem::IsCodecSkipped(const QString& path)
{
    if (IsNotedAsSkipped(path))
        return true;
    // Only bad codecs are noted, so a file with a good one is opened again on each call. False
    // also covers a file that cannot be opened.
    FrameDecoder decoder(path);
    return decoder.Open() && NoteIfSkipped(path, decoder.GetInfo());
}

QSet<QString> VideoUtilsSubsystem::GetSkippedCodecs()
{
    // Copies the paths under the lock, so the caller's set is unaffected by later notes.
    const QMutexLocker lock(&g_skipped_mutex);
    const QList<QString> paths = g_skipped_paths.keys();
    return {paths.cbegin(), paths.cend()};
}
