#include "app/canvas/Canvas.h"

#include "app/canvas/CanvasSelf.h"
#include "app/canvas/gizmo/Gizmo.h"
#include "app/canvas/view/ItemTypeHints.h"
#include "app/items/BaseRectItem.h"
#include "app/items/BoardScene.h"
#include "app/items/ItemType.h"
#include "app/items/ScopedMediaBorderRenderSuppression.h"
#include "app/items/media/video/VideoItem.h"
#include "app/items/structure/ItemGroup.h"
#include "framework/ui/theme/ThemeManager.h"

#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QScopedValueRollback>

#include <algorithm>

namespace {

constexpr QPainter::RenderHints kQualityHints =
    QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing;

constexpr int kSelectionOutlinePx = 2;
/// How far past the part repainted the items are looked for, as the view does for antialiased edges.
constexpr int kItemMarginPx = 2;
constexpr qreal kMinDropHintTravel = 5; // Scene units.

constexpr QSize kReadOnlyBadgePaddingPx(12, 6);
constexpr int kReadOnlyBadgeInsetPx = 12;
constexpr qreal kReadOnlyBadgeRadiusPx = 6;
constexpr int kReadOnlyBadgeAlpha = 160;
constexpr int kReadOnlyTextAlpha = 200;

void UseOutlinePen(QPainter* painter, const QColor& color, qreal widthPx)
{
    QPen pen(color, widthPx);
    pen.setCosmetic(true);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
}

/// A band of `widthPx` centred on the edges of `rect`, as rectangles that do not overlap.
void AppendFrame(QList<QRect>& strips, const QRect& rect, int widthPx)
{
    const int half = widthPx / 2;
    const QRect outer = rect.adjusted(-half, -half, widthPx - half, widthPx - half);
    const QRect inner = outer.adjusted(widthPx, widthPx, -widthPx, -widthPx);
    if (inner.isEmpty()) {
        strips.append(outer);
        return;
    }
    strips.append({outer.left(), outer.top(), outer.width(), widthPx});
    strips.append({outer.left(), inner.bottom() + 1, outer.width(), widthPx});
    strips.append({outer.left(), inner.top(), widthPx, inner.height()});
    strips.append({inner.right() + 1, inner.top(), widthPx, inner.height()});
}

QColor TranslucentThemeColor(hx::ui::ERole role, int alpha)
{
    QColor color = hx::ui::ThemeColor(role);
    color.setAlpha(alpha);
    return color;
}

itemtypehints::VideoDetails VideoDetailsOf(const VideoItem& video)
{
    return {.codec = video.GetCodecName(),
            .size = video.IsSourceSizeLoaded() ? video.GetSourceSize() : QSize(),
            .framesPerSecond = video.GetFramerate(),
            .frameCount = video.GetDurationMs() > 0 ? video.GetNumFrames() : 0,
            .durationMs = video.GetDurationMs(),
            .bitsPerSecond = video.GetBitrate()};
}

} // namespace

void Canvas::SetRenderMode(ECanvasRenderMode mode)
{
    if (mode != Debug)
        setRenderHints(mode == HighQuality ? renderHints() | kQualityHints : renderHints() & ~kQualityHints);
    viewport()->update();
}

void Canvas::SetHighlightItemsUnderCursor(bool highlight)
{
    m_self->highlightItemsUnderCursor = highlight;
    viewport()->update();
}

void Canvas::SetDrawItemTypeHintsEnabled(bool enabled)
{
    m_self->drawItemTypeHints = enabled;
    viewport()->update();
}

quint64 Canvas::GetPaintingFrame() const
{
    return m_self->paintingFrame;
}

qreal Canvas::GetViewPixelRatio() const
{
    return m_self->paintingPixelRatio > 0 ? m_self->paintingPixelRatio : devicePixelRatioF();
}

bool Canvas::IsPaintingView() const
{
    return m_self->paintingView;
}

