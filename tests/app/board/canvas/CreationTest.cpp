/*
 * Makes items on a live board with simulated mouse and key input, then reads back the items, the
 * state id, the undo stack and the files on disk. A creation command puts the board into a waiting
 * state, a press and drag lay the item out, and the release settles it. Texts and to-do lists then
 * open for typing, which happens later than the call that made them, so the tests wait or flush
 * events before they look. Points given to the mouse are scene points. Tests that loop over
 * several cases share one board, so a pass has to leave it empty for the next.
 */
#include "app/canvas/statemachine/CanvasStateMachine.h"
#include "app/identifiers/CanvasStateIds.h"
#include "app/identifiers/LastUsedValue.h"
#include "app/items/content/ColorSwatchItem.h"
#include "app/items/content/ShapeItem.h"
#include "app/items/content/TextItem.h"
#include "app/items/content/todo/TodoItem.h"
#include "app/items/structure/LineItem.h"
#include "app/notes/NoteEditorWindow.h"
#include "app/notes/NoteItem.h"
#include "app/notes/NoteStorage.h"
#include "framework/ui/theme/ThemeManager.h"
#include "tests/support/BoardCanvasFixture.h"
#include "tests/support/Files.h"
#include "tests/support/WidgetInput.h"

#include <QFileInfo>
#include <QScopeGuard>
#include <QScreen>
#include <QTest>

