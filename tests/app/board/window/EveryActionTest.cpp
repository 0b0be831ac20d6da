#include "app/canvas/undo/AddItemToCanvasCommand.h"
#include "app/identifiers/Actions.h"
#include "app/items/content/ColorSwatchItem.h"
#include "app/items/content/ShapeItem.h"
#include "app/items/content/TextItem.h"
#include "app/items/content/todo/TodoItem.h"
#include "app/items/link/WebLinkItem.h"
#include "app/notes/NoteItem.h"
#include "framework/input/InputManager.h"
#include "framework/ui/dialogs/MessageBoxDialog.h"
#include "tests/support/BoardWindowFixture.h"
#include "tests/support/Files.h"
#include "tests/support/MediaFixtures.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QTimer>
#include <QUndoStack>

namespace {

class EveryAction : public test::BoardWindowFixture
{
protected:
    EveryAction()
    {
        // Dialogs that are not message boxes are closed as the user would, and counted.
        m_dialogCloser.callOnTimeout([this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || qobject_cast<hx::ui::widgets::MessageBoxDialog*>(modal))
                return;
            ++closedDialogs;
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
            else
                modal->close();
        });
        m_dialogCloser.start(10);
    }

    void AddOneItemOfEachType()
    {
        BoardCanvas& canvas = ActiveCanvas();
        const QString svg = test::WriteFile(
            "drawing.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="24" height="24"><circle cx="12" cy="12" )"
                           R"(r="8" fill="red"/></svg>)");
        qreal x = 400;
        for (const QString& path :
             {test::MakeImage("image.png"), test::MakeGif("clip.gif"), test::MakeVideo("clip.mp4"),
              test::MakeAudio("tone.wav"), test::MakePdf("pages.pdf", 3), svg})
            EXPECT_FALSE(canvas.AddItemFromlocalFile(path, {x += 300, 0}).isNull()) << path;

        const QJsonObject records[] = {
            TextItem::CreateJsonData(QUuid::createUuid(), "<p>text</p>", QTransform::fromTranslate(0, 400)),
            TodoItem::CreateJsonData(QUuid::createUuid(), {300, 400}, 1),
            // Nothing listens there, so its preview fails at once.
            WebLinkItem::CreateJsonData(QUuid::createUuid(), QUrl("http://127.0.0.1:1/page"), {600, 400}),
            ColorSwatchItem::CreateJsonFromColor(QUuid::createUuid(), Qt::blue, {900, 400}),
            ShapeItem::CreateDataFromShapeId(QUuid::createUuid(), "rectangle", {1200, 400}),
            NoteItem::CreateJsonData(QUuid::createUuid(), {1500, 400}),
        };
        for (const QJsonObject& record : records) {
            const auto uid = QUuid::fromString(record["uid"].toString());
            canvas.PushCommand(new AddItemToCanvasCommand(&canvas, uid.isNull() ? QUuid::createUuid() : uid, record,
                                                          /*select=*/false));
        }
    }

    /// Back to the board as it was, all selected, in the idle state, with no other window open.
    void Restore(int undoIndex, const QList<QWidget*>& windows)
    {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->isVisible() && !windows.contains(widget))
                widget->close();
        }
        BoardCanvas& canvas = ActiveCanvas();
        canvas.GoToInitialState();
        canvas.GetUndoStack()->setIndex(undoIndex);
        canvas.SelectAllItems();
        QGuiApplication::clipboard()->clear();
    }

    QTimer m_dialogCloser;
};

TEST_F(EveryAction, ChangesSomethingOrIsDisabledOnABoardWithEveryItemType)
{
    using namespace actions;
    OpenNewProject("board", 2);
    AddOneItemOfEachType();
    ASSERT_TRUE(test::WaitUntil([this] { return ItemCount() == 14; }));
    const int baseline = ActiveCanvas().GetUndoStack()->index();
    const QList<QWidget*> windows = Observe().windows;
    const BoardCanvas* board = window.GetActiveBoardCanvas();

    // These leave the board or the program, or write the clipboard (a cut), and have tests of their own.
    const QSet<QString> leaving{ACTION_EXIT,       ACTION_CLOSE_TAB, ACTION_CLOSE_ALL_TABS,
                                ACTION_GO_TO_HOME, ACTION_NEW_BOARD, ACTION_CUT};
    QStringList idle;
    for (QAction* action : hx::input::InputManager::Get()->GetActions()) {
        const QString id = action->objectName();
        if (leaving.contains(id) || id.isEmpty())
            continue;
        SCOPED_TRACE(id.toStdString());
        Restore(baseline, windows);
        const test::WindowOutcome before = Settle();
        if (!action->isEnabled())
            continue;
        action->trigger();
        const test::WindowOutcome after = Settle();
        ASSERT_TRUE(window.ActiveTab() && window.GetActiveBoardCanvas() == board) << "left the board";
        if (after == before)
            idle.append(id);
    }
    // Each of these has nothing to act on here, or acts where this board does not look.
    const QSet<QString> expected{
        ACTION_SAVE_FILE,              // writes the file in the background
        ACTION_REDO,                   // nothing undone
        ACTION_PASTE,                  // an empty clipboard
        ACTION_SELECT_ALL,             // all selected already
        ACTION_BRING_TO_FRONT,         // these two: everything is selected, so there is nothing to pass
        ACTION_PUT_TO_BACK,            //
        ACTION_OPEN_SOURCE_FILE,       // these four want one item
        ACTION_OPEN_SOURCE_FOLDER,     //
        ACTION_RELINK_MISSING_FILE,    //
        ACTION_OPEN_SOURCE_URL,        //
        ACTION_REFRESH_LINK_PREVIEW,   // the page cannot be reached
        ACTION_EXTRACT_AUDIO,          // the video has no sound
        ACTION_RESIZE_SELECTED_VIDEO,  // wants one video
        ACTION_RELOAD_MODIFIED_IMAGES, // no image changed on disk
        ACTION_CLEANUP_BOARD,          // nothing to clean up
        ACTION_GO_TO_NEXT_FRAME,       // wants one playing item
        ACTION_NEXT_TAB,               // one tab
        ACTION_PREVIOUS_TAB,           //
        ACTION_TOGGLE_FRAMELESS,       // window chrome, which the offscreen platform does not draw
        ACTION_TOGGLE_CANVAS_TOP_BAR,  //
        ACTION_INCREMENT_OPACITY,      // fully opaque already
    };
    // The last action's windows would keep a later test's window from being activated.
    Restore(baseline, windows);
    for (const QString& id : std::as_const(idle))
        EXPECT_TRUE(expected.contains(id)) << id.toStdString() << " changed nothing";
}

} // namespace