void Canvas::paintEvent(QPaintEvent* event)
{
    if (!scene()) {
        QGraphicsView::paintEvent(event);
        return;
    }
    // A widget over the board that changes has only the part under it repainted, which is not a frame of its own. A
    // frame leaves out only what opaque widgets hide, such as the window's title bar.
    const bool wholeFrame = viewport()->visibleRegion().subtracted(event->region()).isEmpty();
    if (wholeFrame)
        ++m_self->framesPainted;
    const QScopedValueRollback frame(m_self->paintingFrame, m_self->framesPainted);
    const QScopedValueRollback painting(m_self->paintingView, true);
    const QScopedValueRollback pixelRatio(m_self->paintingPixelRatio, devicePixelRatioF());
    SettleDependentBounds();

    // Labels lie outside their items' bounds, where the view does not look for what to draw in a part of it. So the
    // items in the whole view are drawn, and the part repainted still bounds what reaches the screen. A grab may ask
    // for more than the view, where the items go on.
    const QRect exposed =
        wholeFrame ? event->region().boundingRect() : event->region().boundingRect() | viewport()->rect();
    QPainter painter(viewport());
    painter.setRenderHints(painter.renderHints(), false);
    painter.setRenderHints(renderHints());
    painter.setWorldTransform(viewportTransform());
    painter.save();
    drawBackground(&painter, mapToScene(exposed).boundingRect());
    painter.restore();
    // The view's own paint hands the items its viewport, and the scene then keeps, in each item it looks at, where the
    // item was drawn, so as to repaint that place alone when it changes: a table of its own for each item, 1.3 KB,
    // for every item ever in view. A view that repaints in full never needs it, and rendering the scene keeps none.
    // The rectangle reaches past the viewport by the pixels of an antialiased edge; the painter clips it anyway.
    const QRectF items =
        mapToScene(exposed.adjusted(-kItemMarginPx, -kItemMarginPx, kItemMarginPx, kItemMarginPx)).boundingRect();
    QList<QGraphicsItem*> painted;
    auto* board = qobject_cast<BoardScene*>(scene());
    if (board)
        painted = board->RenderInPlace(&painter, items);
    else
        scene()->render(&painter, items, items, Qt::IgnoreAspectRatio);
    {
        const QScopedValueRollback<const QList<QGraphicsItem*>*> paintedItems(m_self->paintedItems,
                                                                              board ? &painted : nullptr);
        drawForeground(&painter, mapToScene(exposed).boundingRect());
    }
    if (!PaintsOverViewport(m_self->stateMachine->ActiveStateFlags()))
        return;
    painter.end();
    QPainter over(viewport());
    over.setRenderHints(renderHints());
    m_self->stateMachine->Draw(&over, event->rect());
}

void Canvas::drawForeground(QPainter* painter, const QRectF& rect)
{
    QGraphicsView::drawForeground(painter, rect);
    painter->save();

    if (m_self->primaryButtonHeld)
        m_self->snapManager->Paint(painter);
    DrawSelectionOutlines(painter, rect);
    if (m_self->highlightItemsUnderCursor)
        DrawItemUnderCursor(painter);
    if (GetGizmoMode() == GizmoMode::Translate && !m_self->gizmo->IsDraggingControlPoint())
        DrawGroupDropTarget(painter, m_self->gizmo->GetTransformedItems());

    // The rest keeps its size on screen.
    painter->resetTransform();
    if (m_self->drawItemTypeHints)
        DrawItemTypeHints(painter);
    if (m_self->readOnly)
        DrawReadOnlyBadge(painter);

    painter->restore();
}

void Canvas::DrawSelectionOutlines(QPainter* painter, const QRectF& exposed) const
{
    // The gizmo outlines a single item, so a board without a selection of several asks nothing of the index: that
    // query was a tenth of a frame's time at 100 % on a board of 50,000 pictures.
    if (scene()->selectedItems().size() < 2)
        return;
    // Only the items in view, which the scene's index finds without looking at the rest of the board. In the view's
    // paint they are those just drawn, which reach a little past `exposed`: the test of each frame below leaves out
    // the rest. Topmost first, as the index gives them.
    const QList<QGraphicsItem*> inView =
        m_self->paintedItems ? *m_self->paintedItems : scene()->items(exposed, Qt::IntersectsItemBoundingRect);
    const bool lowestFirst = m_self->paintedItems != nullptr;
    QList<const BaseRectItem*> selection;
    for (qsizetype i = 0; i < inView.size(); ++i) {
        const QGraphicsItem* item = inView[lowestFirst ? inView.size() - 1 - i : i];
        const auto* boardItem = dynamic_cast<const BaseRectItem*>(item);
        if (item->isSelected() && boardItem && m_self->items.contains(boardItem->GetUID()))
            selection.append(boardItem);
    }
    if (selection.isEmpty())
        return;

    // Stroking thousands of wide outlines costs more than painting the items, so those that are upright on screen
    // are filled as strips of whole pixels instead.
    const QColor color = hx::ui::ThemeColor(hx::ui::PRIMARY);
    const QTransform toViewport = painter->worldTransform();
    const QRectF exposedPx = toViewport.mapRect(exposed);
    QList<QRect> strips;
    QList<QPolygonF> slanted;
    for (const BaseRectItem* item : std::as_const(selection)) {
        const QTransform toScreen = item->sceneTransform() * toViewport;
        if (toScreen.type() <= QTransform::TxScale) {
            const QRectF framePx = toScreen.mapRect(item->boundingRect());
            if (framePx.intersects(exposedPx))
                AppendFrame(strips, framePx.toRect(), kSelectionOutlinePx);
        } else if (QPolygonF outline = item->mapToScene(item->boundingRect());
                   outline.boundingRect().intersects(exposed)) {
            slanted.append(std::move(outline));
        }
    }

    painter->save();
    painter->resetTransform();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(Qt::NoPen);
    painter->setBrush(color);
    painter->drawRects(strips);
    painter->restore();

    UseOutlinePen(painter, color, kSelectionOutlinePx);
    for (const QPolygonF& outline : std::as_const(slanted))
        painter->drawPolygon(outline);
}

