/*
 * Places items on the board, converts between their own, their parent's and scene coordinates, and
 * keeps their crop data and centre item. A placement lives either in Qt's position, for a pure
 * move, or wholly in Qt's transform; GetItemTransform joins the two, and the setters end in
 * SetPlacement, which picks between them. Scene placements are first brought into the parent's
 * coordinates. Crop data, the local transform and the centre item sit in a block reached through
 * Rare(), which the setters avoid creating for default values, so readers must allow for m_rare
 * being null.
 */
#include "app/items/BaseRectItem.h"
#include "framework/math/Math.h"

#include <QDebug>

#include <cmath>
#include <utility>

namespace {

// Dynamic property put on the centre item itself, so that it can tell its role without knowing its
// owner.
constexpr char kCenterItemProperty[] = "center_item";

/// Exactly, not as Qt's fuzzy `type()` and `isIdentity()` tell, which take a turn or a scale in the last bits, as of an
/// item turned and turned back, for none: such a placement is kept as it is, for its record to be written again as it
/// was read.
bool IsExactlyAMove(const QTransform& transform)
{
    return transform.m11() == 1.0 && transform.m12() == 0.0 && transform.m13() == 0.0 && transform.m21() == 0.0 &&
           transform.m22() == 1.0 && transform.m23() == 0.0 && transform.m33() == 1.0;
}

bool IsExactlyTheIdentity(const QTransform& transform)
{
    return IsExactlyAMove(transform) && transform.dx() == 0.0 && transform.dy() == 0.0;
}

} // namespace

void BaseRectItem::SetWidth(float width)
{
    // Normalizing keeps the size positive: a width of -50 gives a rectangle from x = -50 to 0.
    setRect(QRectF(0, 0, width, rect().height()).normalized());
    MarkPreviewDirty();
}

void BaseRectItem::SetHeight(float height)
{
    setRect(QRectF(0, 0, rect().width(), height).normalized());
    MarkPreviewDirty();
}

// The item whose position is just now passing through a value that is not its placement, or null.
// It is shared by all items, so whoever sets it must put it back.
const BaseRectItem* BaseRectItem::s_placing = nullptr;

QTransform BaseRectItem::GetItemTransform() const
{
    const QPointF offset = pos();
    // Qt applies the transform first and the position after it, hence this order: with a scale of
    // 2 and a position of x = 10, the item's point x = 1 lands at 12.
    return offset.isNull() ? transform() : transform() * QTransform::fromTranslate(offset.x(), offset.y());
}

void BaseRectItem::SetItemTransform(const QTransform& transform)
{
    // Angle and scale are set before the placement, so code that Qt calls on the move already
    // reads the new ones. The scale is the length of the transformed x axis: m11 = 0 and m12 = 2
    // give 2.
    m_angleDegrees = hx::math::GetRotationFromTransformInDegrees(transform);
    m_scale = float(std::hypot(transform.m11(), transform.m12()));
    SetPlacement(transform);
}

void BaseRectItem::SetPlacement(const QTransform& transform)
{
    // Once an item holds a transform, a move keeps to it: its block is there already.
    if (IsExactlyAMove(transform) && IsExactlyTheIdentity(this->transform())) {
        MoveExactlyTo({transform.dx(), transform.dy()});
        return;
    }
    if (!pos().isNull()) {
        // The position given up is no placement of the item's: it is placed once the transform has come.
        s_placing = this;
        // The transform carries the whole offset, and Qt would add the position to it: an item at
        // (10, 5) given a turn with the same offset would end up at (20, 10).
        MoveExactlyTo({});
        s_placing = nullptr;
    }
    setTransform(transform);
}

void BaseRectItem::MoveExactlyTo(const QPointF& position)
{
    // Qt takes a position that differs from its own only in the last bits for the same, and keeps its own.
    if (position == pos() && (position.x() != x() || position.y() != y())) {
        const BaseRectItem* placing = s_placing;
        s_placing = this;
        // A detour to a point Qt takes for different, so that the setPos below is not dropped:
        // from (100, 50) by way of (200, 100). Doubling would not leave zero, hence (1, 1) there.
        setPos(qFuzzyIsNull(x()) && qFuzzyIsNull(y()) ? QPointF(1, 1) : pos() * 2);
        // Restores the former value rather than null, because SetPlacement may have set the mark
        // before calling.
        s_placing = placing;
    }
    setPos(position);
}

