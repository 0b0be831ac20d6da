/*
 * Makes masks out of images and reads bounds and regions back out of masks. MagicWand() and
 * ColorRange() convert the image with ToLayerImage(), mark the matching pixels in a fresh mask and
 * hand it to the selection if at least one byte is set. Pixels are compared by ChannelDistance(),
 * either over the whole image or in a flood fill that spreads from the seed. Masks are read as one
 * byte per pixel and images as 32-bit pixels, so callers must pass matching formats where no
 * conversion is made.
 */
#include "framework/paint/selection/SelectionTools.h"

#include "framework/paint/layers/LayerImage.h"
#include "framework/paint/selection/Selection.h"

#include <QPainter>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <vector>

namespace hx::paint::selectiontools {

namespace {

const QRgb* PixelRow(const QImage& image, int y)
{
    return reinterpret_cast<const QRgb*>(image.constScanLine(y));
}

QImage MatchingPixels(const QImage& image, QRgb color, int tolerance)
{
    QImage mask = EmptyMask(image.size());
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* row = PixelRow(image, y);
        std::transform(row, row + image.width(), mask.scanLine(y),
                       [&](QRgb pixel) { return ChannelDistance(pixel, color) <= tolerance ? 255 : 0; });
    }
    return mask;
}

bool ReplaceUnlessEmpty(Selection& selection, const QImage& mask)
{
    if (MaskBounds(mask).isEmpty())
        return false;
    selection.Replace(mask);
    return true;
}

} // namespace

QImage EmptyMask(const QSize& size)
{
    QImage mask(size, QImage::Format_Grayscale8);
    // A new QImage has uninitialised pixels, so the fill is required. An empty size gives a null
    // image, on which it does nothing.
    mask.fill(0);
    return mask;
}

QRegion RegionFromMask(const QImage& mask, int threshold)
{
    const QImage gray = mask.convertToFormat(QImage::Format_Grayscale8);
    const auto inside = [threshold](uchar value) { return value >= threshold; };
    QRegion region;
    for (int y = 0; y < gray.height(); ++y) {
        const uchar* const row = gray.constScanLine(y);
        const uchar* const end = row + gray.width();
        // In this order, each run is appended to the region without a general union.
        for (const uchar* run = std::find_if(row, end, inside); run != end;) {
            // With a threshold of 5, the row 0 9 9 0 9 gives two runs: one at x = 1 that is 2 wide
            // and one at x = 4 that is 1 wide.
            const uchar* const gap = std::find_if_not(run, end, inside);
            region += QRect(int(run - row), y, int(gap - run), 1);
            run = std::find_if(gap, end, inside);
        }
    }
    return region;
}

QImage ThresholdCopy(const QImage& image, int threshold)
{
    QImage mask = image.convertToFormat(QImage::Format_Grayscale8);
    for (int y = 0; y < mask.height(); ++y) {
        // Asking for a writable row detaches the copy, so the source stays unchanged even when the
        // conversion merely shared its data.
        uchar* row = mask.scanLine(y);
        std::transform(row, row + mask.width(), row, [threshold](uchar value) { return value >= threshold ? 255 : 0; });
    }
    return mask;
}

QRect MaskBounds(const QImage& mask)
{
    const auto isSet = [](uchar value) { return value != 0; };
    QRect bounds;
    for (int y = 0; y < mask.height(); ++y) {
        const uchar* const row = mask.constScanLine(y);
        const uchar* const end = row + mask.width();
        const uchar* const first = std::find_if(row, end, isSet);
        if (first == end)
            continue;
        // Searches backwards from the end of the row, and base() then points one past the last set
        // byte. For 0 0 7 0 9 0, `first` is at 2 and `pastLast` at 5, so the width is 3.
        const uchar* const pastLast =
            std::find_if(std::reverse_iterator(end), std::reverse_iterator(first), isSet).base();
        bounds |= QRect(int(first - row), y, int(pastLast - first), 1);
    }
    return bounds;
}

