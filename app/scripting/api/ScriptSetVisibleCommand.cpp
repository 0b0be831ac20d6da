/*
 * Makes a visibility change an undoable step: ItemValueCommand receives the old and new values,
 * and Apply() sets whichever one it is given.
 */
#include "app/scripting/api/ScriptSetVisibleCommand.h"

#include "app/items/BaseRectItem.h"

#include <QObject>

ScriptSetVisibleCommand::ScriptSetVisibleCommand(ItemHost* host, const QUuid& uid, bool oldVisible, bool newVisible,
                                                 QUndoCommand* parent)
    : ItemValueCommand(host, QObject::tr("Set Visibility"), uid, oldVisible, newVisible, parent)
{
}

void ScriptSetVisibleCommand::Apply(BaseRectItem& item, const bool& visible)
{
    item.setVisible(visible);
}
