/*
 * Builds the window's menu bar, menus and actions in two stages and ties their shortcuts to the
 * preferences. CreateMenuBar makes the menus without entries; EnsureActions fills them once, at
 * the latest when one of them is about to open. Entries made here pass through AddAction, which
 * registers them with the input manager and records them in windowActions, the list that enabling
 * and translation walk later. Shortcut settings are made from the registered actions, so the order
 * is fixed: actions, settings, stored values, migration, overrides.
 */
#include "app/board/window/BoardWindow.h"

#include "app/board/canvas/BoardCanvas.h"
#include "app/board/window/ActionRow.h"
#include "app/board/window/BoardWindowSelf.h"
#include "app/identifiers/Actions.h"
#include "app/identifiers/Settings.h"
#include "app/projects/page/ProjectsPage.h"
#include "framework/input/HotbarConfig.h"
#include "framework/input/InputManager.h"
#include "framework/settings/SettingItem.h"
#include "framework/settings/SettingsCategory.h"
#include "framework/settings/SettingsFile.h"
#include "framework/settings/UserPreferences.h"
#include "framework/settings/editor/SettingsEditor.h"
#include "framework/ui/UiHelpers.h"
#include "framework/ui/theme/AppCursors.h"
#include "framework/ui/theme/ThemeManager.h"
#include "framework/ui/windows/WindowTitleBar.h"

#include <QAction>
#include <QDebug>
#include <QHash>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QStackedWidget>
#include <QTimer>

namespace {

constexpr int kMenuBarStretch = 2;
/// The preferences file's mark of the shortcut migrations it has had. Outside the settings' own groups, which readers
/// of older versions take as theirs.
constexpr char kShortcutMigrationsKey[] = "migrations/shortcuts";

} // namespace

void BoardWindow::EnsureActions()
{
    // The menus call this at every opening, so the flag keeps the work to one run. It is set
    // before the work starts, and a nested call returns at once.
    if (m_self->actionsMade)
        return;
    m_self->actionsMade = true;
    GetInputManager()->SetPendingRegistration({});

    // Has to come before RegisterShortcutsPreferences, which makes its settings from the actions
    // the input manager holds by then.
    CreateActions();

    // Stays up for the whole span in which stored values are loaded, migrated and applied. A
    // return added in between would have to lower it again.
    m_self->applyingStoredShortcuts = true;
    RegisterShortcutsPreferences();
    // The file was read before these settings existed.
    m_self->preferences->LoadCategoryFromIni(Settings::Categories::SHORTCUTS);
    // After the load, because it reads the stored values, and before ApplyOverrides, so that the
    // actions get the replaced keys in this same start.
    MigrateStoredShortcuts();
    GetInputManager()->ApplyOverrides(m_self->preferences);
    m_self->applyingStoredShortcuts = false;
    // The corners of the top bars show the slots' keys, which are known only now.
    for (BoardCanvas* canvas : m_self->pageStack->findChildren<BoardCanvas*>(Qt::FindDirectChildrenOnly))
        canvas->ConfigureTopBar();

    // The new entries have missed earlier changes of page, sign-in and mode, so each of these
    // states is applied to them once now.
    UpdateReadOnlyModeAction();
    UpdateActionsForCurrentPage();
    UpdateAuthActionState();
    UpdateAiEditActionState();
    // A zero timer runs the check when control is back in the event loop, after this setup has
    // finished.
    QTimer::singleShot(0, this, &BoardWindow::UpdateShortcutConflictWarning);
    connect(hx::ui::widgets::HotbarConfig::Get(), &hx::ui::widgets::HotbarConfig::configChanged, this,
            &BoardWindow::UpdateShortcutConflictWarning);
}