namespace {

class BoardCreation : public test::BoardCanvasFixture
{
protected:
    /// Returns once the new text is being edited.
    TextItem* DrawText(const QPointF& from, const QPointF& to)
    {
        board.OnStartCreatingTextItemWithMouseDrag();
        mouse.Drag(from, to);
        // Index 0 is the new text only while the board holds no other, so call this on a board
        // without texts.
        TextItem* text = ItemsOf<TextItem>().at(0);
        // An ASSERT would not compile in a function that returns a value, so a timeout is recorded
        // as a failure and the test still gets its pointer.
        EXPECT_TRUE(test::WaitUntil([text] { return text->IsEditing(); }));
        return text;
    }
};

TEST_F(BoardCreation, NewTextAndListsKeepTheirSizeOnScreenAndOpenForTyping)
{
    LastUsedValue::StoreLastUsedValueToSettings(LastUsedValue::BACKGROUND_COLOR, QColor(Qt::darkGreen));
    // At a zoom of 0.25 a scene unit covers a quarter of a pixel, so what should look its usual
    // size must be 1 / 0.25 = 4 times as large in the scene. The text gets there by its font size,
    // the to-do list by its scale.
    board.ZoomCentered(0.25f);

    const TextItem* text = DrawText({-800, -600}, {0, -300});
    EXPECT_EQ(text->GetCharFormatAtTheBeginningOfDocument().fontPointSize(),
              std::floor(TextItem::GetDefaultCharFormat().fontPointSize() * 4));
    EXPECT_EQ(text->GetBackgroundColor(), QColor(Qt::darkGreen));
    // A click on an empty spot ends the typing in the text before the next item is made.
    mouse.Click({1500, 1200});

    board.OnCreateTodoItem();
    const TodoItem* todo = ItemsOf<TodoItem>().at(0);
    EXPECT_TRUE(test::WaitUntil([todo] { return todo->IsEditing(); }));
    EXPECT_DOUBLE_EQ(todo->sceneTransform().m11(), 4);
    test::SaveScreenshot(&board, "board-creation");
}

TEST_F(BoardCreation, OnlyTheLastCommandCreatesAndACancelledOneLeavesNothing)
{
    board.OnStartCreatingTextItemWithMouseDrag();
    board.CancelAndExitCurrentState();
    // This creation is not cancelled but replaced by the next command. If it, or the cancelled one
    // before it, still listened to the mouse, the single drag below would make a second item.
    board.OnStartCreatingTodoItemWithMouseDrag();
    board.OnStartCreatingLineItem();
    mouse.Drag({100, 100}, {300, 200});
    test::FlushEvents();

    // The count over all types and the count of lines are both needed: together they show that the
    // one item there is the line.
    EXPECT_EQ(ItemsOf().size(), 1);
    EXPECT_EQ(ItemsOf<LineItem>().size(), 1);
    EXPECT_EQ(board.GetCurrentStateId(), stateids::IDLE);
}

TEST_F(BoardCreation, ADoubleClickOnTheTextBeingDrawnLeavesTheCreationOnceAndTheBoardIdle)
{
    board.OnStartCreatingTextItemWithMouseDrag();
    mouse.Press({100, 100});
    mouse.MoveTo({300, 200});
    ASSERT_EQ(ItemsOf<TextItem>().size(), 1);
    QStringList changes;
    // Connected after the press, so the change into the creation is not recorded and the list
    // starts with what the double click sets off.
    QObject::connect(board.GetStateMachine(), &CanvasStateMachine::stateChanged,
                     [&](const QString& id) { changes << id; });

    // The half-made text opens for editing, which leaves the creation, which takes the text off the board again.
    mouse.SendDoubleClick({200, 150});
    // The button comes up when the text is already gone, and this late release must neither make
    // an item nor change the state again.
    mouse.Release({300, 200});
    test::FlushEvents();

    // The whole sequence is compared, so leaving the creation twice would show as an extra id even
    // though the board ends up idle.
    EXPECT_EQ(changes.join(' '), QStringList({stateids::TEXT_EDITING, stateids::IDLE}).join(' '));
    EXPECT_EQ(board.GetCurrentStateId(), stateids::IDLE);
    EXPECT_TRUE(ItemsOf().isEmpty());
    EXPECT_EQ(undoStack.count(), 0);
    EXPECT_FALSE(board.AreUIActionsDisabled());
    EXPECT_FALSE(QGuiApplication::overrideCursor());
}

TEST_F(BoardCreation, ASwatchLandsAtThePointerUnlessChosenFromAMenu)
{
    mouse.MoveTo({120, 500});
    // The pointer stays where it is for both passes, so only the menu flag can account for the
    // different place.
    for (const bool fromMenu : {false, true}) {
        board.SetMainMenuOpened(fromMenu);
        board.OnCreateColorSwatchItem();
        // In the second pass the first swatch is still on the board, so the newer one has to come
        // first in this list. The point compared is the item's own origin, not its centre.
        EXPECT_EQ(board.GetCanvasItems<ColorSwatchItem>(true).at(0)->mapToScene(QPointF()),
                  fromMenu ? board.GetViewportCenterSceneSpace() : QPointF(120, 500));
    }
}

TEST_F(BoardCreation, AnEditEndsWithAClickElsewhereOrWhenDrawingStarts)
{
    const TextItem* text = DrawText({100, 100}, {300, 200});
    mouse.Click(text->sceneBoundingRect().center());
    EXPECT_TRUE(text->IsEditing());
    mouse.Click({600, 500});
    EXPECT_FALSE(text->IsEditing());

    board.OnCreateTodoItem();
    const TodoItem* todo = ItemsOf<TodoItem>().at(0);
    ASSERT_TRUE(test::WaitUntil([todo] { return todo->IsEditing(); }));
    // With the pointer resting on the list, the edit has to end because drawing starts, not
    // because the pointer is elsewhere.
    mouse.MoveTo(todo->sceneBoundingRect().center());
    board.StartDrawing();
    EXPECT_FALSE(todo->IsEditing());
    EXPECT_EQ(board.GetCurrentStateId(), stateids::DRAW);
    EXPECT_TRUE(SelectedUids().isEmpty());
}

TEST_F(BoardCreation, AShapeATextAndAChecklistTakeTheDraggedRectangle)
{
    const struct {
        const char* name;
        std::function<void()> begin;
        // False where the height is not expected to follow the drag; only the left, top and width
        // are then compared with it.
        bool takesHeight;
    } kinds[] = {
        {"shape", [this] { board.StartCreatingShapeItemWithMouseDrag(QStringLiteral("rectangle")); }, true},
        {"text", [this] { board.OnStartCreatingTextItemWithMouseDrag(); }, true},
        {"checklist", [this] { board.OnStartCreatingTodoItemWithMouseDrag(); }, false},
    };
    for (const auto& [name, begin, takesHeight] : kinds) {
        SCOPED_TRACE(name);
        begin();
        // The drag runs up and to the left, so the press becomes the bottom right corner: from
        // (400, 250) to (100, 100) gives a top left of (100, 100), a width of 300 and a height of
        // 150.
        mouse.Press({400, 250});
        mouse.MoveTo({300, 200});
        mouse.MoveTo({100, 100});
        ASSERT_EQ(ItemsOf().size(), 1);
        const QRectF midway = ItemsOf().first()->mapRectToScene(ItemsOf().first()->rect());
        test::SaveScreenshot(&board, QStringLiteral("creation-midway-%1").arg(name));
        mouse.Release({100, 100});
        test::FlushEvents();

        ASSERT_EQ(ItemsOf().size(), 1);
        const BaseRectItem* item = ItemsOf().first();
        const QRectF rect = item->mapRectToScene(item->rect());
        // The release must keep the rectangle that was shown while dragging.
        EXPECT_EQ(rect, midway);
        EXPECT_EQ(rect.topLeft(), QPointF(100, 100));
        EXPECT_EQ(rect.width(), 300);
        if (takesHeight) {
            EXPECT_EQ(rect.height(), 150);
        }
        // Not compared with the idle state, since a text goes on to be edited once it is drawn.
        EXPECT_NE(board.GetCurrentStateId(), stateids::ITEM_CREATION);

        // Kept before the undo, so that the item brought back by redo is recognised by its id
        // rather than by a pointer to the earlier object.
        const QUuid uid = item->GetUID();
        ASSERT_EQ(undoStack.count(), 1);
        undoStack.undo();
        EXPECT_TRUE(ItemsOf().isEmpty());
        undoStack.redo();
        ASSERT_EQ(ItemsOf().size(), 1);
        EXPECT_EQ(ItemsOf().first()->GetUID(), uid);
        board.RemoveItem(uid);
        // Cleared after the removal, so that no step of this pass counts in the next one, which
        // expects exactly one.
        undoStack.clear();
    }
}

// A note card made at the centre of a read-only board wrote its note into the board's notes folder, and only then
// was the card refused.
TEST_F(BoardCreation, NothingIsMadeOnAReadOnlyBoardNotEvenANoteFile)
{
    const QString folder = test::ScratchPath("creation/notes");
    NoteStorage notes(folder);
    NoteItem::SetNoteStorage(&notes);
    // The storage is a local object handed to the note items as a shared pointer. The guard is
    // declared after it and so runs first, taking the pointer back before the storage is
    // destroyed, also when an ASSERT leaves the test early.
    const auto noStore = qScopeGuard([] { NoteItem::SetNoteStorage(nullptr); });
    board.SetReadOnly(true);
    const struct {
        const char* name;
        std::function<void()> create;
    } commands[] = {
        {"a note at the centre", [this] { board.OnCreateNoteItem(); }},
        {"a note drawn",
         [this] {
             board.OnStartCreatingNoteItemWithMouseDrag();
             mouse.Drag({100, 100}, {300, 200});
         }},
        {"a to-do list", [this] { board.OnCreateTodoItem(); }},
        {"a swatch", [this] { board.OnCreateColorSwatchItem(); }},
    };
    for (const auto& [name, create] : commands) {
        SCOPED_TRACE(name);
        create();
        test::FlushEvents();
        EXPECT_TRUE(ItemsOf().isEmpty());
        EXPECT_EQ(undoStack.count(), 0);
        EXPECT_EQ(test::ListFiles(folder), QStringList());
    }
}

// A note card being drawn out writes its note into the board's notes folder at the press. Given up before the release,
// it left that note behind, named by no card, where nothing takes it away again.
TEST_F(BoardCreation, ANoteGivenUpWhileDrawnLeavesNoNoteFile)
{
    const QString folder = test::ScratchPath("creation/notes");
    NoteStorage notes(folder);
    NoteItem::SetNoteStorage(&notes);
    // Editor windows that use the storage are closed before it is withdrawn, and both happen
    // before it is destroyed.
    const auto noStore = qScopeGuard([&notes] {
        NoteEditorWindow::CloseAll(&notes);
        NoteItem::SetNoteStorage(nullptr);
    });
    const struct {
        const char* name;
        std::function<void()> giveUp;
    } ways[] = {
        {"cancelled", [this] { board.CancelAndExitCurrentState(); }},
        {"left for drawing", [this] { board.StartDrawing(); }},
    };
    for (const auto& [name, giveUp] : ways) {
        SCOPED_TRACE(name);
        board.OnStartCreatingNoteItemWithMouseDrag();
        mouse.Press({100, 100});
        mouse.MoveTo({300, 200});
        // Shows that there is a file to take away; without it, the empty folder expected below
        // would prove nothing.
        ASSERT_EQ(test::ListFiles(folder).size(), 1);
        giveUp();
        mouse.Release({300, 200});
        test::FlushEvents();
        // Giving up by drawing leaves the board in the drawing state, so it is brought back before
        // the next pass.
        board.GoToInitialState();

        EXPECT_TRUE(ItemsOf().isEmpty());
        EXPECT_EQ(test::ListFiles(folder), QStringList());
    }

    // The card that is made keeps its note, which its undo and redo bring back.
    board.OnStartCreatingNoteItemWithMouseDrag();
    mouse.Drag({100, 100}, {300, 200});
    ASSERT_EQ(ItemsOf<NoteItem>().size(), 1);
    const QUuid note = ItemsOf<NoteItem>().at(0)->GetNoteId();
    EXPECT_TRUE(test::WaitUntil([&] { return NoteEditorWindow::Find(note, notes); }));
    const QStringList written = {QFileInfo(notes.NoteFilePath(note)).fileName()};
    EXPECT_EQ(test::ListFiles(folder), written);
    undoStack.undo();
    undoStack.redo();
    ASSERT_EQ(ItemsOf<NoteItem>().size(), 1);
    EXPECT_EQ(ItemsOf<NoteItem>().at(0)->GetNoteId(), note);
    EXPECT_EQ(test::ListFiles(folder), written);
}

// A click without a drag made a text or a note of 10 by 10 and a shape of nothing: what was typed into the text was
// kept, but never shown.
TEST_F(BoardCreation, AClickGivesAnItemOfItsDefaultSize)
{
    const struct {
        const char* name;
        std::function<void()> begin;
        // A height of 0 means that it is not compared: a text's height comes from its line of
        // type.
        QSizeF size;
    } kinds[] = {
        {"text", [this] { board.OnStartCreatingTextItemWithMouseDrag(); }, {200, 0}},
        {"note", [this] { board.OnStartCreatingNoteItemWithMouseDrag(); }, {200, 100}},
        {"shape", [this] { board.StartCreatingShapeItemWithMouseDrag(QStringLiteral("rectangle")); }, {320, 320}},
    };
    for (const auto& [name, begin, size] : kinds) {
        SCOPED_TRACE(name);
        begin();
        mouse.Press({400, 250});
        // One unit each way stands for the slight movement of a hand during a click. It must not
        // count as a drag, which would give an item of 1 by 1.
        mouse.MoveTo({401, 251});
        mouse.Release({401, 251});
        test::FlushEvents();
        ASSERT_EQ(ItemsOf().size(), 1);
        const BaseRectItem* item = ItemsOf().first();
        const QRectF rect = item->mapRectToScene(item->rect());
        EXPECT_EQ(rect.topLeft(), QPointF(400, 250));
        EXPECT_EQ(rect.width(), size.width());
        if (size.height() > 0) {
            EXPECT_EQ(rect.height(), size.height());
        }
        if (auto* text = dynamic_cast<TextItem*>(ItemsOf().first())) {
            ASSERT_TRUE(test::WaitUntil([text] { return text->IsEditing(); }));
            const qreal oneLine = text->rect().height();
            EXPECT_GT(oneLine, BaseRectItem::MIN_SIZE);
            QTest::keyClicks(&board, "words enough to fill more than one line of a box as wide as this one");
            // More than twice the height of one line means that the words wrapped and the box
            // followed them, at an unchanged zoom.
            EXPECT_GT(text->rect().height(), 2 * oneLine) << "the box grows with its text";
            mouse.Click({800, 600});
        }
        board.RemoveItem(item->GetUID());
        undoStack.clear();
    }
}

// While a line is being placed, the item under the pointer kept its outline after the pointer had left the board, and
// after the window had lost its focus.
TEST_F(BoardCreation, TheOutlineOfTheItemUnderTheLineGoesWithThePointerAndTheFocus)
{
    AddBox({300, 200, 200, 200});
    board.OnStartCreatingLineItem();
    const QColor outline = hx::ui::ThemeColor(hx::ui::PRIMARY);
    // What the window shows along the box's left side, not drawn anew: a hairline in the outline's hue, smoothed over
    // two columns.
    const auto outlinePixels = [&] {
        const QPoint at = board.viewport()->mapTo(board.window(), board.mapFromScene(QPointF(300, 200)));
        // A strip 7 wide around the left edge, from 3 before it to 3 after, and 200 high like the
        // box. It is grabbed from the screen, so an outline that was never repainted away still
        // shows up.
        const QImage shown = board.screen()->grabWindow(board.window()->winId(), at.x() - 3, at.y(), 7, 200).toImage();
        int count = 0;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                const QColor c = shown.pixelColor(x, y);
                // Counts a pixel whose blue exceeds its red by more than a third of the outline's
                // own excess. An even mix of outline and grey keeps half of the excess and counts;
                // plain grey has none and does not.
                count += c.blue() - c.red() > (outline.blue() - outline.red()) / 3;
            }
        }
        return count;
    };
    const auto showOutline = [&] {
        mouse.MoveTo({400, 300});
        // The edge is 200 rows high, so more than 100 pixels means a real line and not a few stray
        // ones.
        return test::WaitUntil([&] { return outlinePixels() > 100; });
    };

    // An empty string is the expected result; any other text is printed with the failure.
    EXPECT_EQ(test::TakePointerAndFocusAway(board, showOutline, [&] { return outlinePixels() == 0; }), QString());
}

