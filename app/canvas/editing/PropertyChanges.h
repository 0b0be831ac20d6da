#pragma once

#include "app/items/undo/BatchSetPropertiesCommand.h"

class QPointF;

/// Gathers changes to the properties of several items, to be made as one undo step.
class PropertyChanges
{
public:
    /// The old value is the one that the item has now.
    void Set(const BaseRectItem& item, const char* property, const QVariant& value);
    /// Shifts the item, and with a group its members, by `offset` scene units. An offset that only rounds the item's
    /// place leaves it out.
    void Move(const BaseRectItem& item, const QPointF& offset);

    bool IsEmpty() const { return m_newValues.isEmpty(); }
    /// Leaves no step when nothing was gathered. Without a text, the step has the general one.
    void Push(Canvas* canvas, const QString& text = {}) const;
    /// As Push(), for a control that changes the values as a gesture goes on, such as a slider or a spin box: see
    /// Canvas::PushGestureCommand().
    void PushWithinGesture(Canvas* canvas, const QString& text = {}) const;

private:
    BatchSetPropertiesCommand* MakeCommand(Canvas* canvas, const QString& text) const;

    BatchSetPropertiesCommand::Values m_oldValues;
    BatchSetPropertiesCommand::Values m_newValues;
};
