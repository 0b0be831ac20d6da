#pragma once

#include "app/canvas/statemachine/CanvasState.h"
#include "app/identifiers/CanvasStateIds.h"

#include <QPoint>
#include <QSet>
#include <QUuid>

#include <optional>

class QKeyEvent;
class QMouseEvent;

/// How near to an anchor the pointer must be to start an edge there.
float GetEdgeAnchorHitDistancePx();

/// The state that the canvas rests in. Ordinary clicks and drags go on to the items and the gizmo; this state picks out
/// those that start something else. It also carries out the window's edit actions and builds the context menu.
class IdleState : public CanvasState
{
    Q_OBJECT

public:
    static inline const QString ID = stateids::IDLE;

    explicit IdleState(CanvasStateMachine* machine);
    ~IdleState() override;

    QString StateID() const override { return ID; }
    void CommitAndExit() override {}
    void CancelAndExit() override {}
    void Enter() override;
    void Exit() override;
    bool Update(QEvent* event) override;
    /// Forgets the held keys when the canvas loses the keyboard: their releases go elsewhere.
    bool eventFilter(QObject* watched, QEvent* event) override;

    // The window's edit actions

    void Copy() override;
    void Cut() override;
    void Paste() override;
    void Delete() override;
    void SelectAll() override;
    void DeselectAll() override;
    void FrameSelection() override;
    void GroupSelection() override;
    void UngroupSelection() override;
    void BringToFront() override;
    void PutToBack() override;

    // Edges (IdleStateEdges.cpp)

    /// Paints the anchor near the pointer.
    void Draw(QPainter* painter, const QRectF& rect) override;
    /// A drag from `pressPos` in the viewport will pick up that end of the edge.
    void ArmEdgeReconnect(const QUuid& edge, int end, const QPoint& pressPos = {});

    // The context menu (IdleStateMenu.cpp)

    bool BuildContextMenu(QMenu* menu, Canvas* canvas) override;

private:
    struct RightDrag {
        QPoint globalPressPos;
        bool started = false;
    };
    struct Reconnect {
        QUuid edge;
        int end = 0;
        QPoint pressPos;
    };

    // IdleState.cpp
    bool HandleMouse(QMouseEvent* event);
    void TrackRightButton(const QMouseEvent& event);
    bool HandleMove(QMouseEvent* move);
    bool ContinueRightDrag(const QMouseEvent& move);
    bool HandlePress(QMouseEvent* press);
    bool StartColorSampler(const QMouseEvent& press);
    bool IsGizmoBusy() const;
    void HandleKey(const QKeyEvent& event);
    /// Enters the state and lets it answer the event.
    bool Forward(const QString& stateId, QEvent* event);

    // IdleStateEdges.cpp. The state entered gets the event from the caller.
    bool StartEdgeAtAnchor(const QPointF& scenePos);
    void ArmReconnectNear(const QPoint& viewportPos);
    /// Arms the reconnection of the end of a selected edge under the pointer, which its handle shows. False when none
    /// is.
    bool ArmSelectedEdgeEndAt(const QPoint& viewportPos);
    bool StartArmedReconnect(const QMouseEvent& move);

    std::optional<RightDrag> m_rightDrag;
    std::optional<Reconnect> m_reconnect;
    QSet<Qt::Key> m_heldKeys;
};
