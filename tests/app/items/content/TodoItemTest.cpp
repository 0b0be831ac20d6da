#include "app/items/content/todo/TodoItem.h"

#include "app/identifiers/CanvasStateIds.h"
#include "tests/support/CanvasFixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QMimeData>

#include <limits>

namespace {

/// "a|>b*": the row "a", and below it the row "b", nested once and done.
QString Outline(const TodoItem& todo)
{
    QStringList rows;
    for (int i = 0; i < todo.GetRowCount(); ++i)
        rows << QString(todo.GetRowDepth(i), u'>') + todo.GetRowText(i) + (todo.IsRowDone(i) ? "*" : "");
    return rows.join(u'|');
}

void SetOutline(TodoItem& todo, const QString& outline)
{
    QJsonArray rows;
    for (const QString& row : outline.split(u'|')) {
        rows.append(QJsonObject{{"text", QString(row).remove(u'>').remove(u'*')},
                                {"done", row.endsWith(u'*')},
                                {"depth", row.count(u'>')}});
    }
    todo.SetTodoRows(rows);
}

class TodoItemTest : public test::CanvasFixture
{
protected:
    TodoItemTest() { todo->SetItemTransform(QTransform::fromTranslate(100, 100)); }

    void Type(const QString& keys) { QTest::keyClicks(&canvas, keys); }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) { QTest::keyClick(&canvas, key, modifiers); }
    QPointF Middle(const QRectF& part) const { return todo->mapToScene(part.center()); }
    TodoItem::RowLayout Row(int row) const { return todo->ComputeLayout().rows[row]; }

    TodoItem* todo = Add<TodoItem>();
};

TEST_F(TodoItemTest, StoredRowsAreRepaired)
{
    const std::pair<const char*, const char*> cases[] = {
        {R"([{"depth": 3}, {"depth": 7, "done": true}, {"depth": -2}])", "|>*|"},
        {R"([{"text": "a\r\nb\rc\nd"}])", "a b c d"},
        {R"([1, "x"])", ""},
    };
    for (const auto& [json, outline] : cases) {
        todo->SetTodoRows(QJsonDocument::fromJson(json).array());
        EXPECT_EQ(Outline(*todo), outline) << json;
        EXPECT_FALSE(QUuid::fromString(todo->GetTodoRows()[0].toObject()["id"].toString()).isNull());
    }
}

TEST_F(TodoItemTest, ListChangesAreOneStepEachAndRefusedWhenReadOnly)
{
    const struct {
        QString before;
        std::function<void()> change;
        QString after;
    } cases[] = {
        {"a|>b", [&] { todo->AddRow(-1); }, "a|>b|>"},
        {"a|>b", [&] { todo->AddRow(0); }, "a||>b"},
        {"a*", [&] { todo->RemoveRow(0); }, ""},
        {"a|>b|>>c", [&] { todo->RemoveRow(1); }, "a|>c"},
        {"a|b", [&] { todo->ToggleRow(1); }, "a|b*"},
        {"a|b", [&] { todo->ToggleRow(2); }, "a|b"},
        {"a|b", [&] { todo->IndentRow(0, 1); }, "a|b"},
        {"a|b|>c|d", [&] { todo->IndentRow(1, 5); }, "a|>b|>>c|d"},
        {"a|>b|>>c|>d", [&] { todo->IndentRow(1, -1); }, "a|b|>c|>d"},
    };
    for (const auto& [before, change, after] : cases) {
        SCOPED_TRACE(qPrintable(before + " to " + after));
        SetOutline(*todo, before);
        undoStack.clear();
        canvas.SetReadOnly(true);
        change();
        EXPECT_EQ(Outline(*todo), before);
        canvas.SetReadOnly(false);
        change();
        EXPECT_EQ(Outline(*todo), after);
        EXPECT_EQ(undoStack.count(), before == after ? 0 : 1);
        undoStack.undo();
        EXPECT_EQ(Outline(*todo), before);
    }
}

TEST_F(TodoItemTest, KeysBuildAListThatSurvivesSaveAndLoad)
{
    mouse.DoubleClick(Middle(todo->ComputeLayout().title));
    ASSERT_TRUE(todo->IsEditingTitle());
    Type("Plan");
    Key(Qt::Key_Return);
    Type("1 a");
    Key(Qt::Key_Return);
    Key(Qt::Key_Tab);
    Type("b");
    Key(Qt::Key_Enter);
    EXPECT_EQ(Outline(*todo), "1 a|>b|>");
    Key(Qt::Key_Backspace);
    EXPECT_EQ(undoStack.count(), 4);

    const float height = todo->GetHeight();
    Key(Qt::Key_Backtab, Qt::ShiftModifier);
    Type(QString(" word").repeated(30));
    EXPECT_EQ(todo->GetRowDepth(1), 0);
    EXPECT_GT(todo->GetHeight(), height);
    // Escape committed the edit in place of putting the row back as it was when the edit opened.
    Key(Qt::Key_Escape);
    EXPECT_EQ(Outline(*todo), "1 a|>b");
    EXPECT_EQ(todo->GetHeight(), height);
    EXPECT_FALSE(todo->IsEditing());
    EXPECT_EQ(canvas.GetCurrentStateId(), stateids::IDLE);
    EXPECT_FALSE(canvas.AreUIActionsDisabled());
    EXPECT_EQ(undoStack.count(), 4);

    undoStack.setIndex(2);
    EXPECT_EQ(Outline(*todo), "1 a|");
    undoStack.setIndex(4);
    mouse.Click(Middle(Row(0).checkbox));
    EXPECT_EQ(undoStack.count(), 5);
    todo->SetBorderColor(Qt::red);
    const QJsonObject record = todo->Serialize();
    const QUuid uid = todo->GetUID();
    Load(canvas.Serialize(false, false));
    EXPECT_EQ(Find(uid)->Serialize(), record);
    const auto* loaded = qobject_cast<TodoItem*>(Find(uid));
    EXPECT_EQ(loaded->GetTitle() + ":" + Outline(*loaded), "Plan:1 a*|>b");
}

