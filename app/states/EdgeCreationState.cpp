#include "app/states/EdgeCreationState.h"

#include "app/canvas/Canvas.h"
#include "app/canvas/undo/AddItemToCanvasCommand.h"
#include "app/canvas/undo/UndoMacro.h"
#include "app/identifiers/LastUsedValue.h"
#include "app/items/content/TextItem.h"
#include "app/items/structure/Connector.h"
#include "app/items/structure/EdgeItem.h"
#include "app/items/structure/EdgeUtils.h"
#include "app/notes/NoteItem.h"
#include "app/states/IdleState.h"

#include <QCursor>
#include <QMenu>
#include <QPointer>
#include <QTimer>
#include <QUndoStack>

#include <utility>

namespace {

constexpr int kEdgeFromEnd = 0;
constexpr int kEdgeToEnd = 1;
constexpr float kLinkedTextWidthPx = 200;
constexpr float kLinkedTextHeightPx = 100;

void ApplyLastUsedEdgeStyle(EdgeItem& edge)
{
    using namespace LastUsedValue;
    if (const auto color = GetLastUsedValueFromSettings(EDGE_COLOR).value<QColor>(); color.isValid())
        edge.SetColor(color);
    if (const int direction = GetLastUsedValueFromSettings(EDGE_DIRECTION, -1).toInt(); direction >= 0)
        edge.SetDirection(direction);
}

/// The record of an item as it is once on the canvas, where a text takes its font size from the zoom.
QJsonObject LinkedItemRecord(Canvas& canvas, const QSharedPointer<BaseRectItem>& item)
{
    canvas.AddItem(item);
    if (auto* text = qobject_cast<TextItem*>(item.data()))
        text->ApplyLastUsedTextStyle();
    QJsonObject record = item->Serialize();
    canvas.RemoveItem(item);
    return record;
}

} // namespace

EdgeCreationState::EdgeCreationState(CanvasStateMachine* machine)
    : PlacementState(machine)
{
    SetFlag(CanvasStateFlag::DrawsOverlay);
    SetFlag(CanvasStateFlag::CapturesMouse);
    EdgeCreationState::Translate();
}

void EdgeCreationState::SetSource(const QUuid& itemUid, int side)
{
    m_sourceUid = itemUid;
    m_sourceSide = side;
}

void EdgeCreationState::SetSpawnItemCreator(SpawnItemCreator creator)
{
    m_spawnItemCreator = std::move(creator);
}

void EdgeCreationState::StartReconnect(const QUuid& edgeUid, int end)
{
    if (IsReconnecting() || GetTempEdge())
        return;
    m_reconnectedUid = edgeUid;
    EdgeItem* edge = GetReconnectedEdge();
    if (!edge) {
        m_reconnectedUid = {};
        CancelAndExit();
        return;
    }
    m_movingEnd = end == kEdgeFromEnd ? kEdgeFromEnd : kEdgeToEnd;
    m_sourceUid = {};
    edge->StartedDraggingControlPoint(m_movingEnd);
    RedrawViewport();
}

EdgeItem* EdgeCreationState::GetReconnectedEdge() const
{
    if (!IsReconnecting())
        return nullptr;
    return qobject_cast<EdgeItem*>(GetCanvas()->GetItemByUuid(m_reconnectedUid).toStrongRef().data());
}

void EdgeCreationState::MoveReconnectedEnd(const QPointF& scenePos)
{
    EdgeItem* edge = GetReconnectedEdge();
    if (!edge)
        return;
    if (const QPointF from = edge->GetControlPoint(m_movingEnd); from != scenePos)
        edge->SetControlPointUndoable(m_movingEnd, from, scenePos);
}

void EdgeCreationState::Exit()
{
    PlacementState::Exit();
    // Left without a release: the end goes back to where it was.
    if (EdgeItem* edge = GetReconnectedEdge())
        edge->RestoreControlPointAfterCancel(m_movingEnd);
    m_reconnectedUid = {};
    m_movingEnd = kEdgeToEnd;
}

