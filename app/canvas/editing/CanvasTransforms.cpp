#include "app/canvas/Canvas.h"

#include "app/canvas/editing/ItemFilters.h"
#include "app/canvas/undo/UndoMacro.h"
#include "app/items/BaseRectItem.h"
#include "app/items/structure/ItemGroup.h"
#include "app/items/undo/SetItemTransformCommand.h"
#include "framework/math/Math.h"

#include <cmath>

namespace {

/// Gives an item's new scene transform.
using Placer = std::function<QTransform(const BaseRectItem&)>;
using SizeMeasure = qreal (*)(const QSizeF&);

/// An edge takes its place and shape from the items it connects and keeps no transform of its own: a step that turned
/// or flipped it would change nothing.
SharedItems TransformableItems(const Canvas::ItemList& items)
{
    return FilterOutCarriedMembers(FilterOutEdgesForLayout(FilterOutLockedItems(items)));
}

/// Puts the members of `group`, and of every group nested in it, into `expanded`.
void AppendMembers(const Canvas& canvas, const ItemGroup& group, Canvas::ItemList& expanded)
{
    for (const QUuid& uid : group.GetChildrenIds()) {
        const QSharedPointer<BaseRectItem> member = canvas.GetItemByUuid(uid).toStrongRef();
        if (!member)
            continue;
        if (const auto* inner = qobject_cast<const ItemGroup*>(member.data()))
            AppendMembers(canvas, *inner, expanded);
        else if (!expanded.contains(member))
            expanded.append(member);
    }
}

/// A group fits its frame upright around its members again after every turn, so what shows a turn in it is its
/// members: straightening the group itself would change nothing. A group within it is no different.
SharedItems StraightenedItems(const Canvas& canvas, const Canvas::ItemList& items)
{
    Canvas::ItemList expanded;
    for (const QSharedPointer<BaseRectItem>& item : TransformableItems(items)) {
        if (const auto* group = qobject_cast<const ItemGroup*>(item.data()))
            AppendMembers(canvas, *group, expanded);
        else if (!expanded.contains(item))
            expanded.append(item);
    }
    return TransformableItems(expanded);
}

QTransform ScalingAround(const QPointF& center, qreal x, qreal y)
{
    return QTransform().translate(center.x(), center.y()).scale(x, y).translate(-center.x(), -center.y());
}

/// A mirrored picture that is upright reads as turned by 180 degrees, since a mirror across one axis is the mirror
/// across the other turned half round. Of the two turns that bring it upright, the smaller keeps the mirror it shows.
float RotationToRemove(const QTransform& transform)
{
    constexpr float kHalfTurnDegrees = 180;
    const float degrees = hx::math::GetRotationFromTransformInDegrees(transform);
    if (transform.determinant() >= 0)
        return degrees;
    if (degrees > kHalfTurnDegrees / 2)
        return degrees - kHalfTurnDegrees;
    if (degrees <= -kHalfTurnDegrees / 2)
        return degrees + kHalfTurnDegrees;
    return degrees;
}

QTransform TurnedInPlace(const BaseRectItem& item, float degrees)
{
    return item.sceneTransform() * hx::math::RotateAroundPointTr(item.GetFramedSceneRect().center(), degrees);
}

void PushSceneTransform(Canvas* canvas, const BaseRectItem& item, const QTransform& transform)
{
    // The size too, for an undo to give back: a text item takes a scaling into its width and height.
    auto* command = new SetItemTransformCommand(canvas, item.GetUID(), item.sceneTransform(), transform,
                                                /*sceneTransform=*/true, item.rect());
    canvas->PushCommand(command);
}

void TransformEach(Canvas* canvas, const QString& stepText, const SharedItems& items, const Placer& place)
{
    if (items.isEmpty())
        return;
    const UndoMacro step(canvas->GetUndoStack(), stepText);
    for (const QSharedPointer<BaseRectItem>& item : items)
        PushSceneTransform(canvas, *item, place(*item));
}

/// Scales each item so that `measure`, which has that many `dimensions`, comes to its mean over the items.
void ScaleToMean(Canvas* canvas, const QString& stepText, const Canvas::ItemList& list, SizeMeasure measure,
                 int dimensions)
{
    // Not by the reach a line keeps around it in pixels of the view, which would make the sizes hang on the zoom.
    const auto measureOf = [measure](const BaseRectItem& item) { return measure(item.GetFramedSceneRect().size()); };
    SharedItems items = TransformableItems(list);
    items.removeIf([&](const QSharedPointer<BaseRectItem>& item) { return measureOf(*item) <= 0; });
    qreal sum = 0;
    for (const QSharedPointer<BaseRectItem>& item : std::as_const(items))
        sum += measureOf(*item);

    TransformEach(canvas, stepText, items, [&](const BaseRectItem& item) {
        const qreal factor = std::pow(sum / qreal(items.size()) / measureOf(item), 1.0 / dimensions);
        return item.sceneTransform() * ScalingAround(item.GetFramedSceneRect().center(), factor, factor);
    });
}

/// What a mirror turns over. Of a group, its members: it fits its frame around them again with the header on top, and
/// a mirror about the frame, taller above the members than below, would move them by the header's height.
QRectF MirroredRect(const BaseRectItem& item)
{
    if (const auto* group = qobject_cast<const ItemGroup*>(&item); group && !group->GetChildrenSceneRect().isNull())
        return group->GetChildrenSceneRect();
    return item.GetFramedSceneRect();
}

float PixelArea(const QSize& size)
{
    return float(size.width()) * float(size.height());
}

} // namespace

