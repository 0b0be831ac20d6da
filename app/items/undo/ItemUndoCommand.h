#pragma once

#include <QUndoCommand>
#include <QUuid>

#include <typeinfo>

class BaseRectItem;
class ItemHost;

/// The base of every edit of a board. A command keeps uids, values and item records, never items: other commands
/// remove and re-create those between one run and the next.
class ItemUndoCommand : public QUndoCommand
{
public:
    ItemUndoCommand(ItemHost* host, const QString& text, QUndoCommand* parent = nullptr);

    /// Null when the item is not on the board.
    BaseRectItem* FindItem(const QUuid& uid) const;

protected:
    /// As FindItem(), but a missing item makes the command obsolete, so that the stack drops it.
    BaseRectItem* RequireItem(const QUuid& uid);

    /// For mergeWith(): `other` if it has exactly this command's class, else null.
    template <typename Command>
    const Command* AsSameClass(const QUndoCommand* other) const
    {
        return typeid(*other) == typeid(*this) ? static_cast<const Command*>(other) : nullptr;
    }

private:
    ItemHost* m_host;
};
