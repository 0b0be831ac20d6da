#pragma once

#include "app/canvas/statemachine/CanvasState.h"
#include "app/identifiers/CanvasStateIds.h"

#include <QPointF>
#include <QTransform>
#include <QWeakPointer>

class BaseRectItem;
class ILocalPanZoom;
class QMouseEvent;
class QWheelEvent;

/// Pans the content inside an item's frame by a drag and zooms it by the wheel, until the pan button or the modifier
/// is released.
class ItemLocalPanZoomState : public CanvasState
{
    Q_OBJECT

public:
    static inline const QString ID = stateids::LOCAL_PAN_ZOOM;

    explicit ItemLocalPanZoomState(CanvasStateMachine* machine);
    ~ItemLocalPanZoomState() override;

    QString StateID() const override { return ID; }
    void CommitAndExit() override {}
    void CancelAndExit() override {}
    void Enter() override;
    void Exit() override;
    bool Update(QEvent* event) override;
    bool EndGesture() override;

private:
    bool HandleMouse(const QMouseEvent& event);
    bool HandleWheel(const QWheelEvent& event);
    /// False when there is no item under the pointer whose content may be moved.
    bool TakeItemUnderMouse();
    /// Null without an item, and for a locked one.
    ILocalPanZoom* Content() const;
    void RecordUndoCommand();

    QWeakPointer<BaseRectItem> m_item;
    QTransform m_recordedTransform; ///< What the undo stack knows of.
    QPointF m_lastScenePos;
    /// While the button that pans the content is held on an item.
    bool m_panning = false;
    /// Whether a drag has moved the content since the last step.
    bool m_panned = false;
};
