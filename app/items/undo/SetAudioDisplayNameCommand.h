#pragma once

#include "app/items/media/audio/AudioItem.h"
#include "app/items/undo/ItemValueCommand.h"

#include <QString>

/// Renames an audio item as it shows on the board; its file keeps its name.
class SetAudioDisplayNameCommand : public ItemValueCommand<QString>
{
public:
    SetAudioDisplayNameCommand(ItemHost* host, const QString& text, const QUuid& uid, const QString& oldName,
                               const QString& newName, QUndoCommand* parent = nullptr)
        : ItemValueCommand(host, text, uid, oldName, newName, parent)
    {
    }

private:
    void Apply(BaseRectItem& item, const QString& name) override
    {
        if (auto* audio = qobject_cast<AudioItem*>(&item))
            audio->SetOriginalFileName(name);
    }
};
