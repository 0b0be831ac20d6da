#pragma once

#include "app/canvas/statemachine/CanvasState.h"
#include "app/identifiers/CanvasStateIds.h"

#include <QPointF>

#include <optional>

class QMouseEvent;

/// A drag that pans the view or, with the alternative zoom binding, zooms it. A pan never runs out of room: at the
/// edge of the view the pointer jumps back to the middle.
class PanZoomState : public CanvasState
{
    Q_OBJECT

public:
    static inline const QString ID = stateids::PAN_ZOOM;

    explicit PanZoomState(CanvasStateMachine* machine);
    ~PanZoomState() override;

    QString StateID() const override { return ID; }
    void CommitAndExit() override {}
    void CancelAndExit() override {}
    void Enter() override;
    void Exit() override;
    bool Update(QEvent* event) override;

private:
    void OnPress(const QMouseEvent& press);
    void ZoomTo(const QPointF& position);
    bool PanTo(const QPointF& position);

    // In the viewport
    std::optional<QPointF> m_lastPosition; ///< Empty until the first move.
    std::optional<QPointF> m_zoomAnchor;   ///< Empty while panning.
};