void BoardWindow::CreateActions()
{
    using namespace actions;
    // These fill the menus first, so the rows added below land at the end of File and Edit, behind
    // a separator.
    CreateFileMenu();
    CreateEditMenu();
    CreateCreateMenu();
    CreateSelectionMenu();
    CreateTransformMenu();
    CreateToolsMenu();
    CreatePlaybackMenu();
    CreateViewMenu();
    CreateAiMenu();
    CreateHelpMenu();
    UpdateRecentFilesActions();

    AddActions(m_self->fileMenu, {
                                     menus::Separator(),
                                     {ACTION_GO_TO_HOME,
                                      QT_TR_NOOP("Go To Homepage"),
                                      QT_TR_NOOP("Go to homepage"),
                                      "home.svg",
                                      "Alt+Backspace",
                                      [this] { GoToHomePage(); },
                                      {.enabling = menus::Enabling::Always, .readOnly = true}},
                                 });
    AddActions(m_self->editMenu, {
                                     menus::Separator(),
                                     {ACTION_PREFERENCES,
                                      QT_TR_NOOP("Preferences"),
                                      QT_TR_NOOP("Open application preferences"),
                                      "settings.svg",
                                      {QKeySequence::Preferences, "Ctrl+,"},
                                      [this] { OnOpenPreferencesDialog(); },
                                      {.enabling = menus::Enabling::Always, .readOnly = true}},
                                 });
    // Not on a menu: the window holds its shortcut, and the projects page too.
    QAction* exit = AddAction(nullptr, {ACTION_EXIT,
                                        QT_TR_NOOP("Exit"),
                                        QT_TR_NOOP("Exit application"),
                                        "door-open.svg",
                                        {QKeySequence::Quit, "Ctrl+Q"},
                                        [this] { Exit(false); },
                                        {.enabling = menus::Enabling::Always, .readOnly = true}});
    m_self->projectsPage->addAction(exit);
    // This action is made by one of the calls above and is found by its id; if it is not
    // registered, the page goes without it.
    if (QAction* openFolder = GetInputManager()->GetAction(ACTION_OPEN_BOARD_FOLDER))
        m_self->projectsPage->addAction(openFolder);

    // On macOS Qt moves menu entries with these roles to the application menu. By default it
    // guesses the role from the entry's text, which is unreliable once titles are translated.
    const std::pair<const QString&, QAction::MenuRole> roles[] = {
        {ACTION_PREFERENCES, QAction::PreferencesRole},
        {ACTION_ABOUT, QAction::AboutRole},
        {ACTION_EXIT, QAction::QuitRole},
    };
    for (const auto& [id, role] : roles) {
        if (QAction* action = GetInputManager()->GetAction(id))
            action->setMenuRole(role);
    }
    // The filter tells the canvas while one of them is open.
    for (QMenu* menu : findChildren<QMenu*>())
        menu->installEventFilter(this);
}

// Takes the title untranslated, as marked by QT_TR_NOOP. With a parent the new menu becomes its
// submenu; without one it belongs to the window and the caller has to place it.
QMenu* BoardWindow::AddMenu(const QString& objectName, const char* title, QMenu* parent)
{
    // The cast is needed because the two branches are unrelated pointer types with no common one
    // to convert to.
    auto* menu = new QMenu(tr(title), parent ? static_cast<QWidget*>(parent) : this);
    menu->setObjectName(objectName);
    menu->setCursor(hx::ui::GetAppCursors()->arrow);
    menu->setToolTipsVisible(true);
    if (parent)
        parent->addMenu(menu);
    // Keeps the source title, from which Translate makes the shown one again after a language
    // change.
    m_self->windowMenus.append({menu, title});
    return menu;
}

// A row with an empty id becomes a separator and adds nothing to the result, so positions in the
// result can differ from those in the rows: a separator followed by one entry returns a list of
// one, with that entry at index 0.
QList<QAction*> BoardWindow::AddActions(QMenu* menu, const QList<menus::ActionRow>& rows)
{
    QList<QAction*> made;
    for (const menus::ActionRow& row : rows) {
        if (row.id.isEmpty())
            menu->addSeparator();
        else
            made.append(AddAction(menu, row));
    }
    return made;
}

QAction* BoardWindow::AddAction(QMenu* menu, const menus::ActionRow& row)
{
    // The check reads the active canvas and its state at the time it is called, not those of the
    // moment the action is made.
    QAction* action =
        menus::MakeAction(*this, row, [this](const QString& id) { return IsActionAllowedForActiveState(id); });
    if (menu)
        menu->addAction(action);
    // Registration comes before the whitelist, since WhiteListActionState looks the action up by
    // id to set its shortcut context and skips that step when it finds none.
    GetInputManager()->RegisterAction(action);
    for (const QString& state : row.options.states)
        WhiteListActionState(row.id, state);
    const menus::ActionOptions& options = row.options;
    // Translate and the enabling code see only what is in this list. The values are given by
    // position and have to follow the order of the fields in WindowAction.
    m_self->windowActions.append(
        {action, row.title, row.tip, options.enabling, options.readOnly, options.available, options.followsSelection});
    return action;
}

