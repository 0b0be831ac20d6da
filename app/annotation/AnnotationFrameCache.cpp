/*
 * Turns one image, GIF or video into numbered frame files in a temporary folder, then hands the
 * frames back by index through a memory cache. Start() resets the state and launches Run() on a
 * worker thread, which picks the extractor for the kind, indexes the files that it left and queues
 * the result to the object's own thread. Frame() gives null images until that index is ready. The
 * image cache is touched only on the object's thread, never by the worker. A lock file in the
 * folder tells the CleanupStaleDirs() of another process that the folder is in use.
 */
#include "app/annotation/AnnotationFrameCache.h"

#include "framework/imagecache/UprightImages.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QLockFile>
#include <QMutex>
#include <QSemaphore>
#include <QTemporaryFile>
#include <QThread>
#include <QThreadPool>

#include <algorithm>

namespace {

// Names the frame folders and the probe file, and is what CleanupStaleDirs() searches for: folders
// made under another prefix would not be found.
constexpr auto kFolderPrefix = "tessary-annotation-";
constexpr int kMaxCanvasEdgePx = 1920;
constexpr QSize kFallbackCanvasSize(1920, 1080);
// Costs are counted in KiB. A 1920 x 1080 frame at 4 bytes per pixel costs 8100, so about twelve
// of them fit.
constexpr int kImageCacheKiB = 96 * 1024;
constexpr qint64 kStaleFolderSecs = qint64{6} * 60 * 60;
constexpr int kFirstStopWaitMs = 15000;
constexpr int kMinParallelWrites = 2;
constexpr int kMaxParallelWrites = 8;
constexpr double kMinGifFps = 1.0;
constexpr double kMaxGifFps = 120.0;
// The frame files are scratch copies that only this cache reads back, so they take zlib's fastest level (which Qt's
// PNG writer uses for qualities 80 to 89): lossless all the same, and about six times faster than the default level,
// which spends seconds on a single large photograph.
constexpr int kFramePngQuality = 89;
// Must not read as a number, since CollectFrames() takes files with numeric names for frames.
constexpr auto kFolderLockName = "lock";

QString FolderTemplate()
{
    return QDir(QDir::tempPath()).filePath(QString::fromLatin1(kFolderPrefix) + "XXXXXX");
}

// The result has exactly `size`, even if that distorts the image slightly, because all frames must
// cover the same canvas. An image that already fits is returned without copying its pixels.
QImage ScaledTo(const QImage& image, const QSize& size)
{
    return image.size() == size ? image : image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

/// The owner of what this process creates, without asking the platform for its user.
std::optional<uint> OwnUserId()
{
    // A file made here belongs to the user of this process, so its owner is the answer. The probe
    // is deleted when the function returns.
    QTemporaryFile probe(QDir(QDir::tempPath()).filePath(QString::fromLatin1(kFolderPrefix) + "probe-XXXXXX"));
    if (!probe.open())
        return std::nullopt;
    return QFileInfo(probe.fileName()).ownerId();
}

} // namespace

AnnotationFrameCache::AnnotationFrameCache(QObject* parent)
    : QObject(parent)
    , m_tempDir(FolderTemplate())
    , m_imageCache(kImageCacheKiB)
{
    // An invalid folder is not reported here; SaveFrameFile() turns it into an extraction error.
    if (!m_tempDir.isValid())
        return;
    m_folderLock = std::make_unique<QLockFile>(QDir(m_tempDir.path()).filePath(kFolderLockName));
    // Only a lock whose process has gone is stale, never one that is merely old: an editor may stay open for days.
    m_folderLock->setStaleLockTime(0);
    // One attempt without waiting. Failure is no error: extraction and reading do not depend on
    // the lock.
    if (!m_folderLock->tryLock(0))
        m_folderLock.reset();
}

AnnotationFrameCache::~AnnotationFrameCache()
{
    // Set before the wait, because the extraction loop looks at it between frames and would
    // otherwise run to the end of the media.
    m_cancelRequested = true;
    if (m_extractionThread && m_extractionThread->isRunning() && !m_extractionThread->wait(kFirstStopWaitMs)) {
        // The thread still uses the folder and the members, so they cannot go before it.
        qWarning() << "The annotation frame extraction does not stop; waiting for it";
        m_extractionThread->wait();
    }
    // The lock file lies inside the folder, so it is released first; a platform that refuses to
    // delete open files would keep the folder otherwise.
    m_folderLock.reset();
    m_tempDir.remove();
}

// Starting

void AnnotationFrameCache::Start(const MediaSource& source)
{
    // The pointer is cleared by the handler of finished(), which comes after ExtractionFinished. A
    // call made directly from a slot of that signal is therefore still ignored.
    if (m_extractionThread)
        return;
    m_canvasSize = source.kind == SourceKind::Image ? source.size : CappedCanvasSize(source.size);
    // At least 1, since the progress calculation divides by it.
    m_frameCount = std::max(1, source.frameCount);
    m_fps = source.fps > 0 ? source.fps : 24.0;
    m_error.clear();
    m_frameIndices.clear();
    m_imageCache.clear();
    m_decodedStill = QImage();
    m_cancelRequested = false;
    m_ready = false;

    // `source` is captured by copy, as the caller's object may be gone while the thread runs.
    QThread* thread = QThread::create([this, source] { Run(source); });
    if (!thread) {
        m_error = tr("Could not start the frame extraction thread.");
        emit ExtractionFinished(false, m_error);
        return;
    }
    thread->setParent(this);
    m_extractionThread = thread;
    // With `this` as context the handler runs on the object's thread, so the worker never changes
    // the pointer. The comparison keeps a finished thread from clearing the pointer to a later
    // one.
    connect(thread, &QThread::finished, this, [this, thread] {
        if (m_extractionThread == thread)
            m_extractionThread = nullptr;
        thread->deleteLater();
    });
    thread->start();
}

QSize AnnotationFrameCache::CappedCanvasSize(const QSize& size)
{
    if (!size.isValid() || size.isEmpty())
        return kFallbackCanvasSize;
    const int longer = std::max(size.width(), size.height());
    if (longer <= kMaxCanvasEdgePx)
        return size;
    // 3840 x 2160 gives the factor 0.5 and 1920 x 1080. For 4000 x 1 the height would round to 0,
    // hence the minimum of 1.
    const double factor = double(kMaxCanvasEdgePx) / longer;
    return {std::max(1, qRound(size.width() * factor)), std::max(1, qRound(size.height() * factor))};
}

QString AnnotationFrameCache::FrameFileName(int index, const QString& extension)
{
    // Pads to six digits, so 42 becomes "000042.png". CollectFrames() reads the number back from
    // the name.
    return QString("%1.%2").arg(index, 6, 10, QChar('0')).arg(extension);
}

// The extraction thread

void AnnotationFrameCache::Run(const MediaSource& source)
{
    bool extracted = false;
    switch (source.kind) {
    case SourceKind::Image:
        extracted = ExtractStillImage(source);
        break;
    case SourceKind::Gif:
        extracted = ExtractGifFrames(source);
        break;
    case SourceKind::Video:
        extracted = ExtractVideoFrames(source);
        break;
    }
    // A cancelled run is not indexed even if its extractor succeeded, so it can never become
    // ready.
    if (extracted && !m_cancelRequested) {
        CollectFrames();
        m_ready = !m_frameIndices.isEmpty();
    }
    // An extractor's own message is more precise and is kept.
    if (!m_ready && m_error.isEmpty())
        m_error = m_cancelRequested ? tr("Frame extraction was cancelled.") : tr("No frames could be extracted.");
    const bool success = extracted && m_ready;
    const QString error = m_error;
    // Queued behind the progress reports to the same object, so ExtractionFinished arrives after
    // the last of them.
    QMetaObject::invokeMethod(
        this,
        [this, success, error] {
            // The still is in memory already; reading its file back would decode it a second time.
            if (success && !m_decodedStill.isNull())
                CacheFrame(0, m_decodedStill);
            m_decodedStill = QImage();
            emit ExtractionFinished(success, error);
        },
        Qt::QueuedConnection);
}

bool AnnotationFrameCache::ExtractGifFrames(const MediaSource& source)
{
    QImageReader reader(source.path);
    const int imageCount = reader.imageCount();
    if (imageCount <= 0) {
        m_error = tr("Could not read the GIF file.");
        return false;
    }
    m_frameCount = imageCount;

    int next = 0;
    qint64 delaySumMs = 0;
    int delayCount = 0;
    // Called on this thread, one frame at a time, so its counters need no lock. An unreadable
    // frame ends the sequence, but those before it are kept.
    const bool written = DecodeAndWriteFrames("PNG", kFramePngQuality, [&]() -> std::optional<std::pair<int, QImage>> {
        if (next >= imageCount || m_cancelRequested)
            return std::nullopt;
        const QImage image = reader.read();
        if (image.isNull())
            return std::nullopt;
        if (const int delay = reader.nextImageDelay(); delay > 0) {
            delaySumMs += delay;
            ++delayCount;
        }
        return std::pair(next++, ScaledTo(image, m_canvasSize));
    });
    if (written && delayCount > 0) {
        // Delays of 40, 40 and 100 ms average 60 ms, which gives about 16.7 frames per second.
        // Frames without a positive delay do not count.
        const double averageMs = double(delaySumMs) / delayCount;
        if (averageMs >= 1.0)
            m_fps = std::clamp(1000.0 / averageMs, kMinGifFps, kMaxGifFps);
    }
    return written;
}

bool AnnotationFrameCache::ExtractStillImage(const MediaSource& source)
{
    const QImage image = hx::upright::ReadImage(source.path);
    if (image.isNull()) {
        m_error = tr("Could not read the image file.");
        return false;
    }
    m_frameCount = 1;
    const QImage frame = ScaledTo(image, m_canvasSize);
    QString error;
    // Even a single image goes through a file: Run() is ready only if CollectFrames() finds one,
    // and Frame() reads it again after the cache has dropped the image.
    if (!SaveFrameFile(frame, 0, "PNG", kFramePngQuality, &error)) {
        m_error = error;
        return false;
    }
    m_decodedStill = frame;
    PostProgress(1, 1);
    return true;
}

void AnnotationFrameCache::CollectFrames()
{
    const QDir folder(m_tempDir.path());
    for (const QFileInfo& file : folder.entryInfoList(QDir::Files, QDir::Name)) {
        bool isNumber = false;
        const int index = file.completeBaseName().toInt(&isNumber);
        if (!isNumber)
            continue;
        m_frameIndices.append(index);
        m_framePaths.insert(index, file.absoluteFilePath());
    }
    // NearestFrameIndex() searches by halves and needs ascending numbers.
    std::sort(m_frameIndices.begin(), m_frameIndices.end());
}

void AnnotationFrameCache::ClearExtractedFrames()
{
    if (!m_tempDir.isValid())
        return;
    QDir folder(m_tempDir.path());
    // Only image files go; the lock file stays, as the folder is still in use.
    for (const QString& name : folder.entryList({"*.jpg", "*.png"}, QDir::Files))
        folder.remove(name);
    m_frameIndices.clear();
    m_framePaths.clear();
    // The image cache belongs to the GUI thread, which clears it in Start() before any extraction.
}

// Decodes in sequence on the calling thread and writes in parallel on the global pool. One failed
// write fails the whole extraction, while an early end of the frames does not, provided at least
// one was written.
bool AnnotationFrameCache::DecodeAndWriteFrames(const char* format, int quality, const FrameProducer& producer)
{
    const int parallelWrites =
        std::clamp(QThreadPool::globalInstance()->maxThreadCount(), kMinParallelWrites, kMaxParallelWrites);
    // Also bounds memory: with 8 permits the decoder blocks until one of 8 pending frames has been
    // written.
    QSemaphore permits(parallelWrites);
    QMutex mutex;
    int written = 0;
    QString firstError;
    int produced = 0;
    int previousPercent = -1;

    while (!m_cancelRequested) {
        const auto next = producer();
        if (!next || next->second.isNull())
            break;
        permits.acquire();
        // The locals are captured by reference, index and image by value, since `next` ends with
        // each turn of the loop.
        QThreadPool::globalInstance()->start([&, index = next->first, image = next->second] {
            QString error;
            const bool saved = SaveFrameFile(image, index, format, quality, &error);
            {
                const QMutexLocker lock(&mutex);
                if (saved)
                    ++written;
                else if (firstError.isEmpty())
                    firstError = error;
            }
            // Must be the task's last use of the locals: once all permits are back, the function
            // may return and destroy them.
            permits.release();
        });
        ++produced;
        // The 51st of 200 frames gives 25. The cap holds when more frames come than were
        // announced, and the 64-bit product cannot overflow.
        const int percent = int(std::min<qint64>(100, qint64(produced) * 100 / m_frameCount));
        if (percent != previousPercent) {
            previousPercent = percent;
            PostProgress(percent, 100);
        }
    }
    // Every task holds a permit until it has written its file.
    permits.acquire(parallelWrites);

    if (!firstError.isEmpty()) {
        m_error = firstError;
        return false;
    }
    return written > 0;
}

// Runs on several pool threads at once; each call writes the file of its own index and changes no
// member.
bool AnnotationFrameCache::SaveFrameFile(const QImage& image, int index, const char* format, int quality,
                                         QString* error) const
{
    if (!m_tempDir.isValid()) {
        *error = tr("Could not create a temporary folder.");
        return false;
    }
    const QString extension = qstrcmp(format, "JPEG") == 0 ? "jpg" : "png";
    const QString path = QDir(m_tempDir.path()).filePath(FrameFileName(index, extension));
    if (!image.save(path, format, quality >= 1 ? quality : -1)) {
        *error = tr("Could not write extracted frame %1.").arg(index);
        return false;
    }
    return true;
}

void AnnotationFrameCache::PostProgress(int done, int total)
{
    QMetaObject::invokeMethod(
        this, [this, done, total] { emit ExtractionProgress(done, total); }, Qt::QueuedConnection);
}

// Serving frames

int AnnotationFrameCache::NearestFrameIndex(int index) const
{
    if (m_frameIndices.isEmpty() || index < m_frameIndices.first())
        return -1;
    // Finds the first index above the wanted one and steps back. With frames 0, 2 and 5, asking
    // for 4 gives 2 and asking for 9 gives 5. The check above guarantees an element to step back
    // to.
    const auto after = std::upper_bound(m_frameIndices.cbegin(), m_frameIndices.cend(), index);
    return *std::prev(after);
}

QString AnnotationFrameCache::FrameFilePath(int index) const
{
    const int nearest = NearestFrameIndex(index);
    return nearest < 0 ? QString() : m_framePaths.value(nearest);
}

QImage AnnotationFrameCache::Frame(int index) const
{
    if (!m_ready)
        return {};
    if (const QImage* cached = m_imageCache.object(index))
        return *cached;
    const QString path = FrameFilePath(index);
    if (path.isEmpty())
        return {};
    QImage image = QImageReader(path).read();
    if (image.isNull())
        return {};
    image = ScaledTo(image, m_canvasSize);
    // Stored under the requested index, not the nearest one, so that repeating the same request
    // hits the cache.
    CacheFrame(index, image);
    return image;
}

void AnnotationFrameCache::CacheFrame(int index, const QImage& image) const
{
    const qsizetype cost = std::max<qsizetype>(1, image.sizeInBytes() / 1024);
    // A large photograph outweighs the whole cache, which would drop it at once and read its file at every request.
    if (cost > m_imageCache.maxCost())
        m_imageCache.setMaxCost(cost);
    // The cache owns the new object, which shares its pixels with `image`.
    m_imageCache.insert(index, new QImage(image), cost);
}

// Folders of earlier runs

void AnnotationFrameCache::CleanupStaleDirs()
{
    // The temporary folder may be shared with other users, whose folders are theirs to remove, and a link may lead
    // anywhere.
    const std::optional<uint> ownUser = OwnUserId();
    if (!ownUser)
        return;
    const QDir temp(QDir::tempPath());
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const auto folders = temp.entryInfoList({QString::fromLatin1(kFolderPrefix) + "*"},
                                            QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks | QDir::Hidden);
    for (const QFileInfo& folder : folders) {
        if (folder.isSymLink() || folder.ownerId() != *ownUser)
            continue;
        // Checked before the lock, because a folder that another process has just created is not
        // locked yet.
        if (folder.lastModified().toUTC().secsTo(now) < kStaleFolderSecs)
            continue;
        // A folder that another running editor still uses is not left over, however long ago it was written.
        QLockFile inUse(QDir(folder.absoluteFilePath()).filePath(kFolderLockName));
        inUse.setStaleLockTime(0);
        // Success means that no running process holds the folder. The lock is kept during the
        // removal.
        if (inUse.tryLock(0))
            QDir(folder.absoluteFilePath()).removeRecursively();
    }
}
