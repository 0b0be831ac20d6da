#pragma once

#include <QPointF>

/// An item shaped by control points, all in scene coordinates. A drag is one `StartedDraggingControlPoint`, a
/// `SetControlPointUndoable` for each move and one `FinishedDraggingControlPoint`, and leaves one undo step.
class ILineItem
{
public:
    virtual int GetNumControlPoints() const = 0;
    virtual QPointF GetControlPoint(int index) const = 0;
    virtual void SetControlPoint(int index, const QPointF& point) = 0;
    virtual void SetControlPointUndoable(int index, const QPointF& oldPoint, const QPointF& newPoint) = 0;
    virtual void StartedDraggingControlPoint(int index) = 0;
    /// The item decides here what the point attaches to.
    virtual void FinishedDraggingControlPoint(int index) = 0;

protected:
    ~ILineItem() = default;
};