// A tool, a menu entry or a script that took the board out of typing left the editor open: what was typed next changed
// the list with no undo step.
TEST_F(BoardCreation, AnotherToolEndsTheTypingAsItsOwnStep)
{
    for (const QString& tool : {stateids::DRAW, stateids::PORTAL_PAIR_CREATION}) {
        board.OnCreateTodoItem();
        TodoItem* todo = ItemsOf<TodoItem>().at(0);
        ASSERT_TRUE(test::WaitUntil([todo] { return todo->IsEditing(); }));
        QTest::keyClicks(&board, "milk");
        // Taken after the typing and before the change of tool, so the one step more expected
        // below can only come from ending the edit.
        const int steps = undoStack.count();

        board.TransitionToState(tool);
        EXPECT_FALSE(todo->IsEditing()) << tool.toStdString();
        EXPECT_EQ(undoStack.count(), steps + 1) << tool.toStdString();
        board.GoToInitialState();
        // The first undo takes back only the typing, so the list is still there with an empty
        // first row. The second takes back its creation, which also leaves the board empty for the
        // next tool.
        undoStack.undo();
        EXPECT_EQ(todo->GetRowText(0), QString()) << tool.toStdString();
        undoStack.undo();
        EXPECT_TRUE(ItemsOf<TodoItem>().isEmpty()) << tool.toStdString();
    }
}

} // namespace
