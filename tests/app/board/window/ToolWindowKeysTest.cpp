#include "app/ai/AiEditorPanel.h"
#include "app/ai/AiModelInfo.h"
#include "app/ai/ImageQueueViews.h"
#include "app/board/canvas/BoardCanvas.h"
#include "app/canvas/panels/UndoView.h"
#include "app/identifiers/Actions.h"
#include "app/identifiers/CanvasStateIds.h"
#include "app/items/media/PdfItem.h"
#include "framework/Application.h"
#include "framework/input/InputManager.h"
#include "framework/input/hotbar/HotbarEditor.h"
#include "framework/ui/widgets/media/PdfPageSelectorDialog.h"
#include "tests/support/BoardWindowFixture.h"
#include "tests/support/MediaFixtures.h"
#include "tests/support/Waiting.h"

#include <QAction>
#include <QApplication>
#include <QListView>
#include <QPointer>
#include <QTest>
#include <QTextEdit>
#include <QUndoStack>

#include <functional>

namespace {

class ToolWindowKeys : public test::BoardWindowFixture
{
protected:
    // The hotbar editor belongs to the application's main window, as the board window is in the program.
    ToolWindowKeys() { hx::Application::Get()->SetMainWindow(&window); }
    ~ToolWindowKeys() override { hx::Application::Get()->SetMainWindow(nullptr); }

    template <typename Window>
    static Window* Find()
    {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* found = qobject_cast<Window*>(widget))
                return found;
        }
        return nullptr;
    }
    static void Trigger(const QString& id) { hx::input::InputManager::Get()->GetAction(id)->trigger(); }
};

// Qt hands the keys of a tool window on to the shortcuts of the window it belongs to: with focus on no text field of
// the tool window, Delete removed the selected items behind it, a letter switched the board's tool, Ctrl+Z undid.
TEST_F(ToolWindowKeys, KeysPressedInAToolWindowLeaveTheBoardAlone)
{
    OpenNewProject("board", 2);
    Edit(); // so that there is a step to undo
    const qsizetype itemCount = ItemCount();
    const QKeyCombination undoKey(Qt::ControlModifier, Qt::Key_Z);
    const struct {
        const char* name;
        std::function<QWidget*()> open;
        bool undoes; // the history of undo steps keeps their keys
    } windows[] = {
        {"hotbar editor",
         [&]() -> QWidget* {
             ActiveCanvas().OpenHotbarEditor();
             return Find<hx::ui::widgets::HotbarEditor>();
         },
         false},
        {"undo history",
         [&]() -> QWidget* {
             Trigger(actions::ACTION_UNDO_VIEW);
             return window.findChild<UndoView*>();
         },
         true},
        {"captioning queue",
         [&]() -> QWidget* {
             Trigger(actions::ACTION_AI_CAPTIONING_VIEW);
             return window.findChild<ImageCaptioningView*>();
         },
         false},
        {"tagging queue",
         [&]() -> QWidget* {
             Trigger(actions::ACTION_AI_TAGGING_VIEW);
             return window.findChild<ImageTaggingView*>();
         },
         false},
        {"AI editor",
         [&]() -> QWidget* {
             auto* panel = new AiEditorPanel({}, {}, {}, {}, &window);
             panel->show();
             return panel;
         },
         false},
    };
    const QKeyCombination keys[] = {Qt::Key_Delete, Qt::Key_Backspace, QKeyCombination(Qt::ShiftModifier, Qt::Key_H),
                                    Qt::Key_C, undoKey};

    for (const auto& [name, open, undoes] : windows) {
        SCOPED_TRACE(name);
        window.activateWindow();
        QUndoStack* undo = ActiveCanvas().GetUndoStack();
        const int undoIndex = undo->index();
        QWidget* tool = open();
        ASSERT_TRUE(tool);
        ASSERT_EQ(tool->windowType(), Qt::Tool);
        ASSERT_EQ(tool->parentWidget() ? tool->parentWidget()->window() : nullptr, &window);
        tool->activateWindow();
        ASSERT_TRUE(test::WaitUntil([&] { return tool->isVisible() && tool->isActiveWindow(); }));
        // As after a click on an empty part of the window.
        if (QWidget* focused = tool->focusWidget())
            focused->clearFocus();

        for (const QKeyCombination key : keys) {
            ActiveCanvas().SelectAllItems();
            QTest::keyClick(tool, key.key(), key.keyboardModifiers());
            const int expectedIndex = undoes && key == undoKey ? undoIndex - 1 : undoIndex;
            const bool asExpected = ItemCount() == itemCount - (undoIndex - expectedIndex) &&
                                    undo->index() == expectedIndex &&
                                    ActiveCanvas().GetCurrentStateId() == stateids::IDLE;
            EXPECT_TRUE(asExpected) << QKeySequence(key).toString().toStdString();
            // The next key finds the board as it was.
            undo->setIndex(undoIndex);
            ActiveCanvas().GoToInitialState();
        }
        tool->close();
    }

    // A text field of a tool window still takes what is typed.
    auto* panel = new AiEditorPanel({}, {}, {}, {}, &window);
    panel->show();
    panel->activateWindow();
    ASSERT_TRUE(test::WaitUntil([&] { return panel->isActiveWindow(); }));
    auto* prompt = panel->findChild<QTextEdit*>();
    ASSERT_TRUE(prompt);
    prompt->setFocus();
    prompt->setPlainText("memo");
    prompt->moveCursor(QTextCursor::End);
    QTest::keyClick(prompt, Qt::Key_Backspace);
    QTest::keyClick(prompt, Qt::Key_C);
    EXPECT_EQ(prompt->toPlainText(), "memc");
    EXPECT_EQ(ItemCount(), itemCount);

    // Back on the board the same key deletes.
    panel->close();
    window.activateWindow();
    ASSERT_TRUE(test::WaitUntil([&] { return QApplication::activeWindow() == &window; }));
    ActiveCanvas().SelectAllItems();
    QTest::keyClick(&ActiveCanvas(), Qt::Key_Delete);
    EXPECT_EQ(ItemCount(), 0);
}

