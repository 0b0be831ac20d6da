/*
 * Exercises a board canvas with synthetic mouse input and checks when a right button gesture opens
 * the context menu, how the top toolbar mirrors the hotbar slots, and which window the hotbar
 * editor belongs to. The slots, the registered actions and the main window are reached through
 * static Get() calls, so tests that count the bar's actions clear the slots first, and tests that
 * set a main window set it back to null. An action's object name is the id that links a slot to
 * it. The last two tests call the hotbarpalette functions without a board.
 */
#include "app/board/canvas/HotbarPalette.h"
#include "app/canvas/statemachine/CanvasState.h"
#include "app/canvas/statemachine/CanvasStateMachine.h"
#include "app/canvas/toolbars/CanvasFloatingToolbar.h"
#include "app/identifiers/Actions.h"
#include "app/identifiers/BoardTypes.h"
#include "app/identifiers/Settings.h"
#include "framework/Application.h"
#include "framework/input/HotbarConfig.h"
#include "framework/input/InputManager.h"
#include "framework/input/hotbar/HotbarEditor.h"
#include "framework/ui/components/buttons/IconButton.h"
#include "tests/support/BoardCanvasFixture.h"
#include "tests/support/FewWords.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

namespace {

using BoardControls = test::BoardCanvasFixture;
using hx::ui::widgets::HotbarConfig;

/// Offers a menu that closes by itself, and counts how often it showed.
class MenuState : public CanvasState
{
public:
    using CanvasState::CanvasState;
    QString StateID() const override { return "menu"; }
    void Enter() override {}
    void Exit() override {}
    void CommitAndExit() override {}
    void CancelAndExit() override {}
    bool BuildContextMenu(QMenu* menu, Canvas*) override
    {
        menu->addAction("Entry");
        // The timer fires once events are processed, when a menu that really opened is on screen;
        // one that was built but not shown adds 0. Closing it here lets the test go on without a
        // user, and passing the menu as context drops the call if the menu is destroyed first.
        QTimer::singleShot(0, menu, [this, menu] {
            shown += menu->isVisible();
            menu->close();
        });
        return true;
    }

