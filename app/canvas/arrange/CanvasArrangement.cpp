/*
 * Arranges, aligns, spreads and centres items on the board. Each operation filters the items,
 * reads their scene rectangles, has new places worked out from the geometry alone and hands both
 * lists to MoveItemsTo(). The two lists are matched by index, so neither may be reordered or
 * shortened without the other. Overloads that take uids look the items up first, and those without
 * a type or spacing read it from the preferences.
 */
#include "app/canvas/Canvas.h"

#include "app/canvas/CanvasSelf.h"
#include "app/canvas/LiveItems.h"
#include "app/canvas/arrange/Alignment.h"
#include "app/canvas/arrange/ItemOrder.h"
#include "app/canvas/arrange/Packing.h"
#include "app/canvas/editing/ItemFilters.h"
#include "app/canvas/editing/PropertyChanges.h"
#include "app/canvas/undo/UndoMacro.h"
#include "app/identifiers/Settings.h"
#include "app/items/structure/ItemGroup.h"
#include "framework/settings/UserPreferences.h"

#include <QMetaEnum>

#include <algorithm>
#include <cmath>

namespace {

using boardtypes::EArrangementType;

// Items with a total area of 10000 would fill a square with a side of 100, which gives a bin 140
// wide.
constexpr qreal kBinWidthPerSquareSide = 1.4; // Against a square as large as all the items together.
// Matters to the MER packing alone, the one with a bin of limited height: a width of 140 makes it
// 210 high.
constexpr qreal kBinHeightPerWidth = 1.5;

/// A name that is unknown gives a value outside the enumeration, which arranges nothing.
EArrangementType PreferredArrangement(const hx::ui::UserPreferences& preferences)
{
    const QVariant name = preferences.GetSettingValue(Settings::Categories::ITEMS, Settings::Items::ARRANGE_ALGORITHM);
    // keyToValue() answers -1 for a name that it does not know.
    return EArrangementType(QMetaEnum::fromType<EArrangementType>().keyToValue(qPrintable(name.toString())));
}

double PreferredSpacing(const hx::ui::UserPreferences& preferences)
{
    // A value that does not convert to a number gives a spacing of 0.
    return preferences.GetSettingValue(Settings::Categories::ITEMS, Settings::Items::ARRANGE_SPACING).toDouble();
}

SharedItems ItemsToLayOut(const Canvas::ItemList& items)
{
    return FilterOutCarriedMembers(FilterOutEdgesForLayout(FilterOutLockedItems(items)));
}

QList<QRectF> SceneRectsOf(const SharedItems& items)
{
    QList<QRectF> rects;
    for (const QSharedPointer<BaseRectItem>& item : items)
        rects.append(item->sceneBoundingRect());
    return rects;
}

// Needs a place for every item. Only the top left corner of a place counts, and the item moves by
// its distance from the present one. The moves are gathered first and pushed together once all are
// known.
void MoveItemsTo(Canvas* canvas, const SharedItems& items, const QList<QRectF>& places)
{
    PropertyChanges changes;
    for (qsizetype i = 0; i < items.size(); ++i)
        changes.Move(*items[i], places[i].topLeft() - items[i]->sceneBoundingRect().topLeft());
    changes.Push(canvas);
}

/// Empty for a type outside the enumeration.
QList<QPointF> PackedCorners(const QList<QRectF>& rects, EArrangementType type, qreal spacing)
{
    QList<QSizeF> sizes;
    qreal area = 0;
    qreal widest = 0;
    for (const QRectF& rect : rects) {
        sizes.append(rect.size());
        area += rect.width() * rect.height();
        widest = std::max(widest, rect.width());
    }
    // The widest item sets a lower limit. A single strip of 400 by 10 would get a bin of about 89
    // from its area, so 400 is used.
    const qreal binWidth = std::max(std::sqrt(area) * kBinWidthPerSquareSide, widest);

    switch (type) {
    case EArrangementType::BFDW:
        return packing::ShelvesWidestFirst(sizes, binWidth, spacing);
    case EArrangementType::BFDH:
        return packing::ShelvesTallestFirst(sizes, binWidth, spacing);
    case EArrangementType::MER:
        return packing::FreeRectangles(sizes, {binWidth, binWidth * kBinHeightPerWidth}, spacing);
    case EArrangementType::AddedDate:
    case EArrangementType::FileCreationDate:
    case EArrangementType::FileModificationDate:
    case EArrangementType::FileName:
        return packing::Rows(sizes, binWidth, spacing);
    }
    return {};
}

} // namespace