void BaseRectItem::SetSceneTransform(const QTransform& transform)
{
    if (!parentItem()) {
        SetItemTransform(transform);
        return;
    }
    bool invertible = false;
    // An item's scene transform is its own times its parent's, so the parent's inverse gives its
    // own: under a parent moved by 100, a scene x of 130 becomes 30. A parent without an inverse,
    // such as one scaled to 0, leaves the transform to be used as it came.
    const QTransform fromScene = parentItem()->sceneTransform().inverted(&invertible);
    if (!invertible)
        qWarning() << "Could not invert parent transform";
    SetItemTransform(invertible ? transform * fromScene : transform);
}

void BaseRectItem::AddTransform(const QTransform& delta)
{
    // Multiplied on the right, the delta acts in the parent's coordinates: a move by 10 shifts an
    // item scaled by 2 by 10, not 20.
    SetItemTransform(GetItemTransform() * delta);
}

QPointF BaseRectItem::GetPivot() const
{
    const QSizeF size = boundingRect().size();
    return {size.width() / 2, size.height() / 2};
}

QPointF BaseRectItem::ToNDC(const QPointF& scenePoint) const
{
    const QRectF bounds = boundingRect();
    const QPointF offset = mapFromScene(scenePoint) - bounds.center();
    // The centre maps to 0 and the edges to -1 and 1: at a width of 200, a point 50 right of the
    // centre gives 0.5. An extent of 0 gives 0 instead of a division by zero.
    const auto normalize = [](qreal distance, qreal extent) { return extent > 0 ? distance / (extent / 2) : 0; };
    return {normalize(offset.x(), bounds.width()), normalize(offset.y(), bounds.height())};
}

QPointF BaseRectItem::ToScene(const QPointF& ndc) const
{
    const QRectF bounds = boundingRect();
    return mapToScene(bounds.center() + QPointF(ndc.x() * bounds.width() / 2, ndc.y() * bounds.height() / 2));
}

void BaseRectItem::SnapTranslationToGrid(double grid)
{
    if (grid <= 0)
        return;
    // Rounding is done in the scene, so items with different parents share one grid; with a grid
    // of 10, 23 goes to 20 and 27 to 30. The result is then mapped back to the parent, where the
    // item's transform applies.
    const QPointF origin = scenePos();
    QPointF snapped(std::round(origin.x() / grid) * grid, std::round(origin.y() / grid) * grid);
    if (parentItem())
        snapped = parentItem()->mapFromScene(snapped);

    const QTransform t = GetItemTransform();
    SetItemTransform({t.m11(), t.m12(), t.m13(), t.m21(), t.m22(), t.m23(), snapped.x(), snapped.y(), t.m33()});
}

QList<BaseRectItem*> BaseRectItem::GetIntersectingItems() const
{
    return GetIntersectingItems(this);
}

// Compares bounding rectangles, not shapes, and drops scene items that are no BaseRectItem. Child
// items can be among the results, so callers must sort them out.
QList<BaseRectItem*> BaseRectItem::GetIntersectingItems(const BaseRectItem* item)
{
    QList<BaseRectItem*> boardItems;
    for (QGraphicsItem* other : item->collidingItems(Qt::IntersectsItemBoundingRect)) {
        if (auto* boardItem = dynamic_cast<BaseRectItem*>(other))
            boardItems.append(boardItem);
    }
    return boardItems;
}

bool BaseRectItem::CanCropItem(const QRectF& sceneRect) const
{
    // Rectangles that merely touch along an edge have an empty intersection and do not count.
    return !sceneRect.intersected(sceneBoundingRect()).isEmpty();
}

void BaseRectItem::SetIsCropped(bool cropped)
{
    // Clearing the flag discards the crop region along with it.
    if (!cropped) {
        ResetLastCropInfo();
        return;
    }
    std::unique_ptr<ItemCropInfo>& info = Rare().lastCropInfo;
    if (!info)
        info = std::make_unique<ItemCropInfo>();
    info->MarkAsCropped();
}

