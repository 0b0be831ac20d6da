/*
 * Checks the widgets laid over a canvas and the routing of drops: when the empty board's hint and
 * the properties panel come into being, where they sit and when they show, and how the undo
 * history follows the active stack. The tests call the canvas directly, enter a ProbeState where
 * the result hangs on the state, then read visibility, geometry or the widget's model. Order
 * matters where a widget is made late: its absence is checked before the step that builds it.
 */
#include "app/canvas/dragdrop/DragAndDropHandler.h"
#include "app/canvas/dragdrop/DragAndDropManager.h"
#include "app/canvas/panels/EmptyBoardWidget.h"
#include "app/canvas/panels/UndoView.h"
#include "app/canvas/toolbars/CanvasFloatingToolbar.h"
#include "app/identifiers/CanvasStateIds.h"
#include "app/properties/PropertiesWidget.h"
#include "framework/settings/UserPreferences.h"
#include "tests/app/canvas/ProbeState.h"
#include "tests/support/CanvasFixture.h"
#include "tests/support/FewWords.h"
#include "tests/support/WidgetInput.h"

#include <QDropEvent>
#include <QMimeData>
#include <QUndoView>

namespace {

/// Takes the texts that contain its word.
struct WordHandler : DragAndDropHandler {
    WordHandler(Canvas* canvas, const QString& word)
        : DragAndDropHandler(canvas)
        , word(word)
    {
        // Registration happens on construction, so the order in which a test creates its handlers
        // is the order in which the manager gets them.
        canvas->GetDragAndDropManager()->registerHandler(this);
    }
    void dragEntered(QDragEnterEvent* event) override { event->acceptProposedAction(); }
    void dragMoved(QDragMoveEvent* event) override { event->acceptProposedAction(); }
    void dragDropped(QDropEvent* event) override { dropped << event->mimeData()->text(); }
    // A case-sensitive substring match, so one text can suit several handlers: "dog and cat" suits
    // both "cat" and "dog".
    bool isSupported(const QMimeData* data) const override { return data->text().contains(word); }

    QString word;
    QStringList dropped;
};

} // namespace

using CanvasPanels = test::CanvasFixture;

TEST_F(CanvasPanels, TheHintKeepsToTheMiddleOfAnEmptyRestingBoard)
{
    const auto* hint = canvas.findChild<EmptyBoardWidget*>();
    ProbeState::Enter(canvas, stateids::IDLE);
    canvas.resize(600, 400);
    test::FlushEvents();
    EXPECT_TRUE(hint->isVisible());
    // Two pixels of slack, one on each axis, cover the halves lost when centers are rounded to
    // whole pixels.
    EXPECT_LE((hint->geometry().center() - canvas.rect().center()).manhattanLength(), 2);
    // The visible hint covers this point, yet the lookup must yield the viewport, or the hint
    // would catch presses meant for the board.
    EXPECT_EQ(canvas.childAt(canvas.rect().center()), canvas.viewport());
    test::SaveScreenshot(&canvas, "empty-board");

    const QUuid uid = AddBox()->GetUID();
    EXPECT_FALSE(hint->isVisible());
    canvas.RemoveItem(uid);
    EXPECT_TRUE(hint->isVisible());
    ProbeState::Enter(canvas, stateids::DRAW);
    EXPECT_FALSE(hint->isVisible());
}

TEST_F(CanvasPanels, AHiddenBoardMakesTheHintOnlyWhenItShowsEmpty)
{
    Canvas hidden(hx::ui::UserPreferences::Get(), &undoGroup);
    hidden.resize(600, 400);
    // Empty and idle is not enough to make the hint while the canvas has not been shown.
    ProbeState::Enter(hidden, stateids::IDLE);
    EXPECT_EQ(hidden.findChild<EmptyBoardWidget*>(), nullptr);

    hidden.show();
    const auto* hint = hidden.findChild<EmptyBoardWidget*>();
    ASSERT_TRUE(hint);
    EXPECT_TRUE(test::WaitUntil([&] { return hint->isVisible(); }));
    EXPECT_LE((hint->geometry().center() - hidden.rect().center()).manhattanLength(), 2);
    // Over the bars, as when it was made with the board.
    EXPECT_GT(hidden.children().indexOf(hint), hidden.children().indexOf(hidden.findChild<CanvasFloatingToolbar*>()));
}

