#include "app/canvas/Canvas.h"

#include "app/canvas/CanvasSelf.h"
#include "app/canvas/LiveItems.h"
#include "app/items/BaseRectItem.h"
#include "app/items/ItemType.h"
#include "app/items/link/WebLinkItem.h"
#include "app/items/media/ImageItem.h"
#include "app/items/structure/PortalItem.h"

#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

/// Makes the changes to the selection during its life one selectionChanged(), where the scene would emit one for each
/// item.
class SelectionBatch
{
public:
    explicit SelectionBatch(QGraphicsScene* scene)
        : m_scene(scene)
        , m_wasBlocked(scene->blockSignals(true))
    {
    }
    ~SelectionBatch()
    {
        m_scene->blockSignals(m_wasBlocked);
        emit m_scene->selectionChanged();
    }
    Q_DISABLE_COPY_MOVE(SelectionBatch)

private:
    QGraphicsScene* m_scene;
    bool m_wasBlocked;
};

/// The item's outline in the scene, as the user sized it. The shape of a plain card takes in the half of its border's
/// stroke that lies outside it, which made a 360 x 280 link card with a border of 1 read "361 x 281".
QRectF SizedSceneRect(const QGraphicsItem& item)
{
    // The shape of a group is only its header.
    if (item.type() == itemtype::kGroup)
        return item.sceneBoundingRect();
    // A picture's shape is its frame, stroked by its pen where it has one, which comes to its frame below: taken
    // without building the shape, which for each picture of a selection of hundreds was most of a change of it.
    if (const auto* picture = dynamic_cast<const ImageItem*>(&item);
        picture && (picture->pen().style() == Qt::NoPen || picture->pen().style() == Qt::SolidLine))
        return item.mapToScene(picture->rect()).boundingRect();
    const QRectF shapeBounds = item.shape().boundingRect();
    // The stroke is taken in even when the border is not drawn: of a pen of a width other than 1 with no line.
    if (const auto* card = dynamic_cast<const BaseRectItem*>(&item)) {
        const qreal half = std::max(0.0, card->pen().widthF()) / 2;
        const QRectF stroked = card->rect().adjusted(-half, -half, half, half);
        constexpr qreal kSameUnits = 1e-6;
        const auto same = [](qreal a, qreal b) { return std::abs(a - b) < kSameUnits; };
        if (same(shapeBounds.left(), stroked.left()) && same(shapeBounds.top(), stroked.top()) &&
            same(shapeBounds.right(), stroked.right()) && same(shapeBounds.bottom(), stroked.bottom()))
            return item.mapToScene(card->rect()).boundingRect();
    }
    return item.mapToScene(item.shape()).boundingRect();
}

} // namespace

void Canvas::OnSceneSelectionChanged()
{
    // Selecting or removing many items comes here once for each, so nothing here may walk the selection.
    m_self->selectionKinds.reset();
    BaseRectItem::EndSelectionChange();
    ScheduleGizmoRefit();
}

void Canvas::SelectAllItems()
{
    const SelectionBatch batch(scene());
    // In place: a copy of the registry would touch every item's reference count, twice.
    for (const QSharedPointer<BaseRectItem>& item : std::as_const(m_self->items))
        item->setSelected(true);
}

void Canvas::ReplaceSelectionWith(const ItemList& items)
{
    const SelectionBatch batch(scene());
    scene()->clearSelection();
    for (const QSharedPointer<BaseRectItem>& item : LiveItems(items))
        item->setSelected(true);
}

void Canvas::ReplaceSelectionWith(const QList<QUuid>& uids)
{
    ReplaceSelectionWith(GetItemsByUuids(uids));
}

void Canvas::SelectItemUnderMouse()
{
    if (const QSharedPointer<BaseRectItem> item = GetItemUnderMouse().lock())
        item->setSelected(true);
}

void Canvas::ToggleItemSelectionUnderMouse()
{
    if (const QSharedPointer<BaseRectItem> item = GetItemUnderMouse().lock())
        item->setSelected(!item->isSelected());
}

