#include "app/scripting/api/ScriptApiInternal.h"

#include "app/board/canvas/BoardCanvas.h"
#include "app/scripting/ScriptingService.h"
#include "framework/input/InputManager.h"
#include "framework/platform/UserPrompts.h"
#include "framework/settings/SettingItem.h"
#include "framework/settings/SettingsKeys.h"
#include "framework/settings/UserPreferences.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMimeData>
#include <QUndoStack>

#include "framework/scripting/LuaValueConversion.h"
#include "lua.h"
#include "lualib.h"

// tessary.actions, tessary.undo and tessary.clipboard.

namespace tessary::scripting::api_detail {

namespace {

constexpr char kActionsRefused[] = "actions are disabled for read-only remote scripts";

QAction* RequireAction(lua_State* L, const QString& id)
{
    const QPointer<hx::input::InputManager> input = hx::input::InputManager::Get();
    QAction* action = input ? input->GetAction(id) : nullptr;
    if (!action)
        luaL_error(L, "Unknown action: %s", id.toUtf8().constData());
    return action;
}

int ActionsList(lua_State* L)
{
    const QPointer<hx::input::InputManager> input = hx::input::InputManager::Get();
    const QList<QAction*> actions = input ? input->GetActions() : QList<QAction*>();
    hx::scripting::NewList(L, int(actions.size()));
    int index = 0;
    for (const QAction* action : actions) {
        if (!action || action->objectName().isEmpty())
            continue;
        lua_createtable(L, 0, 6);
        PushText(L, action->objectName());
        lua_setfield(L, -2, "id");
        PushText(L, action->text());
        lua_setfield(L, -2, "text");
        PushText(L, action->toolTip());
        lua_setfield(L, -2, "tooltip");
        PushText(L, action->shortcut().toString(QKeySequence::PortableText));
        lua_setfield(L, -2, "shortcut");
        lua_pushboolean(L, action->isEnabled());
        lua_setfield(L, -2, "enabled");
        lua_pushboolean(L, action->objectName().startsWith(QLatin1String("script.")));
        lua_setfield(L, -2, "script");
        lua_rawseti(L, -2, ++index);
    }
    return 1;
}

int ActionsRun(lua_State* L)
{
    RequireWriteAllowed(L, ServiceUp(L), kActionsRefused);
    const QByteArray id = LuaString(L, 1).toUtf8();
    QAction* action = RequireAction(L, QString::fromUtf8(id));
    const bool enabled = action->isEnabled();
    QStringList questions;
    QStringList failures;
    // What the action does runs inside this call; a plug-in action it starts is a run nested in this one. A modal box
    // would run an event loop inside the run, where nobody may be there to answer it: the action gets what a Cancel
    // gives, and the script hears of it.
    if (enabled) {
        const hx::platform::PromptRefusal refusal;
        action->trigger();
        questions = refusal.Questions();
        failures = refusal.Failures();
    }
    if (!questions.isEmpty())
        luaL_error(L, "Action %s asks the user (\"%s\"), which a script cannot answer", id.constData(),
                   questions.constFirst().toUtf8().constData());
    if (!failures.isEmpty())
        luaL_error(L, "Action %s failed: %s", id.constData(), failures.constFirst().toUtf8().constData());
    lua_pushboolean(L, enabled);
    return 1;
}

/// Raises when another action or setting of an overlapping context holds `shortcut`, as the preferences ask before
/// they keep such a key: two holders leave the key doing nothing.
void RequireFreeShortcut(lua_State* L, const QAction& action, const QKeySequence& shortcut)
{
    if (shortcut.isEmpty())
        return;
    const QString text = shortcut.toString(QKeySequence::PortableText);
    const QString context = action.property(hx::input::kActionShortcutContextProperty).toString();
    QStringList holders;
    if (const auto input = hx::input::InputManager::Get()) {
        for (const QAction* other : input->FindConflictingActionsFor(text, action.objectName(), context))
            holders.append(other->text().isEmpty() ? other->objectName() : other->text());
    }
    if (const auto preferences = hx::ui::UserPreferences::Get()) {
        for (const hx::ui::SettingItem* other :
             preferences->FindConflictingShortcutSettings(shortcut, action.objectName(), context))
            holders.append(other->Name().isEmpty() ? other->Key() : other->Name());
    }
    holders.removeDuplicates();
    if (!holders.isEmpty())
        luaL_error(L, "Shortcut %s is already used by: %s", text.toUtf8().constData(),
                   holders.join(QStringLiteral(", ")).toUtf8().constData());
}

int ActionsSetShortcut(lua_State* L)
{
    // A shortcut is the user's preference, which a run that may not change anything must leave alone.
    RequireWriteAllowed(L, ServiceUp(L), "Script is not allowed to modify the settings");
    const QString id = LuaString(L, 1);
    const QString text = LuaString(L, 2);
    QAction* action = RequireAction(L, id);
    const QKeySequence shortcut = QKeySequence::fromString(text, QKeySequence::PortableText);
    // A key name that is misspelt reads as no shortcut at all, which would take the action's shortcut away unasked;
    // only an empty text clears it.
    bool known = text.trimmed().isEmpty() || !shortcut.isEmpty();
    for (int i = 0; i < shortcut.count(); ++i)
        known = known && shortcut[i].key() != Qt::Key_unknown;
    if (!known)
        luaL_error(L, "Unknown shortcut: %s", text.toUtf8().constData());
    RequireFreeShortcut(L, *action, shortcut);
    action->setShortcut(shortcut);
    if (const QPointer<hx::ui::UserPreferences> preferences = hx::ui::UserPreferences::Get()) {
        preferences->SetSettingValue(Settings::Categories::SHORTCUTS, id,
                                     shortcut.toString(QKeySequence::PortableText));
        ServiceUp(L)->SaveSettingsSoon();
    }
    lua_pushboolean(L, true);
    return 1;
}

int UndoBegin(lua_State* L)
{
    ScriptingService* service = ServiceUp(L);
    // The group opens with its first change, on the board changed, and closes on that board's stack; a script that
    // may not write cannot use one to take the user's own steps with it.
    CheckSceneWritable(L, service, RequireActiveCanvas(L, service));
    service->BeginUndoGroup(LuaOptionalString(L, 1, QStringLiteral("Script")));
    return 0;
}

int UndoCommit(lua_State* L)
{
    ScriptingService* service = ServiceUp(L);
    RequireActiveCanvas(L, service);
    service->CommitUndoGroup();
    return 0;
}

int UndoCancel(lua_State* L)
{
    ScriptingService* service = ServiceUp(L);
    CheckSceneWritable(L, service, RequireActiveCanvas(L, service));
    service->CancelUndoGroup();
    return 0;
}

int UndoUndo(lua_State* L)
{
    ScriptingService* service = ServiceUp(L);
    UndoOnBoard(L, service, RequireActiveCanvas(L, service));
    return 0;
}

int UndoRedo(lua_State* L)
{
    ScriptingService* service = ServiceUp(L);
    RedoOnBoard(L, service, RequireActiveCanvas(L, service));
    return 0;
}

// What undo and redo would refuse is not there to undo or redo.
int UndoCanUndo(lua_State* L)
{
    ScriptingService* service = ServiceUp(L);
    const QUndoStack* stack = ActiveUndoStack(L, service);
    lua_pushboolean(L, !service->ComposesUndoStepOn(*stack) && stack->canUndo());
    return 1;
}

int UndoCanRedo(lua_State* L)
{
    ScriptingService* service = ServiceUp(L);
    const QUndoStack* stack = ActiveUndoStack(L, service);
    lua_pushboolean(L, !service->ComposesUndoStepOn(*stack) && stack->canRedo());
    return 1;
}

int ClipboardCopy(lua_State* L)
{
    RequireActiveCanvas(L, ServiceUp(L))->CopySelectionToClipboard(false);
    return 0;
}

int ClipboardCut(lua_State* L)
{
    ScriptingService* service = ServiceUp(L);
    BoardCanvas* canvas = RequireActiveCanvas(L, service);
    CheckSceneWritable(L, service, canvas);
    if (!canvas->GetCanvasItems(true).isEmpty()) {
        EnsureSceneWritable(L, service, canvas);
        canvas->CopySelectionToClipboard(true);
    }
    return 0;
}

int ClipboardPaste(lua_State* L)
{
    ScriptingService* service = ServiceUp(L);
    BoardCanvas* canvas = RequireActiveCanvas(L, service);
    CheckSceneWritable(L, service, canvas);
    QList<QWeakPointer<BaseRectItem>> pasted;
    if (const QMimeData* data = QGuiApplication::clipboard()->mimeData(); data && !data->formats().isEmpty()) {
        EnsureSceneWritable(L, service, canvas);
        pasted = canvas->PasteFromClipboard(QPointF(0, 0));
    }
    PushItemArray(L, service, canvas, pasted);
    return 1;
}

/// Raises, without touching the board, inside the script's own step on it; then raises when the stack refused all the
/// same, as it does inside a step that someone else composes around the script, such as an action's.
void ActOnHistory(lua_State* L, ScriptingService* service, BoardCanvas* canvas, bool undo)
{
    const char* what = undo ? "undo" : "redo";
    CheckSceneWritable(L, service, canvas);
    if (service->ComposesUndoStepOn(*canvas->GetUndoStack()))
        luaL_error(L, "Cannot %s while the script's own undo step is open", what);
    if (!(undo ? canvas->UndoEndingGestures() : canvas->RedoEndingGestures()))
        luaL_error(L, "Cannot %s while an undo step is open on the board", what);
}

} // namespace

void UndoOnBoard(lua_State* L, ScriptingService* service, BoardCanvas* canvas)
{
    ActOnHistory(L, service, canvas, true);
}

void RedoOnBoard(lua_State* L, ScriptingService* service, BoardCanvas* canvas)
{
    ActOnHistory(L, service, canvas, false);
}

void FillActions(lua_State* L, ScriptingService* service)
{
    SetFunctions(L, service, {{"list", ActionsList}, {"run", ActionsRun}, {"setShortcut", ActionsSetShortcut}});
}

void FillUndo(lua_State* L, ScriptingService* service)
{
    SetFunctions(L, service,
                 {
                     {"begin", UndoBegin},
                     {"commit", UndoCommit},
                     {"cancel", UndoCancel},
                     {"undo", UndoUndo},
                     {"redo", UndoRedo},
                     {"canUndo", UndoCanUndo},
                     {"canRedo", UndoCanRedo},
                 });
}

void FillClipboard(lua_State* L, ScriptingService* service)
{
    SetFunctions(L, service, {{"copy", ClipboardCopy}, {"cut", ClipboardCut}, {"paste", ClipboardPaste}});
}

} // namespace tessary::scripting::api_detail
