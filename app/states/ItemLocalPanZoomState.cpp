#include "app/states/ItemLocalPanZoomState.h"

#include "app/canvas/Canvas.h"
#include "app/canvas/gizmo/GizmoMath.h"
#include "app/items/BaseRectItem.h"
#include "app/items/interfaces/ILocalPanZoom.h"
#include "app/items/undo/SetItemLocalPanAndZoomCommand.h"
#include "framework/input/InputManager.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

#include <algorithm>
#include <utility>

namespace {

constexpr qreal kContentZoomPerAngleUnit = 0.002;
/// A fast wheel would otherwise reach zero, from which no zooming returns, or turn the content over.
constexpr qreal kMinContentZoomStep = 0.1;

} // namespace

ItemLocalPanZoomState::ItemLocalPanZoomState(CanvasStateMachine* machine)
    : CanvasState(machine)
{
}

ItemLocalPanZoomState::~ItemLocalPanZoomState()
{
    qDebug("~ItemLocalPanZoomState()");
}

void ItemLocalPanZoomState::Enter()
{
    qDebug("ItemLocalPanZoomState::Enter");
}

void ItemLocalPanZoomState::Exit()
{
    qDebug("ItemLocalPanZoomState::Exit");
    RecordUndoCommand();
    m_item.clear();
}

bool ItemLocalPanZoomState::Update(QEvent* event)
{
    if (const auto* mouse = dynamic_cast<QMouseEvent*>(event))
        return HandleMouse(*mouse);

    const Qt::KeyboardModifier modifier = hx::input::InputManager::Get()->localPanZoomModifier;
    const auto* key = dynamic_cast<QKeyEvent*>(event);
    const auto* wheel = dynamic_cast<QWheelEvent*>(event);
    const bool isModifierKey = key && key->key() == hx::input::InputManager::ModifierToKey(modifier);
    // The modifier's release goes to another window when that takes the focus first, as Alt+Tab does, and the wheel
    // and the keys would stay with the item. They go back to the board as soon as they come without the modifier.
    const QInputEvent* input = key ? static_cast<const QInputEvent*>(key) : wheel;
    if (input && !isModifierKey && !input->modifiers().testFlag(modifier))
        return TransitionTo(stateids::IDLE) && Machine()->Update(event);

    if (wheel)
        return HandleWheel(*wheel);
    if (event->type() == QEvent::KeyRelease && isModifierKey)
        TransitionTo(stateids::IDLE);
    return key != nullptr;
}

bool ItemLocalPanZoomState::EndGesture()
{
    if (!std::exchange(m_panning, false))
        return false;
    // The pan so far is the step; the rest of the drag moves nothing.
    RecordUndoCommand();
    m_item.clear();
    return true;
}

bool ItemLocalPanZoomState::HandleMouse(const QMouseEvent& event)
{
    if (event.type() == QEvent::MouseButtonRelease) {
        m_panning = false;
        const bool hadItem = !m_item.isNull();
        TransitionTo(stateids::IDLE);
        return hadItem;
    }
    if (event.buttons() != hx::input::InputManager::Get()->panButton)
        return false;

    const QPointF pointer = GetCanvas()->GetSceneMousePosition();
    const QPointF previous = std::exchange(m_lastScenePos, pointer);
    if (event.type() == QEvent::MouseButtonPress) {
        m_panning = TakeItemUnderMouse();
        return m_panning;
    }

    ILocalPanZoom* content = Content();
    if (!content || event.type() != QEvent::MouseMove)
        return false;
    const QSharedPointer<BaseRectItem> item = m_item.lock();
    const QPointF travel = item->mapFromScene(pointer) - item->mapFromScene(previous);
    content->SetLocalZoomPanTr(content->GetLocalZoomPanTr() * QTransform::fromTranslate(travel.x(), travel.y()));
    item->update();
    m_panned = true;
    return true;
}

bool ItemLocalPanZoomState::HandleWheel(const QWheelEvent& event)
{
    if (!TakeItemUnderMouse())
        return false;
    // With Alt held, some window systems report the wheel as horizontal and others leave it vertical.
    const int angle = event.angleDelta().x() != 0 ? event.angleDelta().x() : event.angleDelta().y();
    const qreal factor = std::max(1 + kContentZoomPerAngleUnit * angle, kMinContentZoomStep);
    const QPointF centre = m_item.lock()->mapFromScene(GetCanvas()->GetSceneMousePosition());
    const QTransform before = Content()->GetLocalZoomPanTr();
    // Applied by the step's redo. A turn of the wheel is held off the stack until it comes to rest, so that one that
    // comes back keeps the steps to redo, and Escape meanwhile takes it back.
    GetCanvas()->PushGestureCommand(new SetItemLocalPanAndZoomCommand(
        GetCanvas(), m_item.lock()->GetUID(), before, before * gizmomath::ScaleAround(centre, factor, factor)));
    if (const ILocalPanZoom* content = Content())
        m_recordedTransform = content->GetLocalZoomPanTr();
    return true;
}

bool ItemLocalPanZoomState::TakeItemUnderMouse()
{
    RecordUndoCommand();
    m_item = GetCanvas()->GetItemUnderMouse(Qt::AscendingOrder);
    const ILocalPanZoom* content = Content();
    if (content)
        m_recordedTransform = content->GetLocalZoomPanTr();
    return content != nullptr;
}

ILocalPanZoom* ItemLocalPanZoomState::Content() const
{
    const QSharedPointer<BaseRectItem> item = m_item.lock();
    return item && !item->IsLocked() ? dynamic_cast<ILocalPanZoom*>(item.data()) : nullptr;
}

void ItemLocalPanZoomState::RecordUndoCommand()
{
    // Only a pan is recorded here: the wheel's steps are pushed as it turns.
    const ILocalPanZoom* content = Content();
    if (!std::exchange(m_panned, false) || !content || content->GetLocalZoomPanTr() == m_recordedTransform)
        return;
    const QTransform before = std::exchange(m_recordedTransform, content->GetLocalZoomPanTr());
    GetCanvas()->PushCommand(
        new SetItemLocalPanAndZoomCommand(GetCanvas(), m_item.lock()->GetUID(), before, m_recordedTransform));
}
