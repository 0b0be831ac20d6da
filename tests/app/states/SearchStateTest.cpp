/*
 * Runs searches through the canvas's search bar and checks what choosing a hit does to view and
 * state. Choose installs a provider that answers any text with one prepared hit, types, waits for
 * a result and presses Return. A hit either names a registered action, which is triggered, or
 * carries a bookmark, to which the view moves. Unless an action picks another state, the canvas
 * ends up idle.
 */
#include "app/canvas/CanvasBookmark.h"
#include "app/canvas/search/SearchBar.h"
#include "app/canvas/search/SearchResult.h"
#include "app/identifiers/CanvasStateIds.h"
#include "framework/input/InputManager.h"
#include "framework/settings/UserPreferences.h"
#include "tests/support/CanvasFixture.h"

#include <QAction>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <functional>

namespace {

class SearchStateTest : public test::CanvasFixture
{
protected:
    /// Searches, finds `hit`, lets `meanwhile` happen and presses Return.
    void Choose(const SearchResult& hit, const std::function<void()>& meanwhile = {})
    {
        canvas.SetSearchProvider([hit](const QString&) { return QList{hit}; });
        // A failed ASSERT ends Choose only; the calling test goes on to its own checks.
        ASSERT_TRUE(canvas.OpenFindDialog());
        auto* query = canvas.GetSearchBar()->findChild<QLineEdit*>();
        QTest::keyClicks(query, "hit");
        ASSERT_TRUE(test::WaitUntil([this] { return canvas.GetSearchBar()->GetResult().isValid(); }));
        if (meanwhile)
            meanwhile();
        QTest::keyPress(query, Qt::Key_Return);
        QTest::keyRelease(&canvas, Qt::Key_Return);
    }
};

TEST_F(SearchStateTest, AnActionRunsAndMayTakeTheCanvasToAnotherState)
{
    QAction action;
    action.setObjectName("test_action");
    hx::input::InputManager::Get()->RegisterAction(&action);
    const QSignalSpy triggered(&action, &QAction::triggered);
    SearchResult hit;
    hit.kind = SearchResult::Action;
    hit.data = action.objectName();

    Choose(hit);
    EXPECT_EQ(triggered.size(), 1);
    EXPECT_EQ(canvas.GetCurrentStateId(), stateids::IDLE);

    // Closing the search must not put the canvas back to idle after the action has chosen a state.
    QObject::connect(&action, &QAction::triggered, [this] { canvas.TransitionToState(stateids::CROP_SELECTION); });
    Choose(hit);
    EXPECT_EQ(canvas.GetCurrentStateId(), stateids::CROP_SELECTION);
    EXPECT_TRUE(canvas.GetSearchBar()->isHidden());
}

TEST_F(SearchStateTest, APlaceMovesTheViewAndAClickOnlyClosesTheBar)
{
    SearchResult hit;
    hit.data = QVariant::fromValue(CanvasBookmark::fromView(&canvas, "start"));
    canvas.Pan({300, 0});
    Choose(hit);
    EXPECT_EQ(canvas.mapFromScene(0, 0), QPoint(0, 0));

    AddBox({300, 400, 100, 100});
    ASSERT_TRUE(canvas.OpenFindDialog());
    // The point is the middle of the box, so an empty selection shows that the click did not reach
    // it.
    mouse.Click({350, 450});
    EXPECT_EQ(canvas.GetCurrentStateId(), stateids::IDLE);
    EXPECT_TRUE(SelectedUids().isEmpty());
}

// An item's place names its board: with the board closed, or the item gone, there is nowhere to go, and this view
// must not jump to where the item stood on the other board.
TEST_F(SearchStateTest, APlaceOfAnItemNoLongerThereLeavesTheViewAlone)
{
    const BaseRectItem* box = AddBox({300, 400, 100, 100});
    auto other = std::make_unique<Canvas>(hx::ui::UserPreferences::Get(), &undoGroup);
    SearchResult hit;
    // The bookmark comes from this canvas although the hit names the other, so a wrong jump would
    // show in this view.
    hit.data = QVariant::fromValue(CanvasBookmark::fromItem(&canvas, box, "box"));
    hit.itemUid = QUuid::createUuid();
    hit.canvas = other.get();
    const QPoint origin = canvas.mapFromScene(0, 0);

    Choose(hit, [&] { other.reset(); });
    EXPECT_EQ(canvas.mapFromScene(0, 0), origin);
    EXPECT_EQ(canvas.GetCurrentStateId(), stateids::IDLE);

    Choose(hit);
    EXPECT_EQ(canvas.mapFromScene(0, 0), origin) << "no item of this uid here";
    // With the uid of a box that is here, the same bookmark does move the view, so the two checks
    // above could have failed.
    hit.itemUid = box->GetUID();
    Choose(hit);
    EXPECT_NE(canvas.mapFromScene(0, 0), origin);
}

} // namespace
