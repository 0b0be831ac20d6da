/*
 * Decodes stills and GIFs on worker threads and serves the held frames by index or by time. Start
 * launches RunWorker, which decodes into local variables, publishes the result under the mutex and
 * then emits Ready, or emits Failed. FrameAt and HasFrame take the same mutex, while size, count
 * and rate are atomics that can be read without it. Held frames may be smaller than the file's,
 * but sourceSize keeps the true size. Stop has to finish before a subclass's frames and mutex are
 * destroyed.
 */
#include "framework/compare/MediaFrameSource.h"

#include "framework/imagecache/UprightImages.h"
#include "framework/media/FileSuffixes.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImageReader>
#include <QMutexLocker>
#include <QThread>

#include <algorithm>
#include <cmath>

namespace hx::compare {

namespace {

constexpr int kMaxBufferSidePx = 1920;
constexpr int kWaitStepMs = 2;
constexpr double kDefaultFps = 24.0;
constexpr double kMinGifFps = 1.0;
constexpr double kMaxGifFps = 120.0;
constexpr qint64 kHeldBytesPerPixel = 4;
constexpr int kMinHeldSidePx = 64;

// Never enlarges. For a side of 1920, a 4000x2000 image becomes 1920x960, and a 1000x500 one is
// returned as it is.
QImage FitWithin(const QImage& image, int side)
{
    if (image.isNull() || std::max(image.width(), image.height()) <= side)
        return image;
    return image.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

} // namespace

// Estimates the side with a square root, then corrects it downwards. A thousand frames of 1000x500
// in 536870912 bytes give 518, as 518 x 259 x 4 x 1000 is 536648000. The lower bound wins over the
// budget, so a caller with very many frames has to check the total itself.
int HeldFrameSide(QSize frameSize, qsizetype frameCount, qint64 budgetBytes)
{
    const int longSide = std::max(frameSize.width(), frameSize.height());
    const int shortSide = std::min(frameSize.width(), frameSize.height());
    if (longSide <= 0 || shortSide <= 0)
        return kMaxBufferSidePx;
    const int largest = std::min(kMaxBufferSidePx, longSide);
    const auto bytes = [&](int side) {
        // The short side is rounded up and is at least 1. The arithmetic is 64-bit because the
        // product for many frames passes the range of int.
        const qint64 across = std::max<qint64>(1, (qint64(side) * shortSide + longSide - 1) / longSide);
        return qint64(side) * across * kHeldBytesPerPixel * std::max<qsizetype>(1, frameCount);
    };
    const double fitting =
        std::sqrt(double(budgetBytes) / (kHeldBytesPerPixel * double(std::max<qsizetype>(1, frameCount))) *
                  double(longSide) / shortSide);
    // A frame smaller than 64 is not enlarged: for 40x30 both bounds are 40.
    const int smallest = std::min(kMinHeldSidePx, largest);
    // The bound is applied while the value is still a double, so a huge quotient cannot overflow
    // the conversion to int.
    int side = std::max(smallest, int(std::min<double>(std::floor(fitting), largest)));
    // The estimate ignores the rounding of the short side. One 1000x500 frame in 20402 bytes is
    // estimated at 101, which needs 101 x 51 x 4 = 20604, so the side drops to 100.
    while (side > smallest && bytes(side) > budgetBytes)
        --side;
    return side;
}

QString MediaKindLabel(MediaKind kind)
{
    switch (kind) {
    case MediaKind::Image:
        return QCoreApplication::translate("hx::compare::MediaFrameSource", "Image");
    case MediaKind::Gif:
        return QCoreApplication::translate("hx::compare::MediaFrameSource", "GIF");
    case MediaKind::Video:
        return QCoreApplication::translate("hx::compare::MediaFrameSource", "Video");
    }
    return {};
}

QImage DownscaleFrameForBuffer(const QImage& image)
{
    return FitWithin(image, kMaxBufferSidePx);
}

// The list follows the image plugins present at run time, so it can differ between machines.
QStringList SupportedImageExtensions()
{
    QStringList extensions;
    for (const QByteArray& format : QImageReader::supportedImageFormats())
        extensions.append(QString::fromLatin1(format).toLower());
    return extensions;
}

QStringList SupportedVideoFormats()
{
    return media::VideoFileSuffixes();
}

// ---------------------------------------------------------------------------------------------------------------

MediaFrameSource::MediaFrameSource(QString path, QObject* parent)
    : QObject(parent)
    , filePath(std::move(path))
{
}

MediaFrameSource::~MediaFrameSource()
{
    // Subclasses have stopped already; this only catches a worker launched by a subclass that forgot to.
    MediaFrameSource::Stop();
}

// The flag is set before the wait, so the GIF worker leaves at its next frame; a still finishes
// its decode first. Moving the thread out of worker makes a second call return at once and lets
// LaunchWorker start again. The thread object is destroyed only after it has ended.
void MediaFrameSource::Stop()
{
    stopRequested = true;
    std::unique_ptr<QThread> running = std::move(worker);
    if (running)
        running->wait();
}

// Together with BufferedFrameEnd this gives an inclusive range, or -1 for both while no frames are
// known. The whole file counts as buffered.
int MediaFrameSource::BufferedFrameStart() const
{
    return frameCount <= 0 ? -1 : 0;
}

int MediaFrameSource::BufferedFrameEnd() const
{
    return frameCount <= 0 ? -1 : frameCount - 1;
}

bool MediaFrameSource::IsEndOfStream() const
{
    return false;
}

// Rounds to the nearest frame: at 24 fps, 100 ms is 2.4 and gives 2, while 110 ms is 2.64 and
// gives 3. The early return also keeps clamp from getting an upper bound below zero.
int MediaFrameSource::FrameForTimeMs(qint64 ms) const
{
    if (frameCount <= 0 || fps <= 0)
        return 0;
    return std::clamp(static_cast<int>(qRound(ms * fps / 1000.0)), 0, frameCount - 1);
}

QList<int> MediaFrameSource::FrameDelays() const
{
    return {};
}

void MediaFrameSource::SetPlayheadHint(int /*index*/) {}

qint64 MediaFrameSource::DurationMs() const
{
    if (frameCount <= 0 || fps <= 0)
        return 0;
    return qRound64(frameCount * 1000.0 / fps);
}

// The timeout counts sleeps, not real time: 5 ms allows three sleeps of at least 2 ms each. The
// last check catches a frame that came during the final sleep.
bool MediaFrameSource::WaitForFrame(int index, int timeoutMs) const
{
    for (int waited = 0; !HasFrame(index) && waited < timeoutMs; waited += kWaitStepMs)
        QThread::msleep(kWaitStepMs);
    return HasFrame(index);
}

void MediaFrameSource::LaunchWorker()
{
    // A worker that has finished still counts, so a source decodes again only after Stop.
    if (worker)
        return;
    // Cleared before the thread starts; a flag left over from Stop would end the GIF loop before
    // its first frame.
    stopRequested = false;
    worker.reset(QThread::create([this] { RunWorker(); }));
    worker->setObjectName("compare-frame-source");
    worker->start(QThread::InheritPriority);
}

// ---------------------------------------------------------------------------------------------------------------

ImageFrameSource::ImageFrameSource(QString path, QObject* parent)
    : MediaFrameSource(std::move(path), parent)
{
}

ImageFrameSource::~ImageFrameSource()
{
    Stop();
}

// True means only that decoding was launched; the outcome comes as Ready or Failed.
bool ImageFrameSource::Start()
{
    if (filePath.isEmpty()) {
        EmitFailed(tr("No image file path was provided."));
        return false;
    }
    LaunchWorker();
    return true;
}

QImage ImageFrameSource::FrameAt(int index) const
{
    const QMutexLocker lock(&mutex);
    return index == 0 ? image : QImage();
}

bool ImageFrameSource::HasFrame(int index) const
{
    const QMutexLocker lock(&mutex);
    return index == 0 && !image.isNull();
}

void ImageFrameSource::RunWorker()
{
    QImageReader reader(filePath);
    if (!reader.canRead()) {
        EmitFailed(tr("Could not read image: %1").arg(reader.errorString()));
        return;
    }
    // Decoding happens before the lock is taken, so FrameAt on the GUI thread does not wait for
    // it.
    const QImage decoded = upright::ReadImage(reader);
    if (decoded.isNull()) {
        EmitFailed(tr("Could not decode image: %1").arg(reader.errorString()));
        return;
    }
    {
        const QMutexLocker lock(&mutex);
        image = DownscaleFrameForBuffer(decoded);
        // The true size, not the held one: the viewport draws every side at its own pixel size.
        sourceSize = decoded.size();
        frameCount = 1;
        // A still has no rate of its own; with one frame at 24 fps, DurationMs gives 42.
        fps = kDefaultFps;
    }
    // Emitted after the lock is released, because a directly connected receiver that calls FrameAt
    // would otherwise block on the same mutex.
    EmitReady();
}

// ---------------------------------------------------------------------------------------------------------------

GifFrameSource::GifFrameSource(QString path, QObject* parent)
    : MediaFrameSource(std::move(path), parent)
{
}

GifFrameSource::~GifFrameSource()
{
    Stop();
}

bool GifFrameSource::Start()
{
    if (filePath.isEmpty()) {
        EmitFailed(tr("No GIF file path was provided."));
        return false;
    }
    LaunchWorker();
    return true;
}

QImage GifFrameSource::FrameAt(int index) const
{
    const QMutexLocker lock(&mutex);
    return index >= 0 && index < frames.size() ? frames.at(index) : QImage();
}

bool GifFrameSource::HasFrame(int index) const
{
    const QMutexLocker lock(&mutex);
    return index >= 0 && index < frames.size();
}

// Returns the first frame whose end lies after ms. With delays 100, 50 and 200, 99 ms gives frame
// 0, 100 ms gives 1 and 150 ms gives 2. Times past the end give the last frame, and a zero-delay
// frame before it is passed over.
int GifFrameSource::FrameForTimeMs(qint64 ms) const
{
    const QMutexLocker lock(&mutex);
    // The base version reads only atomics, so calling it with this mutex held does not lock twice.
    if (frames.isEmpty() || frameDelaysMs.size() != frames.size())
        return MediaFrameSource::FrameForTimeMs(ms);
    if (ms <= 0)
        return 0;
    qint64 end = 0;
    for (int i = 0; i < frameDelaysMs.size(); ++i) {
        end += std::max(0, frameDelaysMs.at(i));
        if (end > ms)
            return i;
    }
    return static_cast<int>(frames.size()) - 1;
}

QList<int> GifFrameSource::FrameDelays() const
{
    const QMutexLocker lock(&mutex);
    return frameDelaysMs;
}

void GifFrameSource::RunWorker()
{
    QImageReader reader(filePath);
    if (!reader.canRead()) {
        EmitFailed(tr("Could not read GIF: %1").arg(reader.errorString()));
        return;
    }
    // Frames are held at the side at which all of them fit the budget, which the count that the reader announces
    // tells at the first frame; a file that holds more frames than announced shrinks what is held to make room.
    const int announced = std::max(1, reader.imageCount());
    QList<QImage> decoded;
    QList<int> delays;
    QSize trueSize;
    int side = kMaxBufferSidePx;
    qint64 held = 0;
    while (!stopRequested) {
        const QImage frame = reader.read();
        // The end of the file and a decoding error look alike here: the frames read so far are
        // kept.
        if (frame.isNull())
            break;
        if (decoded.isEmpty()) {
            trueSize = frame.size();
            side = HeldFrameSide(trueSize, announced, kGifMemoryBudgetBytes);
        }
        QImage kept = FitWithin(frame, side);
        if (held + kept.sizeInBytes() > kGifMemoryBudgetBytes) {
            // Plans for twice the frames held so far, counting this one, so shrinking is not
            // repeated at each further frame. With 10 held, it makes room for 22.
            const int smaller = HeldFrameSide(trueSize, 2 * (decoded.size() + 1), kGifMemoryBudgetBytes);
            // Past tens of thousands of frames even the smallest held side is too much: the rest is left out.
            if (smaller >= side)
                break;
            side = smaller;
            held = 0;
            for (QImage& earlier : decoded) {
                // Earlier frames are shrunk from their held copies, as the originals are gone,
                // while the current one is made anew from the full frame.
                earlier = FitWithin(earlier, side);
                held += earlier.sizeInBytes();
            }
            kept = FitWithin(frame, side);
        }
        held += kept.sizeInBytes();
        decoded.append(kept);
        // Appended in step with decoded: FrameForTimeMs uses the delays only when both lists have
        // the same length.
        delays.append(std::max(0, reader.nextImageDelay()));
    }
    if (decoded.isEmpty()) {
        EmitFailed(tr("GIF contains no frames."));
        return;
    }
    qint64 sum = 0;
    int counted = 0;
    for (const int delay : delays) {
        if (delay > 0) {
            sum += delay;
            ++counted;
        }
    }
    // The rate comes from the mean of the positive delays: 100, 0 and 50 average 75 ms, about 13.3
    // fps. Without a positive delay the default rate is used.
    const double rate =
        sum > 0 && counted > 0 ? std::clamp(1000.0 / (double(sum) / counted), kMinGifFps, kMaxGifFps) : kDefaultFps;
    {
        // Frames and delays are replaced under one lock, so a reader that holds it never sees one
        // list without the other.
        const QMutexLocker lock(&mutex);
        frames = decoded;
        frameDelaysMs = delays;
        sourceSize = trueSize;
        frameCount = static_cast<int>(decoded.size());
        fps = rate;
    }
    EmitReady();
}

} // namespace hx::compare
