#pragma once

#include "app/items/undo/BatchSetPropertiesCommand.h"

class QPointF;

/// Gathers changes to the properties of several items, to be made as one undo step.
class PropertyChanges
{
public:
    /// The old value is the one that the item has now.
    void Set(const BaseRectItem& item, const char* property, const QVariant& value);
    /// Shifts the item, and with a group its members, by `offset` scene units.
    void Move(const BaseRectItem& item, const QPointF& offset);

    bool IsEmpty() const { return m_newValues.isEmpty(); }
    /// Leaves no step when nothing was gathered. Without a text, the step has the general one.
    void Push(Canvas* canvas, const QString& text = {}) const;

private:
    BatchSetPropertiesCommand::Values m_oldValues;
    BatchSetPropertiesCommand::Values m_newValues;
};