void Canvas::UpdateSelectionArea(const QRectF& sceneRect, const QList<QUuid>& atStart, bool taking)
{
    // Worked out from where the band began at every move, so that a band drawn back gives up what it passed over.
    QSet<QGraphicsItem*> wanted;
    for (const QSharedPointer<BaseRectItem>& item : LiveItems(GetItemsByUuids(atStart)))
        wanted.insert(item.data());
    if (taking) {
        for (BaseRectItem* item : GetItemsInRect(sceneRect)) {
            if (item->type() != itemtype::kEdge)
                wanted.remove(item);
        }
    } else {
        QPainterPath area;
        area.addRect(sceneRect);
        SettleDependentBounds();
        for (QGraphicsItem* item : scene()->items(area, Qt::IntersectsItemShape)) {
            if (item->type() != itemtype::kEdge && item->flags().testFlag(QGraphicsItem::ItemIsSelectable))
                wanted.insert(item);
        }
    }

    QList<QGraphicsItem*> changes = scene()->selectedItems();
    changes.removeIf([&](QGraphicsItem* item) { return wanted.contains(item); });
    for (QGraphicsItem* item : std::as_const(wanted)) {
        if (!item->isSelected())
            changes.append(item);
    }
    if (!changes.isEmpty()) {
        const SelectionBatch batch(scene());
        for (QGraphicsItem* item : std::as_const(changes))
            item->setSelected(!item->isSelected());
    }
    UpdateGizmoRect();
}

void Canvas::StoreSelection(const ItemList& items)
{
    const SelectionBatch batch(scene());
    m_self->storedSelection.clear();
    for (const QSharedPointer<BaseRectItem>& item : LiveItems(items)) {
        item->setSelected(false);
        m_self->storedSelection.insert(item->GetUID());
    }
}

void Canvas::RestoreSelection()
{
    if (m_self->storedSelection.isEmpty())
        return;
    const SelectionBatch batch(scene());
    const QList<QUuid> uids = std::exchange(m_self->storedSelection, {}).values();
    for (const QSharedPointer<BaseRectItem>& item : LiveItems(GetItemsByUuids(uids)))
        item->setSelected(true);
}

QRectF Canvas::GetSelectionRect() const
{
    return GetItemsRect(scene()->selectedItems());
}

QRectF Canvas::GetSelectionBoundingRect() const
{
    QRectF& cache = m_self->selectionBoundingRectCache;
    if (cache.isNull())
        cache = GetSelectionRect();
    return cache;
}

QRectF Canvas::GetSelectionShapeRect() const
{
    return m_self->GetSelectionFacts(*scene()).shapeRect;
}

bool Canvas::IsSelectionOnlyEdges() const
{
    return m_self->GetSelectionFacts(*scene()).onlyEdges;
}

QWeakPointer<BaseRectItem> Canvas::GetSoleSelectedItem() const
{
    return GetItemByUuid(m_self->GetSelectionFacts(*scene()).soleItem);
}

CanvasSelectionKinds Canvas::GetSelectionKinds() const
{
    std::optional<CanvasSelectionKinds>& kinds = m_self->selectionKinds;
    if (kinds)
        return *kinds;

    kinds.emplace();
    int portals = 0;
    QUuid portal;
    for (QGraphicsItem* item : scene()->selectedItems()) {
        // Each cast is made only until it has answered, as a selection is mostly of one kind.
        kinds->pictures = kinds->pictures || dynamic_cast<const ImageItem*>(item);
        kinds->webLinks = kinds->webLinks || qgraphicsitem_cast<const WebLinkItem*>(item);
        if (!kinds->overlayHosts) {
            const auto* boardItem = dynamic_cast<const BaseRectItem*>(item);
            kinds->overlayHosts = boardItem && boardItem->DrawsCompositionOverlays();
        }
        if (const auto* found = qgraphicsitem_cast<const PortalItem*>(item); found && ++portals == 1)
            portal = found->GetUID();
    }
    if (portals == 1)
        kinds->solePortal = portal;
    return *kinds;
}

const CanvasSelectionFacts& Canvas::Self::GetSelectionFacts(const QGraphicsScene& scene)
{
    std::optional<CanvasSelectionFacts>& facts = selectionFacts;
    if (facts)
        return *facts;

    const QList<QGraphicsItem*> selected = scene.selectedItems();
    facts.emplace();
    facts->onlyEdges = !selected.isEmpty();
    for (const QGraphicsItem* item : selected) {
        facts->shapeRect |= SizedSceneRect(*item);
        facts->onlyEdges = facts->onlyEdges && item->type() == itemtype::kEdge;
    }
    if (const auto* sole = selected.size() == 1 ? dynamic_cast<const BaseRectItem*>(selected.first()) : nullptr)
        facts->soleItem = sole->GetUID();
    return *facts;
}
