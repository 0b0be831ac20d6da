#pragma once

#include "app/canvas/undo/ItemValueCommand.h"
#include "app/items/media/audio/AudioItem.h"

#include <QString>

/// Renames an audio item as it shows on the board; its file keeps its name.
class SetAudioDisplayNameCommand : public ItemValueCommand<QString>
{
public:
    SetAudioDisplayNameCommand(Canvas* canvas, const QString& text, const QUuid& uid, const QString& oldName,
                               const QString& newName, QUndoCommand* parent = nullptr)
        : ItemValueCommand(canvas, text, uid, oldName, newName, parent)
    {
    }

private:
    void Apply(BaseRectItem& item, const QString& name) override
    {
        if (auto* audio = qobject_cast<AudioItem*>(&item))
            audio->SetOriginalFileName(name);
    }
};
