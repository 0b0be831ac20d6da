/*
 * Drives a shown checklist by key presses, check boxes and drops, and compares the result with a
 * one-line outline of its visible rows. Items have two addresses that must not be mixed up: a row
 * number, counted over the visible rows, and a path of indexes through the tree, which removing,
 * dragging and collapsing use. Each helper takes a row, and a row's number changes as soon as
 * items are added, moved or hidden above it.
 */
#include "framework/notes/blocks/CheckListBlock.h"

#include "framework/notes/blocks/CheckListItemRow.h"
#include "tests/support/Testing.h"

#include <QCheckBox>
#include <QDropEvent>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QMimeData>
#include <QTextEdit>

using hx::ui::widgets::CheckListBlock;
using hx::ui::widgets::CheckListItemRow;

namespace {

class CheckListBlockTest : public ::testing::Test
{
protected:
    // Shown at a fixed size, because focus, key input and the row positions used for drops need a
    // laid-out widget.
    CheckListBlockTest()
    {
        block.resize(600, 400);
        block.show();
    }

    /// "a|>b*": the item "a", and below it "b", nested once and checked; only the visible rows.
    QString Outline() const
    {
        QStringList rows;
        for (int i = 0; i < block.GetRowCount(); ++i) {
            const CheckListItemRow* row = block.GetRow(i);
            // A path has one index for each level, so its length less one is the depth: {2} gives
            // no mark, {2, 1} gives one.
            rows << QString(row->GetPath().size() - 1, '>') + row->GetEditor()->toPlainText() +
                        (row->GetCheckBox()->isChecked() ? "*" : "");
        }
        return rows.join('|');
    }

    QTextEdit* Editor(int row) const { return block.GetRow(row)->GetEditor(); }

    void Type(int row, const QString& text)
    {
        Editor(row)->setFocus();
        QTest::keyClicks(Editor(row), text);
    }

    void Key(int row, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::keyClick(Editor(row), key, modifiers);
        // Lets anything the key left queued run, so that the next line sees the rows as they end
        // up.
        test::FlushEvents();
    }

    // Gives -1 if no row's editor has the focus.
    int FocusedRow() const
    {
        for (int i = 0; i < block.GetRowCount(); ++i) {
            if (Editor(i)->hasFocus())
                return i;
        }
        return -1;
    }

    // Plays the part of a drag that reaches the block: the enter event that offers the data, then
    // the drop. Only y varies, in the container's coordinates, and it decides where the item goes.
    void Drop(const QByteArray& payload, int y)
    {
        QMimeData data;
        data.setData("application/x-tessary-checklist-path", payload);
        QDragEnterEvent enter(QPoint(10, y), Qt::MoveAction, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(block.GetContainer(), &enter);
        QDropEvent drop(QPoint(10, y), Qt::MoveAction, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(block.GetContainer(), &drop);
        test::FlushEvents();
    }

    CheckListBlock block;
};

TEST_F(CheckListBlockTest, BuildsATreeWithReturnTabAndShiftTab)
{
    Type(0, "a");
    Key(0, Qt::Key_Return);
    Type(1, "b");
    Key(1, Qt::Key_Tab);
    Key(1, Qt::Key_Return);
    Type(2, "c");
    Key(2, Qt::Key_Return);
    Type(3, "d");
    Key(3, Qt::Key_Tab);
    EXPECT_EQ(Outline(), "a|>b|>c|>>d");
    Key(3, Qt::Key_Backtab);
    EXPECT_EQ(Outline(), "a|>b|>c|>d");
    EXPECT_EQ(FocusedRow(), 3);

    // Refused: the first item of a list, and a top-level one.
    Key(0, Qt::Key_Tab);
    Key(0, Qt::Key_Tab, Qt::ShiftModifier);
    // "b" is nested already, but it is the first child of "a", so there is no item before it at
    // its level to go under.
    Key(1, Qt::Key_Tab);
    EXPECT_EQ(Outline(), "a|>b|>c|>d");

    const QJsonArray items = block.Serialize()["items"].toArray();
    ASSERT_EQ(items.size(), 1);
    EXPECT_EQ(items[0]["children"].toArray().size(), 3);
}

TEST_F(CheckListBlockTest, AddsAfterTheWholeSubtreeAndDeletesEmptyItemsWithTheirChildren)
{
    block.Deserialize(QJsonDocument::fromJson(R"({"items": [
        {"html": "p", "children": [{"html": "c1"}, {"html": "c2", "checked": true}]}, {"html": "q"}]})")
                          .object());
    test::FlushEvents();
    EXPECT_EQ(Outline(), "p|>c1|>c2*|q");
    EXPECT_EQ(block.GetRow(0)->GetProgressLabel()->text(), "1/2");

