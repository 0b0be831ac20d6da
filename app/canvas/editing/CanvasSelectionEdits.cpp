#include "app/canvas/Canvas.h"

#include "app/canvas/editing/ItemFilters.h"
#include "app/canvas/editing/PropertyChanges.h"
#include "app/canvas/editing/SelectionInfo.h"
#include "app/items/BaseRectItem.h"
#include "app/items/Stacking.h"

#include <algorithm>
#include <functional>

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
        // The item nearest to those passed lands exactly one step beyond them; the others follow at their distances.
        const auto depthsBeyond = [&](const std::function<float(float)>& depthOf) {
            QList<float> depths;
            for (const QSharedPointer<BaseRectItem>& item : std::as_const(together))
                depths.append(depthOf(item->GetZ()));
            QList<float> passing;
            for (const float depth : std::as_const(passed))
                passing.append(depthOf(depth));
            const float nearest = toFront ? std::ranges::min(depths) : std::ranges::max(depths);
            const float limit =
                toFront ? std::ranges::max(passing) + kDepthStep : std::ranges::min(passing) - kDepthStep;
            QList<float> beyond;
            for (const float depth : std::as_const(depths))
                beyond.append(depth == nearest ? limit : limit + (depth - nearest));
            return beyond;
        };
        QList<float> beyond = depthsBeyond([](float depth) { return depth; });
        if (!std::ranges::all_of(beyond, stacking::IsWithinBound)) {
            const SharedItems stack = stacking::StackOf(first, canvas->GetCanvasItems(false));
            QList<float> depths;
            for (const QSharedPointer<BaseRectItem>& item : stack)
                depths.append(item->GetZ());
            const QMap<float, float> renumbered = stacking::Renumbered(depths, kDepthStep);
            for (const QSharedPointer<BaseRectItem>& item : stack) {
                if (!together.contains(item) && renumbered.value(item->GetZ()) != item->GetZ())
                    changes.Set(*item, "zDepth", renumbered.value(item->GetZ()));
            }
            beyond = depthsBeyond([&](float depth) { return renumbered.value(depth); });
        }
        for (qsizetype index = 0; index < together.size(); ++index)
            changes.Set(*together[index], "zDepth", beyond[index]);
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