// The undo history went to the step chosen in it on a read-only board too, whose Undo is closed: an arrow key in
// the list took an item off a board that must not change.
TEST_F(ToolWindowKeys, TheUndoHistoryMovesNoReadOnlyBoardToAnotherStep)
{
    OpenNewProject("board", 2);
    Edit();
    QUndoStack* undo = ActiveCanvas().GetUndoStack();
    const int undoIndex = undo->index();
    Trigger(actions::ACTION_UNDO_VIEW);
    auto* history = window.findChild<UndoView*>();
    ASSERT_TRUE(history);
    history->activateWindow();
    ASSERT_TRUE(test::WaitUntil([&] { return history->isVisible() && history->isActiveWindow(); }));
    auto* list = history->findChild<QListView*>();
    ASSERT_TRUE(list);

    window.SetReadOnlyMode(true);
    const qsizetype itemCount = ItemCount();
    list->setFocus();
    for (const QKeyCombination key :
         {QKeyCombination(Qt::Key_Up), QKeyCombination(Qt::ControlModifier, Qt::Key_Up), QKeyCombination(Qt::Key_Home)})
        QTest::keyClick(list, key.key(), key.keyboardModifiers());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(0, 0)).center());
    EXPECT_EQ(undo->index(), undoIndex);
    EXPECT_EQ(ItemCount(), itemCount);

    // Editable again, the same key goes back a step.
    window.SetReadOnlyMode(false);
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Up);
    EXPECT_EQ(undo->index(), undoIndex - 1);
}

