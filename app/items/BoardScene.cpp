#include "app/items/BoardScene.h"

#include "app/items/BaseRectItem.h"

#include <QGraphicsEffect>
#include <QPainter>
#include <QStyleOptionGraphicsItem>

#include <cmath>

namespace {

/// Below this Qt draws no item, and none of its children that take its opacity.
constexpr qreal kLeastDrawnOpacity = 0.001;

/// A rectangle about the origin, before the first item.
constexpr QRectF kFirstExtent(-1, -1, 2, 2);

bool IsFinite(const QRectF& rect)
{
    return std::isfinite(rect.x()) && std::isfinite(rect.y()) && std::isfinite(rect.width()) &&
           std::isfinite(rect.height());
}

} // namespace

namespace boardscene {

QRectF Grown(const QRectF& extent, const QRectF& needed)
{
    const QRectF item = needed.normalized();
    if (!IsFinite(item))
        return extent;
    // QRectF::contains() and united() pass over rectangles without width or height, such as a level line's.
    const bool left = item.left() < extent.left();
    const bool top = item.top() < extent.top();
    const bool right = item.right() > extent.right();
    const bool bottom = item.bottom() > extent.bottom();
    if (!left && !top && !right && !bottom)
        return extent;
    const QRectF whole(QPointF(std::min(extent.left(), item.left()), std::min(extent.top(), item.top())),
                       QPointF(std::max(extent.right(), item.right()), std::max(extent.bottom(), item.bottom())));
    const qreal marginX = whole.width() / 2;
    const qreal marginY = whole.height() / 2;
    return whole.adjusted(left ? -marginX : 0, top ? -marginY : 0, right ? marginX : 0, bottom ? marginY : 0);
}

} // namespace boardscene

BoardScene::BoardScene(QObject* parent)
    : QGraphicsScene(kFirstExtent, parent)
{
}

void BoardScene::Cover(const QRectF& itemSceneRect)
{
    const QRectF extent = sceneRect();
    if (const QRectF grown = boardscene::Grown(extent, itemSceneRect); grown != extent)
        setSceneRect(grown);
}

QList<QGraphicsItem*> BoardScene::RenderInPlace(QPainter* painter, const QRectF& sceneRect)
{
    // Lowest first, as they are drawn.
    QList<QGraphicsItem*> found = items(sceneRect, Qt::IntersectsItemBoundingRect, Qt::AscendingOrder);
    // Unclipped: what reaches the device is bounded by the painter's clip already, and each change of antialiasing
    // that an item makes replays every clip set on the painter, which at hundreds of pictures in view was a twentieth
    // of a frame.
    painter->save();
    drawBackground(painter, sceneRect);
    // Polishes the items new to the scene, as drawing any does first.
    drawItems(painter, 0, nullptr, nullptr);
    const QTransform view = painter->worldTransform();
    const qreal opacity = painter->opacity();
    const QPen pen = painter->pen();
    const QBrush brush = painter->brush();
    const QPainter::RenderHints hints = painter->renderHints();
    // Read by none of the items drawn here.
    const QStyleOptionGraphicsItem option;
    // Runs of the other items go to Qt's own drawing, which saves and restores the painter around each and gives each a
    // style option of its own. An item with a parent or children comes in one run with all of its family, since the
    // stacking order keeps a family together and the items drawn here have neither.
    qsizetype runStart = 0;
    const auto drawRun = [&](qsizetype end) {
        if (end > runStart) {
            painter->setWorldTransform(view);
            painter->setOpacity(opacity);
            drawItems(painter, int(end - runStart), found.data() + runStart, nullptr);
        }
    };
    for (qsizetype i = 0; i < found.size(); ++i) {
        QGraphicsItem* item = found[i];
        if (!IsDrawnInPlace(*item))
            continue;
        drawRun(i);
        runStart = i + 1;
        // As Qt draws an item without a parent: in its place, at its own opacity.
        painter->setWorldTransform(item->sceneTransform() * view);
        painter->setOpacity(item->opacity());
        item->paint(painter, &option, nullptr);
        painter->setPen(pen);
        painter->setBrush(brush);
        if (painter->renderHints() != hints) {
            painter->setRenderHints(hints);
            painter->setRenderHints(~hints, false);
        }
    }
    drawRun(found.size());
    painter->setWorldTransform(view);
    painter->setOpacity(opacity);
    drawForeground(painter, sceneRect);
    painter->restore();
    return found;
}

bool BoardScene::IsDrawnInPlace(const QGraphicsItem& item) const
{
    // What Qt's drawing does besides setting the item's transform and opacity: it skips hidden and transparent items
    // and those without contents, clips, caches, applies effects, and draws the children.
    constexpr QGraphicsItem::GraphicsItemFlags kDrawnOtherwise =
        QGraphicsItem::ItemHasNoContents | QGraphicsItem::ItemClipsToShape | QGraphicsItem::ItemClipsChildrenToShape |
        QGraphicsItem::ItemIgnoresTransformations | QGraphicsItem::ItemContainsChildrenInShape;
    const auto* boardItem = dynamic_cast<const BaseRectItem*>(&item);
    return boardItem && boardItem->PaintChangesOnlyPenBrushAndHints() && item.isVisible() &&
           item.opacity() >= kLeastDrawnOpacity && !(item.flags() & kDrawnOtherwise) && !item.parentItem() &&
           item.childItems().isEmpty() && item.cacheMode() == QGraphicsItem::NoCache && !item.isWidget() &&
           !item.graphicsEffect() && minimumRenderSize() == 0;
}
