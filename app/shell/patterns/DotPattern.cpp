/*
 * Paints its tile on the first draw and hands out that stored pixmap until the cache is reset.
 */
#include "app/shell/patterns/DotPattern.h"

#include <QPainter>
#include <QPen>

DotPattern::DotPattern(QObject* parent, const QSize& size, const QColor& bgColor, const QColor& dotColor,
                       quint8 dotSize)
    : PixmapBuilder(parent, size, bgColor)
    , m_dotSize(dotSize)
    , m_dotColor(dotColor)
{
}

QPixmap DotPattern::Draw()
{
    if (!m_cache) {
        m_cache.emplace(GetSize());
        m_cache->fill(GetBgColor());
        QPainter painter(&*m_cache);
        painter.setPen(QPen(m_dotColor, m_dotSize));
        // With the dot centred on the corner, the part outside the tile is clipped away.
        painter.drawPoint(0, 0);
    }
    return *m_cache;
}
