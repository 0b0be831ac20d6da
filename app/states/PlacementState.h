#pragma once

#include "app/canvas/statemachine/CanvasState.h"

#include <QEvent>
#include <QPointF>
#include <QWeakPointer>

#include <optional>
#include <utility>

class BaseRectItem;

/// The base of states that place something with a cross-hair while the view can still be zoomed and panned. Only the
/// mouse completes a placement; leaving in any other way cancels it.
class PlacementState : public CanvasState
{
    Q_OBJECT

public:
    explicit PlacementState(CanvasStateMachine* machine);
    ~PlacementState() override;

    void CommitAndExit() override { CancelAndExit(); }
    void CancelAndExit() override;
    /// Overrides call the base, as do those of Exit(), which removes the preview.
    void Enter() override;
    void Exit() override;
    bool Update(QEvent* event) override;

protected:
    virtual void OnPress(const QPointF& scenePos) = 0;
    /// With or without a button held.
    virtual void OnMove(const QPointF& scenePos) = 0;
    virtual void OnRelease(const QPointF& scenePos) = 0;

    /// Shows the item being placed, without an undo step and in place of an earlier one. It is not saved.
    void SetPreview(const QSharedPointer<BaseRectItem>& item);
    /// Null between placements.
    BaseRectItem* GetPreview() const;
    void ClearPreview();
    /// Replaces the preview by an undoable item of the same uid, and selects that.
    void CommitPreview();
    /// Leaves the preview on the board as it is, unsaved and outside the history; the caller removes it.
    QWeakPointer<BaseRectItem> ReleasePreview() { return std::exchange(m_preview, {}); }

private:
    bool UpdatePan(QEvent::Type type, Qt::MouseButton button, const QPointF& viewportPos);

    QWeakPointer<BaseRectItem> m_preview;
    std::optional<QPointF> m_lastPanPos;
    bool m_overridesCursor = false;
};