QImage MaskFromAlpha(const QImage& image)
{
    QImage mask = image.convertToFormat(QImage::Format_Alpha8);
    // Relabels the bytes without touching them. A conversion to greyscale would work from the
    // colour, not from the alpha.
    mask.reinterpretAsFormat(QImage::Format_Grayscale8);
    return mask;
}

// The mask is taken by value so that giving it another format leaves the caller's image as it was.
void MultiplyByMask(QImage& image, QImage mask)
{
    mask.reinterpretAsFormat(QImage::Format_Alpha8);
    DrawImageInto(image, {}, mask, QPainter::CompositionMode_DestinationIn);
}

// For the channels (255, 16, 32, 48) and (255, 20, 42, 48) the differences are 0, 4, 10 and 0. The
// result is 10, which a tolerance of 10 accepts and one of 9 does not.
int ChannelDistance(QRgb a, QRgb b)
{
    if (a == b)
        return 0;
    return std::max({std::abs(qAlpha(a) - qAlpha(b)), std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b))});
}

QImage ConnectedArea(const QImage& image, const QPoint& seed, int tolerance, const QImage& limit)
{
    QImage area = EmptyMask(image.size());
    if (!image.rect().contains(seed))
        return area;
    const QRgb color = PixelRow(image, seed.y())[seed.x()];

    // Each entry is a stretch of one row that touches the area. Every run that it meets is filled from end to end.
    struct Stretch {
        int y;
        int left;
        int right;
    };
    std::vector<Stretch> pending{{seed.y(), seed.x(), seed.x()}};
    while (!pending.empty()) {
        const Stretch stretch = pending.back();
        pending.pop_back();
        if (stretch.y < 0 || stretch.y >= image.height())
            continue;
        const QRgb* const pixels = PixelRow(image, stretch.y);
        const uchar* const allowed = limit.isNull() ? nullptr : limit.constScanLine(stretch.y);
        uchar* const filled = area.scanLine(stretch.y);
        // The range check has to come first, since the scans below step to -1 and to the width.
        // Refusing filled pixels is what ends the search: a stretch that leads back into a
        // finished row adds nothing.
        const auto joins = [&, width = image.width()](int x) {
            return x >= 0 && x < width && !filled[x] && (!allowed || allowed[x]) &&
                   ChannelDistance(pixels[x], color) <= tolerance;
        };
        for (int x = stretch.left; x <= stretch.right; ++x) {
            if (!joins(x))
                continue;
            // A run may reach past both ends of the stretch. If the stretch is 3 to 5 and the
            // pixels 1 to 4 join, 1 to 4 is filled and queued for the rows above and below.
            // Afterwards x stands at the end of the run, so the loop goes on behind it.
            int left = x;
            while (joins(left - 1))
                --left;
            while (joins(x + 1))
                ++x;
            std::fill(filled + left, filled + x + 1, 255);
            // Rows outside the image are queued as well and dropped when they are taken off the
            // stack.
            pending.push_back({stretch.y - 1, left, x});
            pending.push_back({stretch.y + 1, left, x});
        }
    }
    return area;
}

bool MagicWand(Selection* selection, const QImage& image, const QPoint& seed, int tolerance, bool contiguous)
{
    // The seed must be checked here because the branch that is not contiguous reads its pixel
    // directly.
    if (!selection || !image.rect().contains(seed))
        return false;
    const QImage pixels = ToLayerImage(image);
    return ReplaceUnlessEmpty(*selection,
                              contiguous ? ConnectedArea(pixels, seed, tolerance)
                                         : MatchingPixels(pixels, PixelRow(pixels, seed.y())[seed.x()], tolerance));
}

bool ColorRange(Selection* selection, const QImage& image, const QColor& color, int tolerance)
{
    return selection && ReplaceUnlessEmpty(*selection, MatchingPixels(ToLayerImage(image), color.rgba(), tolerance));
}

} // namespace hx::paint::selectiontools
