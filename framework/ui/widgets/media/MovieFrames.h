#pragma once

#include <QMovie>

class QString;

namespace hx::ui::widgets {

/// How a movie of the file at `path` keeps its decoded frames. Keeping every frame lets it loop and seek without
/// decoding again, but a long, large GIF would take gigabytes from a file of a few megabytes: above a decoded total
/// of 256 MB the frames are decoded as they are shown.
QMovie::CacheMode MovieCacheModeFor(const QString& path);

/// Sends `movie` to `frame`, also when its frames are not kept and can be read only one after another, and again from
/// the start. False when the movie has no such frame.
bool JumpMovieToFrame(QMovie& movie, int frame);

} // namespace hx::ui::widgets
