/*
 * Writes a named property and carries along what its value alone would lose: the side effects on
 * other properties and the exact place of a playhead. The constructor reads these from the item,
 * so it has to run before the new value is written. A later undo or redo notes where the playhead
 * is, lets the base write the value, then goes to the saved place.
 */
#include "app/items/undo/SetItemPropertyCommand.h"

#include "app/items/BaseRectItem.h"

#include <QCoreApplication>

#include <utility>

SetItemPropertyCommand::SetItemPropertyCommand(ItemHost* host, const QUuid& uid, const QString& name,
                                               const QVariant& oldValue, const QVariant& newValue, QUndoCommand* parent)
    : ItemValueCommand(host, QCoreApplication::translate("UndoCommand", "Set Property"), uid, oldValue, newValue,
                       parent)
    , m_name(name.toUtf8())
{
    if (const BaseRectItem* item = FindItem(uid)) {
        m_oldSideEffects = SideEffectsOf(*item, {m_name});
        // Only while the item is still where the old value says.
        if (item->property(m_name.constData()) == oldValue)
            m_oldPlace = PlayheadPlace(*item, m_name);
    }
}

void SetItemPropertyCommand::undo()
{
    // Has to come before the write that overwrites it: a playhead set from 2 to 5 that has reached
    // 7 is undone to 2, and a redo returns it to 7.
    TakePlayhead(m_newValue, m_newPlace);
    ItemValueCommand::undo();
    if (BaseRectItem* item = FindItem(m_uid)) {
        Restore(*item, m_oldSideEffects);
        GoToPlayheadPlace(*item, m_oldPlace);
    }
}

void SetItemPropertyCommand::redo()
{
    const bool again = std::exchange(m_done, true);
    // The first run keeps the caller's old value; later ones follow an undo, after which the
    // playhead may have moved.
    if (again)
        TakePlayhead(m_oldValue, m_oldPlace);
    ItemValueCommand::redo();
    if (BaseRectItem* item = again ? FindItem(m_uid) : nullptr)
        GoToPlayheadPlace(*item, m_newPlace);
}

bool SetItemPropertyCommand::ChangesNothing() const
{
    // The base's redo asks this too, and would drop a step whose playhead was found back at the
    // old value.
    return !m_tookPlayhead && ItemValueCommand::ChangesNothing();
}

void SetItemPropertyCommand::TakePlayhead(QVariant& value, QVariant& place)
{
    if (const BaseRectItem* item = FindItem(m_uid); item && MovesByItself(*item, m_name)) {
        value = item->property(m_name.constData());
        place = PlayheadPlace(*item, m_name);
        m_tookPlayhead = true;
    }
}

bool SetItemPropertyCommand::mergeWith(const QUndoCommand* other)
{
    const auto* newer = AsSameClass<SetItemPropertyCommand>(other);
    // Without the name check, the base would put one property's value into another's step.
    return newer && newer->m_name == m_name && IsSameGesture(*newer) && ItemValueCommand::mergeWith(other);
}

void SetItemPropertyCommand::Apply(BaseRectItem& item, const QVariant& value)
{
    item.setProperty(m_name.constData(), value);
}

QList<QString> SetItemPropertyCommand::RestorablePaths(const QSet<QUuid>& except) const
{
    QList<QString> paths;
    if (except.contains(m_uid))
        return paths;
    CollectPropertyPath(QString::fromUtf8(m_name), m_oldValue, paths);
    CollectPropertyPath(QString::fromUtf8(m_name), m_newValue, paths);
    return paths;
}

void SetItemPropertyCommand::RewriteRestorablePaths(const PathRewrite& rewrite)
{
    RewritePropertyPath(QString::fromUtf8(m_name), m_oldValue, rewrite);
    RewritePropertyPath(QString::fromUtf8(m_name), m_newValue, rewrite);
}
