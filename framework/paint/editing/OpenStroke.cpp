#include "framework/paint/editing/OpenStroke.h"

#include "framework/paint/layers/LayerImage.h"
#include "framework/paint/selection/SelectionTools.h"

#include <QLineF>

namespace hx::paint {

namespace {

constexpr int kStrokeTilePx = 64;

} // namespace

OpenStroke::OpenStroke(const PixelEdit& edit, bool erases, const std::optional<QRegion>& clip)
    : m_edit(edit)
    , m_position(edit.Position())
    , m_erases(erases)
    , m_clip(clip)
{
}

void OpenStroke::Paint(const QRect& area, const std::function<void(QPainter&)>& draw)
{
    QImage& content = m_edit.Content();
    const QRect rect = area.translated(-m_position) & content.rect();
    if (rect.isEmpty() || (m_clip && !m_clip->intersects(area)))
        return;
    Preserve(rect);
    m_edit.MarkPainted();

    QImage part = PartOf(content, rect);
    QPainter painter(&part);
    painter.translate(-m_position - rect.topLeft());
    if (m_clip)
        painter.setClipRegion(*m_clip & area);
    if (m_erases)
        painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    draw(painter);
}

QRect OpenStroke::Fill(const QPoint& seed, const QColor& color, int tolerance, const QImage& selectionMask)
{
    QImage& content = m_edit.Content();
    const QPoint start = seed - m_position;
    if (!content.rect().contains(start))
        return {};
    const QImage before = PixelsBefore(content.rect());
    const QRgb fill = PremultipliedPixel(color.rgb(), color.alpha());
    if (selectiontools::ChannelDistance(before.pixel(start), fill) <= tolerance)
        return {};

    const QImage limit = selectionMask.copy(content.rect().translated(m_position));
    const QImage area = selectiontools::ConnectedArea(before, start, tolerance, limit);
    const QRect bounds = selectiontools::MaskBounds(area);
    if (bounds.isEmpty())
        return {};
    Preserve(bounds);
    m_edit.MarkPainted();
    for (int y = bounds.top(); y <= bounds.bottom(); ++y) {
        const uchar* inside = area.constScanLine(y);
        auto* pixels = reinterpret_cast<QRgb*>(content.scanLine(y));
        for (int x = bounds.left(); x <= bounds.right(); ++x) {
            if (inside[x])
                pixels[x] = fill;
        }
    }
    return bounds.translated(m_position);
}

double OpenStroke::AdvanceTo(const QPointF& point)
{
    if (!m_pathDistance)
        m_pathDistance = 0.0;
    else if (m_lastDab)
        *m_pathDistance += QLineF(*m_lastDab, point).length();
    m_lastDab = point;
    return *m_pathDistance;
}

void OpenStroke::Commit()
{
    if (m_dirty.isEmpty())
        m_edit.Discard();
    else
        m_edit.Commit(m_dirty, PixelsBefore(m_dirty), m_edit.Content().copy(m_dirty));
}

void OpenStroke::Cancel()
{
    if (!m_dirty.isEmpty())
        DrawImageInto(m_edit.Content(), m_dirty.topLeft(), PixelsBefore(m_dirty), QPainter::CompositionMode_Source);
    m_edit.Discard();
}

void OpenStroke::Preserve(const QRect& rect)
{
    m_dirty |= rect;
    for (int y = rect.top() - rect.top() % kStrokeTilePx; y <= rect.bottom(); y += kStrokeTilePx) {
        for (int x = rect.left() - rect.left() % kStrokeTilePx; x <= rect.right(); x += kStrokeTilePx) {
            QImage& tile = m_oldTiles[{x, y}];
            if (tile.isNull())
                tile = m_edit.Content().copy(x, y, kStrokeTilePx, kStrokeTilePx);
        }
    }
}

QImage OpenStroke::PixelsBefore(const QRect& rect) const
{
    QImage pixels = m_edit.Content().copy(rect);
    QPainter painter(&pixels);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (auto tile = m_oldTiles.begin(); tile != m_oldTiles.end(); ++tile)
        painter.drawImage(tile.key() - rect.topLeft(), *tile);
    painter.end();
    return pixels;
}

} // namespace hx::paint