bool EdgeCreationState::EndGesture()
{
    // The end is dropped where it is, as a release there would.
    if (EdgeItem* edge = GetReconnectedEdge()) {
        edge->FinishedDraggingControlPoint(m_movingEnd);
        m_reconnectedUid = {};
        GetCanvas()->GoToInitialState();
        return true;
    }
    // A new edge's release may ask what to make at its end: it is given up, as Escape would.
    if (!GetTempEdge())
        return false;
    CancelAndExit();
    return true;
}

void EdgeCreationState::Translate()
{
    SetDisplayName(tr("Create edge"));
}

QList<CanvasState::UsageHint> EdgeCreationState::GetUsageHints() const
{
    QList<UsageHint> hints = {
        {tr("To zoom"), WheelInput()},
        {tr("To pan"), DragInput(ButtonInput(Qt::MiddleButton))},
        {tr("Drag to another item to connect"), ButtonInput(Qt::LeftButton)},
        {tr("Drop on empty space to create a linked item"), ButtonInput(Qt::LeftButton)},
        {tr("Cancel"), KeyInput(Qt::Key_Escape)},
    };
    // The end of an existing edge goes back where it was instead.
    if (IsReconnecting())
        hints.removeAt(3);
    return hints;
}

EdgeItem* EdgeCreationState::GetTempEdge() const
{
    return static_cast<EdgeItem*>(GetPreview());
}

void EdgeCreationState::OnPress(const QPointF& scenePos)
{
    if (IsReconnecting())
        MoveReconnectedEnd(scenePos);
    else if (!GetTempEdge())
        StartEdge(scenePos);
}

void EdgeCreationState::StartEdge(const QPointF& scenePos)
{
    const QUuid sourceUid = std::exchange(m_sourceUid, {});
    const QSharedPointer<BaseRectItem> source =
        sourceUid.isNull() ? GetCanvas()->GetItemUnderMouse(Qt::AscendingOrder) : GetCanvas()->GetItemByUuid(sourceUid);
    if (!source || source->type() == EdgeItem::Type)
        return;

    const auto edge = QSharedPointer<EdgeItem>::create();
    edge->SetFromItemUid(source->GetUID());
    edge->SetFromSide(sourceUid.isNull() ? edgeutils::NearestSide(source.data(), scenePos) : m_sourceSide);
    edge->SetControlPoint(kEdgeToEnd, scenePos);
    ApplyLastUsedEdgeStyle(*edge);
    SetPreview(edge);
}

void EdgeCreationState::OnMove(const QPointF& scenePos)
{
    if (IsReconnecting())
        MoveReconnectedEnd(scenePos);
    else if (EdgeItem* edge = GetTempEdge())
        edge->SetControlPoint(m_movingEnd, scenePos);
}

void EdgeCreationState::OnRelease(const QPointF& scenePos)
{
    Canvas* canvas = GetCanvas();
    if (IsReconnecting()) {
        // The edge anchors the end where it is dropped, or puts it back.
        MoveReconnectedEnd(scenePos);
        if (EdgeItem* edge = GetReconnectedEdge())
            edge->FinishedDraggingControlPoint(m_movingEnd);
        m_reconnectedUid = {};
        canvas->GoToInitialState();
        return;
    }

    const EdgeItem* edge = GetTempEdge();
    if (!edge)
        return;
    const QUuid fixedUid = edge->GetEndpoint(1 - m_movingEnd).itemUid;
    // The item it started at has been removed meanwhile, by a script for one: there is nothing to connect.
    if (!canvas->GetItemByUuid(fixedUid)) {
        CancelAndExit();
        return;
    }

    // Over the item at its other end the edge goes on following the pointer.
    if (const EdgeEndpoint target = FindDropTarget(scenePos); target.IsAnchored()) {
        if (target.itemUid == fixedUid)
            return;
        CommitEdge(target.itemUid, target.side);
        canvas->GoToInitialState();
    } else if (!IsOnSource(scenePos)) {
        CommitWithLinkedItem(scenePos);
    }
}

