#pragma once

#include "app/items/undo/ItemValueCommand.h"

/// The base of commands that change one end of a line or an edge. Only the changes of one drag of one end merge: the
/// first of a drag, or a change outside a drag, starts a step of its own.
template <typename End>
class ControlPointCommand : public ItemValueCommand<End>
{
public:
    bool mergeWith(const QUndoCommand* other) override
    {
        const auto* newer = this->template AsSameClass<ControlPointCommand>(other);
        return newer && newer->m_continuesDrag && newer->m_index == m_index && ItemValueCommand<End>::mergeWith(other);
    }

protected:
    ControlPointCommand(ItemHost* host, const QString& text, const QUuid& uid, int index, const End& oldEnd,
                        const End& newEnd, bool continuesDrag, QUndoCommand* parent)
        : ItemValueCommand<End>(host, text, uid, oldEnd, newEnd, parent)
        , m_index(index)
        , m_continuesDrag(continuesDrag)
    {
    }

    int m_index;
    bool m_continuesDrag;
};
