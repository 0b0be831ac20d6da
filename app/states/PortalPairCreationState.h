#pragma once

#include "app/identifiers/CanvasStateIds.h"
#include "app/states/PlacementState.h"

#include <QUuid>
#include <QWeakPointer>

/// Places two portals that lead to each other, with one click or drag each, as one undo step. Leaving midway takes the
/// first portal back.
class PortalPairCreationState : public PlacementState
{
    Q_OBJECT

public:
    static inline const QString ID = stateids::PORTAL_PAIR_CREATION;

    explicit PortalPairCreationState(CanvasStateMachine* machine);
    ~PortalPairCreationState() override;

    QString StateID() const override { return ID; }
    void Enter() override;
    void Exit() override;
    bool EndGesture() override;
    void Translate() override;
    QList<UsageHint> GetUsageHints() const override;

protected:
    void OnPress(const QPointF& scenePos) override;
    void OnMove(const QPointF& scenePos) override;
    void OnRelease(const QPointF& scenePos) override;

private:
    QUuid m_firstUid;
    QUuid m_secondUid;
    QPointF m_pressScenePos;
    bool m_awaitsSecond = false;
    /// Shown, but neither saved nor in the history, until the second is placed.
    QWeakPointer<BaseRectItem> m_heldFirst;
};
