#pragma once

#include "framework/imagecache/ImageDiskLodCache.h"

#include <QPixmap>
#include <QSize>

#include <algorithm>

/// Which of the image cache's levels a picture needs on screen.
namespace levelofdetail {

/// The least time between two releases of an item's finer levels.
inline constexpr int kReleaseIntervalMs = 250;

/// For a picture of unknown size, drawn at `scale`.
constexpr int ForScale(double scale)
{
    return scale >= 0.7 ? 0 : scale >= 0.2 ? 1 : 2;
}

/// `share` is the picture's area on screen divided by the pixels of level 0.
constexpr int ForAreaShare(double share)
{
    return share >= 0.2 ? 0 : share >= 0.05 ? 1 : 2;
}

/// Whether the cache has answered with that very level rather than a stand-in.
inline bool IsPixmapForLod(const QPixmap& pixmap, const QSize& sourceSize, int lod)
{
    const int divisor = hx::ImageDiskLodCache::LodScaleDivisor(lod);
    return sourceSize.isValid() && pixmap.size() == QSize(std::max(1, sourceSize.width() / divisor),
                                                          std::max(1, sourceSize.height() / divisor));
}

} // namespace levelofdetail
