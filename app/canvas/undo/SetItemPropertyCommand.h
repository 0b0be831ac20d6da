#pragma once

#include "app/canvas/undo/CommandIds.h"
#include "app/canvas/undo/ItemValueCommand.h"

#include <QByteArray>
#include <QVariant>

/// Writes one Qt property of an item, so that its setter runs with all its side effects.
class SetItemPropertyCommand : public ItemValueCommand<QVariant>
{
public:
    SetItemPropertyCommand(Canvas* canvas, const QUuid& uid, const QString& name, const QVariant& oldValue,
                           const QVariant& newValue, QUndoCommand* parent = nullptr);

    int id() const override { return commandids::kSetItemProperty; }
    bool mergeWith(const QUndoCommand* other) override;

private:
    void Apply(BaseRectItem& item, const QVariant& value) override;

    QByteArray m_name;
};
