/*
 * Serves image files and checkerboard tiles through the application-wide QPixmapCache, so a
 * repeated request reuses the pixmap until Qt evicts it.
 */
#include "framework/ui/theme/CachedPixmaps.h"

#include <QPainter>
#include <QPixmapCache>

namespace hx::ui {

QPixmap GetPixmapCached(const QString& path)
{
    QPixmap pixmap;
    // A failed load is not cached, so the next call tries the file again.
    if (!QPixmapCache::find(path, &pixmap) && pixmap.load(path))
        QPixmapCache::insert(path, pixmap);
    return pixmap;
}

QPixmap GetCheckerPixmap(int cellSize, const QColor& background, const QColor& cells, bool force)
{
    // Each pair of colours has its own tile: a swatch's disabled checker is not its enabled one.
    const QString key = QStringLiteral("checker_texture_%1_px_%2_%3")
                            .arg(cellSize)
                            .arg(background.rgba(), 8, 16, QLatin1Char('0'))
                            .arg(cells.rgba(), 8, 16, QLatin1Char('0'));
    QPixmap tile;
    if (!force && QPixmapCache::find(key, &tile))
        return tile;

    // With `cellSize` 8 the tile is 16 x 16 and repeats without a seam.
    tile = QPixmap(2 * cellSize, 2 * cellSize);
    tile.fill(background);
    QPainter painter(&tile);
    painter.fillRect(0, 0, cellSize, cellSize, cells);
    painter.fillRect(cellSize, cellSize, cellSize, cellSize, cells);
    painter.end();

    QPixmapCache::insert(key, tile);
    return tile;
}

} // namespace hx::ui
