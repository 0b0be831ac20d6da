// The console's menus, actions and shortcuts, and every text it shows.

#include "app/scripting/console/ScriptConsoleWindow.h"

#include "app/board/tabs/BoardTabBar.h"
#include "app/identifiers/Settings.h"
#include "app/scripting/ScriptingService.h"
#include "app/scripting/console/ScriptDocument.h"
#include "framework/codeeditor/CodeEditor.h"
#include "framework/settings/UserPreferences.h"
#include "framework/ui/theme/ThemeManager.h"
#include "framework/ui/windows/WindowTitleBar.h"

#include <QAction>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSignalBlocker>

namespace tessary::scripting {
namespace {

// The number of actions made once for the Recent Scripts submenu; a longer list is shown only up
// to its tenth path.
constexpr int kRecentScriptSlots = 10;
// Fixed: its row has no preference key, so CreateMenus() sets it and ApplyShortcutSettings()
// passes it by.
const char kRegisterShortcut[] = "Ctrl+Shift+A";

} // namespace

/// One action of the console's menus.
struct ScriptConsoleWindow::ActionRow {
    // There is no value for the Templates menu, because no row belongs to it;
    // RebuildTemplatesMenu() takes care of that one.
    enum class EMenu { File, Run, View };

    EMenu menu;
    // Names the window's field that holds the action, so one static table serves any window:
    // CreateMenus() stores the new action through it, and the other methods read it back.
    QAction* ScriptConsoleWindow::*member;
    // The untranslated source text. QT_TR_NOOP in the rows only marks it for extraction; tr()
    // looks it up when the text is set, so it can be set again after a language change.
    const char* text;
    /// Null for none.
    const char* objectName;
    // A resource path, or null for an action without an icon.
    const char* icon;
    // Untranslated like `text`; Translate() sets it for the whole table.
    const char* toolTip;
    /// The preference of a shortcut the user may change; null for a fixed shortcut or none.
    const QString* shortcutKey;
    /// The default of that preference, or the fixed shortcut.
    const char* shortcut;
    /// Plain actions call `trigger`, checkable ones `toggle` with their state.
    void (ScriptConsoleWindow::*trigger)();
    // Each row sets exactly one of the two handlers. CreateMenus() tests this one, and a non-null
    // value is what makes the action checkable.
    void (ScriptConsoleWindow::*toggle)(bool);
    // The first state of a checkable action; plain actions ignore it. No handler runs for it, so
    // changing it here moves only the tick and not the pane or option behind it.
    bool checked;
    bool separatorBefore;
};

// The one table behind creating, translating and giving shortcuts to the actions; a new action
// needs a row here and a field in the window. It is built on the first call and shared afterwards.
// Rows hold the addresses of the preference keys, not copies. Run Script and Run Selection share
// one handler, so the two differ in their texts, names, icons and shortcuts only.
const std::vector<ScriptConsoleWindow::ActionRow>& ScriptConsoleWindow::ActionRows()
{
    using W = ScriptConsoleWindow;
    using EMenu = ActionRow::EMenu;
    namespace keys = Settings::ScriptEditor;
    // In menu order. The Recent Scripts submenu follows "Open Script...".
    static const std::vector<ActionRow> rows = {
        {EMenu::File, &W::m_newAction, QT_TR_NOOP("New Script"), "script_editor.new", ":/resources/icons/file-new.svg",
         QT_TR_NOOP("Create a new script tab"), &keys::NEW_SCRIPT, "Ctrl+N", &W::OnNewClicked, nullptr, false, false},
        {EMenu::File, &W::m_openAction, QT_TR_NOOP("Open Script..."), "script_editor.open",
         ":/resources/icons/folder-open.svg", QT_TR_NOOP("Open a Luau script in a new tab"), &keys::OPEN_SCRIPT,
         "Ctrl+O", &W::OnOpenClicked, nullptr, false, false},
        {EMenu::File, &W::m_saveAction, QT_TR_NOOP("Save Script"), "script_editor.save", ":/resources/icons/save.svg",
         QT_TR_NOOP("Save the active script"), &keys::SAVE_SCRIPT, "Ctrl+S", &W::OnSaveClicked, nullptr, false, false},
        {EMenu::File, &W::m_saveAsAction, QT_TR_NOOP("Save Script As..."), "script_editor.save_as",
         ":/resources/icons/save-as.svg", QT_TR_NOOP("Save the active script under a new name"), &keys::SAVE_SCRIPT_AS,
         "Ctrl+Shift+S", &W::OnSaveAsClicked, nullptr, false, false},
        {EMenu::File, &W::m_registerAction, QT_TR_NOOP("Register as Action..."), nullptr, nullptr,
         QT_TR_NOOP("Add the script to the Scripts menu as a plugin action"), nullptr, kRegisterShortcut,
         &W::OnRegisterAsActionClicked, nullptr, false, true},
        {EMenu::File, &W::m_closeTabAction, QT_TR_NOOP("Close Tab"), "script_editor.close_tab", nullptr,
         QT_TR_NOOP("Close the active script tab"), &keys::CLOSE_TAB, "Ctrl+W", &W::OnCloseTabClicked, nullptr, false,
         true},
        {EMenu::Run, &W::m_runAction, QT_TR_NOOP("Run Script"), "script_editor.run",
         ":/resources/icons/player-play.svg",
         QT_TR_NOOP("Run the selection, or the whole script when nothing is selected"), &keys::RUN_SCRIPT, "F5",
         &W::OnRunClicked, nullptr, false, false},
        {EMenu::Run, &W::m_runSelectionAction, QT_TR_NOOP("Run Selection"), "script_editor.run_selection", nullptr,
         QT_TR_NOOP("Run the selected text (Ctrl+Enter in the editor)"), &keys::RUN_SELECTION, "Shift+F5",
         &W::OnRunClicked, nullptr, false, false},
        {EMenu::Run, &W::m_reloadScriptsAction, QT_TR_NOOP("Reload Scripts"), "script_editor.reload_scripts", nullptr,
         QT_TR_NOOP("Reload all script plugins"), nullptr, nullptr, &W::OnReloadScriptsClicked, nullptr, false, false},
        {EMenu::Run, &W::m_clearOutputAction, QT_TR_NOOP("Clear Output"), "script_editor.clear_output",
         ":/resources/icons/broom.svg", QT_TR_NOOP("Clear the output pane"), &keys::CLEAR_OUTPUT, "Ctrl+L",
         &W::OnClearClicked, nullptr, false, true},
        {EMenu::View, &W::m_outputAction, QT_TR_NOOP("Output"), "script_editor.toggle_output", nullptr,
         QT_TR_NOOP("Show or hide the script output panel"), &keys::TOGGLE_OUTPUT, "Ctrl+Shift+O", nullptr,
         &W::SetOutputVisible, true, false},
        {EMenu::View, &W::m_wrapTextAction, QT_TR_NOOP("Wrap Text"), "script_editor.wrap_output",
         ":/resources/icons/wrap-text.svg", QT_TR_NOOP("Toggle line wrapping in the output pane"), nullptr, nullptr,
         nullptr, &W::SetOutputWordWrapEnabled, true, false},
        {EMenu::View, &W::m_showWhitespaceAction, QT_TR_NOOP("Show Whitespace"), "script_editor.show_whitespace",
         ":/resources/icons/text.svg", QT_TR_NOOP("Show tabs and spaces as visible characters"), nullptr, nullptr,
         nullptr, &W::SetWhitespaceVisible, false, false},
        {EMenu::View, &W::m_quickHelpAction, QT_TR_NOOP("Quick Help"), "script_editor.quick_help", nullptr,
         QT_TR_NOOP("Show the documentation panel for the symbol under the caret"), &keys::QUICK_HELP, "Ctrl+Shift+H",
         nullptr, &W::SetQuickHelpVisible, true, false},
    };
    return rows;
}

// Builds the menus row by row, then applies shortcuts and places the menus. The order counts:
// ApplyShortcutSettings() skips actions that do not exist yet, and PlaceMenus() needs all four
// menus. Meant to run once per window, since a second run would create a second set of actions.
void ScriptConsoleWindow::CreateMenus()
{
    m_fileMenu = new QMenu(tr("File"), this);
    m_templatesMenu = new QMenu(tr("Templates"), this);
    m_runMenu = new QMenu(tr("Run"), this);
    m_viewMenu = new QMenu(tr("View"), this);

    for (const ActionRow& row : ActionRows()) {
        QMenu* menu = row.menu == ActionRow::EMenu::File  ? m_fileMenu
                      : row.menu == ActionRow::EMenu::Run ? m_runMenu
                                                          : m_viewMenu;
        if (row.separatorBefore)
            menu->addSeparator();
        // The menu creates and owns the action, and the window's field named by the row receives
        // the pointer.
        QAction* action = this->*row.member = menu->addAction(tr(row.text));
        if (row.objectName)
            action->setObjectName(QString::fromLatin1(row.objectName));
        if (row.icon)
            action->setIcon(QIcon(QString::fromLatin1(row.icon)));
        // Only shortcuts that the user cannot change are set here; those with a preference key
        // wait for ApplyShortcutSettings(), which also knows the stored value.
        if (!row.shortcutKey && row.shortcut)
            action->setShortcut(
                QKeySequence::fromString(QString::fromLatin1(row.shortcut), QKeySequence::PortableText));
        if (row.toggle) {
            // Given their state before they are connected, so that it calls no handler.
            action->setCheckable(true);
            action->setChecked(row.checked);
            connect(action, &QAction::toggled, this, row.toggle);
        } else {
            connect(action, &QAction::triggered, this, row.trigger);
        }

        // Done right after the Open action is added, because addMenu() appends: this is what puts
        // the submenu directly below it. The row is recognised by its field and not by its text,
        // which may be reworded.
        if (row.member == &ScriptConsoleWindow::m_openAction) {
            m_recentScriptsMenu = new QMenu(tr("Recent Scripts"), this);
            m_recentScriptsMenu->setObjectName(QStringLiteral("script_editor.recent_scripts"));
            for (int slot = 0; slot < kRecentScriptSlots; ++slot) {
                QAction* entry = m_recentScriptsMenu->addAction(QString());
                entry->setObjectName(QStringLiteral("script_editor.recent.%1").arg(slot));
                entry->setVisible(false);
                // Connected once for the life of the action. The path is read from the action's
                // data at the time of the click, so refilling the slots needs no reconnecting.
                connect(entry, &QAction::triggered, this, [this, entry] {
                    if (const QString path = entry->data().toString(); !path.isEmpty())
                        OnRecentScriptTriggered(path);
                });
                // The position in this list is the slot number, which RebuildRecentScriptsMenu()
                // uses as the index into the recent paths.
                m_recentScriptActions << entry;
            }
            m_recentScriptsMenu->addSeparator();
            m_noRecentScriptsAction = m_recentScriptsMenu->addAction(tr("No recent scripts"));
            m_noRecentScriptsAction->setObjectName(QStringLiteral("script_editor.recent.empty"));
            // Serves as a line of text for an empty list, not as a command.
            m_noRecentScriptsAction->setEnabled(false);
            m_recentScriptsMenu->addSeparator();
            m_clearRecentScriptsAction = m_recentScriptsMenu->addAction(tr("Clear Recent Scripts"));
            m_clearRecentScriptsAction->setObjectName(QStringLiteral("script_editor.recent.clear"));
            // The service owns the list, so the click only empties it there; the menu shows the
            // change when RebuildRecentScriptsMenu() next runs.
            connect(m_clearRecentScriptsAction, &QAction::triggered, this, [this] {
                if (m_service)
                    m_service->ClearRecentScripts();
            });
            m_fileMenu->addMenu(m_recentScriptsMenu);
            // Has to come after the "No recent scripts" and "Clear Recent Scripts" actions are
            // made, because the rebuild uses both without a null check.
            RebuildRecentScriptsMenu();
        }
    }
    m_wrapTextAction->setToolTip(tr("Toggle line wrapping in the output pane"));
    RebuildTemplatesMenu();

    ApplyShortcutSettings();
    PlaceMenus();
}

// Puts the same four menus in one of two places: a menu bar inside the custom title bar, or the
// window's own menu bar when there is no custom chrome or no title bar.
void ScriptConsoleWindow::PlaceMenus()
{
    // The order from left to right in either bar.
    const QList<QMenu*> menus = {m_fileMenu, m_templatesMenu, m_runMenu, m_viewMenu};
    hx::ui::components::WindowTitleBar* titleBar = TitleBar();
    if (HasCustomChrome() && titleBar) {
        titleBar->SetIconVisible(false);
        titleBar->SetTitleCentered(true);
        m_titleBarMenuBar = new QMenuBar(titleBar->LeftArea());
        if (const hx::ui::ThemeManager* theme = hx::ui::ThemeManager::Get())
            m_titleBarMenuBar->setFont(theme->font(hx::ui::TYPOGRAPHY_MEDIUM));
        m_titleBarMenuBar->setStyleSheet(QStringLiteral("background: transparent;"));
        // Maximum keeps the bar from growing wider than its menus need, which leaves the rest of
        // the title bar free.
        m_titleBarMenuBar->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
        // On platforms with a system-wide menu bar, such as macOS, a native bar would move there
        // and leave the title bar empty.
        m_titleBarMenuBar->setNativeMenuBar(false);
        for (QMenu* menu : menus)
            m_titleBarMenuBar->addMenu(menu);
        titleBar->AddLeftWidget(m_titleBarMenuBar);
        // The window's standard bar holds no menus in this case, so it is made non-native and
        // hidden to leave no empty strip above the content.
        menuBar()->setNativeMenuBar(false);
        menuBar()->hide();
        return;
    }
    for (QMenu* menu : menus)
        menuBar()->addMenu(menu);
    // Uses the system menu bar where the platform has one; elsewhere the bar stays inside the
    // window.
    menuBar()->setNativeMenuBar(true);
}

// Can be run again after the preferences change, since it sets each configurable shortcut afresh.
// Rows without a preference key keep what CreateMenus() gave them, and actions not yet created are
// skipped.
void ScriptConsoleWindow::ApplyShortcutSettings()
{
    // May be null, in which case the defaults of the table apply.
    const QPointer<hx::ui::UserPreferences> preferences = hx::ui::UserPreferences::Get();
    for (const ActionRow& row : ActionRows()) {
        QAction* action = this->*row.member;
        if (!action || !row.shortcutKey)
            continue;
        // Starts from the default, such as "Ctrl+N", and is replaced only by a valid stored value.
        // An empty string is valid too, which is how a cleared shortcut differs from a missing
        // setting.
        QString text = QString::fromLatin1(row.shortcut);
        // A setting the preferences do not know keeps the default; one set to nothing takes the shortcut away.
        if (const QVariant value =
                preferences ? preferences->GetSettingValue(Settings::Categories::SCRIPT_EDITOR, *row.shortcutKey, false)
                            : QVariant();
            value.isValid())
            text = value.toString();
        // An empty or unreadable text leaves the action without a shortcut.
        const QKeySequence shortcut = QKeySequence::fromString(text, QKeySequence::PortableText);
        // A sequence can hold several key combinations: "Ctrl+K, Ctrl+S" has a count of 2. One
        // unknown key among them drops the whole sequence, so no half-readable shortcut is set. An
        // empty sequence skips the loop and is set as it is.
        bool readable = true;
        for (int index = 0; index < shortcut.count(); ++index)
            readable = readable && shortcut[index].key() != Qt::Key_unknown;
        action->setShortcut(readable ? shortcut : QKeySequence());
    }
}

// Sets the shown texts again in the current language. The menus, actions, labels and views are
// checked for null, so it may run before they are made.
void ScriptConsoleWindow::Translate()
{
    for (const std::unique_ptr<ScriptDocument>& document : m_documents) {
        // Only documents that carry an untitled number have a name to translate; the number is
        // kept, so "untitled 3" stays the third. This comes before the tab bar and title are
        // refreshed, so that they pick up the new names.
        if (const int number = document->UntitledNumber(); number > 0)
            document->SetUntitledName(UntitledName(number), number);
    }
    RefreshTabBar();
    UpdateWindowTitle();

    const std::pair<QMenu*, const char*> menus[] = {
        {m_fileMenu, QT_TR_NOOP("File")},
        {m_templatesMenu, QT_TR_NOOP("Templates")},
        {m_runMenu, QT_TR_NOOP("Run")},
        {m_viewMenu, QT_TR_NOOP("View")},
    };
    // The table holds source texts, and tr() is called here so that the language in use now
    // decides.
    for (const auto& [menu, title] : menus) {
        if (menu)
            menu->setTitle(tr(title));
    }
    // The same rows that created the actions give their texts again; shortcuts, icons and ticks
    // are left alone.
    for (const ActionRow& row : ActionRows()) {
        if (QAction* action = this->*row.member) {
            action->setText(tr(row.text));
            action->setToolTip(tr(row.toolTip));
        }
    }

    if (m_outputLabel)
        m_outputLabel->setText(tr("Output"));
    if (m_quickHelpLabel)
        m_quickHelpLabel->setText(tr("Quick Help"));
    if (m_editor)
        m_editor->setPlaceholderText(tr("Enter Luau code. Press Ctrl+Enter to run the selection or the whole script."));
    if (m_outputView)
        m_outputView->setPlaceholderText(tr("Script output"));
    // The tab bar translates its own texts when the language changes.

    RebuildTemplatesMenu();
    // Rebuilt rather than only retitled, because its slots and its closing entries are filled in
    // one pass; this also sets the submenu's own title.
    RebuildRecentScriptsMenu();
    // Comes last, after the fixed labels, to renew the content of the help panel as well as its
    // heading.
    UpdateQuickHelp();
}

} // namespace tessary::scripting
