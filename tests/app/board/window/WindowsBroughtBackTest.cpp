/*
 * Checks that asking for a window that is already open but minimized brings that same window back.
 * The fixture builds what the auxiliary windows need: an application main window, registered
 * scripting hooks, a running scripting service and an open board. The test then takes a table of
 * ways to open a window and puts each through the same round of open, minimize, ask again and
 * close. Setup and teardown mirror each other, because the main window and the hooks are held
 * outside the fixture and would otherwise reach the next test.
 */
#include "app/automation/ServerHooks.h"
#include "app/canvas/panels/UndoView.h"
#include "app/canvas/undo/AddItemToCanvasCommand.h"
#include "app/identifiers/Actions.h"
#include "app/notes/NoteEditorWindow.h"
#include "app/notes/NoteItem.h"
#include "app/scripting/ScriptingHooks.h"
#include "app/scripting/ScriptingService.h"
#include "app/scripting/console/ScriptConsoleModule.h"
#include "app/scripting/console/ScriptConsoleWindow.h"
#include "framework/Application.h"
#include "framework/input/InputManager.h"
#include "framework/input/hotbar/HotbarEditor.h"
#include "framework/settings/editor/SettingsEditor.h"
#include "tests/support/BoardWindowFixture.h"

#include <QAction>
#include <QApplication>

#include <functional>

namespace {

/// The main window with its scripting service started, as the application has it.
class WindowsBroughtBack : public test::BoardWindowFixture
{
protected:
    WindowsBroughtBack()
        : service(nullptr, &window)
    {
        // The hotbar editor belongs to the application's main window. Without one it had no owner and outlived the
        // test, and the next language change had it look up the actions of a later test's window before its page
        // painted.
        hx::Application::Get()->SetMainWindow(&window);
        // The console and the server hooks are registered before the service is initialized, so
        // that they are in place when it starts.
        tessary::scripting::RegisterScriptConsole();
        tessary::scripting::RegisterServerHooks();
        service.Initialize();
        OpenNewProject("Board");
        test::FlushEvents();
    }
    ~WindowsBroughtBack() override
    {
        // The service shuts down while its hooks are still registered; the registry is emptied
        // after that, so the next fixture starts from none.
        service.Deinitialize();
        tessary::scripting::RegisteredScriptingHooks() = {};
        // The window is destroyed with the base fixture right after this, and the application must
        // not keep a pointer to it.
        hx::Application::Get()->SetMainWindow(nullptr);
    }

    // Gives the first top-level widget of the type, hidden or minimized ones included, and null
    // when there is none.
    template <typename Window>
    static Window* Find()
    {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* found = qobject_cast<Window*>(widget))
                return found;
        }
        return nullptr;
    }
    // A failed ASSERT leaves this helper but not its caller, so callers still have to check the
    // window they get.
    static void Trigger(const QString& id)
    {
        QAction* action = hx::input::InputManager::Get()->GetAction(id);
        ASSERT_TRUE(action) << id.toStdString();
        ASSERT_TRUE(action->isEnabled()) << id.toStdString();
        action->trigger();
    }

    // The uid is made up front so that the item can be found again once the command has put it on
    // the board. The caller gets a plain pointer that does not keep the note alive, or null if no
    // note was made.
    NoteItem* AddNote()
    {
        BoardCanvas& canvas = ActiveCanvas();
        const QUuid uid = QUuid::createUuid();
        canvas.PushCommand(new AddItemToCanvasCommand(&canvas, uid, NoteItem::CreateJsonData(uid, {}), false));
        return dynamic_cast<NoteItem*>(canvas.GetItemByUuid(uid).toStrongRef().data());
    }

    // As a member of the derived class it is destroyed before the base fixture's window, whose
    // address it was given.
    tessary::scripting::ScriptingService service;
};

// Asking again for a window that was minimized left it in the dock: the command seemed to do nothing.
TEST_F(WindowsBroughtBack, AskingAgainBringsBackAMinimizedWindow)
{
    NoteItem* note = AddNote();
    ASSERT_TRUE(note);
    const struct {
        const char* name;
        std::function<QWidget*()> open;
    } windows[] = {
        {"undo history",
         [&]() -> QWidget* {
             Trigger(actions::ACTION_UNDO_VIEW);
             // The undo view is looked up below the main window, while the other rows search the
             // top-level widgets.
             return window.findChild<UndoView*>();
         }},
        {"note editor",
         [&]() -> QWidget* {
             note->OpenNote(NoteItem::GetNoteStorage());
             return Find<NoteEditorWindow>();
         }},
        {"script console",
         [&]() -> QWidget* {
             Trigger(actions::ACTION_SCRIPT_CONSOLE);
             return Find<tessary::scripting::ScriptConsoleWindow>();
         }},
        {"settings",
         [&]() -> QWidget* {
             Trigger(actions::ACTION_PREFERENCES);
             return Find<hx::ui::widgets::SettingsEditor>();
         }},
        {"hotbar editor",
         [&]() -> QWidget* {
             ActiveCanvas().OpenHotbarEditor();
             return Find<hx::ui::widgets::HotbarEditor>();
         }},
    };
    for (const auto& [name, open] : windows) {
        SCOPED_TRACE(name);
        QWidget* shown = open();
        ASSERT_TRUE(shown);
        ASSERT_TRUE(test::WaitUntil([&] { return shown->isVisible(); }));
        shown->showMinimized();
        ASSERT_TRUE(test::WaitUntil([&] { return shown->isMinimized(); }));
        // The same pointer must come back: a second window opened beside the minimized one would
        // not count as bringing it back.
        EXPECT_EQ(open(), shown);
        // Qt calls a minimized window visible, so visibility alone would already hold before
        // anything was restored.
        EXPECT_TRUE(test::WaitUntil([&] { return shown->isVisible() && !shown->isMinimized(); }));
        shown->close();
    }
}

} // namespace
