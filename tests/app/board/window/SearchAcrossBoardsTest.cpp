/*
 * Checks the search of a board canvas when several boards are open, both the hits it finds and
 * what the keys do with them. The fixture registers one action next to the boards' items, so a
 * query such as "zebra" can hit both kinds. Some tests call the window's search directly and
 * compare the hits; the others go through Type, which waits for a valid result, and then
 * PressReturn. Both helpers work on the active board, which is the one opened last unless a test
 * switches.
 */
#include "app/canvas/search/SearchBar.h"
#include "app/canvas/search/SearchResult.h"
#include "app/canvas/search/SearchView.h"
#include "app/identifiers/CanvasStateIds.h"
#include "app/items/BaseRectItem.h"
#include "framework/input/InputManager.h"
#include "framework/ui/windows/WindowTitleBar.h"
#include "tests/support/BoardWindowFixture.h"

#include <QAction>
#include <QLineEdit>
#include <QTextDocument>

namespace {

class SearchAcrossBoards : public test::BoardWindowFixture
{
protected:
    SearchAcrossBoards()
    {
        // The action belongs to owner, a member of the fixture, so it is destroyed before the
        // window in the base class is.
        stripes = new QAction("Zebra stripes", &owner);
        stripes->setObjectName("action_zebra_stripes");
        hx::input::InputManager::Get()->RegisterAction(stripes);
    }

    // lock() yields a temporary shared pointer, so the reference holds only as long as the board
    // keeps the item.
    BaseRectItem& AddItem() { return *ActiveCanvas().GetItemByUuid(Edit()).lock(); }

    /// Types into the active board's search bar and waits for the hits.
    QLineEdit& Type(const QString& text)
    {
        SearchBar& bar = *ActiveCanvas().GetSearchBar();
        // Text typed into a bar that is already open joins what the field holds, as nothing is
        // cleared here.
        if (!bar.isVisible()) {
            EXPECT_TRUE(ActiveCanvas().OpenFindDialog());
        }
        auto& query = *bar.findChild<QLineEdit*>();
        QTest::keyClicks(&query, text);
        EXPECT_TRUE(test::WaitUntil([&] { return bar.GetResult().isValid(); }));
        return query;
    }

    void PressReturn(QLineEdit& query)
    {
        QTest::keyPress(&query, Qt::Key_Return);
        // The active canvas is asked for again after the press, so if Return has already switched
        // boards, the release lands on the board now in view.
        QTest::keyRelease(&ActiveCanvas(), Qt::Key_Return);
    }

