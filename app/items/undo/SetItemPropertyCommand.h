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
    bool mergeWith(const QUndoCommand* other) override;
    QList<QString> RestorablePaths(const QSet<QUuid>& except) const override;
    void RewriteRestorablePaths(const PathRewrite& rewrite) override;

private:
    void Apply(BaseRectItem& item, const QVariant& value) override;

    QByteArray m_name;
    /// What the new value changes besides the property, as it was before: see SideEffectsOf().
    PropertyValues m_oldSideEffects;
};
