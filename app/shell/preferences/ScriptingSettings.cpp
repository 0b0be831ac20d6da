// The preference categories "Scripting" and "Script Editor".

#include "app/TessaryApplication.h"

#include "app/identifiers/Settings.h"
#include "app/shell/preferences/SettingRow.h"

// The rows from MCP_ENABLED on are made with Internal(), which hides them and uses the key itself
// as the label, so they need no text to translate. They are added like the others and so have a
// key and a default in the category.
void TessaryApplication::BuildScriptingCategory(hx::ui::SettingsCategory* category)
{
    using namespace Settings::Scripting;
    using schema::Row;

    // Number() stores bounds as a slider does but leaves the editor type empty. The timeout is in
    // milliseconds, so 10000 is ten seconds and the bounds run from half a second to two minutes.
    // The port range of 0 to 65535 covers a 16-bit port number, with 0 kept valid because it asks
    // for a port chosen at startup. Remote edits have a toggle separate from the server's, so
    // turning the server on does not by itself change that setting.
    const auto rows = {
        Row::Toggle(ENABLED, true, QT_TR_NOOP("Enable scripting"),
                    QT_TR_NOOP("Allow Luau scripts and script plugins to run.")),
        Row::PathList(
            SEARCH_PATHS, QT_TR_NOOP("Script search paths"),
            QT_TR_NOOP("Folders scanned for plugin.json manifests. The user scripts folder is always included.")),
        Row::Toggle(AUTO_LOAD, true, QT_TR_NOOP("Load trusted plugins on startup"),
                    QT_TR_NOOP("Load plugins that were already approved. New plugins ask for permission the first time "
                               "they are seen.")),
        Row::Number(TIMEOUT_MS, 10000, {500, 120000}, QT_TR_NOOP("Script timeout (ms)"),
                    QT_TR_NOOP("Maximum time a script may run before it is interrupted.")),
        Row::Toggle(SHOW_CONSOLE_ON_ERROR, true, QT_TR_NOOP("Show console on script error"),
                    QT_TR_NOOP("Open the Script Console when a script fails.")),
        Row::Toggle(SERVER_ENABLED, false, QT_TR_NOOP("Enable automation server"),
                    QT_TR_NOOP("Listen on 127.0.0.1 for editor and LLM automation clients. Disabled by default.")),
        Row::Number(SERVER_PORT, 0, {0, 65535}, QT_TR_NOOP("Automation server port"),
                    QT_TR_NOOP("0 chooses a random loopback port at startup.")),
        Row::Toggle(ALLOW_REMOTE_SCENE_EDITS, false, QT_TR_NOOP("Allow remote scripts to edit the board"),
                    QT_TR_NOOP("When disabled, remote scripts can inspect the board but cannot change it.")),
        // The preference tree keeps the token and the key in the credential store.
        Row::Internal(MCP_ENABLED, false),
        Row::Internal(MCP_PORT, 57321),
        Row::Internal(MCP_TOKEN, QString()),
        Row::Internal(MCP_VISION_BASE_URL, QString()),
        Row::Internal(MCP_VISION_MODEL, QString()),
        Row::Internal(MCP_VISION_API_KEY, QString()),
    };
    schema::AddRows(category, rows);
}

void TessaryApplication::BuildScriptEditorCategory(hx::ui::SettingsCategory* category)
{
    using namespace Settings::ScriptEditor;
    using schema::Row;

    // Files each row under one context, so its name is written in a single place. The default keys
    // arrive as plain text and are stored as a QString, unlike the QKeySequence defaults of the
    // drawing shortcuts; both fit the QVariant parameter of Shortcut().
    const auto shortcut = [](const QString& key, const char* defaultKeys, const char* label, const char* help) {
        return Row::Shortcut(key, QString::fromLatin1(defaultKeys), QStringLiteral("script_editor"), label, help);
    };

    // The default keys differ from one another, and a new row should keep to that since these rows
    // share one context. Some related commands differ by Shift alone, such as F5 for running and
    // Shift+F5 for running the selection.
    const auto rows = {
        shortcut(NEW_SCRIPT, "Ctrl+N", QT_TR_NOOP("New Script"), QT_TR_NOOP("Create a new script tab.")),
        shortcut(OPEN_SCRIPT, "Ctrl+O", QT_TR_NOOP("Open Script"), QT_TR_NOOP("Open a script in a new tab.")),
        shortcut(SAVE_SCRIPT, "Ctrl+S", QT_TR_NOOP("Save Script"), QT_TR_NOOP("Save the active script.")),
        shortcut(SAVE_SCRIPT_AS, "Ctrl+Shift+S", QT_TR_NOOP("Save Script As"),
                 QT_TR_NOOP("Save the active script as...")),
        shortcut(CLOSE_TAB, "Ctrl+W", QT_TR_NOOP("Close Script Tab"), QT_TR_NOOP("Close the active script tab.")),
        shortcut(RUN_SCRIPT, "F5", QT_TR_NOOP("Run Script"), QT_TR_NOOP("Run the selection or the whole script.")),
        shortcut(RUN_SELECTION, "Shift+F5", QT_TR_NOOP("Run Selection"), QT_TR_NOOP("Run the selected text.")),
        shortcut(CLEAR_OUTPUT, "Ctrl+L", QT_TR_NOOP("Clear Output"), QT_TR_NOOP("Clear the output pane.")),
        shortcut(QUICK_HELP, "Ctrl+Shift+H", QT_TR_NOOP("Quick Help"),
                 QT_TR_NOOP("Show or hide the Quick Help panel.")),
        shortcut(TOGGLE_OUTPUT, "Ctrl+Shift+O", QT_TR_NOOP("Toggle Output Panel"),
                 QT_TR_NOOP("Show or hide the script output panel.")),
    };
    schema::AddRows(category, rows);
}