    // The new item goes below the children of "p", at row 3, and not between "p" and "c1". Being
    // empty, it shows as nothing between two bars.
    Key(0, Qt::Key_Return);
    EXPECT_EQ(Outline(), "p|>c1|>c2*||q");
    EXPECT_EQ(FocusedRow(), 3);
    Key(3, Qt::Key_Backspace);
    EXPECT_EQ(Outline(), "p|>c1|>c2*|q");

    // Checking children counts them but leaves their parent as it is.
    block.GetRow(1)->GetCheckBox()->setChecked(true);
    EXPECT_EQ(block.GetRow(0)->GetProgressLabel()->text(), "2/2");
    EXPECT_EQ(Outline(), "p|>c1*|>c2*|q");

    // Collapsing takes the children out of the rows but not out of the count.
    block.ToggleExpanded({0});
    EXPECT_EQ(Outline(), "p|q");
    EXPECT_EQ(block.GetRow(0)->GetProgressLabel()->text(), "2/2");
    // Once "p" is gone "q" has the path {0}, so the same call removes it too. The list is never
    // left without a row: an empty one takes its place.
    block.RemoveItem({0});
    block.RemoveItem({0});
    EXPECT_EQ(Outline(), "");
    EXPECT_EQ(block.GetRowCount(), 1);
}

TEST_F(CheckListBlockTest, StoresCheckedTextWithoutItsLook)
{
    block.Deserialize(QJsonDocument::fromJson(R"({"items": [{"html": "done", "checked": true}]})").object());
    QTextCursor shown(block.GetRow(0)->GetEditor()->document());
    // A cursor's format is that of the character before it, so position 1 asks about the "d".
    shown.setPosition(1);
    EXPECT_TRUE(shown.charFormat().fontStrikeOut());
    // The saved HTML must lack the strike-out even after an edit of the text that shows it.
    Type(0, "!");
    const QString html = block.Serialize()["items"][0]["html"].toString();
    EXPECT_TRUE(html.contains("done")) << html;
    EXPECT_FALSE(html.contains("line-through")) << html;
}

TEST_F(CheckListBlockTest, MovesRowsByDroppingAndRefusesOtherBlocksDrags)
{
    block.Deserialize(QJsonDocument::fromJson(R"({"items": [
        {"html": "a", "children": [{"html": "a1"}, {"html": "a2"}]}, {"html": "b"}, {"html": "c"}]})")
                          .object());
    test::FlushEvents();
    const auto topOf = [&](int row) { return block.GetRow(row)->geometry().top(); };

    CheckListBlock other;
    // The path {2} exists in this block too, so only the payload's mark of its own block can tell
    // the two apart.
    Drop(other.DragPayload({2}), topOf(0) + 1);
    EXPECT_EQ(Outline(), "a|>a1|>a2|b|c");

    Drop(block.DragPayload({2}), topOf(0) + 1);
    EXPECT_EQ(Outline(), "c|a|>a1|>a2|b");
    // Moved with its children, after "b".
    Drop(block.DragPayload({1}), block.GetRow(4)->geometry().bottom() - 1);
    EXPECT_EQ(Outline(), "c|b|a|>a1|>a2");
    // Onto itself, and into its own subtree: nothing.
    Drop(block.DragPayload({2}), topOf(3) + 1);
    // At this point {2} is "a" and row 3 its child "a1", while {2, 1} is "a2", which is row 4
    // itself.
    Drop(block.DragPayload({2, 1}), topOf(4) + 1);
    EXPECT_EQ(Outline(), "c|b|a|>a1|>a2");
    Drop(block.DragPayload({2, 1}), topOf(0) + 1);
    EXPECT_EQ(Outline(), "a2|c|b|a|>a1");
}

TEST_F(CheckListBlockTest, KeepsItsRowsWhenALongListGrows)
{
    QJsonArray items;
    for (int i = 0; i < 500; ++i)
        items.append(QJsonObject{{"html", QString::number(i)}});
    block.Deserialize({{"items", items}});
    test::FlushEvents();
    // Return in row 250 adds row 251 and pushes this one from 499 to 500. Finding the same pointer
    // there proves that the widget was kept.
    const CheckListItemRow* last = block.GetRow(499);

    Editor(250)->setFocus();
    Key(250, Qt::Key_Return);
    Type(251, "new");
    EXPECT_EQ(block.GetRow(500), last) << "rows are reused, not rebuilt";
    EXPECT_EQ(block.GetRow(251)->GetEditor()->toPlainText(), "new");
}

} // namespace
