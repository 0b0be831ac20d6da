#pragma once

#include <QColor>
#include <QImage>
#include <QRegion>

namespace hx::paint {
class Selection;
}

/// Algorithms on masks, which are 8-bit greyscale images. A pixel is within a tolerance when none of its four
/// premultiplied channels differs by more.
namespace hx::paint::selectiontools {

QImage EmptyMask(const QSize& size);
/// The pixels at or above `threshold`.
QRegion RegionFromMask(const QImage& mask, int threshold);
/// 255 at or above `threshold` and 0 below.
QImage ThresholdCopy(const QImage& image, int threshold);
/// The bounding rectangle of the bytes that are not 0 in any 8-bit image.
QRect MaskBounds(const QImage& mask);
/// The alpha channel as a mask.
QImage MaskFromAlpha(const QImage& image);
/// Scales each premultiplied pixel by the byte of a mask of the same size.
void MultiplyByMask(QImage& image, QImage mask);

/// The largest difference between the channels of two pixels.
int ChannelDistance(QRgb a, QRgb b);
/// The 4-connected pixels of a premultiplied image that are within the tolerance of the one at `seed`. The area never
/// enters pixels that are 0 in `limit`, a mask of the same size, when that is given.
QImage ConnectedArea(const QImage& image, const QPoint& seed, int tolerance, const QImage& limit = {});

/// These replace the selection, or leave it alone and return false when nothing matches.
bool MagicWand(Selection* selection, const QImage& image, const QPoint& seed, int tolerance, bool contiguous);
bool ColorRange(Selection* selection, const QImage& image, const QColor& color, int tolerance);

} // namespace hx::paint::selectiontools
