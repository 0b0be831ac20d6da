#include "app/board/window/BoardWindow.h"

#include "app/board/menus/ActionRow.h"
#include "app/board/window/BoardWindowSelf.h"
#include "app/identifiers/Actions.h"
#include "app/identifiers/Settings.h"
#include "app/projects/page/ProjectsPage.h"
#include "framework/input/HotbarConfig.h"
#include "framework/input/InputManager.h"
#include "framework/settings/EditorTypes.h"
#include "framework/settings/SettingItem.h"
#include "framework/settings/SettingsCategory.h"
#include "framework/settings/UserPreferences.h"
#include "framework/ui/theme/AppCursors.h"
#include "framework/ui/theme/ThemeManager.h"
#include "framework/ui/windows/WindowTitleBar.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace {

constexpr char kChangesCanvasStateProperty[] = "changes_canvas_state";
constexpr int kMenuBarStretch = 2;

QIcon MenuIcon(const char* file)
{
    return file ? QIcon(QStringLiteral(":/resources/icons/") + QLatin1String(file)) : QIcon();
}

QString PortableText(const QKeySequence& keys)
{
    return keys.toString(QKeySequence::PortableText);
}

} // namespace

namespace menus {

Shortcut::Shortcut(QKeySequence::StandardKey key, const char* fallback)
    : keys(key)
{
    if (keys.isEmpty() && fallback)
        keys = QKeySequence(QString::fromLatin1(fallback), QKeySequence::PortableText);
}

Shortcut::Shortcut(const char* text)
    : keys(QString::fromLatin1(text), QKeySequence::NativeText)
{
}

Shortcut::Shortcut(QKeyCombination combination)
    : keys(combination)
{
}

Shortcut::Shortcut(Qt::Key key)
    : keys(key)
{
}

} // namespace menus

void BoardWindow::CreateActions()
{
    using namespace actions;
    CreateFileMenu();
    CreateEditMenu();
    CreateCreateMenu();
    CreateSelectionMenu();
    CreateTransformMenu();
    CreateToolsMenu();
    CreatePlaybackMenu();
    CreateViewMenu();
    // TODO(ai): CreateAiMenu();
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
    if (QAction* openFolder = GetInputManager()->GetAction(ACTION_OPEN_BOARD_FOLDER))
        m_self->projectsPage->addAction(openFolder);

    CreateMenuBar();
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

QMenu* BoardWindow::AddMenu(const QString& objectName, const char* title, QMenu* parent)
{
    auto* menu = new QMenu(tr(title), parent ? static_cast<QWidget*>(parent) : this);
    menu->setObjectName(objectName);
    menu->setCursor(hx::ui::GetAppCursors()->arrow);
    menu->setToolTipsVisible(true);
    if (parent)
        parent->addMenu(menu);
    m_self->windowMenus.append({menu, title});
    return menu;
}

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
    const menus::ActionOptions& options = row.options;
    auto* action = new QAction(MenuIcon(row.icon), tr(row.title), this);
    action->setObjectName(row.id);
    action->setShortcut(row.shortcut.keys);
    action->setProperty(hx::input::kActionDefaultShortcutProperty, PortableText(row.shortcut.keys));
    if (row.tip)
        action->setToolTip(tr(row.tip));
    action->setCheckable(options.checkable);
    action->setAutoRepeat(options.autoRepeat);
    if (options.changesCanvasState)
        action->setProperty(kChangesCanvasStateProperty, true);
    for (auto property = options.properties.cbegin(); property != options.properties.cend(); ++property)
        action->setProperty(property.key().toLatin1().constData(), property.value());

    // The gate is asked at the moment of the trigger, from a menu or a shortcut alike.
    const bool gated = !options.states.isEmpty();
    if (options.checkable && options.toggled) {
        connect(action, &QAction::triggered, this, [this, id = row.id, gated, toggled = options.toggled](bool on) {
            if (!gated || IsActionAllowedForActiveState(id))
                toggled(on);
        });
    } else if (row.run) {
        connect(action, &QAction::triggered, this, [this, id = row.id, gated, run = row.run] {
            if (!gated || IsActionAllowedForActiveState(id))
                run();
        });
    }

    // On the window, so that its shortcut works wherever the window is active.
    addAction(action);
    if (menu)
        menu->addAction(action);
    GetInputManager()->RegisterAction(action);
    for (const QString& state : options.states)
        WhiteListActionState(row.id, state);
    m_self->windowActions.append({action, row.title, row.tip, options.enabling, options.readOnly, options.available});
    return action;
}

