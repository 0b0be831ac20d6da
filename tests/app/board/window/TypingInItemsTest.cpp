#include "app/items/content/TextItem.h"
#include "app/items/content/todo/TodoItem.h"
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

} // namespace
