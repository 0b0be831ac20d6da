#include "app/states/PortalPairCreationState.h"

#include "app/canvas/Canvas.h"
#include "app/items/structure/PortalItem.h"

#include <QUndoStack>

#include <utility>

PortalPairCreationState::PortalPairCreationState(CanvasStateMachine* machine)
    : PlacementState(machine)
{
    SetFlag(CanvasStateFlag::ShowsDisplayName);
    PortalPairCreationState::Translate();
}

PortalPairCreationState::~PortalPairCreationState()
{
    qDebug("~PortalPairCreationState()");
}

void PortalPairCreationState::Enter()
{
    PlacementState::Enter();
    m_firstUid = QUuid::createUuid();
    m_secondUid = QUuid::createUuid();
}

void PortalPairCreationState::Exit()
{
    PlacementState::Exit();
    if (!std::exchange(m_awaitsSecond, false))
        return;
    // Clearing the board meanwhile has taken the macro along. An open one is counted, but cannot be redone.
    QUndoStack* stack = GetCanvas()->GetUndoStack();
    if (stack->index() < stack->count() && !stack->canRedo()) {
        stack->endMacro();
        stack->undo();
    }
}

void PortalPairCreationState::Translate()
{
    SetDisplayName(tr("Place portal pair"));
}

QList<CanvasState::UsageHint> PortalPairCreationState::GetUsageHints() const
{
    return {
        {tr("To zoom"), WheelInput()},
        {tr("To pan"), DragInput(ButtonInput(Qt::MiddleButton))},
        {m_awaitsSecond ? tr("Place the second portal") : tr("Place the first portal"), ButtonInput(Qt::LeftButton)},
        {tr("Cancel"), KeyInput(Qt::Key_Escape)},
    };
}

void PortalPairCreationState::OnPress(const QPointF& scenePos)
{
    m_pressScenePos = scenePos;
    const auto portal = m_awaitsSecond
                            ? QSharedPointer<PortalItem>::create(m_secondUid, PortalItem::PortalVariantB, m_firstUid)
                            : QSharedPointer<PortalItem>::create(m_firstUid, PortalItem::PortalVariantA, m_secondUid);
    portal->SetPortalZoom(GetCanvas()->ViewScale());
    SetPreview(portal);
    portal->SetItemTransform(QTransform::fromTranslate(scenePos.x(), scenePos.y()));
    portal->UpdateItemFromMouseDragPositionsStarted(scenePos, scenePos);
}

void PortalPairCreationState::OnMove(const QPointF& scenePos)
{
    if (BaseRectItem* portal = GetPreview())
        portal->UpdateItemFromMouseDragPositions(m_pressScenePos, scenePos);
}

void PortalPairCreationState::OnRelease(const QPointF& scenePos)
{
    BaseRectItem* portal = GetPreview();
    if (!portal)
        return;
    portal->UpdateItemFromMouseDragPositionsEnded(m_pressScenePos, scenePos);

    QUndoStack* stack = GetCanvas()->GetUndoStack();
    m_awaitsSecond = !m_awaitsSecond;
    if (m_awaitsSecond) {
        stack->beginMacro(tr("Create portal pair"));
        CommitPreview();
        // A save meanwhile would keep a portal that leads nowhere.
        SetFirstPortalStorable(false);
    } else {
        CommitPreview();
        SetFirstPortalStorable(true);
        stack->endMacro();
        GetCanvas()->GoToInitialState();
    }
}

void PortalPairCreationState::SetFirstPortalStorable(bool storable)
{
    if (const auto first = GetCanvas()->GetItemByUuid(m_firstUid).toStrongRef())
        first->SetStorable(storable);
}