// The editor's text used to be read with the plain text of its document, which makes non-breaking spaces plain ones.
TEST_F(TodoItemTest, WhatIsTypedKeepsItsNonBreakingSpaces)
{
    const QString typed = QStringLiteral("10\u00a0kg\u00a0!");
    mouse.DoubleClick(Middle(todo->ComputeLayout().title));
    Type(typed);
    Key(Qt::Key_Return);
    Type(typed);
    todo->CommitEditing();
    EXPECT_EQ(todo->GetTitle(), typed);
    EXPECT_EQ(Outline(*todo), typed);
}

// A page's HTML used to be pasted whole: its heading and pictures covered the list while typing, and each picture
// stayed in the row as an object replacement character.
TEST_F(TodoItemTest, PastedRichTextArrivesAsPlainText)
{
    auto* copied = new QMimeData;
    copied->setHtml(QStringLiteral("<h1 style='font-size:90pt'>Heading</h1><p>picture <img src='data:image/png;"
                                   "base64,iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8DwHwAFBQIAX8jx"
                                   "0gAAAABJRU5ErkJggg==' width='900' height='900'> end</p>"));
    copied->setText(QStringLiteral("Heading picture end"));
    QGuiApplication::clipboard()->setMimeData(copied);

    SetOutline(*todo, "a");
    todo->StartEditingRow(0);
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(todo->GetRowText(0), "aHeading picture end");
    const QList<QGraphicsItem*> children = todo->childItems();
    ASSERT_EQ(children.size(), 1);
    EXPECT_LT(children[0]->boundingRect().height(), Row(0).text.height() + 1);
}

// A pasted text of several lines stayed on several lines in the editor, drawn over the rows below.
TEST_F(TodoItemTest, APasteOfSeveralLinesStaysOnTheRowsLine)
{
    SetOutline(*todo, "a|b");
    todo->StartEditingRow(0);
    QGuiApplication::clipboard()->setText("one\ntwo\r\nthree");
    Key(Qt::Key_V, Qt::ControlModifier);
    Type("!");
    EXPECT_EQ(Outline(*todo), "aone two three!|b");
    const QList<QGraphicsItem*> children = todo->childItems();
    ASSERT_EQ(children.size(), 1);
    EXPECT_LT(children[0]->boundingRect().height(), Row(0).text.height() + 1);
}

// A word wider than its row, such as an address, used to be measured and drawn on one line that the row cut off,
// while the editor wrapped it over the rows below.
TEST_F(TodoItemTest, AWordWiderThanItsRowWrapsAsInTheEditor)
{
    SetOutline(*todo, "https://example.com/" + QString(200, u'a') + "|b");
    const qreal oneLine = Row(1).text.height();
    EXPECT_GT(Row(0).text.height(), 3 * oneLine);
    todo->StartEditingRow(0);
    const QList<QGraphicsItem*> children = todo->childItems();
    ASSERT_EQ(children.size(), 1);
    EXPECT_LT(children[0]->boundingRect().height(), Row(0).text.height() + oneLine / 2);
}

TEST_F(TodoItemTest, BackspaceRemovesOnlyAnEmptyRowAndEditsTheOneInItsPlace)
{
    // The "x" typed after Backspace shows which row is being edited then.
    const struct {
        const char* before;
        int row;
        const char* after;
    } cases[] = {{"a|b||c|d", 2, "a|b|cx|d"}, {"a|b|", 2, "a|bx"}, {"", 0, "x"}, {"a|  ", 1, "a| x"}};
    for (const auto& [before, row, after] : cases) {
        SetOutline(*todo, before);
        todo->StartEditingRow(row);
        Key(Qt::Key_Backspace);
        Type("x");
        todo->CommitEditing();
        EXPECT_EQ(Outline(*todo), after) << before;
    }
}

