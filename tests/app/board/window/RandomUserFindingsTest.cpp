// Faults that the random user's long walks met, each reduced to its few steps through the window. Each names the
// invariant that found it.

#include "app/identifiers/Actions.h"
#include "app/identifiers/CanvasStateIds.h"
#include "app/items/content/todo/TodoItem.h"
#include "framework/input/InputManager.h"
#include "tests/support/BoardWindowFixture.h"
#include "tests/support/Waiting.h"

#include <QAction>
#include <QTest>

namespace {

using namespace actions;

class RandomUserFindings : public test::BoardWindowFixture
{
protected:
    RandomUserFindings() { OpenNewProject("board"); }

    static QAction* Action(const QString& id) { return hx::input::InputManager::Get()->GetAction(id); }

    QUndoStack& UndoStack() const { return *ActiveCanvas().GetUndoStack(); }
};

// A read-only board does not change: entering read-only mode while a text was being typed left the typing open, so
// the read-only board offered a tool whose text it would throw away.
TEST_F(RandomUserFindings, EnteringReadOnlyModeEndsTheTypingAsItsOwnStep)
{
    ActiveCanvas().OnCreateTodoItem();
    TodoItem* todo = ActiveCanvas().GetCanvasItems<TodoItem>(false).value(0);
    ASSERT_TRUE(todo);
    ASSERT_TRUE(test::WaitUntil([todo] { return todo->IsEditing(); }));
    QTest::keyClicks(&ActiveCanvas(), "milk");
    const int steps = UndoStack().count();

    boxes.Answer("Discard");
    Action(ACTION_TOGGLE_READ_ONLY)->trigger();
    ASSERT_TRUE(window.IsReadOnlyMode());
    EXPECT_FALSE(todo->IsEditing());
    EXPECT_EQ(ActiveCanvas().GetCurrentStateId(), stateids::IDLE);
    EXPECT_EQ(todo->GetRowText(0), "milk");
    EXPECT_EQ(UndoStack().count(), steps + 1);
}

} // namespace
