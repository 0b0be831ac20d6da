#pragma once

#include "app/identifiers/CanvasStateIds.h"
#include "app/states/PlacementState.h"

#include <QSharedPointer>
#include <QUuid>

#include <functional>

class EdgeItem;
struct EdgeEndpoint;

/// Drags a new edge from one item to another, or an end of an existing edge to another item. A new edge dropped on
/// empty space gets a new item to end at; an end of an existing one dropped there goes back to where it was.
class EdgeCreationState : public PlacementState
{
    Q_OBJECT

public:
    using SpawnItemCreator = std::function<QSharedPointer<BaseRectItem>(const QPointF& scenePos)>;

    static inline const QString ID = stateids::EDGE_CREATION;

    explicit EdgeCreationState(CanvasStateMachine* machine);

    /// Where the next press starts its edge. Without one it starts at the item under the pointer.
    void SetSource(const QUuid& itemUid, int side);
    /// Call it after entering the state. `end` is 0 for the edge's "from" end and 1 for its "to" end. The edge itself
    /// is edited, in one undo step, so that it keeps its uid and everything else it holds.
    void StartReconnect(const QUuid& edgeUid, int end);
    /// Takes the place of the menu that asks what to create on empty space.
    void SetSpawnItemCreator(SpawnItemCreator creator);

    QString StateID() const override { return ID; }
    void Exit() override;
    bool EndGesture() override;
    void Translate() override;
    QList<UsageHint> GetUsageHints() const override;

protected:
    void OnPress(const QPointF& scenePos) override;
    void OnMove(const QPointF& scenePos) override;
    void OnRelease(const QPointF& scenePos) override;
    /// The item for a new edge to end at, or null to give the edge up.
    virtual QSharedPointer<BaseRectItem> CreateSpawnItem(const QPointF& scenePos);

private:
    bool IsReconnecting() const { return !m_reconnectedUid.isNull(); }
    /// Null when no end is being dragged, or when the edge has gone meanwhile.
    EdgeItem* GetReconnectedEdge() const;
    void MoveReconnectedEnd(const QPointF& scenePos);
    EdgeItem* GetTempEdge() const;
    void StartEdge(const QPointF& scenePos);
    /// Not anchored when the moving end is over empty space.
    EdgeEndpoint FindDropTarget(const QPointF& scenePos) const;
    /// Over the item a new edge starts at, or over one of its anchors.
    bool IsOnSource(const QPointF& scenePos) const;
    void CommitEdge(const QUuid& itemUid, int side);
    void CommitWithLinkedItem(const QPointF& scenePos);

    QUuid m_sourceUid;
    int m_sourceSide = 0;
    QUuid m_reconnectedUid; ///< The edge one of whose ends is dragged.
    int m_movingEnd = 1;
    SpawnItemCreator m_spawnItemCreator;
};