void BaseRectItem::ResetLastCropInfo()
{
    if (m_rare)
        m_rare->lastCropInfo.reset();
}

void BaseRectItem::SetCropOffset(const QPointF& offset)
{
    // Every record names the offset, none for nearly all.
    if (m_rare || !offset.isNull())
        Rare().cropOffset = offset;
}

void BaseRectItem::SetNormalizedCropRegion(const QRectF& region)
{
    // Every record names the region, the whole picture for an item never cropped.
    if ((!m_rare || !m_rare->lastCropInfo) && region == ItemCropInfo().GetNormalizedCropRegion())
        return;
    std::unique_ptr<ItemCropInfo>& info = Rare().lastCropInfo;
    if (!info)
        info = std::make_unique<ItemCropInfo>();
    info->SetNormalizedCropRegion(region);
}

void BaseRectItem::SetLastCropInfo(const ItemCropInfo& info)
{
    // Default crop data is kept as no data at all, so an uncropped item needs no block for it.
    if (info == ItemCropInfo())
        ResetLastCropInfo();
    else if (std::unique_ptr<ItemCropInfo>& last = Rare().lastCropInfo)
        *last = info;
    else
        last = std::make_unique<ItemCropInfo>(info);
}

// The reference may point into the item's own block, so it must not be held across a
// SetLocalTransform that resets it.
const QTransform& BaseRectItem::GetLocalTransform() const
{
    static const QTransform identity;
    return m_rare && m_rare->localTransform ? *m_rare->localTransform : identity;
}

void BaseRectItem::SetLocalTransform(const QTransform& transform)
{
    if (transform.isIdentity()) {
        if (m_rare)
            m_rare->localTransform.reset();
    } else if (std::unique_ptr<QTransform>& local = Rare().localTransform) {
        *local = transform;
    } else {
        local = std::make_unique<QTransform>(transform);
    }
}

void BaseRectItem::SetCenterItem(const QWeakPointer<BaseRectItem>& item)
{
    const QSharedPointer<BaseRectItem> centerItem = item.toStrongRef();
    // A centre item already set is not replaced; RemoveCenterItem has to come first.
    if (GetCenterItem() || !centerItem || centerItem == this)
        return;
    Rare().centerItem = item;
    centerItem->setProperty(kCenterItemProperty, true);
    UpdateCenterItemPosition();
}

QWeakPointer<BaseRectItem> BaseRectItem::RemoveCenterItem()
{
    if (!m_rare)
        return {};
    if (const QSharedPointer<BaseRectItem> centerItem = m_rare->centerItem.toStrongRef()) {
        // Read before the parent is dropped, since that changes it; setting it again afterwards
        // keeps the item where it was seen.
        const QTransform placement = centerItem->sceneTransform();
        centerItem->setParentItem(nullptr);
        centerItem->SetSceneTransform(placement);
        // An invalid QVariant removes a dynamic property, so IsCenterItem returns false again.
        centerItem->setProperty(kCenterItemProperty, QVariant());
    }
    return std::exchange(m_rare->centerItem, {});
}

void BaseRectItem::UpdateCenterItemPosition()
{
    if (!m_rare)
        return;
    const QSharedPointer<BaseRectItem> centerItem = m_rare->centerItem.toStrongRef();
    if (!centerItem)
        return;
    const QPointF ownCenter = centerItem->boundingRect().center();
    const QPointF shift = sceneBoundingRect().center() - ownCenter;
    // Turning about its own centre leaves that centre in place, so the shift alone brings it onto
    // the owner's: from (20, 10) to (100, 100) it is (80, 90).
    centerItem->SetSceneTransform(hx::math::RotateAroundPointTr(ownCenter, centerItem->GetAngle()) *
                                  QTransform::fromTranslate(shift.x(), shift.y()));
    centerItem->SetZ(GetZ() + 1);
}

bool BaseRectItem::IsCenterItem() const
{
    return property(kCenterItemProperty).toBool();
}
