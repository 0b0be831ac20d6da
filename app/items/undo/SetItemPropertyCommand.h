#pragma once

#include "app/items/undo/CommandIds.h"
#include "app/items/undo/ItemValueCommand.h"

#include <QByteArray>
#include <QVariant>

/// Writes one Qt property of an item, so that its setter runs with all its side effects. A run of changes to the same
/// property of the same item merges while it is one gesture, such as a drag in a colour picker.
class SetItemPropertyCommand : public ItemValueCommand<QVariant>
{
public:
    SetItemPropertyCommand(ItemHost* host, const QUuid& uid, const QString& name, const QVariant& oldValue,
                           const QVariant& newValue, QUndoCommand* parent = nullptr);

    int id() const override { return commandids::kSetItemProperty; }
    void undo() override;
    void redo() override;
    bool mergeWith(const QUndoCommand* other) override;
    bool ChangesNothing() const override;
    QList<QString> RestorablePaths(const QSet<QUuid>& except) const override;
    void RewriteRestorablePaths(const PathRewrite& rewrite) override;

private:
    void Apply(BaseRectItem& item, const QVariant& value) override;
    /// Writes into `value` and `place` where the property has got to, when it is a playhead: see MovesByItself() and
    /// PlayheadPlace().
    void TakePlayhead(QVariant& value, QVariant& place);

    QByteArray m_name;
    /// What the new value changes besides the property, as it was before: see SideEffectsOf().
    PropertyValues m_oldSideEffects;
    /// Where the playhead was before the step, and where the undo found it; invalid where the value tells it whole.
    QVariant m_oldPlace;
    QVariant m_newPlace;
    bool m_done = false;
    /// Where a value was taken from the playhead, the step reverses its undo or redo also when it equals the other.
    bool m_tookPlayhead = false;
};
