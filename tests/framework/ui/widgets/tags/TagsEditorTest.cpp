/*
 * Exercises a tag list whose tags are edited in place as chips, together with its undo stack,
 * close buttons and translated texts. Typed text becomes tags when the chip is committed, and
 * opening another chip or appending tags from code commits it as well. Each editor has its own
 * stack in a shared QUndoGroup, which it makes active while the focus is inside and hands back
 * afterwards. Much of this is finished through the event queue, so the tests flush events before
 * they look at the tags.
 */
#include "framework/ui/widgets/tags/TagsEditor.h"

#include "framework/ui/components/buttons/IconButton.h"
#include "framework/ui/widgets/tags/TagDelegate.h"
#include "tests/support/Testing.h"

#include <QLineEdit>
#include <QListView>
#include <QTranslator>
#include <QUndoGroup>
#include <QUndoStack>
#include <QVBoxLayout>

using namespace hx::ui::widgets;

class TagsEditorTest : public testing::Test
{
protected:
    void SetUp() override
    {
        editor.SetTags({"foo"});
        editor.show();
    }
    // Opens a new chip and types into it without committing, so the caller chooses the key or call
    // that ends the editing. The newest line edit is the last child found, which matters when an
    // earlier chip has not been deleted yet.
    QLineEdit* TypeNewTag(const QString& text)
    {
        editor.AddNewTag();
        QLineEdit* field = editor.findChildren<QLineEdit*>().last();
        QTest::keyClicks(field, text);
        return field;
    }

    // Declaration order counts: the editor takes the group's address, and the stack is looked up
    // inside the finished editor. The group is also destroyed last.
    QUndoGroup group;
    TagsEditor editor{&group};
    QUndoStack* stack = editor.findChild<QUndoStack*>();
};

TEST_F(TagsEditorTest, TurnsTypedWordsIntoTagsInOneUndoStep)
{
    // Spaces separate tags and runs of them count once. Typing compares with case, so "Foo" joins
    // "foo" while a second "foo" is dropped; blank text and Escape add nothing.
    const struct {
        const char* typed;
        Qt::Key key;
        QStringList tags;
    } cases[] = {
        {"red  green blue", Qt::Key_Return, {"foo", "red", "green", "blue"}},
        {"Foo", Qt::Key_Return, {"foo", "Foo"}},
        {"foo", Qt::Key_Return, {"foo"}},
        {"   ", Qt::Key_Return, {"foo"}},
        {"bar", Qt::Key_Escape, {"foo"}},
    };
    for (const auto& [typed, key, tags] : cases) {
        QTest::keyClick(TypeNewTag(typed), key);
        test::FlushEvents();
        EXPECT_EQ(editor.GetTags(), tags) << typed;
        // Three words still make one undo step, and input that adds no tag must not leave an empty
        // step behind.
        EXPECT_EQ(stack->index(), tags.size() > 1 ? 1 : 0) << typed;
        // With nothing on the stack this does nothing, so every case starts again from "foo"
        // alone.
        stack->undo();
        EXPECT_EQ(editor.GetTags(), QStringList{"foo"}) << typed;
    }
}

TEST_F(TagsEditorTest, AddingWhileAChipIsOpenKeepsBoth)
{
    TypeNewTag("one");
    // No key ends the first chip; opening the second one has to commit "one".
    QTest::keyClick(TypeNewTag("two"), Qt::Key_Return);
    test::FlushEvents();
    EXPECT_EQ(editor.GetTags(), (QStringList{"foo", "one", "two"}));

    TypeNewTag("still typing");
    editor.SetAutoTagVisible(true);
    test::FlushEvents();
    test::SaveScreenshot(&editor, "tags-editor");
}

// Tags that an automatic tagging delivers while the user types one closed the chip and lost what was typed.
TEST_F(TagsEditorTest, AppendingKeepsTheTagBeingTyped)
{
    TypeNewTag("sunset");
    editor.AppendTags({"sky"}, true);
    test::FlushEvents();
    // The half-typed tag is committed first, so it stands before the appended one.
    EXPECT_EQ(editor.GetTags(), (QStringList{"foo", "sunset", "sky"}));

    auto* view = editor.findChild<QListView*>();
    // The same must hold for an existing tag: the chip now replaces "foo" in row 0 and must not
    // add a row.
    view->edit(view->model()->index(0, 0));
    QLineEdit* field = editor.findChildren<QLineEdit*>().last();
    field->selectAll();
    QTest::keyClicks(field, "bar");
    editor.AppendTags({"sea"}, true);
    test::FlushEvents();
    EXPECT_EQ(editor.GetTags(), (QStringList{"bar", "sunset", "sky", "sea"}));
}

TEST_F(TagsEditorTest, AppendsIgnoringCaseAndRemovesByTheCloseButton)
{
    // Unlike typing, this skips "Foo" because "foo" is there. With true the text is split into
    // "cat" and "dog"; with false "big cat" is trimmed but stays one tag.
    editor.AppendTags({"Foo", "  cat dog "}, true);
    editor.AppendTags({" big cat "}, false);
    auto* view = editor.findChild<QListView*>();
    const QRect closeButton = TagDelegate::GetCloseButtonRect(view->visualRect(view->model()->index(1, 0)));
    // Row 1 is "cat". The click lands 3 pixels left of the drawn button and still has to count as
    // a hit.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, closeButton.topLeft() - QPoint(3, 0));

    EXPECT_EQ(editor.GetTags(), (QStringList{"foo", "dog", "big cat"}));
    // Two appends and a removal leave a single step on the stack.
    EXPECT_EQ(stack->count(), 1);
}

