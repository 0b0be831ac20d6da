#include "app/items/BoardScene.h"

#include <QPainter>

#include <cmath>

namespace {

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
    // Each item is given a style option of its own as it is drawn.
    drawItems(painter, int(found.size()), found.data(), nullptr);
    drawForeground(painter, sceneRect);
    painter->restore();
    return found;
}