bool EdgeCreationState::IsOnSource(const QPointF& scenePos) const
{
    const auto source = GetCanvas()->GetItemByUuid(GetTempEdge()->GetFromItemUid()).toStrongRef();
    if (!source)
        return false;
    // An anchor's handle lies half outside its item, and a click on it is no drop on empty space.
    const float anchorReach = GetEdgeAnchorHitDistancePx() / GetCanvas()->ViewScale();
    return source->sceneBoundingRect().contains(scenePos) ||
           edgeutils::HitTestEdgeAnchor(source.data(), scenePos, anchorReach) >= 0;
}

EdgeEndpoint EdgeCreationState::FindDropTarget(const QPointF& scenePos) const
{
    const EdgeItem* edge = GetTempEdge();
    EdgeEndpoint snap;
    edge->GetDragSnap(&snap, nullptr);
    if (snap.IsAnchored())
        return snap;

    const QUuid sourceUid = edge->GetFromItemUid();
    const BaseRectItem* target = connector::FindTarget(*edge, scenePos, [&sourceUid](const BaseRectItem& item) {
        return item.type() != EdgeItem::Type && !edgeutils::IsCenterTextItem(&item) && item.GetUID() != sourceUid;
    });
    return target ? EdgeEndpoint{target->GetUID(), edgeutils::NearestSide(target, scenePos), {}} : EdgeEndpoint{};
}

void EdgeCreationState::CommitEdge(const QUuid& itemUid, int side)
{
    GetTempEdge()->SetEndpointAnchored(m_movingEnd, itemUid, side);
    CommitPreview();
}

void EdgeCreationState::CommitWithLinkedItem(const QPointF& scenePos)
{
    // The menu runs an event loop, in which the state may be left or the board closed, either of which deletes the
    // edge, or the item the edge starts at removed.
    const QPointer<EdgeItem> edge = GetTempEdge();
    const QSharedPointer<BaseRectItem> item = CreateSpawnItem(scenePos);
    if (!edge)
        return;
    if (!item || !GetCanvas()->GetItemByUuid(edge->GetFromItemUid())) {
        CancelAndExit();
        return;
    }

    Canvas* canvas = GetCanvas();
    const QUuid uid = item->GetUID();
    const QJsonObject record = LinkedItemRecord(*canvas, item);
    {
        const UndoMacro step(canvas->GetUndoStack(), tr("Create linked item"));
        canvas->PushCommand(new AddItemToCanvasCommand(canvas, uid, record, /*select=*/false));
        CommitEdge(uid, edgeutils::OppositeSide(edge->GetFromSide()));
    }
    canvas->GoToInitialState();

    // What is typed into is the selection, as after a double click on a text: the edge's properties bar would lie
    // over it.
    if (const auto text = canvas->GetItemByUuid(uid).toStrongRef().objectCast<TextItem>()) {
        canvas->ReplaceSelectionWith(QList<QUuid>{uid});
        QTimer::singleShot(0, text.data(), &TextItem::StartEditing);
    }
}

QSharedPointer<BaseRectItem> EdgeCreationState::CreateSpawnItem(const QPointF& scenePos)
{
    if (m_spawnItemCreator)
        return m_spawnItemCreator(scenePos);

    const float viewScale = GetCanvas()->ViewScale();
    QMenu menu;
    const QAction* text = menu.addAction(tr("Text"));
    const QAction* note = menu.addAction(tr("Note"));
    const QAction* chosen = menu.exec(QCursor::pos());
    if (chosen == text)
        return TextItem::CreateDefaultSpawnedItem(scenePos, viewScale, kLinkedTextWidthPx, kLinkedTextHeightPx);
    if (chosen == note) {
        auto card = QSharedPointer<NoteItem>::create(QUuid::createUuid());
        card->Deserialize(NoteItem::CreateJsonData(card->GetUID(), scenePos), true);
        return card;
    }
    return {};
}
