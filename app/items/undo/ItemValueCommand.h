#pragma once

#include "app/items/undo/ItemUndoCommand.h"
#include "framework/input/InputGesture.h"

#include <concepts>
#include <utility>

/// The base of commands that take one item from an old value to a new one. A run of commands of one class on one
/// item merges into a single step; a class whose changes are made one user action at a time also asks for one gesture
/// (`IsSameGesture`).
template <typename Value>
class ItemValueCommand : public ItemUndoCommand
{
public:
    void undo() override { Run(m_oldValue); }
    void redo() override
    {
        Run(m_newValue);
        DropIfUnchanged();
    }

    bool mergeWith(const QUndoCommand* other) override
    {
        const auto* newer = AsSameClass<ItemValueCommand>(other);
        if (!newer || newer->m_uid != m_uid)
            return false;
        m_newValue = newer->m_newValue;
        DropIfUnchanged();
        return true;
    }

    bool ChangesNothing() const override
    {
        if constexpr (std::equality_comparable<Value>)
            return m_oldValue == m_newValue;
        return false;
    }

protected:
    ItemValueCommand(ItemHost* host, const QString& text, const QUuid& uid, Value oldValue, Value newValue,
                     QUndoCommand* parent)
        : ItemUndoCommand(host, text, parent)
        , m_uid(uid)
        , m_oldValue(std::move(oldValue))
        , m_newValue(std::move(newValue))
    {
    }

    /// Whether `newer` was made within the same gesture of the user's as this: see hx::input::GestureCount().
    bool IsSameGesture(const ItemValueCommand& newer) const { return newer.m_gesture == m_gesture; }

    virtual void Apply(BaseRectItem& item, const Value& value) = 0;
    virtual void OnItemGone() { setObsolete(true); }

    QUuid m_uid;
    Value m_oldValue;
    Value m_newValue;

private:
    quint64 m_gesture = hx::input::GestureCount();

    void Run(const Value& value)
    {
        if (BaseRectItem* item = FindItem(m_uid))
            Apply(*item, value);
        else
            OnItemGone();
    }
};
