#include "app/canvas/Canvas.h"

#include "app/canvas/CanvasSelf.h"
#include "app/canvas/LiveItems.h"
#include "app/canvas/editing/ItemFilters.h"
#include "app/canvas/undo/UndoMacro.h"
#include "app/identifiers/CanvasStateIds.h"
#include "app/items/BaseRectItem.h"
#include "app/items/interfaces/ILocalPanZoom.h"
#include "app/items/undo/CropItemCommand.h"
#include "app/items/undo/SetItemLocalPanAndZoomCommand.h"

#include <QSet>

#include <algorithm>

namespace {

/// The crop that gives the item as it is now. Its last crop does not: that knows nothing of the moves since, and after
/// loading not even of the item's size.
ItemCropInfo PresentCrop(const BaseRectItem& item)
{
    const auto* content = dynamic_cast<const ILocalPanZoom*>(&item);
    ItemCropInfo crop({}, item.rect(), item.GetItemTransform(), content ? content->GetLocalZoomPanTr() : QTransform(),
                      item.GetCropOffset());
    crop.SetNormalizedCropRegion(item.GetNormalizedCropRegion());
    if (item.IsCropped())
        crop.MarkAsCropped();
    return crop;
}

} // namespace

Canvas::ItemList Canvas::GetCroppableSelection() const
{
    ItemList pictures = GetCanvasItems(true);
    pictures.removeIf([](const QWeakPointer<BaseRectItem>& entry) {
        const QSharedPointer<BaseRectItem> item = entry.lock();
        return !item || item->IsLocked() || !item->inherits("ImageItem");
    });
    return pictures;
}

bool Canvas::HasCroppableSelection() const
{
    // Asked at each change of the selection, by the menu's entry: the first that will do answers, before the rest are
    // even cast.
    return std::ranges::any_of(scene()->selectedItems(), [&](QGraphicsItem* selected) {
        const auto* item = dynamic_cast<const BaseRectItem*>(selected);
        return item && !item->IsLocked() && item->inherits("ImageItem") && m_self->items.contains(item->GetUID());
    });
}

void Canvas::ActivateSelectionCropping()
{
    if (IsReadOnly())
        return;
    qDebug("Try start selection cropping!");
    if (HasCroppableSelection()) {
        TransitionToState(stateids::CROP_SELECTION);
        viewport()->update();
    }
}

void Canvas::ApplyCropRectangleToSelection(const QRectF& viewportRect)
{
    const QRectF sceneRect = mapToScene(viewportRect.toRect()).boundingRect();
    QList<BaseRectItem*> items = ItemsOfType<BaseRectItem>(scene()->items(sceneRect, Qt::IntersectsItemBoundingRect));
    QSet<const BaseRectItem*> croppable;
    for (const QSharedPointer<BaseRectItem>& picture : LiveItems(GetCroppableSelection()))
        croppable.insert(picture.data());
    items.removeIf([&](const BaseRectItem* item) { return !croppable.contains(item); });
    if (items.isEmpty())
        return;

    const UndoMacro step(GetUndoStack(), tr("Crop selection"));
    for (const BaseRectItem* item : std::as_const(items))
        PushCommand(new CropItemCommand(this, item->GetUID(), PresentCrop(*item), item->GetCropInfo(sceneRect)));
}

void Canvas::ResetItemCropUndoable(const QWeakPointer<BaseRectItem>& entry)
{
    const QSharedPointer<BaseRectItem> item = entry.lock();
    const QSize source = item ? item->GetSourceSize() : QSize();
    if (source.isEmpty())
        return;

    // The offset is in item units, so a flipped or rotated picture stays so.
    const QPointF offset = item->GetCropOffset();
    const QTransform placement = QTransform::fromTranslate(-offset.x(), -offset.y()) * item->GetItemTransform();
    const ItemCropInfo whole({}, QRectF(QPointF(), source), placement, {}, {});
    // A whole picture already leaves the stack alone.
    PushCommand(new CropItemCommand(this, item->GetUID(), PresentCrop(*item), whole));
}

void Canvas::ResetItemsCrop(const ItemList& items)
{
    const SharedItems unlocked = FilterOutLockedItems(items);
    if (unlocked.isEmpty())
        return;
    const UndoMacro step(GetUndoStack(), tr("Reset Items Crop"));
    for (const QSharedPointer<BaseRectItem>& item : unlocked)
        ResetItemCropUndoable(item);
}

void Canvas::ResetItemsLocalPanZoom(const ItemList& items)
{
    const SharedItems unlocked = FilterOutLockedItems(items);
    if (unlocked.isEmpty())
        return;
    const UndoMacro step(GetUndoStack(), tr("Reset local pan and zoom"));
    for (const QSharedPointer<BaseRectItem>& item : unlocked) {
        if (const auto* content = dynamic_cast<const ILocalPanZoom*>(item.data())) {
            // With none to reset the step leaves the stack alone.
            PushCommand(new SetItemLocalPanAndZoomCommand(this, item->GetUID(), content->GetLocalZoomPanTr(), {}));
        }
    }
}

void Canvas::ResetSelectedItemsLocalPanZoom()
{
    ResetItemsLocalPanZoom(GetCanvasItems(true));
}