void Canvas::ArrangeItems(const ItemList& items, EArrangementType type, double spacing)
{
    SharedItems arranged = ItemsToLayOut(items);
    // Items that tie on the arrangement's key (made in one millisecond, of one size, without a file) go in the order
    // they were added, whatever order they came in: the sorts after this keep it.
    std::ranges::stable_sort(arranged, {},
                             [this](const QSharedPointer<BaseRectItem>& item) { return GetJoinOrder(item->GetUID()); });
    // The sort by key has to come last: sorting by join order after it would undo it.
    SortForArrangement(arranged, type);
    QList<QRectF> places = SceneRectsOf(arranged);
    const QRectF bounds = alignment::CommonBounds(places);
    // The bounds are null when the filters left no items, or none with an extent.
    if (bounds.isNull())
        return;

    // For a type outside the enumeration there are no corners. The loop then changes nothing,
    // CenterAt() shifts by zero, and the items stay where they are.
    const QList<QPointF> corners = PackedCorners(places, type, spacing);
    for (qsizetype i = 0; i < corners.size(); ++i)
        places[i].moveTopLeft(corners[i]);
    // The packing works from the origin, so the block is carried back to the centre that the items
    // had before. Items that spanned (100, 100) to (300, 200) end up around (200, 150) again.
    places = alignment::CenterAt(places, bounds.center());

    // Held to the end of the function, so that what MoveItemsTo() pushes falls within the macro.
    const UndoMacro step(GetUndoStack(), tr("Arrange Items"));
    MoveItemsTo(this, arranged, places);
    UpdateGizmoRect();
}

void Canvas::ArrangeItems(const QList<QUuid>& uids, EArrangementType type, double spacing)
{
    ArrangeItems(GetItemsByUuids(uids), type, spacing);
}

void Canvas::ArrangeItems(const ItemList& items, double spacing)
{
    // Needs the preferences to have been given: the pointer starts out null and is not checked
    // here.
    ArrangeItems(items, PreferredArrangement(*m_self->preferences), spacing);
}

void Canvas::ArrangeItems(const QList<QUuid>& uids, double spacing)
{
    ArrangeItems(GetItemsByUuids(uids), spacing);
}

void Canvas::ArrangeSelectedItems(EArrangementType type)
{
    if (AreUIActionsDisabled())
        return;
    ItemList selection = GetCanvasItems(true);
    // As soon as a group is among these items, those that have a parent group are taken out, so
    // that they are not arranged separately from it. Without a group, members are arranged like
    // other items.
    if (!GetCanvasItems<ItemGroup>(true).isEmpty()) {
        selection.removeIf([](const QWeakPointer<BaseRectItem>& item) {
            return ItemGroup::GetParentGroupForItem(item.lock().data());
        });
    }
    ArrangeItems(selection, type, PreferredSpacing(*m_self->preferences));
}

void Canvas::ArrangeSelectedItems()
{
    ArrangeSelectedItems(PreferredArrangement(*m_self->preferences));
}

void Canvas::AlignItems(const ItemList& items, Qt::Alignment alignment)
{
    const SharedItems aligned = ItemsToLayOut(items);
    const double spacing = PreferredSpacing(*m_self->preferences);
    MoveItemsTo(this, aligned, alignment::Align(SceneRectsOf(aligned), alignment, spacing));
}

void Canvas::DistributeItems(const ItemList& items, Qt::Orientation orientation, double spacing)
{
    const SharedItems spread = ItemsToLayOut(items);
    // A single item has no gap to even out, so nothing is pushed for it.
    if (spread.size() >= 2)
        MoveItemsTo(this, spread, alignment::Distribute(SceneRectsOf(spread), orientation, spacing));
}

void Canvas::CenterItemsAtScenePos(const ItemList& items, const QPoint& scenePos)
{
    // Unlike ItemsToLayOut(), this leaves out the filters for locked items and edges, so those are
    // centred along with the rest.
    const SharedItems centered = FilterOutCarriedMembers(LiveItems(items));
    MoveItemsTo(this, centered, alignment::CenterAt(SceneRectsOf(centered), scenePos));
}

void Canvas::CenterItemsAtScenePos(const QList<QUuid>& uids, const QPoint& scenePos)
{
    CenterItemsAtScenePos(GetItemsByUuids(uids), scenePos);
}
