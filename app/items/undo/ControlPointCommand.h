#pragma once

#include "app/items/undo/ItemValueCommand.h"

/// The base of commands that change one end of a line or an edge. Each is a step of its own, and none merges into the
/// one before it: a drag of an end makes its one step on release, and a change outside a drag is one already.
template <typename End>
class ControlPointCommand : public ItemValueCommand<End>
{
protected:
    ControlPointCommand(ItemHost* host, const QString& text, const QUuid& uid, int index, const End& oldEnd,
                        const End& newEnd, QUndoCommand* parent)
        : ItemValueCommand<End>(host, text, uid, oldEnd, newEnd, parent)
        , m_index(index)
    {
    }

    int m_index;
};
