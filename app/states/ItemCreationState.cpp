#include "app/states/ItemCreationState.h"

#include "app/canvas/Canvas.h"
#include "app/canvas/statemachine/CanvasStateMachine.h"
#include "app/canvas/undo/AddItemToCanvasCommand.h"
#include "app/items/BaseRectItem.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QTimer>

#include <utility>

ItemCreationState::ItemCreationState(CanvasStateMachine* machine)
    : CanvasState(machine)
{
    SetDisplayName(tr("Create Item"));
    SetFlag(CanvasStateFlag::ShowsDisplayName);
}

ItemCreationState::~ItemCreationState()
{
    if (m_overridesCursor)
        QGuiApplication::restoreOverrideCursor();
    qDebug("~ItemCreationState()");
}

void ItemCreationState::SetItemCreator(ItemCreator creator)
{
    m_itemCreator = std::move(creator);
}

void ItemCreationState::CancelAndExit()
{
    Machine()->GoToInitialState();
}

void ItemCreationState::Enter()
{
    QGuiApplication::setOverrideCursor(Qt::CrossCursor);
    m_overridesCursor = true;
}

void ItemCreationState::Exit()
{
    qDebug("Exit ItemCreationState");
    m_itemCreator = {};
    if (std::exchange(m_overridesCursor, false))
        QGuiApplication::restoreOverrideCursor();
    DiscardItem();
}

bool ItemCreationState::Update(QEvent* event)
{
    if (CanvasState::Update(event))
        return true;
    const auto* mouse = dynamic_cast<QMouseEvent*>(event);
    if (!mouse)
        return false;

    // Only the left button makes an item. The board pans with the middle one and takes its release, which left the
    // item begun on press on the board with no undo step.
    const bool press = event->type() == QEvent::MouseButtonPress;
    if ((press || event->type() == QEvent::MouseButtonRelease) && mouse->button() != Qt::LeftButton)
        return true;
    const QPointF scenePos = GetCanvas()->mapToScene(mouse->position().toPoint());
    if (press) {
        StartItem(scenePos);
    } else if (event->type() == QEvent::MouseButtonRelease) {
        FinishItem(scenePos);
        Machine()->GoToInitialState();
    } else if (const QSharedPointer<BaseRectItem> item = m_item.lock()) {
        item->UpdateItemFromMouseDragPositions(m_pressScenePos, scenePos);
    }
    return true;
}

bool ItemCreationState::EndGesture()
{
    // The item being drawn out is not on the board yet, and goes as Escape would take it.
    if (m_item.isNull())
        return false;
    CancelAndExit();
    return true;
}

void ItemCreationState::Translate()
{
    SetDisplayName(tr("Create Item"));
}

void ItemCreationState::StartItem(const QPointF& scenePos)
{
    DiscardItem();
    m_pressScenePos = scenePos;
    const QSharedPointer<BaseRectItem> item = m_itemCreator ? m_itemCreator() : nullptr;
    if (!item)
        return;
    m_item = GetCanvas()->AddItem(item);
    item->SetItemTransform(QTransform::fromTranslate(scenePos.x(), scenePos.y()));
    item->UpdateItemFromMouseDragPositionsStarted(scenePos, scenePos);
}

void ItemCreationState::FinishItem(const QPointF& scenePos)
{
    const QSharedPointer<BaseRectItem> item = m_item.lock();
    if (!item)
        return;
    item->UpdateItemFromMouseDragPositionsEnded(m_pressScenePos, scenePos);
    const QJsonObject record = item->Serialize(false);
    DiscardItem();
    GetCanvas()->PushCommand(new AddItemToCanvasCommand(GetCanvas(), item->GetUID(), record, false));
}

void ItemCreationState::DiscardItem()
{
    QSharedPointer<BaseRectItem> item = std::exchange(m_item, {}).lock();
    if (!item)
        return;
    GetCanvas()->RemoveItem(item);
    // The state may be left at the item's own request, from inside one of its event handlers (a double click that
    // opens its text), which must not return into a deleted item.
    QTimer::singleShot(0, this, [item = std::move(item)]() mutable { item.reset(); });
}