TEST_F(CanvasPanels, ThePropertiesPanelIsBuiltOnceWhenFirstNeededAsTheBoardStands)
{
    QList<PropertiesWidget*> built;
    QObject::connect(&canvas, &Canvas::propertiesWidgetCreated, &canvas,
                     [&] { built << canvas.GetPropertiesWidget(); });
    // A group, since the panel has nothing to show for a plain box.
    BaseRectItem* group = AddGroup({AddBox(), AddBox({200, 0, 100, 100})});
    // Set before the panel exists: the change is past by the time it is built, so it must take the
    // read-only state from the canvas then.
    canvas.SetReadOnly(true);
    canvas.HidePropertiesWidget();
    canvas.UpdatePropertiesWidgetPosition();
    canvas.TryFillPropertiesOnSelection();
    EXPECT_FALSE(canvas.IsPropertiesWidgetVisible());
    EXPECT_EQ(canvas.findChild<PropertiesWidget*>(), nullptr);

    Select({group});
    ProbeState::Enter(canvas, stateids::SELECT);
    canvas.TryFillPropertiesOnSelection();
    ASSERT_EQ(built.size(), 1);
    PropertiesWidget* panel = built.first();
    EXPECT_EQ(canvas.GetPropertiesWidget(), panel);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_FALSE(test::ByToolTip(*panel, "AI edit")->isEnabled());
    // As low among the widgets over the board as when it was made with them.
    const QObjectList stack = canvas.children();
    // Children are listed from the bottom of the stack to the top, so a smaller index lies
    // underneath.
    EXPECT_LT(stack.indexOf(panel), stack.indexOf(canvas.GetTopToolbar()));

    Select({});
    canvas.TryFillPropertiesOnSelection();
    EXPECT_FALSE(panel->isVisible());
    canvas.SetReadOnly(false);
    // The panel is hidden at this point but must still follow the canvas, as it is shown again
    // later rather than rebuilt.
    EXPECT_TRUE(test::ByToolTip(*panel, "AI edit")->isEnabled());
    Select({group});
    canvas.TryFillPropertiesOnSelection();
    EXPECT_EQ(built.size(), 1);
}

TEST_F(CanvasPanels, TheUndoHistoryFollowsTheActiveBoardAndReopensWhereItWas)
{
    UndoView history(&canvas);
    history.SetCanvas(&canvas);
    history.show();
    Select({AddBox()});
    canvas.FlipSelection(Qt::Vertical);
    canvas.GroupSelection(false);
    const QAbstractItemModel* steps = history.findChild<QUndoView*>()->model();
    // Row 0 stands for the state before the first command; the flip is row 1 and the grouping row
    // 2. Adding the box leaves no row.
    EXPECT_EQ(steps->index(2, 0).data(), "Group Selection");
    EXPECT_TRUE(canvas.geometry().contains(history.geometry()));
    test::SaveScreenshot(&history, "undo-history");

    history.move(200, 150);
    test::FlushEvents();
    history.close();
    history.show();
    EXPECT_EQ(history.pos(), QPoint(200, 150));

    QUndoStack otherBoard(&undoGroup);
    otherBoard.setActive();
    EXPECT_EQ(steps->rowCount(), 1);
}

TEST_F(CanvasPanels, TheUndoHistoryNamesTheBoardsStartInTheLanguageOfNow)
{
    UndoView history(&canvas);
    history.SetCanvas(&canvas);
    const QAbstractItemModel* steps = history.findChild<QUndoView*>()->model();
    ASSERT_EQ(steps->index(0, 0).data(), "<empty>");

    test::FewWords swedish("UndoView", {{"<empty>", "<tomt>"}});
    QCoreApplication::installTranslator(&swedish);
    // Widgets learn of a new translator through an event, so the row changes only once events have
    // been processed.
    EXPECT_TRUE(test::WaitUntil([&] { return steps->index(0, 0).data() == "<tomt>"; }));
    QCoreApplication::removeTranslator(&swedish);
}

TEST_F(CanvasPanels, ADropGoesToTheFirstHandlerThatSupportsIt)
{
    const auto* cats = new WordHandler(&canvas, "cat");
    const auto* dogs = new WordHandler(&canvas, "dog");
    const auto drop = [this](const QString& text) {
        QMimeData data;
        data.setText(text);
        QDragEnterEvent enter({9, 9}, Qt::CopyAction, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(canvas.viewport(), &enter);
        QDropEvent release({9, 9}, Qt::CopyAction, &data, Qt::LeftButton, {});
        if (enter.isAccepted())
            QCoreApplication::sendEvent(canvas.viewport(), &release);
        return enter.isAccepted();
    };
    // Both handlers support the first text, and "cat" was registered first, so the dog handler
    // gets only the second.
    EXPECT_TRUE(drop("dog and cat") && drop("dog"));
    EXPECT_FALSE(drop("bird"));
    canvas.SetReadOnly(true);
    // A handler supports this text, so the refusal comes from the read-only canvas.
    EXPECT_FALSE(drop("cat"));
    EXPECT_EQ(cats->dropped, QStringList{"dog and cat"});
    EXPECT_EQ(dogs->dropped, QStringList{"dog"});
}