TEST_F(TodoItemTest, ClicksTickRemoveAndAppend)
{
    SetOutline(*todo, "a|b|c");
    mouse.HoldModifiers(Qt::ShiftModifier);
    mouse.Click(Middle(Row(0).checkbox));
    mouse.HoldModifiers({});
    EXPECT_EQ(Outline(*todo), "a|b|c");

    todo->StartEditingRow(1);
    Type("x");
    mouse.Click(Middle(Row(0).checkbox));
    EXPECT_EQ(Outline(*todo), "a*|bx|c");
    EXPECT_EQ(undoStack.count(), 2);

    mouse.Click(Middle(Row(1).removeButton));
    mouse.DoubleClick(Middle(todo->ComputeLayout().addRow));
    Type("d");
    EXPECT_EQ(Outline(*todo), "a*|c|d");
}

// The second press of a double click on the add-row strip fell on the new row beside its editor: it closed the edit
// at once, so that the next Backspace deleted the whole checklist.
TEST_F(TodoItemTest, ADoubleClickAnywhereOnTheAddRowStripKeepsTheNewRowOpen)
{
    const QRectF strip = todo->ComputeLayout().addRow;
    for (const double across : {0.02, 0.1, 0.5, 0.9, 0.98}) {
        for (const double down : {0.1, 0.5, 0.9}) {
            SCOPED_TRACE(QString("at %1, %2").arg(across).arg(down).toStdString());
            SetOutline(*todo, "a");
            Select({todo});
            mouse.DoubleClick(
                todo->mapToScene(strip.left() + strip.width() * across, strip.top() + strip.height() * down));
            EXPECT_TRUE(todo->IsEditing());
            Type("b");
            EXPECT_EQ(Outline(*todo), "a|b");
            todo->CommitEditing();
        }
    }
}

// A separate click soon after a press on the add-row strip, near it, was taken for the second of a double click when
// little time had passed, and kept the new row open; on a slower run the same clicks closed it.
TEST_F(TodoItemTest, AClickAfterAPressOnTheAddRowStripIsNeverADoubleClick)
{
    const QRectF strip = todo->ComputeLayout().addRow;
    const QPointF at = todo->mapToScene(strip.left() + strip.width() * 0.02, strip.center().y());
    for (const bool dragged : {false, true}) {
        SCOPED_TRACE(dragged ? "drag" : "click");
        SetOutline(*todo, "a");
        Select({todo});
        dragged ? mouse.Drag(at, at + QPointF(20, -28)) : mouse.Click(at);
        ASSERT_TRUE(todo->IsEditing());
        mouse.Click(at + QPointF(1, 1));
        EXPECT_FALSE(todo->IsEditing());
        EXPECT_EQ(canvas.GetCurrentStateId(), stateids::IDLE);
    }
}

TEST_F(TodoItemTest, OnlyWhatAnswersAClickShowsAPointingHand)
{
    const auto pointsAt = [&](const QRectF& part) {
        mouse.MoveTo(todo->mapToScene(todo->rect().bottomRight()) + QPointF(50, 50));
        mouse.MoveTo(Middle(part));
        return todo->hasCursor() && todo->cursor().shape() == Qt::PointingHandCursor;
    };
    EXPECT_TRUE(pointsAt(Row(0).checkbox));
    EXPECT_FALSE(pointsAt(Row(0).text));
    canvas.SetReadOnly(true);
    EXPECT_FALSE(pointsAt(Row(0).checkbox));
    EXPECT_FALSE(pointsAt(todo->ComputeLayout().addRow));
}

TEST_F(TodoItemTest, UndoOrRemovalDuringAnEditClosesIt)
{
    todo->AddRow(-1);
    todo->StartEditingRow(1);
    undoStack.undo();
    EXPECT_FALSE(todo->IsEditing());

    todo->StartEditingRow(0);
    Type("typed");
    canvas.RemoveItem(todo->GetUID());
    EXPECT_EQ(undoStack.index(), 0);
    EXPECT_EQ(canvas.GetCurrentStateId(), stateids::IDLE);
    EXPECT_FALSE(canvas.AreUIActionsDisabled());
}

TEST_F(TodoItemTest, StretchingSidewaysWidensAndAnyOtherResizeScales)
{
    const struct {
        qreal scaleX, scaleY;
        float width, scale;
    } drags[] = {{1.5, 1, 450, 1}, {0.1, 1, 160, 1}, {2, 2, 300, 2}, {0.01, 0.01, 300, 0.05f}};
    for (const auto& [scaleX, scaleY, width, scale] : drags) {
        todo->SetItemTransform({});
        todo->SetWidth(300);
        todo->SetWidth(std::numeric_limits<float>::quiet_NaN());
        todo->OnGizmoBegin();
        todo->SetItemTransform(QTransform::fromScale(scaleX, scaleY));
        todo->OnGizmoEnd();
        EXPECT_FLOAT_EQ(todo->GetWidth(), width);
        EXPECT_FLOAT_EQ(todo->GetScale(), scale);
    }

    canvas.SetView(QTransform::fromScale(2, 2), {0, 0, 1, 1});
    todo->UpdateItemFromMouseDragPositionsEnded({10, 10}, {10, 10});
    EXPECT_EQ(todo->GetWidth(), 280);
    EXPECT_EQ(todo->GetItemTransform(), QTransform::fromTranslate(10, 10).scale(0.5, 0.5));
}

} // namespace
