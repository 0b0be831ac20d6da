#pragma once

#include "app/scripting/ScriptingService.h"
#include "tests/support/BoardWindowFixture.h"
#include "tests/support/WarningRecorder.h"

#include <QStringList>

struct lua_State;

namespace test {

/// The main window with a started scripting service. A test fails when an undo stack complains of a step that is not
/// open. Scripts run with a few host functions beside the sealed globals, standing in for the scripting API's calls
/// into the service:
///
///     add_item(x, y, slow)   adds a portal to the active board, as the API's writes do; returns its uid, with `slow`
///                         only once the run is past its time limit
///     may_write()         whether the current run or callback may change boards
///     plugin()            the plug-in the current run or callback acts for
///     begin(name), commit(), cancel()   the undo group
///     ask()               a form with the string field "name"; its value, or nil after Cancel
///     subscribe(event, fn, once)        an event subscription; its id
///     defer(fn)           calls fn from the event loop, as its registrant
///     nested(source)      runs source as a nested run with the id "inner"; whether it succeeded
///     select_all()        selects every item of the active board
///     activate(index)     activates the tab
///     close_board()       closes the active board's tab and lets the window delete what it drops
class ScriptingFixture : public BoardWindowFixture
{
protected:
    ScriptingFixture();
    ~ScriptingFixture() override;

    /// In a fresh environment that holds the host functions.
    tessary::scripting::ScriptRunOutcome Run(const QString& source, tessary::scripting::ScriptRunOptions options = {});
    /// As a plug-in: not one-off, on behalf of `pluginId`.
    tessary::scripting::ScriptRunOutcome RunAsPlugin(const QString& pluginId, const QString& source);

    /// The messages of the script log so far, as "run id|message".
    QStringList LogLines() const { return m_log; }
    /// Only the messages.
    QStringList LogMessages() const;

    QUndoStack& Stack() const { return *ActiveCanvas().GetUndoStack(); }

private:
    /// What the undo stacks complain of, such as closing a step that is not open.
    WarningRecorder m_undoWarnings{QStringLiteral("QUndoStack")};

protected:
    tessary::scripting::ScriptingService service;

private:
    int MakeHostEnvironment();
    void InstallHostFunctions(lua_State* state, int environment);

    QStringList m_log;
};

} // namespace test
