#include "app/scripting/api/ScriptApiInternal.h"

#include "app/board/canvas/BoardCanvas.h"
#include "app/items/BaseRectItem.h"
#include "app/items/undo/SetItemTransformCommand.h"
#include "framework/math/Math.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>
#include <utility>

#include "lua.h"

// Scripts work in scene coordinates; an item's own transform is in its parent's. A delta goes after the item's
// transform, so pivots and distances are taken into the parent's coordinates first.

namespace tessary::scripting::api_detail {

namespace {

QTransform ParentSceneTransform(const BaseRectItem& item)
{
    return item.parentItem() ? item.parentItem()->sceneTransform() : QTransform();
}

bool IsFinite(const QTransform& t)
{
    const qreal values[] = {t.m11(), t.m12(), t.m13(), t.m21(), t.m22(), t.m23(), t.m31(), t.m32(), t.m33()};
    return std::all_of(std::begin(values), std::end(values), [](qreal value) { return std::isfinite(value); });
}

/// The least scale, in scene units to the item's own, that an item may take along either of its axes. Below it the
/// item is gone from sight, its turn and scale lose their precision, and a further step can round it to nothing,
/// from which no step brings it back.
constexpr qreal kMinAxisScale = 1e-6;

bool IsDegenerate(const QTransform& t)
{
    const qreal area = t.m11() * t.m22() - t.m12() * t.m21();
    return !t.isInvertible() || !(std::hypot(t.m11(), t.m12()) >= kMinAxisScale) ||
           !(std::hypot(t.m21(), t.m22()) >= kMinAxisScale) || !(std::abs(area) >= kMinAxisScale * kMinAxisScale);
}

/// Whether the item can take `transform`: each step may be finite while their product is not, and the board file
/// keeps nothing for a number that is not; nor may the product collapse, nor place the item off the board. The item's
/// extent must also fit the 32-bit float of its size, into which a text box takes its scale.
bool CanHold(const BaseRectItem& item, const QTransform& transform)
{
    const QTransform scene = transform * ParentSceneTransform(item);
    if (!IsFinite(transform) || !IsFinite(scene) || IsDegenerate(scene) ||
        !BaseRectItem::IsPlaceOnBoard({scene.dx(), scene.dy()}))
        return false;
    const QRectF extent = transform.mapRect(item.rect());
    if (!std::isfinite(float(extent.width())) || !std::isfinite(float(extent.height())))
        return false;
    // A group carries its members, which must stay on the board too.
    return std::ranges::all_of(item.childItems(), [&](const QGraphicsItem* child) {
        const auto* member = dynamic_cast<const BaseRectItem*>(child);
        return !member || CanHold(*member, member->GetItemTransform() * transform * ParentSceneTransform(item) *
                                               ParentSceneTransform(*member).inverted());
    });
}

/// The sides of `size` as `sceneTransform` draws them, in scene units.
QSizeF DrawnSize(const QSizeF& size, const QTransform& sceneTransform)
{
    return {size.width() * std::hypot(sceneTransform.m11(), sceneTransform.m12()),
            size.height() * std::hypot(sceneTransform.m21(), sceneTransform.m22())};
}

/// How far below its least a drawn side may come out of a turn or a move, which leave it as it was but for rounding.
constexpr qreal kDrawnSideRounding = 1e-9;

} // namespace

bool KeepsLeastDrawnSides(const BaseRectItem& item, const QSizeF& size, const QTransform& sceneTransform)
{
    const QSizeF now = DrawnSize(item.rect().size(), item.sceneTransform());
    const QSizeF after = DrawnSize(size, sceneTransform);
    const auto keeps = [](qreal side, qreal current) {
        const qreal least = std::min(qreal(BaseRectItem::MIN_SIZE), current);
        return side >= least * (1 - kDrawnSideRounding);
    };
    return keeps(after.width(), now.width()) && keeps(after.height(), now.height());
}

void RaiseOutOfRange(lua_State* L)
{
    Raise(L, QCoreApplication::translate("ScriptingApi",
                                         "The item would be moved or scaled out of the range a board can hold."));
}

void RequireHoldableSceneTransform(lua_State* L, const BaseRectItem& item, const QTransform& sceneTransform)
{
    if (!CanHold(item, sceneTransform * ParentSceneTransform(item).inverted()) ||
        !KeepsLeastDrawnSides(item, item.rect().size(), sceneTransform))
        RaiseOutOfRange(L);
}

double RequireFiniteRotation(lua_State* L, double degrees)
{
    if (!std::isfinite(degrees))
        Raise(L, QCoreApplication::translate("ScriptingApi", "Rotation must be a finite number."));
    return degrees;
}

double RequirePositiveScale(lua_State* L, double factor)
{
    if (!std::isfinite(factor) || factor <= 0)
        Raise(L,
              QCoreApplication::translate("ScriptingApi", "Scale factor must be a finite number greater than zero."));
    return factor;
}

double NormalizeRotationDegrees(double degrees)
{
    const double remainder = std::fmod(degrees, 360.0);
    if (remainder <= -180)
        return remainder + 360;
    if (remainder > 180)
        return remainder - 360;
    return remainder;
}

double SceneRotationDegrees(const BaseRectItem& item)
{
    return NormalizeRotationDegrees(hx::math::GetRotationFromTransformInDegrees(item.sceneTransform()));
}

double SceneScaleFactor(const BaseRectItem& item)
{
    const QTransform scene = item.sceneTransform();
    return std::hypot(scene.m11(), scene.m12());
}

QPointF LocalPivotForScenePoint(const BaseRectItem& item, const QPointF& scenePoint)
{
    if (!item.parentItem())
        return scenePoint;
    return ParentSceneTransform(item).inverted().map(scenePoint);
}

QPointF SceneDeltaToLocal(const BaseRectItem& item, const QPointF& sceneDelta)
{
    if (!item.parentItem())
        return sceneDelta;
    const QTransform parent = ParentSceneTransform(item);
    const QTransform linear = parent * QTransform::fromTranslate(-parent.dx(), -parent.dy());
    return linear.inverted().map(sceneDelta);
}

QPointF ResolveScenePivot(lua_State* L, int index, const BaseRectItem& item)
{
    const QPointF centre = item.sceneBoundingRect().center();
    switch (lua_type(L, index)) {
    case LUA_TNONE:
    case LUA_TNIL:
        return centre;
    case LUA_TUSERDATA:
        return ResolveItem(L, *CheckItem(L, index))->sceneBoundingRect().center();
    case LUA_TTABLE: {
        // A pivot that is not finite would turn the item's place into one the board file cannot keep.
        const QPointF point = LuaPoint(L, index, centre);
        if (!std::isfinite(point.x()) || !std::isfinite(point.y()))
            Raise(L, QCoreApplication::translate("ScriptingApi", "Point must be finite."));
        return point;
    }
    default:
        Raise(L,
              QCoreApplication::translate("ScriptingApi", "Point must be a table with numeric x and y, or an item."));
    }
}

QTransform RotateDeltaAround(const QPointF& pivot, double degrees)
{
    return hx::math::RotateAroundPointTr(pivot, float(degrees));
}

QTransform ScaleDeltaAround(const QPointF& pivot, double factor)
{
    return QTransform().translate(pivot.x(), pivot.y()).scale(factor, factor).translate(-pivot.x(), -pivot.y());
}

bool ApplyItemTransformDelta(lua_State* L, ScriptingService* service, BoardCanvas* canvas, BaseRectItem& item,
                             const QTransform& delta)
{
    CheckSceneWritable(L, service, canvas);
    RequireUserItem(L, item, false);
    const QTransform current = item.GetItemTransform();
    const QTransform updated = current * delta;
    if (updated == current)
        return true;
    if (!CanHold(item, updated) ||
        !KeepsLeastDrawnSides(item, item.rect().size(), updated * ParentSceneTransform(item)))
        RaiseOutOfRange(L);

    BeginSceneChange(service, canvas);
    const QTransform oldScene = item.sceneTransform();
    const QRectF oldRect = item.rect();
    std::optional<FramePlacements> oldFrame = SetItemTransformCommand::FrameOf(item);
    item.SetItemTransform(updated);
    // A text box takes a scale into its size; for any other item no size goes with the step, which saves resizing the
    // item to the size it has each time the step is done.
    const bool resized = item.rect() != oldRect;
    auto* command = new SetItemTransformCommand(canvas, item.GetUID(), oldScene, item.sceneTransform(), true,
                                                resized ? oldRect : QRectF(), resized ? item.rect() : QRectF());
    command->SetOldFrame(std::move(oldFrame));
    // An item that its ties hold where it is did not move: the step changes nothing, and leaves the stack alone.
    canvas->PushCommand(command);
    return true;
}

void RotateItemAbout(lua_State* L, ScriptingService* service, BoardCanvas* canvas, BaseRectItem& item,
                     const QPointF& scenePivot, double degrees)
{
    // Within one turn before it becomes the single-precision angle of the rotation: a large angle is as good a turn
    // as any, and beyond a float's range its conversion would be undefined.
    const double turn = NormalizeRotationDegrees(degrees);
    if (!qFuzzyIsNull(turn))
        ApplyItemTransformDelta(L, service, canvas, item,
                                RotateDeltaAround(LocalPivotForScenePoint(item, scenePivot), turn));
}

void ScaleItemAbout(lua_State* L, ScriptingService* service, BoardCanvas* canvas, BaseRectItem& item,
                    const QPointF& scenePivot, double factor)
{
    if (!qFuzzyCompare(factor, 1.0))
        ApplyItemTransformDelta(L, service, canvas, item,
                                ScaleDeltaAround(LocalPivotForScenePoint(item, scenePivot), factor));
}

} // namespace tessary::scripting::api_detail