// The page picker stays open, and holds the keyboard, while each page chosen in it is a step of the board's history:
// the board's Undo did nothing there, and the board behind could not be reached to undo it.
TEST_F(ToolWindowKeys, ThePagePickerLetsTheBoardsUndoAndRedoThrough)
{
    OpenNewProject("board");
    auto* board = qobject_cast<BoardCanvas*>(&ActiveCanvas());
    ASSERT_TRUE(board);
    const QUuid uid = board->AddItemFromlocalFile(test::MakePdf("pages.pdf", 3), {0, 0});
    auto* pdf = qobject_cast<PdfItem*>(board->GetItemByUuid(uid).lock().data());
    ASSERT_TRUE(pdf && test::WaitUntil([&] { return pdf->GetNumFrames() == 3; }));
    board->ReplaceSelectionWith(QList<QUuid>{uid});
    board->StartSelectingPdfPageOnSelection();
    auto* picker = qobject_cast<hx::ui::widgets::PdfPageSelectorDialog*>(QApplication::activeModalWidget());
    ASSERT_TRUE(picker);
    picker->activateWindow();
    ASSERT_TRUE(test::WaitUntil([&] { return picker->isActiveWindow(); }));
    emit picker->pageChanged(2);
    ASSERT_EQ(pdf->GetCurrentFrame(), 2);

    const auto press = [&](const QString& id) {
        QTest::keySequence(picker, hx::input::InputManager::Get()->GetAction(id)->shortcut());
    };
    press(actions::ACTION_UNDO);
    EXPECT_EQ(pdf->GetCurrentFrame(), 0);
    press(actions::ACTION_REDO);
    EXPECT_EQ(pdf->GetCurrentFrame(), 2);
    // Keys of the board's that are no steps of its history still stay in the picker.
    QTest::keyClick(picker, Qt::Key_Delete);
    EXPECT_EQ(ItemCount(), 1);
    picker->close();
}

// The page picker stayed open once its item had left the board or the selection, and then spoke of another item as a
// damaged document; Escape did not close it; after an undo it still marked the undone page as the one chosen.
TEST_F(ToolWindowKeys, ThePagePickerShowsItsItemsPageAndGoesWithTheItem)
{
    using hx::ui::widgets::PdfPageSelectorDialog;
    OpenNewProject("board");
    auto* board = qobject_cast<BoardCanvas*>(&ActiveCanvas());
    ASSERT_TRUE(board);
    const QUuid uid = board->AddItemFromlocalFile(test::MakePdf("pages.pdf", 3), {0, 0});
    auto* pdf = qobject_cast<PdfItem*>(board->GetItemByUuid(uid).lock().data());
    ASSERT_TRUE(pdf && test::WaitUntil([&] { return pdf->GetNumFrames() == 3; }));
    const QUuid other = Edit();
    const auto open = [&] {
        board->ReplaceSelectionWith(QList<QUuid>{uid});
        board->StartSelectingPdfPageOnSelection();
        const QPointer picker(qobject_cast<PdfPageSelectorDialog*>(QApplication::activeModalWidget()));
        if (picker) {
            picker->activateWindow();
            EXPECT_TRUE(test::WaitUntil([&] { return picker->isActiveWindow(); }));
        }
        return picker;
    };
    const auto marked = [](const PdfPageSelectorDialog* picker) {
        QList<int> rows;
        for (const QModelIndex& index : picker->findChild<QListView*>()->selectionModel()->selectedIndexes())
            rows.append(index.row());
        return rows;
    };

    QPointer<PdfPageSelectorDialog> picker = open();
    ASSERT_TRUE(picker);
    EXPECT_EQ(marked(picker), QList{0});
    auto* pages = picker->findChild<QListView*>();
    const QModelIndex third = pages->model()->index(2, 0);
    ASSERT_TRUE(test::WaitUntil([&] { return pages->visualRect(third).isValid(); }));
    const QPoint onThird = pages->visualRect(third).center();
    QTest::mouseClick(pages->viewport(), Qt::LeftButton, {}, onThird);
    QTest::mouseDClick(pages->viewport(), Qt::LeftButton, {}, onThird);
    ASSERT_EQ(pdf->GetCurrentFrame(), 2);
    EXPECT_EQ(marked(picker), QList{2});
    QTest::keySequence(picker, hx::input::InputManager::Get()->GetAction(actions::ACTION_UNDO)->shortcut());
    ASSERT_EQ(pdf->GetCurrentFrame(), 0);
    EXPECT_EQ(marked(picker), QList{0});
    QTest::keyClick(pages, Qt::Key_Escape);
    EXPECT_TRUE(test::WaitUntil([&] { return picker.isNull(); }));

    // Another item selected, as a script may while the picker is open.
    picker = open();
    ASSERT_TRUE(picker);
    board->ReplaceSelectionWith(QList<QUuid>{other});
    EXPECT_TRUE(test::WaitUntil([&] { return picker.isNull(); }));
    // The item deleted.
    picker = open();
    ASSERT_TRUE(picker);
    board->DeleteSelectedItems();
    ASSERT_FALSE(board->GetItemByUuid(uid));
    EXPECT_TRUE(test::WaitUntil([&] { return picker.isNull(); }));
}

} // namespace
