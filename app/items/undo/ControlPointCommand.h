#pragma once

#include "app/items/undo/ItemValueCommand.h"

/// The base of commands that change one end of a line or an edge. Only changes of the same end merge.
template <typename End>
class ControlPointCommand : public ItemValueCommand<End>
{
public:
    bool mergeWith(const QUndoCommand* other) override
    {
        const auto* newer = this->template AsSameClass<ControlPointCommand>(other);
        return newer && newer->m_index == m_index && ItemValueCommand<End>::mergeWith(other);
    }

protected:
    ControlPointCommand(ItemHost* host, const QString& text, const QUuid& uid, int index, const End& oldEnd,
                        const End& newEnd, QUndoCommand* parent)
        : ItemValueCommand<End>(host, text, uid, oldEnd, newEnd, parent)
        , m_index(index)
    {
    }

    int m_index;
};