void Canvas::UnRotateItems(const ItemList& items)
{
    TransformEach(this, tr("UnRotate Items"), StraightenedItems(*this, items), [](const BaseRectItem& item) {
        return TurnedInPlace(item, -RotationToRemove(item.sceneTransform()));
    });
    UpdateGizmoRect();
}

void Canvas::RandomizeRotation(const ItemList& items, float maxDegrees)
{
    const float limit = std::abs(maxDegrees);
    TransformEach(this, tr("Randomize Rotations"), TransformableItems(items), [&](const BaseRectItem& item) {
        return TurnedInPlace(
            item, hx::math::MapRangeUnclamped(float(hx::math::Random().generateDouble()), 0, 1, -limit, limit));
    });
}

void Canvas::NormalizeItemsSizeByArea(const ItemList& items)
{
    const SizeMeasure area = [](const QSizeF& size) { return size.width() * size.height(); };
    ScaleToMean(this, tr("Normalize Items Size By Area"), items, area, 2);
}

void Canvas::NormalizeItemsSizeByHeight(const ItemList& items)
{
    const SizeMeasure height = [](const QSizeF& size) { return size.height(); };
    ScaleToMean(this, tr("Normalize Items Size By Height"), items, height, 1);
}

void Canvas::NormalizeItemsSizeByWidth(const ItemList& items)
{
    const SizeMeasure width = [](const QSizeF& size) { return size.width(); };
    ScaleToMean(this, tr("Normalize Items Size By Width"), items, width, 1);
}

void Canvas::ResetItemsTransform(const ItemList& items)
{
    TransformEach(this, tr("Reset Items Transform"), TransformableItems(items), [](const BaseRectItem& item) {
        // What the item shows need not begin at its origin, as a line's points or a drawing's strokes do not.
        const QPointF corner = item.GetFramedSceneRect().topLeft() - item.GetFramedRect().topLeft();
        return QTransform::fromTranslate(corner.x(), corner.y());
    });
}

void Canvas::ResizeToSource(const ItemList& items)
{
    // A group has no source of its own, so its members take part even when it is listed too.
    const SharedItems unlocked = FilterOutLockedItems(items);
    if (unlocked.isEmpty())
        return;

    const UndoMacro step(GetUndoStack(), tr("Resize To Source File"));
    for (const QSharedPointer<BaseRectItem>& item : unlocked) {
        const QSize source = item->GetSourceSize();
        if (source.isEmpty())
            continue;
        const QPointF center = item->sceneBoundingRect().center();
        // First, since it is the whole picture that has to come to the size of the source.
        ResetItemCropUndoable(item);
        const QSize shown = item->boundingRect().size().toSize() * item->GetScale();
        if (shown.isEmpty())
            continue;
        const float factor = std::sqrt(PixelArea(source) / PixelArea(shown));
        PushSceneTransform(this, *item, item->sceneTransform() * ScalingAround(center, factor, factor));
    }
}

void Canvas::FlipSelection(Qt::Orientation orientation)
{
    const bool horizontal = orientation == Qt::Horizontal;
    UpdateGizmoRect();
    const SharedItems items = TransformableItems(GetCanvasItems(true));
    QRectF mirrored;
    for (const QSharedPointer<BaseRectItem>& item : items)
        mirrored |= MirroredRect(*item);
    const QPointF center = mirrored.isNull() ? GetSelectionShapeRect().center() : mirrored.center();
    const QTransform mirror = ScalingAround(center, horizontal ? -1 : 1, horizontal ? 1 : -1);
    const QString stepText = horizontal ? tr("Flip Horizontally") : tr("Flip Vertically");

    TransformEach(this, stepText, items, [&](const BaseRectItem& item) { return item.sceneTransform() * mirror; });
    for (const QSharedPointer<BaseRectItem>& item : items)
        item->UpdateCenterItemPosition();
}
