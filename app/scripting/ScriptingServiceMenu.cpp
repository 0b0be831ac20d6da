// The Scripts menu with its utility actions, the plug-in actions and the exported type definitions.

#include "app/scripting/ScriptingService.h"

#include "app/identifiers/Actions.h"
#include "app/scripting/ScriptingPaths.h"
#include "app/scripting/ScriptingServiceSelf.h"
#include "app/scripting/plugins/ScriptStubs.h"
#include "framework/fileutils/AtomicFile.h"
#include "framework/fileutils/FileUtils.h"
#include "framework/input/InputManager.h"
#include "framework/platform/Desktop.h"
#include "framework/platform/UserPrompts.h"
#include "framework/scripting/ScriptEngine.h"
#include "framework/ui/dialogs/MessageBoxDialog.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QKeySequence>
#include <QLocale>
#include <QMenu>
#include <QRegularExpression>

namespace tessary::scripting {
namespace {

// Builds the Scripts menu from one table of rows, and turns each row into an action that is wired
// to a method of the service by its id. The shared state lives in `m_self`: the window has to be
// set there before the menu is made, while a missing plug-in manager is tolerated and makes the
// plug-in calls do nothing or report a failure. Changes to plug-ins go through ReloadPlugins(),
// which loads first and refreshes menu and shortcuts afterwards. Language changes enter at
// Translate(), which passes them on to the menu, the plug-ins and the open windows.
const QString kStubsFileName = QStringLiteral("tessary.d.luau");
constexpr int kExportedToastMs = 4000;
constexpr int kFailureToastMs = 5000;
constexpr qint64 kBytesInAMegabyte = 1024 * 1024;

struct UtilityAction {
    // Held by reference, not copied: the string has to outlive the static table, so use a lasting
    // constant and never a temporary.
    const QString& id;
    const char* text;
    // Portable key text such as "Ctrl+Alt+J"; an empty string means no default shortcut.
    const char* shortcut;
    const char* tip;
};

/// The Scripts menu's entries, in menu order. Texts are translated in the service's context.
const QList<UtilityAction>& UtilityActions()
{
    static const QList<UtilityAction> rows{
        {actions::ACTION_SCRIPT_CONSOLE, QT_TRANSLATE_NOOP("tessary::scripting::ScriptingService", "Script Console"),
         "Ctrl+Alt+J", QT_TRANSLATE_NOOP("tessary::scripting::ScriptingService", "Open the Tessary script console")},
        {actions::ACTION_SCRIPT_RUN_FILE,
         QT_TRANSLATE_NOOP("tessary::scripting::ScriptingService", "Run Script File..."), "",
         QT_TRANSLATE_NOOP("tessary::scripting::ScriptingService", "Run a .luau script file")},
        {actions::ACTION_SCRIPT_RELOAD, QT_TRANSLATE_NOOP("tessary::scripting::ScriptingService", "Reload Scripts"), "",
         QT_TRANSLATE_NOOP("tessary::scripting::ScriptingService", "Reload all script plugins")},
        {actions::ACTION_SCRIPT_OPEN_FOLDER,
         QT_TRANSLATE_NOOP("tessary::scripting::ScriptingService", "Open Scripts Folder"), "",
         QT_TRANSLATE_NOOP("tessary::scripting::ScriptingService", "Open the user scripts folder")},
        {actions::ACTION_SCRIPT_EXPORT_STUBS,
         QT_TRANSLATE_NOOP("tessary::scripting::ScriptingService", "Export Scripting Stubs..."), "",
         QT_TRANSLATE_NOOP("tessary::scripting::ScriptingService", "Write tessary.d.luau for editor autocompletion")},
        {actions::ACTION_MCP_INTEGRATION,
         QT_TRANSLATE_NOOP("tessary::scripting::ScriptingService", "MCP Integration..."), "",
         QT_TRANSLATE_NOOP("tessary::scripting::ScriptingService",
                           "Connect Unsloth Desktop (recommended), LM Studio, or another MCP client")},
    };
    return rows;
}

} // namespace

void ScriptingService::CreateScriptsMenu()
{
    // A second call does nothing, so the actions are not created and registered twice.
    if (!m_self->windowWidget || m_self->scriptsMenu)
        return;
    auto* menu = new QMenu(tr("Scripts"), m_self->windowWidget);
    menu->setObjectName(actions::MAIN_MENU_SCRIPTS);
    menu->setToolTipsVisible(true);
    // Stored before UpdateUtilityActionTexts() runs, which sets the title only through this
    // member.
    m_self->scriptsMenu = menu;
    AddUtilityActions(menu);
    // The plug-in actions' submenu goes below it.
    menu->addSeparator();
    HandMenuToWindow(menu);
    UpdateUtilityActionTexts();
}

void ScriptingService::AddUtilityActions(QMenu* menu)
{
    // Keyed by the same ids as UtilityActions(). A new row needs an entry here too: value() gives
    // a null member pointer for an id it does not find.
    const QHash<QString, void (ScriptingService::*)()> triggers{
        {actions::ACTION_SCRIPT_CONSOLE, &ScriptingService::ShowConsole},
        {actions::ACTION_SCRIPT_RUN_FILE, &ScriptingService::OnRunScriptFile},
        {actions::ACTION_SCRIPT_RELOAD, &ScriptingService::ReloadPlugins},
        {actions::ACTION_SCRIPT_OPEN_FOLDER, &ScriptingService::OnOpenScriptsFolder},
        {actions::ACTION_SCRIPT_EXPORT_STUBS, &ScriptingService::OnExportStubs},
        {actions::ACTION_MCP_INTEGRATION, &ScriptingService::ShowMcpIntegration},
    };
    hx::input::InputManager* input = hx::input::InputManager::Get();
    for (const UtilityAction& row : UtilityActions()) {
        auto* action = new QAction(tr(row.text), this);
        action->setObjectName(row.id);
        // An empty text gives an empty sequence, so the default stored below is then an empty
        // string rather than absent.
        const QKeySequence shortcut(QString::fromLatin1(row.shortcut), QKeySequence::PortableText);
        action->setShortcut(shortcut);
        action->setProperty(hx::input::kActionDefaultShortcutProperty, shortcut.toString(QKeySequence::PortableText));
        action->setToolTip(tr(row.tip));
        connect(action, &QAction::triggered, this, triggers.value(row.id));
        // Without a row in the shortcut settings the action keeps its default when the overrides are applied.
        if (input)
            input->RegisterAction(action);
        // UpdateUtilityActionTexts() finds the actions again through this list.
        m_self->utilityActions << action;
        menu->addAction(action);
        // The window's own too, so that the key works also where the menu bar is not shown (the frameless window).
        if (m_self->windowWidget)
            m_self->windowWidget->addAction(action);
    }
}

QMenu* ScriptingService::ScriptsMenu() const
{
    return m_self->scriptsMenu;
}

void ScriptingService::UpdateUtilityActionTexts()
{
    if (m_self->scriptsMenu)
        m_self->scriptsMenu->setTitle(tr("Scripts"));
    // The service's own actions rather than the input manager's look-up, which would make all of the window's
    // actions at start-up, before they are needed.
    for (const UtilityAction& row : UtilityActions()) {
        // Matched by object name, not by position, so the order of the list does not matter and an
        // action that has been deleted is skipped.
        for (const QPointer<QAction>& action : std::as_const(m_self->utilityActions)) {
            if (action && action->objectName() == row.id) {
                action->setText(tr(row.text));
                action->setToolTip(tr(row.tip));
            }
        }
    }
}

void ScriptingService::Translate()
{
    UpdateUtilityActionTexts();
    if (m_self->pluginManager)
        m_self->pluginManager->Retranslate();
    // The dialog is made on first use, so before that there is nothing to translate; the same
    // holds for the console below.
    if (m_self->mcpDialog && m_self->mcpDialogWidget)
        m_self->mcpDialog->Translate();
    if (m_self->console && m_self->consoleWindow)
        m_self->console->Translate();
}

void ScriptingService::OnRunScriptFile()
{
    // The first search path is the user's scripts folder, which ScriptSearchPaths() puts in before
    // the configured ones, so constFirst() has an entry even with no preference set.
    const QString path = hx::platform::AskOpenFile(m_self->windowWidget, tr("Run Script"),
                                                   ScriptSearchPaths().constFirst(), tr("Luau scripts (*.luau *.lua)"));
    if (path.isEmpty())
        return;
    // RunFile() refuses these too, in words for a script or an outside program, which nobody here would see.
    QString refusal = hx::fileutils::WhyNotARegularFile(path);
    // A file of exactly the limit still passes. The size is looked at only for a regular file, so
    // the first refusal is not overwritten.
    if (refusal.isEmpty() && QFileInfo(path).size() > hx::scripting::kMaxScriptFileBytes)
        refusal = tr("It is larger than the %1 MB that a script file may be.")
                      .arg(QLocale().toString(hx::scripting::kMaxScriptFileBytes / kBytesInAMegabyte));
    if (!refusal.isEmpty()) {
        hx::ui::widgets::MessageBoxDialog::Error(
            m_self->windowWidget, tr("Run Script"),
            tr("Cannot open \"%1\":\n%2").arg(QFileInfo(path).fileName(), refusal));
        return;
    }
    // Reads the file afresh and enters it in the recent scripts once it has been read.
    RunFile(path, {});
}

void ScriptingService::OnOpenScriptsFolder()
{
    const QString folder = ScriptSearchPaths().constFirst();
    if (!folder.isEmpty())
        hx::platform::OpenLocalPath(folder);
}

// A slot without arguments, as the trigger table requires; the empty folder makes ExportStubs()
// ask for one.
void ScriptingService::OnExportStubs()
{
    ExportStubs({});
}

void ScriptingService::ReloadPlugins()
{
    if (!m_self->pluginManager)
        return;
    // Loading comes first, since the menu and the shortcuts are then refreshed from what the
    // manager holds.
    m_self->pluginManager->LoadAll();
    RebuildScriptsMenu();
}

// Touches only what the plug-in manager contributes; the utility actions stay as
// CreateScriptsMenu() made them.
void ScriptingService::RebuildScriptsMenu()
{
    if (!m_self->pluginManager)
        return;
    m_self->pluginManager->RefreshMenu();
    m_self->pluginManager->RefreshShortcuts();
}

void ScriptingService::RefreshScriptMenu()
{
    RebuildScriptsMenu();
}

void ScriptingService::RefreshScriptShortcuts()
{
    if (m_self->pluginManager)
        m_self->pluginManager->RefreshShortcuts();
}

bool ScriptingService::IsScriptAction(const QString& actionName) const
{
    return m_self->pluginManager && m_self->pluginManager->IsScriptAction(actionName);
}

QList<QAction*> ScriptingService::ScriptActions() const
{
    return m_self->pluginManager ? m_self->pluginManager->Actions() : QList<QAction*>();
}

// Has the manager write the plug-in, reloads all plug-ins, then asks how this one fared. The
// result is true only if the action is loaded as well as saved: with loading turned off it returns
// false although the plug-in stays on disk, so a caller has to read `error` to tell the cases
// apart. `error` may be null.
bool ScriptingService::RegisterScriptAction(const QString& actionName, const QString& source, const QString& folder,
                                            QString* error)
{
    if (!m_self->pluginManager) {
        if (error)
            *error = QStringLiteral("Scripting is not initialized");
        return false;
    }
    QString pluginId;
    QString pluginFolder;
    if (!m_self->pluginManager->RegisterScriptAction(actionName, source, folder, &pluginId, &pluginFolder, error))
        return false;
    ReloadPlugins();
    // Has meaning only after the reload above, which is what tries the new script.
    if (QString failure = m_self->pluginManager->LoadFailure(pluginId); !failure.isEmpty()) {
        // The plug-in is written and trusted, so only its script can have failed, as the body of the action. No action
        // came of it: the folder goes again, so that it does not fail at every start, and the reason is given without
        // the place in the file that is gone.
        QDir(pluginFolder).removeRecursively();
        // Strips a leading place: `[string "main"]:12: unexpected symbol` becomes `unexpected
        // symbol`. A message that does not begin this way is left whole, as is one whose chunk
        // name contains a double quote.
        static const QRegularExpression kLocation(QStringLiteral("^\\[string \"[^\"]*\"\\]:\\d+: "));
        failure.remove(kLocation);
        if (error)
            *error = tr("The script could not be loaded as an action: %1").arg(failure);
        return false;
    }
    if (!ScriptPluginManager::LoadingEnabled()) {
        // Loading plug-ins is turned off: the plug-in stays, and comes with the others once they are loaded.
        if (error)
            *error = tr("The action is saved, but plugins are not loaded because loading them is turned off in the "
                        "preferences.");
        return false;
    }
    // Reached only for an action that loaded, so neither a removed script nor one that is merely
    // saved enters the recent list here.
    AddRecentScript(m_self->pluginManager->PluginMainPath(pluginId));
    return true;
}

// mkpath() also makes missing parents and succeeds on a folder that exists, so this can be called
// repeatedly.
void ScriptingService::EnsureScriptsDirectory()
{
    QDir().mkpath(paths::ScriptsFolder());
    QDir().mkpath(paths::ScriptDataFolder());
}

void ScriptingService::ShowMcpIntegration()
{
    if (!m_self->windowWidget)
        return;
    // The dialog is created once through the registered hook and reused. If the hook is not set,
    // or gives no dialog or no widget, nothing is shown and the next call tries again.
    if (!m_self->mcpDialogWidget) {
        const ScriptingHooks& hooks = RegisteredScriptingHooks();
        if (!hooks.createMcpDialog)
            return;
        m_self->mcpDialog = hooks.createMcpDialog(m_self->windowWidget->window(), this);
        m_self->mcpDialogWidget = m_self->mcpDialog ? m_self->mcpDialog->Widget() : nullptr;
        if (!m_self->mcpDialogWidget)
            return;
    }
    // A reused dialog may hold what it showed last time, so it is refreshed before each showing.
    m_self->mcpDialog->Refresh();
    m_self->mcpDialog->Exec();
}

QString ScriptingService::GenerateStubs() const
{
    return ScriptStubs::Generate(this);
}

// With a folder given it writes there without asking; with an empty one it asks, and a cancelled
// choice ends quietly without a toast. Every attempt to write ends in a toast, for success or
// failure.
void ScriptingService::ExportStubs(const QString& folder)
{
    QString target = folder;
    if (target.isEmpty()) {
        target = hx::platform::AskFolder(m_self->windowWidget, tr("Export Scripting Stubs"),
                                         ScriptSearchPaths().constFirst());
        if (target.isEmpty())
            return;
    }
    // A target of "/home/me/stubs" gives "/home/me/stubs/tessary.d.luau".
    const QString path = QDir(target).filePath(kStubsFileName);
    if (hx::fileutils::WriteFileAtomically(path, GenerateStubs().toUtf8()))
        ShowToast(tr("Scripting stubs exported"), path, kExportedToastMs);
    else
        ShowToast(tr("Export failed"), tr("Could not write %1").arg(path), kFailureToastMs);
}

} // namespace tessary::scripting
