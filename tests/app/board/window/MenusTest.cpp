#include "app/board/window/ActionRow.h"
#include "app/board/window/tools/ShortcutConflicts.h"
#include "app/canvas/panels/UndoView.h"
#include "app/canvas/toolbars/CanvasFloatingToolbar.h"
#include "app/identifiers/Actions.h"
#include "app/identifiers/CanvasStateIds.h"
#include "app/identifiers/Settings.h"
#include "app/items/content/TextItem.h"
#include "app/projects/page/ProjectsPage.h"
#include "app/properties/PropertiesWidget.h"
#include "app/shell/Localization.h"
#include "app/shell/ServiceAddresses.h"
#include "framework/input/HotbarConfig.h"
#include "framework/input/InputManager.h"
#include "framework/input/ShortcutKeys.h"
#include "framework/platform/Platform.h"
#include "framework/settings/SettingItem.h"
#include "framework/settings/SettingsCategory.h"
#include "framework/settings/UserPreferences.h"
#include "framework/settings/editor/SettingsEditor.h"
#include "framework/ui/components/buttons/IconButton.h"
#include "tests/support/BoardWindowFixture.h"
#include "tests/support/SourceTexts.h"
#include "tests/support/Waiting.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSettings>
#include <QStandardPaths>
#include <QTranslator>
#include <QUndoStack>

#include <functional>
#include <list>
#include <optional>
#include <utility>