void Canvas::DrawItemUnderCursor(QPainter* painter) const
{
    // Else the outline stays where the pointer left the board, or under it while another window has the focus.
    if (!IsPointerOverViewport())
        return;
    const QSharedPointer<BaseRectItem> item = GetItemUnderMouse(Qt::AscendingOrder).lock();
    if (!item || item->type() == itemtype::kLine)
        return;
    UseOutlinePen(painter, hx::ui::ThemeColor(hx::ui::PRIMARY), 1);
    painter->drawPolygon(item->mapToScene(item->boundingRect()));
}

void Canvas::DrawGroupDropTarget(QPainter* painter, const QList<BaseRectItem*>& dragged) const
{
    const QPointF pointer = GetSceneMousePosition();
    const auto isGroup = [](const BaseRectItem* item) { return item->type() == itemtype::kGroup; };
    if ((pointer - m_self->pressScenePos).manhattanLength() <= kMinDropHintTravel ||
        std::ranges::all_of(dragged, isGroup))
        return;

    const ItemGroup* target = FindGroupDropTarget(dragged, pointer);
    if (!target || (dragged.size() == 1 && dragged.first()->parentItem() == target))
        return;
    UseOutlinePen(painter, Qt::white, 1);
    painter->drawRect(target->sceneBoundingRect());
}

void Canvas::DrawItemTypeHints(QPainter* painter) const
{
    for (const BaseRectItem* item : GetVisibleItems()) {
        const auto* video = qobject_cast<const VideoItem*>(item);
        itemtypehints::Draw(painter, mapFromScene(item->sceneBoundingRect().center()), *item,
                            video ? itemtypehints::DetailLines(VideoDetailsOf(*video)) : QStringList());
    }
}

void Canvas::DrawReadOnlyBadge(QPainter* painter) const
{
    const QString text = tr("Read-only");
    painter->setFont(hx::ui::ThemeManager::Get()->fontTitle(hx::ui::TYPOGRAPHY_MEDIUM));
    const QFontMetrics metrics = painter->fontMetrics();
    QRectF badge({}, QSize(metrics.horizontalAdvance(text), metrics.height()) + 2 * kReadOnlyBadgePaddingPx);
    badge.moveBottomRight(viewport()->rect().bottomRight() - QPoint(kReadOnlyBadgeInsetPx, kReadOnlyBadgeInsetPx));

    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(TranslucentThemeColor(hx::ui::PRIMARY, kReadOnlyBadgeAlpha));
    painter->setBrush(TranslucentThemeColor(hx::ui::BACKGROUND_DARK, kReadOnlyBadgeAlpha));
    painter->drawRoundedRect(badge, kReadOnlyBadgeRadiusPx, kReadOnlyBadgeRadiusPx);
    painter->setPen(TranslucentThemeColor(hx::ui::TEXT, kReadOnlyTextAlpha));
    painter->drawText(badge, Qt::AlignCenter, text);
}

QImage Canvas::RenderToImage(const QRectF& sceneRect, double scale)
{
    QImage image((sceneRect.size() * scale).toSize(), QImage::Format_ARGB32);
    if (image.isNull())
        return image;
    image.fill(Qt::transparent);

    // A painter does not honour a pixel ratio below 1, so a reduction goes into the target rectangle.
    const double paintRatio = std::max(scale, 1.0);
    image.setDevicePixelRatio(paintRatio);
    {
        const ScopedMediaBorderRenderSuppression noMediaBorders;
        QPainter painter(&image);
        painter.setRenderHints(kQualityHints);
        scene()->render(&painter, QRectF({}, sceneRect.size() * scale / paintRatio), sceneRect, Qt::KeepAspectRatio);
    }
    image.setDevicePixelRatio(scale);
    return image;
}
