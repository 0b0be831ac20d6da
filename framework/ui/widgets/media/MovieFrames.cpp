#include "framework/ui/widgets/media/MovieFrames.h"

#include <QIODevice>
#include <QImageReader>
#include <QSignalBlocker>

#include <algorithm>

namespace hx::ui::widgets {
namespace {

constexpr qint64 kFrameCacheBudgetBytes = qint64(256) << 20;
constexpr qint64 kBytesPerPixel = 4;

/// A movie whose frames are not kept starts over with a new reader on its device, which first looks for a picture
/// where the device stands: in the middle of the file it takes the rest for a damaged picture and reads nothing more.
/// From the start it only peeks.
bool JumpToFirstFrame(QMovie& movie)
{
    if (QIODevice* device = movie.device(); device && !device->isSequential() && movie.currentFrameNumber() > 0)
        device->seek(0);
    return movie.jumpToFrame(0);
}

/// The movie's own jump, and where its frames are not kept, a walk from the frame shown or the first.
bool JumpToFrameOf(QMovie& movie, int frame)
{
    if (movie.jumpToFrame(frame))
        return true;
    if (movie.cacheMode() == QMovie::CacheAll || frame < 0)
        return false;
    if (frame < movie.currentFrameNumber()) {
        if (frame == 0)
            return JumpToFirstFrame(movie);
        const QSignalBlocker quiet(movie);
        if (!JumpToFirstFrame(movie))
            return false;
    }
    {
        // Only the frame asked for is told, as when the frames are kept.
        const QSignalBlocker quiet(movie);
        while (movie.currentFrameNumber() < frame - 1 && movie.jumpToFrame(movie.currentFrameNumber() + 1)) {
        }
    }
    return movie.currentFrameNumber() == frame - 1 && movie.jumpToFrame(frame);
}

} // namespace

QMovie::CacheMode MovieCacheModeFor(const QString& path)
{
    QImageReader reader(path);
    const QSize size = reader.size();
    const qint64 frames = std::max(1, reader.imageCount());
    if (!size.isValid() || qint64(size.width()) * size.height() * kBytesPerPixel * frames > kFrameCacheBudgetBytes)
        return QMovie::CacheNone;
    return QMovie::CacheAll;
}

bool JumpMovieToFrame(QMovie& movie, int frame)
{
    // A movie whose frames are not kept fails a jump to any frame but the next, and a running movie that fails a jump
    // stops, as at its end; a paused one stays as it is. Nobody is told of the pause.
    const bool mayStop = movie.cacheMode() != QMovie::CacheAll && movie.state() == QMovie::Running;
    if (!mayStop)
        return JumpToFrameOf(movie, frame);
    {
        const QSignalBlocker quiet(movie);
        movie.setPaused(true);
    }
    const bool reached = JumpToFrameOf(movie, frame);
    const QSignalBlocker quiet(movie);
    movie.setPaused(false);
    return reached;
}

} // namespace hx::ui::widgets