namespace {

/// The corner of the top bar's button of the action in hotbar slot 3, Crop.
QString CropButtonCorner(const BoardCanvas& canvas)
{
    const QAction* crop = hx::input::InputManager::Get()->GetAction(actions::ACTION_CROP);
    for (const auto* button : canvas.GetTopToolbar()->findChildren<hx::ui::components::IconButton*>()) {
        if (!button->isHidden() && crop && button->text() == crop->text())
            return button->CornerText();
    }
    return "no button";
}

class BoardMenus : public test::BoardWindowFixture
{
protected:
    static QAction* Action(const QString& id) { return hx::input::InputManager::Get()->GetAction(id); }
    bool MenuEnabled(const QString& name) const
    {
        const QMenu* menu = window.findChild<QMenu*>(name);
        return menu && menu->menuAction()->isEnabled();
    }
};

TEST_F(BoardMenus, EntriesAndMenusFollowThePageAndReadOnlyMode)
{
    using namespace actions;
    window.OpenProjectsPage();
    ASSERT_EQ(window.ActiveTab(), nullptr);
    EXPECT_TRUE(MenuEnabled(MAIN_MENU_FILE));
    EXPECT_TRUE(MenuEnabled(MAIN_MENU_HELP));
    EXPECT_FALSE(MenuEnabled(MAIN_MENU_EDIT));
    EXPECT_FALSE(MenuEnabled(MAIN_MENU_VIEW));
    for (const QString& id : {ACTION_CLOSE_TAB, ACTION_SAVE_FILE, ACTION_COPY, ACTION_OPEN_DOCUMENTATION})
        EXPECT_FALSE(Action(id)->isEnabled()) << id;
    for (const QString& id : {ACTION_NEW_BOARD, ACTION_OPEN_FILE, ACTION_ABOUT, ACTION_CHECK_UPDATES, ACTION_EXIT})
        EXPECT_TRUE(Action(id)->isEnabled()) << id;

    OpenNewProject("board");
    window.SetReadOnlyMode(true);
    EXPECT_TRUE(MenuEnabled(MAIN_MENU_EDIT));
    EXPECT_TRUE(Action(ACTION_TOGGLE_READ_ONLY)->isChecked());
    for (const QString& id : {ACTION_COPY, ACTION_SAVE_FILE, ACTION_CLOSE_TAB, ACTION_UNDO_VIEW, ACTION_PREFERENCES})
        EXPECT_TRUE(Action(id)->isEnabled()) << id;
    for (const QString& id : {ACTION_CUT, ACTION_PASTE, ACTION_UNDO, ACTION_DELETE, ACTION_OPEN_DOCUMENTATION})
        EXPECT_FALSE(Action(id)->isEnabled()) << id;

    window.SetReadOnlyMode(false);
    EXPECT_TRUE(Action(ACTION_PASTE)->isEnabled());
    // Help entries that lead to a web page stay off while no address is configured.
    EXPECT_EQ(Action(ACTION_OPEN_DOCUMENTATION)->isEnabled(), !ServiceAddresses::Current().documentation.isEmpty());
    EXPECT_EQ(Action(ACTION_JOIN_DISCORD)->isEnabled(), !ServiceAddresses::Current().communityChat.isEmpty());
}

TEST_F(BoardMenus, ARebindingTakesEffectAtOnce)
{
    OpenNewProject("board");
    const QUuid added = Edit();
    ASSERT_EQ(ItemCount(), 1);
    SetPreference(Settings::Categories::SHORTCUTS, actions::ACTION_UNDO, "Ctrl+Alt+U");
    EXPECT_EQ(Action(actions::ACTION_UNDO)->shortcut(), QKeySequence("Ctrl+Alt+U"));

    QTest::keyClick(&ActiveCanvas(), Qt::Key_U, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(ItemCount(), 0) << added.toString();
    SetPreference(Settings::Categories::SHORTCUTS, actions::ACTION_UNDO, "Ctrl+Z");
}

// The corners of the top bar showed the slots' numbers, which no longer did anything once the user had bound other
// keys.
TEST_F(BoardMenus, TheTopBarShowsTheKeysTheSlotsHaveNow)
{
    OpenNewProject("board");
    const hx::ui::widgets::HotbarConfig* hotbar = hx::ui::widgets::HotbarConfig::Get();
    ASSERT_EQ(hotbar->GetActionNameForSlot(2), actions::ACTION_CROP);
    const auto corner = [&] { return CropButtonCorner(ActiveCanvas()); };
    EXPECT_EQ(corner(), "3");
    SetPreference(Settings::Categories::SHORTCUTS, hotbar->SlotKeyPreferenceKey(2), "Y");
    EXPECT_EQ(corner(), "Y");
    SetPreference(Settings::Categories::SHORTCUTS, hotbar->SlotKeyPreferenceKey(2), "3");
    EXPECT_EQ(corner(), "3");
}

// "Ctrl+Tab still works when tabs are hidden": the key of Next Tab, which the user may bind anew and which is another
// on macOS. The descriptions of the preferences name actions, never the keys they have.
TEST_F(BoardMenus, PreferencesDescribeNoKeyThatAnActionHas)
{
    QStringList keys;
    for (const QAction* action : hx::input::InputManager::Get()->GetActions()) {
        for (const QKeySequence& key : action->shortcuts()) {
            const QString text = key.toString(QKeySequence::NativeText);
            // Single letters and digits are words too; keys with modifiers and function keys are not.
            if (text.contains('+') || QRegularExpression("^F\\d+$").match(text).hasMatch())
                keys << text;
        }
    }
    ASSERT_TRUE(keys.contains("Ctrl+Tab") || keys.contains("Alt+Tab"));
    for (const hx::ui::SettingsCategory* category : hx::ui::UserPreferences::Get()->Categories()) {
        for (const hx::ui::SettingItem* setting : category->Settings()) {
            for (const QString& key : std::as_const(keys)) {
                const QRegularExpression named("(^|[^\\w+])" + QRegularExpression::escape(key) + "($|[^\\w+])");
                EXPECT_FALSE(named.match(setting->Description()).hasMatch())
                    << setting->Key().toStdString() << " names " << key.toStdString();
            }
        }
    }
}

TEST_F(BoardMenus, ViewEntriesChangeTheWindowAndTheActiveBoard)
{
    using namespace actions;
    OpenNewProject("board");
    const qreal opacity = window.windowOpacity();
    QTest::keyClick(&ActiveCanvas(), Qt::Key_Down, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_LT(window.windowOpacity(), opacity);
    QTest::keyClick(&ActiveCanvas(), Qt::Key_Up, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(window.windowOpacity(), opacity);

    const CanvasFloatingToolbar* topBar = ActiveCanvas().GetTopToolbar();
    ASSERT_TRUE(topBar->isVisible());
    QTest::keyClick(&ActiveCanvas(), Qt::Key_Tab);
    EXPECT_TRUE(test::WaitUntil([&] { return topBar->isHidden(); }));
    QTest::keyClick(&ActiveCanvas(), Qt::Key_Tab);
    EXPECT_TRUE(test::WaitUntil([&] { return topBar->isVisible(); }));

    // The history is made the first time it is asked for.
    EXPECT_EQ(window.findChild<UndoView*>(), nullptr);
    Action(ACTION_UNDO_VIEW)->trigger();
    const auto* undoHistory = window.findChild<UndoView*>();
    ASSERT_TRUE(undoHistory);
    EXPECT_TRUE(undoHistory->isVisible());
    Action(ACTION_UNDO_VIEW)->trigger();
    EXPECT_FALSE(undoHistory->isVisible());

    // The entry showed nothing of the state it toggles.
    QAction* alwaysOnTop = Action(ACTION_TOGGLE_ALWAYS_ON_TOP);
    const bool onTop = window.IsAlwaysOnTop();
    EXPECT_TRUE(alwaysOnTop->isCheckable());
    EXPECT_EQ(alwaysOnTop->isChecked(), onTop);
    alwaysOnTop->trigger();
    EXPECT_NE(window.IsAlwaysOnTop(), onTop);
    EXPECT_EQ(alwaysOnTop->isChecked(), !onTop);
    window.SetAlwaysOnTop(onTop);
    EXPECT_EQ(alwaysOnTop->isChecked(), onTop) << "set from elsewhere, as the title bar's pin does";
    alwaysOnTop->trigger();
    alwaysOnTop->trigger();
    EXPECT_EQ(window.IsAlwaysOnTop(), onTop);

    const bool frameless = window.IsFrameless();
    Action(ACTION_TOGGLE_FRAMELESS)->trigger();
    EXPECT_NE(window.IsFrameless(), frameless);
    Action(ACTION_TOGGLE_FRAMELESS)->trigger();
    EXPECT_EQ(window.IsFrameless(), frameless);
}

TEST_F(BoardMenus, ReadOnlyModeWaitsForTheOfferedSave)
{
    OpenNewProject("board");
    QAction* readOnly = Action(actions::ACTION_TOGGLE_READ_ONLY);

    Edit();
    boxes.Answer("Cancel");
    readOnly->trigger();
    EXPECT_FALSE(readOnly->isChecked());
    EXPECT_FALSE(window.IsReadOnlyMode());
    EXPECT_EQ(boxes.Last().title, "Read-only mode");

    boxes.Answer("Save");
    readOnly->trigger();
    ASSERT_TRUE(test::WaitUntil([&] { return window.IsReadOnlyMode(); }));
    EXPECT_TRUE(readOnly->isChecked());
    EXPECT_EQ(SavedItemCount(BoardPath(window.ActiveTab()->project.GetFolder())), 1);

    // A board without a file asks for one; cancelling that keeps the board and its change editable.
    window.NewBoard();
    Edit();
    boxes.Answer("Save");
    readOnly->trigger();
    ASSERT_TRUE(test::WaitUntil([&] { return boxes.Shown().size() == 3; }));
    test::FlushEvents();
    EXPECT_FALSE(window.IsReadOnlyMode());
    EXPECT_FALSE(readOnly->isChecked());
    EXPECT_TRUE(window.IsActiveTabDirty());
    window.CloseTab(window.ActiveTabIndex(), false);

    // Leaving never asks.
    const qsizetype asked = boxes.Shown().size();
    readOnly->trigger();
    EXPECT_FALSE(window.IsReadOnlyMode());
    EXPECT_EQ(boxes.Shown().size(), asked);
}

TEST_F(BoardMenus, DeleteRunsOnlyWhileTheBoardIsIdle)
{
    OpenNewProject("board", 2);
    ActiveCanvas().SelectAllItems();
    QAction* remove = Action(actions::ACTION_DELETE);
    ActiveCanvas().StartDrawing();
    ASSERT_EQ(ActiveCanvas().GetCurrentStateId(), stateids::DRAW);
    remove->trigger();
    EXPECT_EQ(ItemCount(), 2);
    ActiveCanvas().GoToInitialState();
    ActiveCanvas().SelectAllItems();
    remove->trigger();
    EXPECT_EQ(ItemCount(), 0);
}

// Qt lets a tool window pass its keys on to the shortcuts of the window it belongs to; the preferences are typed in,
// so Delete, a letter or an arrow there must not edit the board behind them.
TEST_F(BoardMenus, KeysPressedInThePreferencesLeaveTheBoardAlone)
{
    OpenNewProject("board", 2);
    ActiveCanvas().SelectAllItems();
    const int undoIndex = ActiveCanvas().GetUndoStack()->index();
    Action(actions::ACTION_PREFERENCES)->trigger();
    QWidget* editor = window.EnsureSettingsEditor();
    ASSERT_TRUE(test::WaitUntil([&] { return editor->isVisible() && editor->isActiveWindow(); }));

    const QKeyCombination keys[] = {Qt::Key_Delete, Qt::Key_Backspace, QKeyCombination(Qt::ShiftModifier, Qt::Key_H),
                                    Qt::Key_C, QKeyCombination(Qt::ControlModifier, Qt::Key_Z)};
    for (const QKeyCombination key : keys) {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : editor;
        QTest::keyClick(target, key.key(), key.keyboardModifiers());
        EXPECT_EQ(ItemCount(), 2) << QKeySequence(key).toString().toStdString();
        EXPECT_EQ(ActiveCanvas().GetUndoStack()->index(), undoIndex) << QKeySequence(key).toString().toStdString();
        EXPECT_EQ(ActiveCanvas().GetCurrentStateId(), stateids::IDLE) << QKeySequence(key).toString().toStdString();
    }

    // Back on the board the same key deletes.
    editor->close();
    ASSERT_TRUE(test::WaitUntil([&] { return QApplication::activeWindow() == &window; }));
    ActiveCanvas().SelectAllItems();
    QTest::keyClick(&ActiveCanvas(), Qt::Key_Delete);
    EXPECT_EQ(ItemCount(), 0);
}

// The defaults were chosen for macOS, where Qt's Ctrl is Command and Meta is Control. Elsewhere the desktop keeps
// Alt+Tab and the Super key for itself, and the Delete key did nothing.
TEST_F(BoardMenus, DefaultKeysAreOnesTheDesktopLeavesToTheProgram)
{
    using namespace actions;
    const struct {
        const QString& id;
        const char* macOS;
        const char* elsewhere;
    } rows[] = {
        {ACTION_NEXT_TAB, "Alt+Tab", "Ctrl+Tab"},
        {ACTION_PREVIOUS_TAB, "Alt+Shift+Tab", "Ctrl+Shift+Tab"},
        {ACTION_DELETE, "Backspace", "Del; Backspace"},
        {ACTION_DELETE_WITH_FILE, "Meta+Backspace", "Shift+Del"},
        {ACTION_YTDLP_DOWNLOAD, "Ctrl+Shift+Meta+D", "Ctrl+Alt+Shift+D"},
    };
    const hx::ui::UserPreferences* preferences = hx::ui::UserPreferences::Get();
    for (const auto& [id, macOS, elsewhere] : rows) {
        const QList<QKeySequence> keys = hx::input::ShortcutKeys(hx::platform::kIsMacOS ? macOS : elsewhere);
        EXPECT_EQ(Action(id)->shortcuts(), keys) << id;
        const hx::ui::SettingItem* setting = preferences->GetSetting(Settings::Categories::SHORTCUTS, id);
        ASSERT_NE(setting, nullptr) << id;
        EXPECT_EQ(hx::input::ShortcutKeys(setting->Value().toString()), keys) << id;
        EXPECT_EQ(hx::input::ShortcutKeys(setting->DefaultValue().toString()), keys) << id;
    }

    OpenNewProject("board", 2);
    for (const Qt::Key key : {Qt::Key_Backspace, Qt::Key_Delete}) {
        if (hx::platform::kIsMacOS && key == Qt::Key_Delete)
            continue;
        Edit();
        ActiveCanvas().SelectAllItems();
        QTest::keyClick(&ActiveCanvas(), key);
        EXPECT_EQ(ItemCount(), 0) << key;
    }
}

TEST_F(BoardMenus, DefaultShortcutsDoNotClash)
{
    QStringList clashes;
    for (const QAction* action : hx::input::InputManager::Get()->FindConflictingActions())
        clashes << action->objectName() + " " + action->shortcut().toString();
    EXPECT_EQ(clashes, QStringList());
    // Nor with the other shortcut settings and the hotbar's keys.
    for (const auto& conflict :
         shortcutconflict::FindShortcutConflicts(hx::ui::UserPreferences::Get(), hx::ui::widgets::HotbarConfig::Get()))
        ADD_FAILURE() << conflict.sequence.toStdString();
}

TEST_F(BoardMenus, ViewAndHelpEntriesShowTheirIcons)
{
    using namespace actions;
    // The tab switching entries have none.
    const QStringList plain{ACTION_NEXT_TAB, ACTION_PREVIOUS_TAB};
    for (const QString& name : {MAIN_MENU_VIEW, MAIN_MENU_HELP}) {
        const auto* menu = window.findChild<QMenu*>(name);
        ASSERT_TRUE(menu) << name;
        for (const QAction* entry : menu->actions()) {
            if (!entry->isSeparator()) {
                EXPECT_EQ(entry->icon().pixmap(16).isNull(), plain.contains(entry->objectName())) << entry->text();
            }
        }
    }
}

TEST_F(BoardMenus, HelpReachesItsEntries)
{
    boxes.Answer("OK");
    Action(actions::ACTION_ABOUT)->trigger();
    EXPECT_EQ(boxes.Last().title, "About Tessary");
    EXPECT_TRUE(boxes.Last().text.contains("v1.")) << boxes.Last().text;

    // One text to translate, not "About" glued before the name in English order.
    const auto marked = [](const QString& text) {
        return test::MarkingTranslator::kMarkedOpen + text + test::MarkingTranslator::kMarkedClose;
    };
    const test::MarkingTranslator translator(test::ExtractedSourceTexts());
    boxes.Answer(marked("OK"));
    Action(actions::ACTION_ABOUT)->trigger();
    EXPECT_EQ(boxes.Last().title, marked("About Tessary"));
}

TEST_F(BoardMenus, ALanguageChosenInThePreferencesRetranslatesEveryOpenPartAtOnce)
{
    // A real catalogue, as the build compiles it beside the program.
    const boardtypes::ELanguage chosen = boardtypes::ELanguage::zh_TW;
    QTranslator catalogue;
    ASSERT_TRUE(catalogue.load(localization::CatalogueFolder().absoluteFilePath("Tessary_zh_TW.qm")));

    OpenNewProject("board");
    const auto item = QSharedPointer<TextItem>::create();
    ActiveCanvas().AddItem(item);
    item->setSelected(true);
    ActiveCanvas().TryFillPropertiesOnSelection();
    hx::ui::widgets::SettingsEditor* settings = window.EnsureSettingsEditor();
    settings->show();
    window.OpenProjectsPage();
    test::FlushEvents();

    const auto withText = [](const QWidget* root, const QString& text) -> const QWidget* {
        for (const QWidget* widget : root->findChildren<QWidget*>()) {
            const auto* label = qobject_cast<const QLabel*>(widget);
            const auto* line = qobject_cast<const QLineEdit*>(widget);
            if ((label && label->text() == text) || (line && line->placeholderText() == text) ||
                widget->toolTip() == text)
                return widget;
        }
        return nullptr;
    };
    const QWidget* rating = withText(ActiveCanvas().GetPropertiesWidget(), "Rating");
    const auto* search = qobject_cast<const QLineEdit*>(withText(settings, "Search settings..."));
    const auto* boards = qobject_cast<const QLabel*>(withText(CurrentPage(), "Boards"));
    const auto* searchBoards = qobject_cast<const QLineEdit*>(withText(CurrentPage(), "Search Boards..."));
    ASSERT_TRUE(rating && search && boards && searchBoards);
    const auto shown = [&] {
        test::FlushEvents();
        return QStringList{window.findChild<QMenu*>(actions::MAIN_MENU_EDIT)->title(),
                           Action(actions::ACTION_OPEN_BOARD_FOLDER)->text(),
                           Action(actions::ACTION_TOGGLE_ALWAYS_ON_TOP)->toolTip(),
                           rating->toolTip(),
                           search->placeholderText(),
                           boards->text(),
                           searchBoards->placeholderText()};
    };
    const std::pair<const char*, const char*> texts[] = {
        {"BoardWindow", "Edit"},
        {"BoardWindow", "Open Board Folder..."},
        {"BoardWindow", "Toggle always on top"},
        {"PropertiesWidget", "Rating"},
        {"hx::ui::widgets::SettingsEditor", "Search settings..."},
        {"ProjectsPage", "Boards"},
        // The search fields of the settings and of the projects page once showed the plain "Search" after a switch.
        {"ProjectsPage", "Search Boards..."},
    };
    QStringList english, translated;
    for (const auto& [context, source] : texts) {
        english << source;
        translated << catalogue.translate(context, source);
        EXPECT_NE(translated.last(), "") << "the catalogue translates " << context << " " << source;
    }

    SetPreference(Settings::Categories::SYSTEM, Settings::System::LANGUAGE, QVariant::fromValue(chosen));
    EXPECT_EQ(shown(), translated);
    EXPECT_EQ(boxes.Titles(), QStringList());

    SetPreference(Settings::Categories::SYSTEM, Settings::System::LANGUAGE,
                  QVariant::fromValue(boardtypes::ELanguage::en));
    EXPECT_EQ(shown(), english);
}

// After a switch of language, also back to English, 27 tool tips and one title were others than the menus were built
// with: "Find anything" read "Find items on canvas".
TEST_F(BoardMenus, ALanguageChangeShowsTheTextsTheMenusWereBuiltWith)
{
    const auto texts = [&] {
        QStringList shown;
        for (const QAction* action : hx::input::InputManager::Get()->GetActions())
            shown << action->objectName() + ": " + action->text() + " | " + action->toolTip();
        for (const QMenu* menu : window.findChildren<QMenu*>())
            shown << menu->objectName() + ": " + menu->title();
        return shown;
    };
    const QStringList built = texts();
    ASSERT_GT(built.size(), 100);

    for (const auto language : {boardtypes::ELanguage::sv, boardtypes::ELanguage::en})
        SetPreference(Settings::Categories::SYSTEM, Settings::System::LANGUAGE, QVariant::fromValue(language));
    EXPECT_EQ(texts(), built);
}

/// Calls `onPaint` at the first paint of the projects page.
class ProjectsPagePaint : public QObject
{
public:
    explicit ProjectsPagePaint(std::function<void()> onPaint)
        : m_onPaint(std::move(onPaint))
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && m_onPaint) {
            for (const QObject* object = watched; object; object = object->parent()) {
                if (qobject_cast<const ProjectsPage*>(object)) {
                    std::exchange(m_onPaint, {})();
                    break;
                }
            }
        }
        return false;
    }

private:
    std::function<void()> m_onPaint;
};

// The migrations of older defaults ran at every start, and took the user's own Alt+Tab or Backspace for one.
TEST(StoredShortcuts, AreMigratedOnceAndTheUsersLaterChoiceStays)
{
    using namespace actions;
    const QString path = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + "/tessary.ini";
    // As a version before the migrations left it: the keys of macOS, stored on every desktop.
    test::WriteFile(path, "[shortcuts]\naction_next_tab=Alt+Tab\naction_delete=Backspace\n");
    // Each start's window is kept to the end: with Qt 6.8's accessibility, a window made where the last one lay was
    // taken for it, and its title set through the freed one.
    std::vector<std::unique_ptr<BoardWindow>> started;
    const auto start = [&](const QString& id) {
        test::ScriptedMessageBoxes boxes;
        started.push_back(
            std::make_unique<BoardWindow>(hx::ui::UserPreferences::Get(), hx::input::InputManager::Get()));
        started.back()->EnsureActions();
        return hx::input::InputManager::Get()->GetAction(id)->shortcuts();
    };
    const auto stored = [&](const QString& id) { return QSettings(path, QSettings::IniFormat).value(id).toString(); };

    EXPECT_EQ(start(ACTION_NEXT_TAB), QList{menus::DefaultNextTabShortcut()});
    EXPECT_EQ(start(ACTION_DELETE), menus::DefaultDeleteShortcut());
    EXPECT_EQ(hx::input::ShortcutKeys(stored("shortcuts/action_next_tab")), QList{menus::DefaultNextTabShortcut()});
    EXPECT_EQ(hx::input::ShortcutKeys(stored("shortcuts/action_delete")), menus::DefaultDeleteShortcut());

    // The user chooses those keys again, and they stay at every later start.
    QSettings(path, QSettings::IniFormat).setValue("shortcuts/action_next_tab", "Alt+Tab");
    QSettings(path, QSettings::IniFormat).setValue("shortcuts/action_delete", "Backspace");
    for (int restart = 0; restart < 2; ++restart) {
        EXPECT_EQ(start(ACTION_NEXT_TAB), QList{QKeySequence("Alt+Tab")});
        EXPECT_EQ(start(ACTION_DELETE), QList{QKeySequence(Qt::Key_Backspace)});
    }
    EXPECT_EQ(stored("shortcuts/action_next_tab"), "Alt+Tab");
}

// After a restart the board's top bar showed the slots' numbers again, while only the stored keys worked: the bar was
// built before the stored keys were read.
TEST(StoredShortcuts, TheTopBarBuiltAtStartShowsTheStoredSlotKeys)
{
    const QString path = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + "/tessary.ini";
    ASSERT_EQ(hx::ui::widgets::HotbarConfig::Get()->GetActionNameForSlot(2), actions::ACTION_CROP);
    test::WriteFile(path, "[shortcuts]\nhotbar_slot_3=Y\n");
    // The keys stay stored for the tests after this one in the same process otherwise: a stored slot key is looked up
    // at start, which makes the menus' entries before the projects page paints.
    const auto forget = qScopeGuard([&] { QFile::remove(path); });
    test::ScriptedMessageBoxes boxes;
    BoardWindow window(hx::ui::UserPreferences::Get(), hx::input::InputManager::Get());
    const QList<BoardCanvas*> canvases = window.GetCanvases();
    ASSERT_FALSE(canvases.isEmpty());
    window.EnsureActions();
    for (const BoardCanvas* canvas : canvases)
        EXPECT_EQ(CropButtonCorner(*canvas), "Y");
}

TEST(BoardMenusOnDemand, TheProjectsPagePaintsBeforeTheEntriesWhichFollowUnasked)
{
    BoardWindow window(hx::ui::UserPreferences::Get(), hx::input::InputManager::Get());
    const QMenuBar* bar = window.findChild<QMenuBar*>();
    ASSERT_TRUE(bar);
    QStringList titles;
    for (const QAction* entry : bar->actions())
        titles.append(entry->text());
    EXPECT_EQ(titles, (QStringList{"File", "Edit", "Create", "Selection", "Transform", "Playback", "Tools", "View",
                                   "AI", "Help"}));
    const QMenu* file = window.findChild<QMenu*>(actions::MAIN_MENU_FILE);
    ASSERT_TRUE(file);

    std::optional<qsizetype> entriesAtPaint;
    const ProjectsPagePaint paint([&] { entriesAtPaint = file->actions().size(); });
    window.show();
    window.PostInit();
    ASSERT_TRUE(test::WaitUntil([&] { return !file->actions().isEmpty(); }));
    EXPECT_EQ(entriesAtPaint, 0);
    // The File and Help menus are open on the projects page, and so are the shortcuts it takes.
    EXPECT_TRUE(bar->actions().constFirst()->isEnabled());
    EXPECT_FALSE(bar->actions().at(1)->isEnabled());
    const QAction* exit = hx::input::InputManager::Get()->GetAction(actions::ACTION_EXIT);
    ASSERT_TRUE(exit);
    EXPECT_TRUE(exit->isEnabled());
    EXPECT_FALSE(exit->shortcut().isEmpty());
}

TEST(BoardMenusOnDemand, AnOpeningMenuOrALookUpMakesTheEntriesAtOnce)
{
    const std::pair<const char*, std::function<void(BoardWindow&)>> ways[] = {
        {"menu",
         [](BoardWindow& window) {
             auto* edit = window.findChild<QMenu*>(actions::MAIN_MENU_EDIT);
             edit->popup(window.geometry().center());
             edit->hide();
         }},
        {"look-up", [](BoardWindow&) { hx::input::InputManager::Get()->GetAction(actions::ACTION_SAVE_FILE); }},
    };
    // Each window stays to the end: on some Qt versions a window made where the last one was, at its address, meets
    // that one's accessibility record, which outlived it.
    std::list<BoardWindow> windows;
    for (const auto& [way, ask] : ways) {
        BoardWindow& window = windows.emplace_back(hx::ui::UserPreferences::Get(), hx::input::InputManager::Get());
        const QMenu* edit = window.findChild<QMenu*>(actions::MAIN_MENU_EDIT);
        ASSERT_TRUE(edit && edit->actions().isEmpty()) << way;
        ask(window);
        EXPECT_FALSE(edit->actions().isEmpty()) << way;
        EXPECT_TRUE(window.findChild<QMenu*>(actions::MAIN_MENU_ALIGNMENT)) << way;
        const QAction* save = hx::input::InputManager::Get()->GetAction(actions::ACTION_SAVE_FILE);
        EXPECT_TRUE(save && save->parent() == &window) << way;
    }
}

} // namespace
