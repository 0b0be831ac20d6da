#include "app/states/PlacementState.h"

#include "app/canvas/Canvas.h"
#include "app/canvas/statemachine/CanvasStateMachine.h"
#include "app/canvas/undo/AddItemToCanvasCommand.h"
#include "app/items/BaseRectItem.h"
#include "framework/input/InputManager.h"

#include <QGuiApplication>
#include <QMouseEvent>

#include <utility>

PlacementState::PlacementState(CanvasStateMachine* machine)
    : CanvasState(machine)
{
}

PlacementState::~PlacementState()
{
    // A board can close without its state being left.
    if (m_overridesCursor)
        QGuiApplication::restoreOverrideCursor();
}

void PlacementState::CancelAndExit()
{
    Machine()->GoToInitialState();
}

void PlacementState::Enter()
{
    qDebug("%s::Enter", metaObject()->className());
    QGuiApplication::setOverrideCursor(Qt::CrossCursor);
    m_overridesCursor = true;
}

void PlacementState::Exit()
{
    qDebug("%s::Exit", metaObject()->className());
    if (std::exchange(m_overridesCursor, false))
        QGuiApplication::restoreOverrideCursor();
    m_lastPanPos.reset();
    ClearPreview();
}

bool PlacementState::Update(QEvent* event)
{
    if (CanvasState::Update(event))
        return true;
    const auto* mouse = dynamic_cast<QMouseEvent*>(event);
    if (!mouse)
        return false;
    if (UpdatePan(event->type(), mouse->button(), mouse->position()))
        return true;

    const QPointF scenePos = GetCanvas()->mapToScene(mouse->position().toPoint());
    if (event->type() == QEvent::MouseButtonPress)
        OnPress(scenePos);
    else if (event->type() == QEvent::MouseMove)
        OnMove(scenePos);
    else if (event->type() == QEvent::MouseButtonRelease)
        OnRelease(scenePos);
    RedrawViewport();
    return true;
}

bool PlacementState::UpdatePan(QEvent::Type type, Qt::MouseButton button, const QPointF& viewportPos)
{
    const bool isPanButton = button == hx::input::InputManager::Get()->panButton;
    if (type == QEvent::MouseButtonPress && isPanButton) {
        m_lastPanPos = viewportPos;
        return true;
    }
    if (type == QEvent::MouseMove && m_lastPanPos) {
        GetCanvas()->Pan(viewportPos - std::exchange(*m_lastPanPos, viewportPos));
        return true;
    }
    if (type == QEvent::MouseButtonRelease && (m_lastPanPos || isPanButton)) {
        m_lastPanPos.reset();
        return true;
    }
    return false;
}

void PlacementState::SetPreview(const QSharedPointer<BaseRectItem>& item)
{
    ClearPreview();
    // The board keeps it only once it is placed, as a new item of its step. Like every stand-in, it is no item to
    // select or delete meanwhile: a cut or a script's edit of it would be a step that changes nothing the board keeps,
    // and its undo would bring back what the board never held.
    item->SetStorable(false);
    item->SetDeletableByUser(false);
    item->setFlag(QGraphicsItem::ItemIsSelectable, false);
    m_preview = GetCanvas()->AddItem(item);
}

BaseRectItem* PlacementState::GetPreview() const
{
    return m_preview.toStrongRef().data();
}

void PlacementState::ClearPreview()
{
    GetCanvas()->RemoveItem(std::exchange(m_preview, {}).toStrongRef());
}

void PlacementState::CommitPreview()
{
    const BaseRectItem* preview = GetPreview();
    if (!preview)
        return;
    auto* command = new AddItemToCanvasCommand(GetCanvas(), preview->GetUID(), preview->Serialize(), /*select=*/true);
    ClearPreview();
    GetCanvas()->PushCommand(command);
}