void BoardWindow::CreateMenuBar()
{
    using namespace actions;
    hx::ui::components::WindowTitleBar* titleBar = TitleBar();
    auto* bar = m_self->menuBar = new QMenuBar(titleBar ? titleBar->LeftArea() : this);
    bar->setFont(hx::ui::ThemeManager::Get()->font(hx::ui::TYPOGRAPHY_MEDIUM));
    bar->setStyleSheet(QStringLiteral("background-color: transparent;"));
    bar->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    // Each row holds a reference to the member pointer, so the loop below stores the new menu
    // straight into the window's state. The order of rows is the order on the bar and need not
    // match the order in which CreateActions fills the menus.
    const struct {
        QMenu*& menu;
        const QString& id;
        const char* title;
    } shells[] = {
        {m_self->fileMenu, MAIN_MENU_FILE, QT_TR_NOOP("File")},
        {m_self->editMenu, MAIN_MENU_EDIT, QT_TR_NOOP("Edit")},
        {m_self->createMenu, MAIN_MENU_CREATE, QT_TR_NOOP("Create")},
        {m_self->selectionMenu, MAIN_MENU_SELECTION, QT_TR_NOOP("Selection")},
        {m_self->transformMenu, MAIN_MENU_TRANSFORM, QT_TR_NOOP("Transform")},
        {m_self->playbackMenu, MAIN_MENU_PLAYBACK, QT_TR_NOOP("Playback")},
        {m_self->toolsMenu, MAIN_MENU_TOOLS, QT_TR_NOOP("Tools")},
        {m_self->viewMenu, MAIN_MENU_VIEW, QT_TR_NOOP("View")},
        {m_self->aiMenu, MAIN_MENU_AI, QT_TR_NOOP("AI")},
        {m_self->helpMenu, MAIN_MENU_HELP, QT_TR_NOOP("Help")},
    };
    for (const auto& [menu, id, title] : shells) {
        menu = AddMenu(id, title);
        // A menu opened before its entries were made fills itself first.
        connect(menu, &QMenu::aboutToShow, this, &BoardWindow::EnsureActions);
        bar->addMenu(menu);
    }

    if (titleBar) {
        titleBar->AddLeftWidget(bar);
        titleBar->AddLeftLayoutStretch(kMenuBarStretch);
    } else {
        // Without custom chrome the bar is the window's own, and where the platform has one, the native one.
        setMenuBar(bar);
        bar->setNativeMenuBar(true);
    }
    // A scripting menu handed over before the bar existed was only remembered; now it is put in
    // place.
    if (m_self->scriptingMenu)
        SetScriptingMenu(m_self->scriptingMenu);
}

// Works before and after CreateMenuBar: without a bar the menu is just stored, and CreateMenuBar
// calls this again.
void BoardWindow::SetScriptingMenu(QMenu* menu)
{
    m_self->scriptingMenu = menu;
    if (!menu || !m_self->menuBar)
        return;
    // Inserted in front of Help, which so remains the last menu.
    if (m_self->helpMenu)
        m_self->menuBar->insertMenu(m_self->helpMenu->menuAction(), menu);
    else
        m_self->menuBar->addMenu(menu);
    // Enabling is set for each menu on the bar, so the added one takes the current state at once.
    RefreshActionEnabledState();
}

void BoardWindow::RegisterShortcutsPreferences()
{
    if (hx::ui::SettingsCategory* category = m_self->preferences->GetCategory(Settings::Categories::SHORTCUTS))
        menus::AddShortcutSettings(*category, GetInputManager()->GetActions());
    m_self->preferences->Finalize();
}

void BoardWindow::MigrateStoredShortcuts()
{
    // Once for each preferences file: at a later start an older default cannot be told from the user's own choice of
    // the same keys. A file without the mark was written by a version before the migrations, and has them now.
    if (m_self->preferences->GetUserSettings().value(kShortcutMigrationsKey, 0).toInt() >=
        menus::kShortcutMigrationsVersion)
        return;

    // Maps the full key in the file, category and id joined by a slash, to the new shortcut.
    QHash<QString, QString> migrated;
    const QString& category = Settings::Categories::SHORTCUTS;
    for (const QString& id :
         {actions::ACTION_CLOSE_TAB, actions::ACTION_NEXT_TAB, actions::ACTION_PREVIOUS_TAB, actions::ACTION_DELETE,
          actions::ACTION_DELETE_WITH_FILE, actions::ACTION_YTDLP_DOWNLOAD}) {
        const hx::ui::SettingItem* item = m_self->preferences->GetSetting(category, id);
        // An empty replacement means the stored value stays, as it does when there is no such
        // setting.
        const QString replacement = item ? menus::MigratedShortcut(id, item->Value().toString()) : QString();
        if (replacement.isEmpty())
            continue;
        // Changes the value in memory for this session; the file follows below in one go.
        m_self->preferences->SetSettingValue(category, id, replacement);
        migrated.insert(category + u'/' + id, replacement);
    }
    // Written with the mark: a marked file that kept the older keys would keep them for good.
    hx::ui::ChangeSettingsFile(m_self->preferences->FilePath(), [&](QSettings& file) {
        for (auto entry = migrated.cbegin(); entry != migrated.cend(); ++entry)
            file.setValue(entry.key(), entry.value());
        // Written even when nothing was replaced, so that the next start returns at the check on
        // top.
        file.setValue(kShortcutMigrationsKey, menus::kShortcutMigrationsVersion);
    });
}

// Made at the first request and then reused; the window is its parent and deletes it with itself.
hx::ui::widgets::SettingsEditor* BoardWindow::EnsureSettingsEditor()
{
    if (!m_self->settingsEditor) {
        m_self->settingsEditor = new hx::ui::widgets::SettingsEditor(m_self->preferences, this);
        m_self->settingsEditor->hide();
    }
    return m_self->settingsEditor;
}

// Does nothing until the editor has been made.
void BoardWindow::RefreshSettingsEditor()
{
    if (m_self->settingsEditor)
        m_self->settingsEditor->Rebuild();
}

void BoardWindow::OnOpenPreferencesDialog()
{
    hx::ui::BringWindowToFront(EnsureSettingsEditor());
}

// The argument has no effect. Closing sends a close event, which can be refused, so the window may
// still be there afterwards.
void BoardWindow::Exit(bool)
{
    close();
}