// A tag wider than the list put its close button out of view, where nothing could reach it.
TEST_F(TagsEditorTest, ALongTagKeepsItsCloseButtonInView)
{
    editor.resize(300, 200);
    editor.AppendTags({QString(200, u'w')}, false);
    test::FlushEvents();
    test::SaveScreenshot(&editor, "tags-editor-long-tag");
    auto* view = editor.findChild<QListView*>();
    // The rectangle is computed from the row's visual rectangle, so it lies inside the viewport
    // only if the row itself is kept to the list's width.
    const QRect closeButton = TagDelegate::GetCloseButtonRect(view->visualRect(view->model()->index(1, 0)));
    ASSERT_TRUE(view->viewport()->rect().contains(closeButton)) << closeButton.x() << " " << view->viewport()->width();

    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, closeButton.center());
    EXPECT_EQ(editor.GetTags(), QStringList{"foo"});
}

TEST(TagsEditorUndo, IsActiveWhileTheFocusIsInsideAndGivesItBack)
{
    QUndoGroup group;
    QUndoStack board(&group);
    // The board plays the stack that was active before and that must come back each time.
    board.setActive();
    QWidget window;
    auto* editor = new TagsEditor(&group, &window);
    auto* elsewhere = new QLineEdit(&window);
    (new QVBoxLayout(&window))->addWidget(editor);
    window.layout()->addWidget(elsewhere);
    window.show();
    // Focus changes reach widgets only in an active window, so without this the checks below would
    // mean nothing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const QUndoStack* own = editor->findChild<QUndoStack*>();

    editor->findChild<QListView*>()->setFocus();
    EXPECT_EQ(group.activeStack(), own);
    editor->AddNewTag(); // the focus goes on to the open chip
    EXPECT_EQ(group.activeStack(), own);
    elsewhere->setFocus();
    // The focus has left the editor and its children, so the earlier stack returns.
    EXPECT_EQ(group.activeStack(), &board);

    editor->findChild<QListView*>()->setFocus();
    // Closing with the focus still inside must hand the stack back too.
    editor->close();
    EXPECT_EQ(group.activeStack(), &board);
}

TEST(TagsEditorUndo, GivesTheStackBackWhenDeletedWhileOneOfItsButtonsHasTheFocus)
{
    QUndoGroup group;
    QUndoStack board(&group);
    board.setActive();
    QWidget window;
    auto* editor = new TagsEditor(&group, &window);
    (new QVBoxLayout(&window))->addWidget(editor);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    auto* button = editor->findChild<hx::ui::components::IconButton*>();
    ASSERT_TRUE(button);
    // The focus sits on a button and not on the list, so the editor has to notice focus on any of
    // its children.
    button->setFocus();
    ASSERT_EQ(group.activeStack(), editor->findChild<QUndoStack*>());
    // No close or focus change comes first. A QUndoStack that dies while active leaves its group
    // with none, so the editor has to restore the board itself.
    delete editor;
    EXPECT_EQ(group.activeStack(), &board);
}

// The tag editor's context menu stayed in English in every language.
TEST_F(TagsEditorTest, ItsMenuAndToolTipsFollowTheLanguage)
{
    class Russian : public QTranslator
    {
    public:
        QString translate(const char* context, const char* source, const char*, int) const override
        {
            static const QHash<QByteArray, QString> words{
                {"Undo", "Отменить"}, {"Redo", "Повторить"}, {"Add new tag", "Добавить тег"}, {"Clear", "Очистить"}};
            // The context must be the full class name; anything else gets a null string and stays
            // in English.
            return QByteArray(context) == "hx::ui::widgets::TagsEditor" ? words.value(source) : QString();
        }
        // Needed for Qt to send the language change that makes the editor set its texts again.
        bool isEmpty() const override { return false; }
    };
    const auto menuTexts = [&] {
        QStringList texts;
        for (const QAction* action : editor.findChild<QListView*>()->actions())
            texts << action->text();
        return texts;
    };
    const auto toolTips = [&] {
        QStringList tips;
        for (const auto* button : editor.findChildren<hx::ui::components::IconButton*>())
            tips << button->toolTip();
        return tips;
    };
    ASSERT_EQ(menuTexts(), QStringList({"Undo", "Redo", "Add new tag", "Clear"}));

    Russian russian;
    QCoreApplication::installTranslator(&russian);
    // Widgets get the language change through the event queue, not during the install call.
    test::FlushEvents();
    EXPECT_EQ(menuTexts(), QStringList({"Отменить", "Повторить", "Добавить тег", "Очистить"}));
    EXPECT_TRUE(toolTips().contains("Добавить тег")) << toolTips().join(", ").toStdString();
    // Removing the translator announces a change as well, so the texts must also find their way
    // back.
    QCoreApplication::removeTranslator(&russian);
    test::FlushEvents();
    EXPECT_EQ(menuTexts(), QStringList({"Undo", "Redo", "Add new tag", "Clear"}));
}