    QObject owner;
    QAction* stripes;
};

TEST_F(SearchAcrossBoards, OtherBoardsLendTheirPlacesButNotTheirActions)
{
    OpenNewProject("savanna");
    AddItem().SetLabel("zebra crossing");
    BoardCanvas* savanna = &ActiveCanvas();
    OpenNewProject("stable");
    AddItem().SetTags({"horse", "zebra"});
    BoardCanvas* stable = &ActiveCanvas();
    ASSERT_EQ(window.GetOpenTabCount(), 2) << TabTitles().join(", ");

    // Gives the description of a board's first navigation hit. "none" keeps a missing hit apart
    // from a hit with an empty description, which is what the label on the first board must give.
    const auto own = [](BoardCanvas* board) {
        for (const SearchResult& hit : board->Search("zebra")) {
            if (hit.kind == SearchResult::Navigation)
                return hit.description;
        }
        return QString("none");
    };
    ASSERT_TRUE(own(savanna).isEmpty());
    ASSERT_EQ(own(stable), "horse, zebra");

    // Keyed by board, so the order of the hits does not matter. A board without a hit would read
    // as an empty string and fail the comparison.
    QMap<BoardCanvas*, QString> descriptions;
    int actionHits = 0;
    for (const SearchResult& hit : window.SearchAcrossBoards(stable, "zebra")) {
        if (hit.kind == SearchResult::Action)
            ++actionHits;
        else
            descriptions[qobject_cast<BoardCanvas*>(hit.canvas.data())] = hit.description;
    }
    // Two boards are searched, yet the action counts once.
    EXPECT_EQ(actionHits, 1);
    // The hit on the other board has no description of its own, so the board's title fills it; the
    // hit on the asking board keeps its tags unchanged.
    EXPECT_EQ(descriptions.value(savanna), "savanna");
    EXPECT_EQ(descriptions.value(stable), "horse, zebra");
    window.ActivateTab(0);
    // Two items and one action.
    EXPECT_EQ(window.SearchAcrossBoards(savanna, "zebra").size(), 3);
    const auto fromSavanna = window.SearchAcrossBoards(savanna, "horse");
    ASSERT_EQ(fromSavanna.size(), 1);
    // A hit elsewhere that has a description gets the board's title in front of it.
    EXPECT_EQ(fromSavanna[0].description, "stable · horse, zebra");
}

TEST_F(SearchAcrossBoards, ReturnGoesToAPlaceOnAnotherBoard)
{
    OpenNewProject("savanna");
    AddItem().SetLabel("zebra crossing");
    BoardCanvas* savanna = &ActiveCanvas();
    OpenNewProject("stable");
    ASSERT_NE(&ActiveCanvas(), savanna);

    // The active board has no items, so the hit that Return follows lies on the first board.
    PressReturn(Type("crossing"));
    EXPECT_TRUE(test::WaitUntil([&] { return window.GetActiveBoardCanvas() == savanna; }));
    EXPECT_EQ(CurrentPage(), savanna);
    EXPECT_EQ(savanna->GetCurrentStateId(), stateids::IDLE);
}

TEST_F(SearchAcrossBoards, ReturnOnAQueryWithoutHitsRunsNothing)
{
    OpenNewProject("savanna");
    QSignalSpy triggered(stripes, &QAction::triggered);
    QLineEdit& query = Type("stripes");
    // The query becomes "stripesqqq" and Return follows without a wait, so the hits of "stripes"
    // must not be run in its place.
    QTest::keyClicks(&query, "qqq");
    PressReturn(query);
    EXPECT_TRUE(triggered.isEmpty());
    EXPECT_EQ(ActiveCanvas().GetCurrentStateId(), stateids::IDLE);

    // Shows that Return does run the action on a matching query, so the empty spy above means
    // something.
    PressReturn(Type("stripes"));
    EXPECT_EQ(triggered.size(), 1);
}

TEST_F(SearchAcrossBoards, WhiteSpaceAloneFindsNothing)
{
    OpenNewProject("savanna");
    AddItem().SetLabel("zebra crossing");
    QLineEdit& query = Type("zebra");
    const QWidget& hits = *ActiveCanvas().findChild<SearchView*>();
    ASSERT_TRUE(hits.isVisible());

    // At once, as when the field is cleared: no pause after typing that could bring every item and action.
    query.selectAll();
    // The first space replaces the selected "zebra". The checks below do not wait.
    QTest::keyClicks(&query, "   ");
    EXPECT_FALSE(hits.isVisible());
    EXPECT_FALSE(ActiveCanvas().GetSearchBar()->GetResult().isValid());

    // The field now holds "   crossing"; leading blanks must not keep the item from being found.
    QTest::keyClicks(&query, "crossing");
    EXPECT_TRUE(test::WaitUntil([&] { return hits.isVisible(); }));
}

TEST_F(SearchAcrossBoards, AHitsTipShowsTheBoardsTextWordForWord)
{
    OpenNewProject("savanna");
    // A board from elsewhere may tag its items with markup that names a file of this computer.
    const QString tag = "<img src='/etc/hostname'><h1>quokka</h1>";
    AddItem().SetTags({tag});
    Type("quokka");

    const QAbstractItemModel& hits = *ActiveCanvas().findChild<SearchView*>()->model();
    ASSERT_EQ(hits.rowCount(), 1);
    const QString tip = hits.index(0, 0).data(Qt::ToolTipRole).toString();
    // As a tool tip reads it: markup when the text looks like markup.
    QTextDocument shown;
    if (Qt::mightBeRichText(tip))
        shown.setHtml(tip);
    else
        shown.setPlainText(tip);
    // Markup that was not escaped would lose its tags here and no longer equal the item's text.
    EXPECT_EQ(shown.toPlainText(), tag);
}

TEST_F(SearchAcrossBoards, TheTitleBarStaysOffTheQueryWhenTheWindowIsResized)
{
    OpenNewProject("savanna");
    const QWidget* titleBar = window.TitleBar();
    if (!titleBar)
        GTEST_SKIP() << "The system draws this window's title bar.";
    const QLineEdit& query = Type("stripes");
    const auto covered = [&] {
        // The field's corner is mapped into the window, so that it can be compared with the title
        // bar's geometry.
        const QRect field(query.mapTo(&window, QPoint()), query.size());
        return titleBar->isVisible() && titleBar->geometry().intersects(field);
    };
    // Must hold before the resize, or the last check would say nothing about resizing.
    ASSERT_FALSE(covered());

    const QSize smaller = window.size() - QSize(80, 60);
    window.resize(smaller);
    ASSERT_TRUE(test::WaitUntil([&] { return window.size() == smaller; }));
    // The new size can be set before queued layout work has run, so that work is run first.
    test::FlushEvents();
    EXPECT_FALSE(covered());
}

TEST_F(SearchAcrossBoards, TheArrowKeysWalkTheHitsOnlyWhileTheBarIsOpen)
{
    OpenNewProject("savanna");
    auto* up = new QAction("Raise item", &owner);
    up->setObjectName("action_raise_item");
    up->setShortcut(Qt::Key_Up);
    hx::input::InputManager::Get()->RegisterAction(up);

    Type("stripes");
    // With Up bound to an action, the key could not reach the hits while that action was enabled.
    EXPECT_FALSE(up->isEnabled());
    PressReturn(*ActiveCanvas().GetSearchBar()->findChild<QLineEdit*>());
    EXPECT_TRUE(test::WaitUntil([&] { return up->isEnabled(); }));
}

} // namespace
