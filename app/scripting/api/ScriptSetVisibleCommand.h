#pragma once

#include "app/items/undo/ItemValueCommand.h"

/// Shows or hides an item for a script. Visibility is not stored with the board: a hidden item shows again when the
/// board is opened again. It keeps the default id, so that no two of them merge.
class ScriptSetVisibleCommand : public ItemValueCommand<bool>
{
public:
    ScriptSetVisibleCommand(ItemHost* host, const QUuid& uid, bool oldVisible, bool newVisible,
                            QUndoCommand* parent = nullptr);

private:
    void Apply(BaseRectItem& item, const bool& visible) override;
};
