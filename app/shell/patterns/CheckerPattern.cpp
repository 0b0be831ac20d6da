/*
 * Supplies a checkerboard tile from the shared pixmap cache, handing over the dirty flag with each
 * request.
 */
#include "app/shell/patterns/CheckerPattern.h"

#include "framework/ui/theme/CachedPixmaps.h"

// A cell size of 8 makes a 16 by 16 tile.
CheckerPattern::CheckerPattern(QObject* parent, int cellSize, const QColor& first, const QColor& second)
    : PixmapBuilder(parent, QSize(2 * cellSize, 2 * cellSize), first)
    , m_cellSize(cellSize)
    , m_checkColor(second)
{
}

QPixmap CheckerPattern::Draw()
{
    return hx::ui::GetCheckerPixmap(m_cellSize, GetBgColor(), m_checkColor, m_dirty);
}

void CheckerPattern::SetColors(const QColor& first, const QColor& second)
{
    SetBgColor(first);
    m_checkColor = second;
}
