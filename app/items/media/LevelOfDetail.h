#pragma once

#include "framework/imagecache/ImageDiskLodCache.h"
#include "framework/imagecache/LodMemoryTier.h"

#include <QPixmap>
#include <QSize>
#include <QString>

#include <algorithm>
#include <limits>

/// Which of the image cache's levels a picture needs on screen.
namespace levelofdetail {

/// The least time between two releases of an item's finer levels.
inline constexpr int kReleaseIntervalMs = 250;

/// For a picture of unknown size, drawn at `scale`.
constexpr int ForScale(double scale)
{
    return scale >= 0.7 ? 0 : scale >= 0.2 ? 1 : 2;
}

/// How far a level may fall short of the device pixels that a picture covers along a side: what rounds away when the
/// picture is drawn on whole pixels. A picture 31.4 pixels wide on screen fills 31 of them, which a level of 31 pixels
/// shows sharp; one of 31.5 needs 32. Demanding the exact width instead sent nearly every picture of a board framed
/// whole to a level twice as fine, as their levels' whole pixels round down a little below a common scale.
inline constexpr double kLevelShortfallPx = 0.5;

/// The coarsest level that still holds a pixel for each device pixel that a picture of `source` pixels covers when
/// each of its pixels is drawn `drawnPerPixel` device pixels wide, counted in the level's own whole pixels. So the
/// level held is at most about twice the size on screen along each side, and a picture shown a few pixels wide holds
/// a few pixels, down to the cache's coarsest level, however large its file.
constexpr int ForScreen(QSize source, double drawnPerPixel)
{
    // Not finite or not positive: the picture covers nothing that could be measured, and gets the coarsest level.
    const bool measured = drawnPerPixel > 0 && drawnPerPixel < std::numeric_limits<double>::infinity();
    const double shownWidth = measured ? source.width() * drawnPerPixel : 0;
    const double shownHeight = measured ? source.height() * drawnPerPixel : 0;
    int lod = 0;
    while (lod < hx::ImageDiskLodCache::kMaxLod) {
        // A level keeps a pixel along each side, as the cache makes it.
        const int divisor = 2 << lod;
        const int width = std::max(1, source.width() / divisor);
        const int height = std::max(1, source.height() / divisor);
        if (width < shownWidth - kLevelShortfallPx || height < shownHeight - kLevelShortfallPx)
            break;
        ++lod;
    }
    return lod;
}

/// Whether the cache has answered with that very level rather than a stand-in.
inline bool IsPixmapForLod(const QPixmap& pixmap, const QSize& sourceSize, int lod)
{
    const int divisor = hx::ImageDiskLodCache::LodScaleDivisor(lod);
    return sourceSize.isValid() && pixmap.size() == QSize(std::max(1, sourceSize.width() / divisor),
                                                          std::max(1, sourceSize.height() / divisor));
}

/// The level that a picture has shown since it came into view. With more pictures in view than the cache keeps in
/// memory, each one that arrives pushes out another's level; asked for again, that would push out a third, and so on
/// while the view stands still. So a picture that has stayed in view since its level arrived makes do with what the
/// cache still has, and asks again once it has left the view, or once memory has let entries go on request: emptied,
/// or the finer levels of a file released, which another picture of the same file may still be drawing.
class ShownLevel
{
public:
    /// Starts a paint, in the view's frame `viewFrame`, or 0 for a paint that is not the view's. A frame painted
    /// without the picture forgets what it showed. True when the view painted the picture in its previous frame too.
    bool BeginPaint(quint64 viewFrame)
    {
        m_viewPaint = viewFrame != 0;
        if (!m_viewPaint)
            return false;
        const bool stayed = m_lastFrame != 0 && viewFrame - m_lastFrame <= 1;
        if (!stayed)
            m_key = {};
        m_lastFrame = viewFrame;
        return stayed;
    }

    /// The wanted level, of cache key `key`, is being drawn.
    void Shows(const hx::LodKeyDigest& key)
    {
        if (!m_viewPaint)
            return;
        m_key = key;
        m_memoryReleases = hx::ImageDiskLodCache::Get().MemoryReleases();
    }

    /// Whether the view's paints have drawn the level of `key` since the picture came into view: then it is not asked
    /// for again.
    bool HasShown(const hx::LodKeyDigest& key) const
    {
        return m_viewPaint && !m_key.IsNull() && m_key == key &&
               m_memoryReleases == hx::ImageDiskLodCache::Get().MemoryReleases();
    }

private:
    hx::LodKeyDigest m_key;
    quint64 m_memoryReleases = 0;
    quint64 m_lastFrame = 0;
    bool m_viewPaint = false;
};

} // namespace levelofdetail
