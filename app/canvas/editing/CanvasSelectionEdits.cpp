#include "app/canvas/Canvas.h"

#include "app/canvas/editing/ItemFilters.h"
#include "app/canvas/editing/PropertyChanges.h"
#include "app/canvas/editing/SelectionInfo.h"
#include "app/items/BaseRectItem.h"

#include <algorithm>

namespace {

constexpr float kDepthStep = 0.1f;

/// Depths order an item only among the items of its own layer and parent: passing any other changes nothing seen, and
/// would take a picture above the connectors' layer or a connector down among the pictures.
bool StackTogether(const BaseRectItem& a, const BaseRectItem& b)
{
    return a.GetZLayer() == b.GetZLayer() && a.parentItem() == b.parentItem();
}

/// Moves the unlocked selected items just past the unselected ones that the selection's rectangle meets, in front or
/// behind; with none to pass, they stay. Each set of items stacked together moves by one offset, so that the
/// selection keeps its own order.
void PassOverlappedItems(Canvas* canvas, bool toFront)
{
    QList<const BaseRectItem*> around;
    for (const BaseRectItem* item : canvas->GetItemsInRect(canvas->GetSelectionRect())) {
        if (!item->isSelected())
            around.append(item);
    }

    SharedItems moving = FilterOutLockedItems(canvas->GetCanvasItems(true));
    PropertyChanges changes;
    while (!moving.isEmpty()) {
        const BaseRectItem& first = *moving.constFirst();
        SharedItems together;
        SharedItems rest;
        for (const QSharedPointer<BaseRectItem>& item : std::as_const(moving))
            (StackTogether(*item, first) ? together : rest).append(item);
        moving = rest;

        QList<float> passed;
        for (const BaseRectItem* item : std::as_const(around)) {
            if (StackTogether(*item, *together.constFirst()))
                passed.append(item->GetZ());
        }
        if (passed.isEmpty())
            continue;
        QList<float> depths;
        for (const QSharedPointer<BaseRectItem>& item : std::as_const(together))
            depths.append(item->GetZ());
        // The item nearest to those passed lands exactly one step beyond them; the others follow at their distances.
        const float nearest = toFront ? std::ranges::min(depths) : std::ranges::max(depths);
        const float limit = toFront ? std::ranges::max(passed) + kDepthStep : std::ranges::min(passed) - kDepthStep;
        for (const QSharedPointer<BaseRectItem>& item : std::as_const(together))
            changes.Set(*item, "zDepth", item->GetZ() == nearest ? limit : limit + (item->GetZ() - nearest));
    }
    changes.Push(canvas);
}

} // namespace

boardtypes::SelectionInfo Canvas::GetSelectionInfo() const
{
    return canvasutils::GetSelectionInfo(GetCanvasItems(true));
}

void Canvas::BringSelectionToFront()
{
    PassOverlappedItems(this, /*toFront=*/true);
}

void Canvas::PutSelectionToBack()
{
    PassOverlappedItems(this, /*toFront=*/false);
}

void Canvas::ToggleGrayscaleOnSelection()
{
    // A locked item keeps its look, as it keeps its place.
    const SharedItems items = FilterOutLockedItems(GetCanvasItems(true));
    const bool gray = !std::ranges::all_of(items, &BaseRectItem::GetDrawGrayscale);
    PropertyChanges changes;
    for (const QSharedPointer<BaseRectItem>& item : items) {
        if (item->GetDrawGrayscale() != gray)
            changes.Set(*item, "drawGrayscale", gray);
    }
    changes.Push(this);
}

void Canvas::ToggleItemsAntialiased(const ItemList& items)
{
    PropertyChanges changes;
    for (const QSharedPointer<BaseRectItem>& item : FilterOutLockedItems(items))
        changes.Set(*item, "antialiased", !item->IsAntialiased());
    changes.Push(this);
}

void Canvas::SetItemsAntialiased(const ItemList& items, bool antialiased)
{
    PropertyChanges changes;
    for (const QSharedPointer<BaseRectItem>& item : FilterOutLockedItems(items))
        changes.Set(*item, "antialiased", antialiased);
    changes.Push(this);
}
