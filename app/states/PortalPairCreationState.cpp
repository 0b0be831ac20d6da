#include "app/states/PortalPairCreationState.h"

#include "app/canvas/Canvas.h"
#include "app/canvas/undo/AddItemToCanvasCommand.h"
#include "app/canvas/undo/UndoMacro.h"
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
    m_awaitsSecond = false;
    GetCanvas()->RemoveItem(std::exchange(m_heldFirst, {}).toStrongRef());
}

bool PortalPairCreationState::EndGesture()
{
    // A portal being drawn out is not on the board yet: the placement goes, the first portal with it, as Escape would
    // take it.
    if (!GetPreview())
        return false;
    CancelAndExit();
    return true;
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

    if (!std::exchange(m_awaitsSecond, true)) {
        // The pair's step is made only once both are placed. A step held open meanwhile refused Undo and Redo, and
        // took in whatever else was done; a save would have kept a portal that leads nowhere.
        m_heldFirst = ReleasePreview();
        return;
    }
    m_awaitsSecond = false;
    Canvas* canvas = GetCanvas();
    const QSharedPointer<BaseRectItem> first = std::exchange(m_heldFirst, {}).toStrongRef();
    if (!first) {
        // Taken off the board meanwhile: the second would lead nowhere.
        canvas->GoToInitialState();
        return;
    }
    auto* addFirst = new AddItemToCanvasCommand(canvas, first->GetUID(), first->Serialize(), /*select=*/true);
    canvas->RemoveItem(first);
    {
        const UndoMacro step(canvas->GetUndoStack(), tr("Create portal pair"));
        canvas->PushCommand(addFirst);
        CommitPreview();
    }
    canvas->GoToInitialState();
}
