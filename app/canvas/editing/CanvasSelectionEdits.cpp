#include "app/canvas/Canvas.h"

#include "app/canvas/LiveItems.h"
#include "app/canvas/editing/ItemFilters.h"
#include "app/canvas/editing/PropertyChanges.h"
#include "app/canvas/editing/SelectionInfo.h"
#include "app/items/BaseRectItem.h"

#include <algorithm>

namespace {

constexpr float kDepthStep = 0.1f;
constexpr float kLowestDepthToTop = -1;

/// The depths of the unselected items that the selection's rectangle meets.
QList<float> DepthsAroundSelection(const Canvas& canvas)
{
    QList<float> depths;
    for (const BaseRectItem* item : canvas.GetItemsInRect(canvas.GetSelectionRect())) {
        if (!item->isSelected())
            depths.append(item->GetZ());
    }
    return depths;
}

void SetSelectionDepth(Canvas* canvas, float depth)
{
    PropertyChanges changes;
    for (const QSharedPointer<BaseRectItem>& item : FilterOutLockedItems(canvas->GetCanvasItems(true)))
        changes.Set(*item, "zDepth", depth);
    changes.Push(canvas);
}

} // namespace

boardtypes::SelectionInfo Canvas::GetSelectionInfo() const
{
    return canvasutils::GetSelectionInfo(GetCanvasItems(true));
}

void Canvas::BringSelectionToFront()
{
    const QList<float> depths = DepthsAroundSelection(*this) << kLowestDepthToTop;
    SetSelectionDepth(this, std::ranges::max(depths) + kDepthStep);
}

void Canvas::PutSelectionToBack()
{
    const QList<float> depths = DepthsAroundSelection(*this);
    if (!depths.isEmpty())
        SetSelectionDepth(this, std::ranges::min(depths) - kDepthStep);
}

void Canvas::ToggleGrayscaleOnSelection()
{
    const SharedItems items = LiveItems(GetCanvasItems(true));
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
    for (const QSharedPointer<BaseRectItem>& item : LiveItems(items))
        changes.Set(*item, "antialiased", !item->IsAntialiased());
    changes.Push(this);
}

void Canvas::SetItemsAntialiased(const ItemList& items, bool antialiased)
{
    PropertyChanges changes;
    for (const QSharedPointer<BaseRectItem>& item : LiveItems(items))
        changes.Set(*item, "antialiased", antialiased);
    changes.Push(this);
}