void BoardWindow::CreateMenuBar()
{
    auto* bar = m_self->menuBar = new QMenuBar(this);
    bar->setFont(hx::ui::ThemeManager::Get()->font(hx::ui::TYPOGRAPHY_MEDIUM));
    bar->setStyleSheet(QStringLiteral("background-color: transparent;"));
    bar->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    for (QMenu* menu :
         {m_self->fileMenu, m_self->editMenu, m_self->createMenu, m_self->selectionMenu, m_self->transformMenu,
          m_self->playbackMenu, m_self->toolsMenu, m_self->viewMenu, m_self->aiMenu, m_self->helpMenu}) {
        if (menu)
            bar->addMenu(menu);
    }

    if (hx::ui::components::WindowTitleBar* titleBar = TitleBar()) {
        titleBar->AddLeftWidget(bar);
        titleBar->AddLeftLayoutStretch(kMenuBarStretch);
    } else {
        // Without custom chrome the bar is the window's own, and where the platform has one, the native one.
        setMenuBar(bar);
        bar->setNativeMenuBar(true);
    }
    if (m_self->scriptingMenu)
        SetScriptingMenu(m_self->scriptingMenu);
}

void BoardWindow::SetScriptingMenu(QMenu* menu)
{
    m_self->scriptingMenu = menu;
    if (!menu || !m_self->menuBar)
        return;
    if (m_self->helpMenu)
        m_self->menuBar->insertMenu(m_self->helpMenu->menuAction(), menu);
    else
        m_self->menuBar->addMenu(menu);
    RefreshActionEnabledState();
}

void BoardWindow::RegisterShortcutsPreferences()
{
    using hx::ui::SettingItem;
    hx::ui::SettingsCategory* category = m_self->preferences->GetCategory(Settings::Categories::SHORTCUTS);
    if (!category)
        return;
    const auto inputManager = GetInputManager();

    // Another window of this process may have made the items already; they then start over from the actions.
    const auto addOrReset = [category](SettingItem* item) {
        if (SettingItem* existing = category->GetSetting(item->Key())) {
            existing->StoreValue(item->Value());
            existing->SetShortcutContext(item->ShortcutContext());
            delete item;
        } else {
            category->AddSetting(item);
        }
    };

    for (QAction* action : inputManager->GetActions()) {
        const QString id = action->objectName();
        const QString current = PortableText(action->shortcut());
        const QString defaultKeys = action->property(hx::input::kActionDefaultShortcutProperty).toString();
        const QString value = current.isEmpty() ? defaultKeys : current;
        const auto nameOf = [id] {
            const QAction* found = hx::input::InputManager::Get()->GetAction(id);
            return found ? found->text() : id;
        };
        const auto tipOf = [id] {
            const QAction* found = hx::input::InputManager::Get()->GetAction(id);
            return found ? found->toolTip() : QString();
        };
        auto* item = new SettingItem(category, id, nameOf, value, defaultKeys, tipOf,
                                     hx::ui::settings::editortypes::SHORTCUT_EDIT);
        item->SetShortcutContext(action->property(hx::input::kActionShortcutContextProperty).toString());
        action->setShortcut(QKeySequence::fromString(value, QKeySequence::PortableText));
        addOrReset(item);
    }

    const auto* hotbar = hx::ui::widgets::HotbarConfig::Get();
    for (int index = 0; index < hx::ui::widgets::HotbarConfig::kSlotCount; ++index) {
        const int slot = hx::ui::widgets::HotbarConfig::SlotNumberForIndex(index);
        const QString digit = QString::number(slot);
        addOrReset(new SettingItem(
            category, hotbar->SlotKeyPreferenceKey(index), [slot] { return tr("Hotbar slot %1").arg(slot); }, digit,
            digit, [slot] { return tr("Key that triggers the action assigned to hotbar slot %1").arg(slot); },
            hx::ui::settings::editortypes::SHORTCUT_EDIT));
    }
    m_self->preferences->Finalize();
}

void BoardWindow::MigrateStoredShortcuts()
{
    const QString closeKeys = PortableText(QKeySequence(QKeySequence::Close));
    struct Migration {
        const QString& id;
        QString from;
        QString to;
    };
    const Migration migrations[] = {
        {actions::ACTION_CLOSE_TAB, closeKeys, QStringLiteral("Ctrl+W")},
        {actions::ACTION_NEXT_TAB, QStringLiteral("Ctrl+Tab"),
         PortableText(QKeyCombination(Qt::AltModifier, Qt::Key_Tab))},
        {actions::ACTION_PREVIOUS_TAB, QStringLiteral("Ctrl+Shift+Tab"),
         PortableText(QKeyCombination(Qt::AltModifier | Qt::ShiftModifier, Qt::Key_Tab))},
    };
    const QString& category = Settings::Categories::SHORTCUTS;
    for (const Migration& migration : migrations) {
        const hx::ui::SettingItem* item = m_self->preferences->GetSetting(category, migration.id);
        if (!item || migration.from.isEmpty())
            continue;
        if (item->Value().toString().compare(migration.from, Qt::CaseInsensitive) == 0)
            m_self->preferences->SetSettingValue(category, migration.id, migration.to);
    }
}

void BoardWindow::OnOpenPreferencesDialog()
{
    // TODO(settings): create the settings editor on the first call (hidden, with the window's preferences, kept as
    // EnsureSettingsEditor() and rebuilt by RefreshSettingsEditor()), then show, raise and activate it.
}

void BoardWindow::Exit(bool)
{
    close();
}
