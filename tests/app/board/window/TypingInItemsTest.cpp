#include "app/identifiers/Actions.h"
#include "app/identifiers/CanvasStateIds.h"
#include "app/items/content/TextItem.h"
#include "app/items/content/todo/TodoItem.h"
#include "framework/input/InputManager.h"
#include "tests/support/BoardWindowFixture.h"
#include "tests/support/CanvasDriver.h"

namespace {

/// Keys that the window binds to commands when nothing is being typed.
constexpr const char* kShortcutKeys = "1 N L V T";

class TypingInItems : public test::BoardWindowFixture
{
protected:
    TypingInItems() { OpenNewProject("Typing"); }

    template <typename Item>
    Item* AddAt(const QPointF& scenePos)
    {
        const auto item = QSharedPointer<Item>::create();
        item->SetItemTransform(QTransform::fromTranslate(scenePos.x(), scenePos.y()));
        ActiveCanvas().AddItem(item);
        return item.data();
    }
    void Type(const QString& keys) { QTest::keyClicks(&ActiveCanvas(), keys); }
    void Key(Qt::Key key) { QTest::keyClick(&ActiveCanvas(), key); }

    test::CanvasDriver mouse{ActiveCanvas()};
};

TEST_F(TypingInItems, KeysThatAreShortcutsElsewhereOnlyType)
{
    TextItem* text = AddAt<TextItem>({0, 0});
    TodoItem* todo = AddAt<TodoItem>({0, 300});
    const qsizetype items = ItemCount();
    const float viewScale = ActiveCanvas().ViewScale();

    mouse.DoubleClick(text->mapToScene(text->rect().center()));
    Type(kShortcutKeys);
    Key(Qt::Key_Escape);
    mouse.DoubleClick(todo->mapToScene(todo->ComputeLayout().rows[0].text.center()));
    Type(kShortcutKeys);
    Key(Qt::Key_Return);
    Key(Qt::Key_Tab);
    Type(kShortcutKeys);
    mouse.Click({-500, -500});

    EXPECT_EQ(text->ToPlainText(), kShortcutKeys);
    EXPECT_EQ(todo->GetRowText(0), kShortcutKeys);
    EXPECT_EQ(todo->GetRowText(1), kShortcutKeys);
    EXPECT_EQ(todo->GetRowDepth(1), 1);
    EXPECT_EQ(ItemCount(), items);
    EXPECT_EQ(ActiveCanvas().ViewScale(), viewScale);
    EXPECT_EQ(ActiveCanvas().GetUndoStack()->count(), 3);
}

// A press elsewhere used to end only the edits in view: zoomed away from, an edit stayed open with the board's keys
// switched off, and nothing short of finding the item again would end it.
TEST_F(TypingInItems, APressElsewhereEndsAnEditThatTheViewMovedAwayFrom)
{
    TextItem* text = AddAt<TextItem>({0, 0});
    TodoItem* todo = AddAt<TodoItem>({0, 300});
    const std::function<void()> startEditing[] = {[&] { text->StartEditing(); }, [&] { todo->StartEditingRow(0); }};
    for (const auto& start : startEditing) {
        start();
        Type("typed");
        ActiveCanvas().ZoomAnchored({0, 0}, 4);
        ASSERT_TRUE(ActiveCanvas().GetVisibleItems().isEmpty());
        mouse.Click(ActiveCanvas().GetViewportCenterSceneSpace());
        EXPECT_FALSE(text->IsEditing() || todo->IsEditing());
        EXPECT_EQ(ActiveCanvas().GetCurrentStateId(), stateids::IDLE);
        EXPECT_FALSE(ActiveCanvas().AreUIActionsDisabled());
        ActiveCanvas().ZoomAnchored({0, 0}, -4);
    }
    EXPECT_EQ(text->ToPlainText(), "typed");
    EXPECT_EQ(todo->GetRowText(0), "typed");
    EXPECT_EQ(ActiveCanvas().GetUndoStack()->count(), 2);
}

// The board's Undo, from its menu, used to undo the step before an open edit and throw away what was typed in it.
TEST_F(TypingInItems, UndoFromTheMenuTakesBackWhatIsBeingTyped)
{
    TextItem* text = AddAt<TextItem>({0, 0});
    TodoItem* todo = AddAt<TodoItem>({0, 300});
    todo->ToggleRow(0);
    QAction* undo = hx::input::InputManager::Get()->GetAction(actions::ACTION_UNDO);
    ASSERT_TRUE(undo);
    const std::function<void()> startEditing[] = {[&] { text->StartEditing(); }, [&] { todo->StartEditingRow(0); }};
    for (const auto& start : startEditing) {
        start();
        Type("typed");
        undo->trigger();
        EXPECT_EQ(ActiveCanvas().GetCurrentStateId(), stateids::IDLE);
    }
    EXPECT_EQ(text->ToPlainText(), "");
    EXPECT_EQ(todo->GetRowText(0), "");
    EXPECT_TRUE(todo->IsRowDone(0));
    ActiveCanvas().GetUndoStack()->redo();
    EXPECT_EQ(todo->GetRowText(0), "typed");
}

} // namespace