    int shown = 0;
};

TEST_F(BoardControls, OnlyARightClickThatStaysWithinTheThresholdOpensTheMenu)
{
    auto* state = new MenuState(board.GetStateMachine());
    board.GetStateMachine()->RegisterState(state->StateID(), state);
    // The state has to be the current one before any input, as its BuildContextMenu is what the
    // counts below rely on.
    ASSERT_TRUE(board.TransitionToState(state->StateID()));

    mouse.Click({100, 100});
    // This drag ends (10, 10) away, a Manhattan length of 20 or about 14.1 in a straight line. The
    // one below ends (10, 9) away, 19 or about 13.5, and does open the menu, so the two gestures
    // enclose the threshold closely.
    mouse.Drag({100, 100}, {110, 110}, Qt::RightButton);
    // A menu is counted only when its zero timer runs, so pending events are handled before the
    // count is taken as final.
    test::FlushEvents();
    EXPECT_EQ(state->shown, 0);

    mouse.Drag({300, 300}, {310, 309}, Qt::RightButton);
    EXPECT_TRUE(test::WaitUntil([state] { return state->shown == 1; }));

    // During a drag with another button, the menu would come up under the pointer for the drag's release to pick.
    mouse.Press({100, 100});
    mouse.Click({100, 100}, Qt::RightButton);
    test::FlushEvents();
    EXPECT_EQ(state->shown, 1);
    mouse.Release({100, 100});
    // The roles are swapped: the right button is held while the left one clicks. The right release
    // must open nothing, although the pointer never moved.
    mouse.Press({100, 100}, Qt::RightButton);
    mouse.Click({100, 100});
    mouse.Release({100, 100}, Qt::RightButton);
    test::FlushEvents();
    EXPECT_EQ(state->shown, 1);

    // A double click that counts as a right click opens the menu on its release.
    SetPreference(Settings::Categories::INPUT, Settings::Input::DOUBLE_CLICK_ACTION,
                  int(boardtypes::EDoubleClickAction::RightMouseButton));
    mouse.DoubleClick({300, 300});
    EXPECT_TRUE(test::WaitUntil([state] { return state->shown == 2; }));
}

TEST_F(BoardControls, TheTopBarFollowsTheHotbarSlots)
{
    HotbarConfig* config = HotbarConfig::Get();
    // With all slots empty the bar holds just the customize action, which gives the size of 1
    // below.
    for (int slot = 0; slot < HotbarConfig::kSlotCount; ++slot)
        config->ClearSlot(slot);
    board.ConfigureTopBar();
    ASSERT_EQ(board.GetTopToolbar()->actions().size(), 1);
    EXPECT_EQ(board.GetTopToolbar()->actions()[0]->text(), "Customize hotbar");

    auto* action = new QAction(QIcon(":/resources/icons/search.svg"), "Known", &board);
    action->setObjectName("known");
    hx::input::InputManager::Get()->RegisterAction(action);
    config->SetSlotAction(1, "unknown");
    config->SetSlotAction(3, "known");
    // ConfigureTopBar is not called a second time, so the bar has to pick up the new slots through
    // signals.
    emit config->configChanged();
    test::SaveScreenshot(&board, "board-hotbar");

    const QList<QAction*> shown = board.GetTopToolbar()->actions();
    // Slot 1 names no registered action and is skipped without a gap, which leaves the action of
    // slot 3, a separator and the customize action.
    ASSERT_EQ(shown.size(), 3);
    EXPECT_EQ(shown[0], action);
    // The property holds the slot's index, 3, and not the action's position in the bar, which is
    // 0.
    EXPECT_EQ(action->property(CanvasFloatingToolbar::kHotbarSlotProperty), 3);
    EXPECT_TRUE(shown[1]->isSeparator());
    EXPECT_TRUE(board.GetTopToolbar()->isVisible());
}

TEST_F(BoardControls, AHotbarActionWithoutAnIconShowsItsWholeText)
{
    auto* action = new QAction("Stamp Selection", &board);
    action->setObjectName("script.stamp.stamp");
    hx::input::InputManager::Get()->RegisterAction(action);
    HotbarConfig::Get()->SetSlotAction(0, action->objectName());
    board.ConfigureTopBar();
    test::SaveScreenshot(&board, "board-hotbar-text");

    const hx::ui::components::IconButton* shown = nullptr;
    for (const auto* button : board.GetTopToolbar()->findChildren<hx::ui::components::IconButton*>()) {
        if (button->text() == action->text())
            shown = button;
    }
    ASSERT_TRUE(shown);
    // The advance is the width of the whole text in the button's own font, so a content area that
    // is no wider would cut the text or leave no room beside it.
    EXPECT_GT(shown->contentsRect().width(), shown->fontMetrics().horizontalAdvance(action->text()));
}

TEST_F(BoardControls, ATopBarButtonTriggersItsOwnActionAfterAnEarlierOneWent)
{
    const auto make = [this](const QString& name) {
        auto* action = new QAction(QIcon(":/resources/icons/search.svg"), name, &board);
        action->setObjectName(name);
        hx::input::InputManager::Get()->RegisterAction(action);
        return action;
    };
    QAction* gone = make("gone");
    QAction* stays = make("stays");
    HotbarConfig* config = HotbarConfig::Get();
    for (int slot = 0; slot < HotbarConfig::kSlotCount; ++slot)
        config->ClearSlot(slot);
    config->SetSlotAction(0, "gone");
    config->SetSlotAction(1, "stays");
    board.ConfigureTopBar();
    QAbstractButton* button = nullptr;
    for (auto* each : board.GetTopToolbar()->findChildren<hx::ui::components::IconButton*>()) {
        if (each->text() == "stays")
            button = each;
    }
    ASSERT_TRUE(button);
    const QSignalSpy triggered(stays, &QAction::triggered);

    // As a plug-in's action goes when the scripts are loaded again.
    delete gone;
    // The button was looked up before the deletion. A deleted QAction leaves its widgets' action
    // lists, so "stays" moves from index 1 to 0, and a button tied to a position would miss it.
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(triggered.size(), 1);
}

// A plug-in's actions are made once the plug-ins load, after the board's top bar was built, and made anew whenever they
// load again. A hotbar slot that held one was left out of the bar, or kept the button of the action that went:
// disabled, then leading nowhere, while the action of the same name was never shown.
TEST_F(BoardControls, AHotbarSlotOfAPluginActionFollowsThePluginsReload)
{
    const QString id = QStringLiteral("script.demo.go");
    const auto make = [&] {
        auto* action = new QAction(QIcon(":/resources/icons/search.svg"), "Go", &board);
        action->setObjectName(id);
        hx::input::InputManager::Get()->RegisterAction(action);
        return action;
    };
    // As the plug-ins unload: the action may be the one whose trigger reloads them, so it goes later.
    const auto drop = [](QAction* action) {
        // The name has to be free before make() registers a successor. The old object lives on
        // until its deferred deletion is handled, so for a while two actions carry the same name.
        hx::input::InputManager::Get()->UnregisterAction(action);
        // Without arguments this cuts every connection from the action's signals, changed and
        // destroyed among them, so the bar cannot count on those to learn that the action goes.
        action->disconnect();
        action->setEnabled(false);
        action->deleteLater();
    };
    const auto shownButton = [this]() -> hx::ui::components::IconButton* {
        for (auto* button : board.GetTopToolbar()->findChildren<hx::ui::components::IconButton*>()) {
            // A button that is no longer shown may still be a child of the bar with the same text,
            // so visibility is checked too.
            if (button->text() == "Go" && button->isVisible())
                return button;
        }
        return nullptr;
    };
    HotbarConfig* config = HotbarConfig::Get();
    for (int slot = 0; slot < HotbarConfig::kSlotCount; ++slot)
        config->ClearSlot(slot);
    config->SetSlotAction(0, id);
    board.ConfigureTopBar();
    // No action has the slot's id yet, so the customize action stands alone.
    ASSERT_EQ(board.GetTopToolbar()->actions().size(), 1);

    QAction* before = make();
    test::FlushEvents();
    ASSERT_TRUE(board.GetTopToolbar()->actions().contains(before)) << "the slot stays out once the plug-ins load";

    drop(before);
    // No events run between the drop and this call, so the bar meets the removal and the new
    // action of the same name together.
    QAction* after = make();
    test::FlushEvents();
    EXPECT_TRUE(board.GetTopToolbar()->actions().contains(after)) << "the top bar does not show the new action";
    hx::ui::components::IconButton* shown = shownButton();
    ASSERT_TRUE(shown) << "no button for the slot";
    EXPECT_TRUE(shown->isEnabled()) << "the slot's button stays disabled";
    // The spy watches the new action, so a click that still went to the old one would count 0.
    const QSignalSpy triggered(after, &QAction::triggered);
    QTest::mouseClick(shown, Qt::LeftButton);
    EXPECT_EQ(triggered.size(), 1);

    // A reload that finds the plug-in gone leaves the slot out.
    drop(after);
    test::FlushEvents();
    EXPECT_FALSE(shownButton());
    EXPECT_EQ(board.GetTopToolbar()->actions().size(), 1);
}

TEST_F(BoardControls, TheTopBarFollowsTheLanguage)
{
    // The bar is built before the translator is installed, so its last action starts in English
    // and Translate has to renew both text and tooltip.
    board.ConfigureTopBar();
    test::FewWords german("BoardCanvas", {{"Customize hotbar", "Leiste anpassen"}});
    QCoreApplication::installTranslator(&german);
    // As the window does on a change of language.
    board.Translate();
    const QList<QAction*> shown = board.GetTopToolbar()->actions();
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_EQ(shown.last()->text(), "Leiste anpassen");
    EXPECT_EQ(shown.last()->toolTip(), "Leiste anpassen");
    // The application does not own the translator, which is a local here, and later tests compare
    // against the English text.
    QCoreApplication::removeTranslator(&german);
}

TEST_F(BoardControls, CustomizeOpensOneHotbarEditorOnTheMainWindow)
{
    QMainWindow window;
    window.setGeometry(300, 200, 1400, 900);
    hx::Application::Get()->SetMainWindow(&window);
    board.ConfigureTopBar();
    ASSERT_FALSE(board.GetTopToolbar()->actions().isEmpty());
    QAction* customize = board.GetTopToolbar()->actions().last();
    ASSERT_EQ(customize->text(), "Customize hotbar");
    customize->trigger();
    // The second trigger must not leave a second editor among the window's children.
    customize->trigger();
    const auto editors = window.findChildren<hx::ui::widgets::HotbarEditor*>();
    ASSERT_EQ(editors.size(), 1);
    EXPECT_TRUE(editors[0]->isVisible());
    // A top-level widget's geometry is in screen coordinates, so the two centres can be compared
    // directly; the window's is (999, 649).
    EXPECT_EQ(editors[0]->geometry().center(), window.geometry().center()) << "it opens over the window";
    // The window is a local that is destroyed at the end of the test, so the application must not
    // keep pointing to it.
    hx::Application::Get()->SetMainWindow(nullptr);
}

// Opened with no main window, the editor belonged to no window and outlived its board: later, at a change of style,
// it looked up the actions it shows, which made the menus of a window that had not painted yet.
TEST_F(BoardControls, WithoutAMainWindowTheHotbarEditorGoesWithTheBoardsWindow)
{
    ASSERT_FALSE(hx::Application::Get()->GetMainWindow());
    board.ConfigureTopBar();
    ASSERT_FALSE(board.GetTopToolbar()->actions().isEmpty());
    board.GetTopToolbar()->actions().last()->trigger();
    const auto editors = board.window()->findChildren<hx::ui::widgets::HotbarEditor*>();
    ASSERT_EQ(editors.size(), 1);
    EXPECT_TRUE(editors[0]->isVisible());
}

TEST(HotbarPalette, OffersEachActionOnceUnderTheFirstMenuThatHoldsIt)
{
    // Without a main window there are no menus to read, and the palette is empty.
    EXPECT_TRUE(hotbarpalette::BuildHotbarPalette().isEmpty());

    QMainWindow window;
    hx::Application::Get()->SetMainWindow(&window);
    const auto addMenu = [&](QMenu* parent, const QString& name, const QString& title) {
        QMenu* menu = parent ? parent->addMenu(title) : window.menuBar()->addMenu(title);
        menu->setObjectName(name);
        return menu;
    };
    const auto addAction = [](QMenu* menu, const QString& name) {
        QAction* action = menu->addAction(name.toUpper());
        // The text is the name in upper case, so the expected strings show which part is the id
        // and which the text.
        action->setObjectName(name);
    };
    QMenu* tools = addMenu(nullptr, actions::MAIN_MENU_TOOLS, "Tools");
    addAction(tools, "shared");
    addAction(tools, "measure");
    tools->addSeparator();
    // An action without an object name has no id for a slot to store, so it is not offered, and
    // neither is the separator.
    addAction(tools, {});
    QMenu* edit = addMenu(nullptr, actions::MAIN_MENU_EDIT, "Edit");
    // "shared" was added to Tools first, yet it is expected under Edit: the palette's own menu
    // order decides, not the menu bar's. The entry carries the id of the top menu and not
    // "edit_more".
    addAction(addMenu(edit, "edit_more", "More"), "shared");
    addAction(addMenu(nullptr, actions::MAIN_MENU_FILE, "File"), "save");

    QStringList offered;
    for (const hx::ui::widgets::HotbarPaletteEntry& entry : hotbarpalette::BuildHotbarPalette())
        offered << entry.menuId + ":" + entry.actionId + ":" + entry.text;
    EXPECT_EQ(offered, (QStringList{"main_menu_edit:shared:SHARED", "main_menu_tools:measure:MEASURE"}));
    QStringList filters;
    for (const hx::ui::widgets::HotbarMenuFilter& filter : hotbarpalette::BuildHotbarMenuFilters())
        filters << filter.menuId + ":" + filter.title;
    EXPECT_EQ(filters, (QStringList{"main_menu_edit:Edit", "main_menu_tools:Tools"}));
    hx::Application::Get()->SetMainWindow(nullptr);
}

TEST(HotbarPalette, AnOpenEditorFollowsTheMainWindowOnTopWhereItStands)
{
    QWidget leader;
    QWidget editor(nullptr, Qt::Tool);
    editor.setGeometry(120, 80, 300, 200);
    editor.show();
    for (const bool onTop : {true, false}) {
        leader.setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
        // Changing window flags on a visible widget hides it in Qt, so the call has to show the
        // editor again and keep its place. The second round checks that the flag is also taken
        // away.
        hotbarpalette::FollowStayOnTop(editor, &leader);
        EXPECT_EQ(editor.windowFlags().testFlag(Qt::WindowStaysOnTopHint), onTop);
        EXPECT_TRUE(editor.isVisible());
        EXPECT_EQ(editor.geometry(), QRect(120, 80, 300, 200));
    }
}

} // namespace
