/*
 * Tests the console window around the editor: shortcuts, menus, panes, zoom, placement, quick help
 * and translated texts. Most tests open the window through the fixture, act by key, mouse, action
 * or setter, and then check that the other ways to the same state agree with it. Opening a window
 * anew shows what was kept in the settings. Layout and language changes reach the widgets through
 * events, so such tests flush the event loop before they measure or read.
 */
#include "app/identifiers/Settings.h"
#include "framework/settings/UserPreferences.h"
#include "framework/ui/windows/WindowTitleBar.h"
#include "tests/app/scripting/console/ConsoleFixture.h"
#include "tests/support/FewWords.h"
#include "tests/support/WidgetInput.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSettings>
#include <QSplitter>
#include <QTextDocument>

namespace {

class ConsoleWindow : public test::ConsoleFixture
{
protected:
    // A hidden menu bar is passed over, so titles are not counted from a bar the user cannot see.
    // Visibility is asked relative to the console, so it does not depend on the console itself
    // being shown.
    QStringList MenuTitles() const
    {
        QStringList titles;
        for (const QMenuBar* bar : console->findChildren<QMenuBar*>()) {
            if (bar->isVisibleTo(console.get()))
                for (const QAction* menu : bar->actions())
                    titles << menu->text();
        }
        return titles;
    }
    // Looks for the title as it is displayed, so after a change of language the translated one has
    // to be given.
    QMenu* Menu(const QString& title) const
    {
        for (QMenu* menu : console->findChildren<QMenu*>()) {
            if (menu->title() == title)
                return menu;
        }
        ADD_FAILURE() << "no menu " << title.toStdString();
        return nullptr;
    }
    QList<int> Sizes(const char* splitter) const { return console->findChild<QSplitter*>(splitter)->sizes(); }
    // Names of the stored view settings. The list of recent scripts shares the group but does not
    // describe the view, so it is taken out.
    static QStringList StoredViewKeys()
    {
        QSettings settings;
        settings.beginGroup("script_console_editor");
        QStringList keys = settings.childKeys();
        keys.removeAll("recent_scripts");
        return keys;
    }
};

TEST_F(ConsoleWindow, TheShortcutsAreThoseOfThePreferencesAndFollowThem)
{
    OpenConsole();
    // The shortcuts are compared in Qt's portable form, which reads the same on every platform,
    // unlike the native names of the keys.
    const struct {
        const char* action;
        const char* shortcut;
    } defaults[] = {
        {"script_editor.new", "Ctrl+N"},
        {"script_editor.open", "Ctrl+O"},
        {"script_editor.save", "Ctrl+S"},
        {"script_editor.save_as", "Ctrl+Shift+S"},
        {"script_editor.close_tab", "Ctrl+W"},
        {"script_editor.run", "F5"},
        {"script_editor.run_selection", "Shift+F5"},
        {"script_editor.clear_output", "Ctrl+L"},
        {"script_editor.quick_help", "Ctrl+Shift+H"},
        {"script_editor.toggle_output", "Ctrl+Shift+O"},
    };
    for (const auto& [action, shortcut] : defaults)
        EXPECT_EQ(Action(action)->shortcut().toString(QKeySequence::PortableText), shortcut) << action;
    // This action is found by its text, as the table above has no identifier for it.
    const QAction* registerAction = nullptr;
    for (const QAction* action : console->findChildren<QAction*>())
        if (action->text() == "Register as Action...")
            registerAction = action;
    ASSERT_TRUE(registerAction);
    EXPECT_EQ(registerAction->shortcut(), QKeySequence("Ctrl+Shift+A"));

    SetPreference(Settings::Categories::SCRIPT_EDITOR, Settings::ScriptEditor::RUN_SCRIPT, "");
    EXPECT_TRUE(Action("script_editor.run")->shortcut().isEmpty());
    // The same action is read right after each change, so the open window has to follow the
    // preferences without being made anew.
    SetPreference(Settings::Categories::SCRIPT_EDITOR, Settings::ScriptEditor::RUN_SCRIPT, "F9");
    EXPECT_EQ(Action("script_editor.run")->shortcut(), QKeySequence(Qt::Key_F9));
    // A text that names no key leaves the action without a shortcut; the old Ctrl+L must not stay
    // in force.
    SetPreference(Settings::Categories::SCRIPT_EDITOR, Settings::ScriptEditor::CLEAR_OUTPUT, "not a key at all");
    EXPECT_TRUE(Action("script_editor.clear_output")->shortcut().isEmpty());
}

TEST_F(ConsoleWindow, TheMenusStandInTheCustomTitleBarInTheirOrder)
{
    OpenConsole();
    ASSERT_TRUE(console->HasCustomChrome());
    EXPECT_EQ(MenuTitles(), (QStringList{"File", "Templates", "Run", "View"}));
    // The bar that belongs to the main window has to stay hidden, or the menus would stand there
    // as well as in the title bar.
    EXPECT_FALSE(console->menuBar()->isVisibleTo(console.get()));
    for (const QMenuBar* bar : console->findChildren<QMenuBar*>()) {
        if (bar->isVisibleTo(console.get())) {
            EXPECT_TRUE(console->TitleBar()->isAncestorOf(bar));
        }
    }

    // Separators are written as "-", so the comparison covers the grouping of the entries as well
    // as their order.
    QStringList file;
    for (const QAction* action : Menu("File")->actions())
        file << (action->isSeparator() ? "-" : action->text());
    EXPECT_EQ(file, (QStringList{"New Script", "Open Script...", "Recent Scripts", "Save Script", "Save Script As...",
                                 "-", "Register as Action...", "-", "Close Tab"}));
}

TEST_F(ConsoleWindow, TheToolbarAndTheViewMenuShareTheirToggles)
{
    OpenConsole();
    QAction* wrap = Action("script_editor.wrap_output");
    QAction* whitespace = Action("script_editor.show_whitespace");
    EXPECT_TRUE(wrap->isChecked());
    EXPECT_FALSE(whitespace->isChecked());
    // Here the action drives the window and its output view. Below, the setter is called and the
    // action has to follow, so both directions are covered.
    wrap->trigger();
    EXPECT_FALSE(console->IsOutputWordWrapEnabled());
    EXPECT_FALSE(console->OutputView()->IsWordWrapEnabled());
    console->SetWhitespaceVisible(true);
    EXPECT_TRUE(whitespace->isChecked());

    Press(Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_FALSE(console->IsOutputVisible());
    EXPECT_FALSE(Action("script_editor.toggle_output")->isChecked());
    Press(Qt::Key_H, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_FALSE(console->IsQuickHelpVisible());

    // Wrapping and white space are remembered; the panes show again in the next window.
    OpenConsole();
    // Both values differ from the defaults checked at the start: wrapping was on and white space
    // hidden. A new window that did not read the settings would fail here.
    EXPECT_FALSE(console->IsOutputWordWrapEnabled());
    EXPECT_FALSE(Action("script_editor.wrap_output")->isChecked());
    EXPECT_TRUE(console->IsWhitespaceVisible());
    EXPECT_TRUE(console->IsOutputVisible());
    EXPECT_TRUE(console->IsQuickHelpVisible());
}

// Dragged shut below the editor, the output pane still counted as shown: "Output" stayed checked, and turning it off
// and on again left the pane shut, so that the output of a run could not be brought back from the menu.
TEST_F(ConsoleWindow, AnOutputPaneDraggedShutIsShownAgainByOutput)
{
    OpenConsole();
    auto* splitter = console->findChild<QSplitter*>("scriptConsoleSplitter");
    QAction* output = Action("script_editor.toggle_output");
    // Handle 1 lies between the two panes; handle 0 of a QSplitter stands before the first one and
    // is not shown.
    QSplitterHandle* handle = splitter->handle(1);
    const QPoint grip = handle->rect().center();
    // The drag covers the whole height of the splitter, farther than the lower pane is tall, so
    // the pane is pushed past its smallest size and collapses.
    test::DragMouse(handle, grip, grip + QPoint(0, splitter->height()));
    ASSERT_EQ(splitter->sizes().value(1), 0) << "the pane is shut";
    EXPECT_FALSE(console->IsOutputVisible());
    EXPECT_FALSE(output->isChecked());

    // The drag has unchecked the action, so one trigger is enough to show the pane. Had it stayed
    // checked, the first trigger would have hidden it.
    output->trigger();
    EXPECT_TRUE(output->isChecked());
    test::FlushEvents();
    EXPECT_TRUE(console->IsOutputVisible());
    const QList<int> sizes = splitter->sizes();
    // A pane that was shut has no height worth restoring, so the split goes back to three
    // quarters: of 400 pixels the editor gets about 300. Shares from 0.70 to 0.80 pass.
    EXPECT_NEAR(double(sizes[0]) / (sizes[0] + sizes[1]), 0.75, 0.05);

    // Dragged open by hand, it is checked again; hidden and shown, it keeps the size it had.
    test::DragMouse(handle, grip, grip + QPoint(0, splitter->height()));
    ASSERT_FALSE(output->isChecked());
    // The handle now lies at the bottom, so moving it up by 100 pixels opens the pane. Its centre
    // is asked for again rather than taken from before.
    test::DragMouse(handle, handle->rect().center(), handle->rect().center() - QPoint(0, 100));
    EXPECT_TRUE(output->isChecked());
    EXPECT_TRUE(console->IsOutputVisible());
    // This split was set by hand. Hiding and showing the pane must give back these sizes and not
    // the three quarters used after it was dragged shut.
    const QList<int> chosen = splitter->sizes();
    output->trigger();
    test::FlushEvents();
    EXPECT_FALSE(console->IsOutputVisible());
    output->trigger();
    test::FlushEvents();
    EXPECT_EQ(splitter->sizes(), chosen);
}

TEST_F(ConsoleWindow, TheZoomIsRememberedWithinItsBoundsAndStartingWritesNothing)
{
    OpenConsole();
    // The size before any zooming; the table below uses it as the value to fall back on.
    const int editorSize = Editor().GetZoomPointSize();
    EXPECT_GT(editorSize, 0);
    EXPECT_EQ(console->GetZoomPointSize(), editorSize);
    EXPECT_TRUE(StoredViewKeys().isEmpty()) << "starting the window writes nothing";

    // The size is kept between 6 and 48: 2 is raised to 6 and 60 lowered to 48. The settings hold
    // the limited value, not the requested one.
    console->SetZoomPointSize(2);
    EXPECT_EQ(Editor().GetZoomPointSize(), 6);
    EXPECT_EQ(QSettings().value("script_console_editor/zoom_point_size").toInt(), 6);
    console->SetZoomPointSize(60);
    EXPECT_EQ(Editor().GetZoomPointSize(), 48);

    // Stored values are limited in the same way, so 100 gives 48 and 3 gives 6. A negative one is
    // not raised to 6 but ignored, which leaves the default size.
    const struct {
        int stored;
        int shown;
    } stored[] = {{100, 48}, {-5, editorSize}, {3, 6}, {20, 20}};
    for (const auto& [value, shown] : stored) {
        // The old window goes first, so that nothing it stores on closing can replace the value
        // written next.
        CloseConsole();
        QSettings().setValue("script_console_editor/zoom_point_size", value);
        OpenConsole();
        EXPECT_EQ(Editor().GetZoomPointSize(), shown) << value;
        EXPECT_EQ(QSettings().value("script_console_editor/zoom_point_size").toInt(), value) << "read, not rewritten";
    }

    // Zooming in one tab shows the next one at the same size.
    Type("x");
    console->NewDocument();
    // 120 is one notch of a mouse wheel in Qt, turned here with Ctrl held. The last row left the
    // size at 20, so any other size afterwards shows that the wheel has worked.
    test::TurnWheel(Editor().viewport(), {20, 20}, 120, Qt::ControlModifier);
    const int zoomed = Editor().GetZoomPointSize();
    EXPECT_NE(zoomed, 20);
    console->ActivateDocument(0);
    EXPECT_EQ(Editor().GetZoomPointSize(), zoomed);
}

TEST_F(ConsoleWindow, OnlyTheFirstShowSetsTheSplittersToThreeQuarters)
{
    OpenConsole();
    const QList<int> editor = Sizes("scriptConsoleSplitter");
    EXPECT_NEAR(double(editor[0]) / (editor[0] + editor[1]), 0.75, 0.05);
    const QList<int> content = Sizes("scriptConsoleContentSplitter");
    EXPECT_NEAR(double(content[0]) / (content[0] + content[1]), 0.75, 0.05);

    auto* splitter = console->findChild<QSplitter*>("scriptConsoleSplitter");
    // A split far from three to one, so a second adjustment would show. The sizes are read back
    // because a QSplitter fits the numbers it is given to the space it has.
    splitter->setSizes({100, 400});
    const QList<int> chosen = splitter->sizes();
    console->hide();
    console->show();
    test::FlushEvents();
    EXPECT_EQ(splitter->sizes(), chosen);
}

// Opened for the first time, the console stood in the top-left corner of the screen, away from the board window.
TEST_F(ConsoleWindow, OpensOverTheBoardWindowUntilItHasAPlaceOfItsOwn)
{
    const QRect screen = QApplication::primaryScreen()->availableGeometry();
    // The board window fills the lower half of the screen. With a screen 1000 pixels high its
    // middle is near 750, and a console 600 high centred there would end near 1050. It has to be
    // moved up until its lower edge meets that of the screen, while it stays centred from left to
    // right.
    window.setGeometry(QRect(screen.left(), screen.center().y(), screen.width(), screen.height() / 2));
    service.ShowConsole();
    QWidget* shown = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<tessary::scripting::ScriptConsoleWindow*>(widget))
            shown = widget;
    }
    ASSERT_TRUE(shown && shown->isVisible());
    const QRect place = shown->frameGeometry();
    EXPECT_TRUE(screen.contains(place));
    // Over the middle of the board window, which stands too low on the screen for it to fit there.
    EXPECT_EQ(place.center().x(), window.frameGeometry().center().x());
    EXPECT_EQ(place.bottom(), screen.bottom());
}

TEST_F(ConsoleWindow, QuickHelpDocumentsTheMemberAtTheCaretOrSaysHowToGetThere)
{
    OpenConsole();
    // With no member at the caret, the panel shows a general hint under the heading "tessary".
    EXPECT_TRUE(console->QuickHelpText().startsWith("tessary\nPlace the caret over an API member"));

    // The caret stands right behind the name. The heading is the last part of it, "format",
    // without the library in front.
    Type("string.format");
    const QString format = console->QuickHelpText();
    EXPECT_TRUE(format.startsWith("format\n")) << format;

    // The caret inside a name documents the whole name.
    Editor().moveCursor(QTextCursor::Left);
    // Two steps to the left leave the caret between "form" and "at". Looking up just the letters
    // before it would search for "form".
    Editor().moveCursor(QTextCursor::Left);
    EXPECT_TRUE(console->QuickHelpText().startsWith("format\n")) << console->QuickHelpText();

    Editor().moveCursor(QTextCursor::End);
    Type("(");
    // Going to the end before the line breaks are typed leaves the caret on an empty line with no
    // name beside it, so the general hint comes back.
    Editor().moveCursor(QTextCursor::End);
    Type("\n\n");
    EXPECT_TRUE(console->QuickHelpText().startsWith("tessary\n"));

    hx::ui::widgets::CodeCompletion entry;
    // The "<" here and the "&" below have a meaning in rich text. They must come out as typed, so
    // the panel has to escape them or show plain text.
    entry.label = "a<b";
    entry.detail = "x & y";
    entry.documentation = "first\nsecond";
    console->ShowQuickHelp(entry);
    EXPECT_EQ(console->QuickHelpText(), "a<b\nx & y\nfirst\nsecond");
    console->ShowQuickHelp({});
    EXPECT_EQ(console->QuickHelpText(), "a<b\nx & y\nfirst\nsecond") << "an entry without a label changes nothing";
}

TEST_F(ConsoleWindow, EveryTextFollowsTheLanguageAtOnce)
{
    OpenConsole();
    // Opened before the language changes, to show that the title of an open tab is not translated
    // afterwards while the menu entry is.
    console->OpenTemplate(0);
    test::FewWords german({"tessary::scripting::ScriptConsoleWindow", "ScriptConsoleWindow"},
                          {
                              {"Output", "Ausgabe"},
                              {"Run Script", "Skript ausführen"},
                              {"Templates", "Vorlagen"},
                              {"Tag selection", "Auswahl markieren"},
                              {"Untitled %1", "Unbenannt %1"},
                              {"Place the caret over an API member to see its documentation. Press Ctrl+Space to list "
                               "completions.",
                               "Hilfe"},
                          });
    // The texts of the completions have a translation context of their own, so they need a second
    // translator beside that of the window.
    test::FewWords completionGerman("ScriptCompletion", {{"Luau builtin.", "Luau-Grundfunktion."}});
    QCoreApplication::installTranslator(&german);
    QCoreApplication::installTranslator(&completionGerman);
    // Qt posts the language change to the open windows, so they have new texts only once the
    // events are handled.
    test::FlushEvents();
    EXPECT_EQ(console->OutputView()->parentWidget()->findChild<QLabel*>()->text(), "Ausgabe");
    EXPECT_EQ(Action("script_editor.run")->text(), "Skript ausführen");
    EXPECT_EQ(MenuTitles()[1], "Vorlagen");
    EXPECT_EQ(Menu("Vorlagen")->actions().value(0)->text(), "Auswahl markieren");
    EXPECT_EQ(console->ActiveDocumentTitle(), "Tag selection") << "an open template keeps its name";
    console->NewDocument();
    // The template took over the first tab, so this is the second one; the number is put into the
    // translated pattern.
    EXPECT_EQ(console->ActiveDocumentTitle(), "Unbenannt 2");
    EXPECT_EQ(console->QuickHelpText(), "tessary\nHilfe");
    Type("math.abs");
    // Name and signature stay as they are; the description alone comes from the translator of the
    // completions.
    EXPECT_EQ(console->QuickHelpText(), "abs\nmath.abs(...)\nLuau-Grundfunktion.");
    // The translators are locals of this test, so they are taken out again. That also shows that
    // the texts return to English in the open window.
    QCoreApplication::removeTranslator(&german);
    QCoreApplication::removeTranslator(&completionGerman);
    test::FlushEvents();
    EXPECT_EQ(Action("script_editor.run")->text(), "Run Script");
}

} // namespace

namespace {

// The closing word, typed or taken from the completion list, stayed at the indentation of the block's body.
TEST_F(ConsoleWindow, AnEndTakenFromTheCompletionsClosesItsBlock)
{
    OpenConsole();
    // The lines are typed without indentation and the editor indents the body by four spaces. "en"
    // therefore stands at the body's level and has to move back once it becomes "end".
    Type("if x then\nx = 1\nen");
    ASSERT_TRUE(Editor().IsCompletionPopupVisible());
    // With the list open, Return takes the completion and must not break the line as well: the
    // expected text ends right after "end".
    Press(Qt::Key_Return);
    EXPECT_EQ(Editor().toPlainText(), "if x then\n    x = 1\nend");
}

} // namespace
