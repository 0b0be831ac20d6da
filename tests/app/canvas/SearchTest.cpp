/*
 * Drives the canvas search at two levels: queries put straight to the canvas check which actions
 * and items match, their titles and their order, while text entered in the search bar checks the
 * list of hits and the chosen one. Typing is answered only after a pause, so most checks of the
 * bar wait for a result first.
 */
#include "app/canvas/search/SearchBar.h"
#include "app/canvas/search/SearchResult.h"
#include "app/canvas/search/SearchView.h"
#include "app/identifiers/Actions.h"
#include "app/items/content/TextItem.h"
#include "app/items/structure/ItemGroup.h"
#include "framework/input/InputManager.h"
#include "tests/support/CanvasFixture.h"
#include "tests/support/Settling.h"

#include <QAction>
#include <QLineEdit>
#include <QTest>

class Search : public test::CanvasFixture
{
protected:
    QAction* AddAction(const QString& id, const QString& text)
    {
        auto* action = new QAction(text, &canvas);
        action->setObjectName(id);
        // The id reaches the manager only as the object name, so it has to be set before this
        // call.
        hx::input::InputManager::Get()->RegisterAction(action);
        return action;
    }

    QStringList Titles(const QString& query)
    {
        QStringList titles;
        for (const SearchResult& hit : canvas.Search(query))
            titles << hit.title;
        return titles;
    }

    // With nothing chosen the variant is invalid and converts to a default SearchResult, so tests
    // for no choice ask isValid() instead of comparing titles.
    QString Chosen() const { return bar.GetResult().value<SearchResult>().title; }

    // Members are initialised in the order they are declared, so the bar has to stand above the
    // query that is looked up in it.
    SearchBar& bar = *canvas.GetSearchBar();
    QLineEdit* query = bar.findChild<QLineEdit*>();
    SearchView* list = canvas.findChild<SearchView*>();
};

TEST_F(Search, ActionsAndItemsAreRankedByMatchAndRating)
{
    AddAction("zebra", "Zebra stripes");
    AddAction("hidden", "Zebra hidden")->setVisible(false);
    // Choosing it would do nothing, and say nothing.
    AddAction("greyed", "Zebra greyed")->setEnabled(false);
    AddAction(actions::ACTION_FIND, "Zebra find");
    BaseRectItem* rated = AddBox();
    rated->SetTags({"horse", "my zebra", "zebra"});
    rated->SetRating(5);
    AddGroup({rated})->SetLabelText("Two Zebras");
    AddBox()->SetLabel("giraffe");

    // The rated box leads with its first tag that holds the word, "my zebra", although a later tag
    // is exactly "zebra". Item titles come back in lower case, while the action keeps its capital.
    EXPECT_EQ(Titles("zebra"), (QStringList{"my zebra", "Zebra stripes", "two zebras"}));
    const SearchResult best = canvas.Search("zebra").first();
    EXPECT_EQ(best.description, "horse, my zebra, zebra");
    EXPECT_EQ(best.itemUid, rated->GetUID());
    EXPECT_FALSE(best.preview.isNull());
}

TEST_F(Search, ATextIsListedByTheStartOfItsFirstLine)
{
    auto* text = Add<TextItem>();
    text->SetLabel("zebra");
    // The third text is cut after 30 characters, 10 + 1 + 10 + 1 + 8, although the word searched
    // for starts beyond the cut.
    const std::pair<const char*, const char*> cases[] = {
        {"A Zebra", "a zebra"},
        {"<p>Stripes</p><p>of a zebra</p>", "stripes..."},
        {"0123456789 0123456789 0123456789 zebra", "0123456789 0123456789 01234567..."},
    };
    for (const auto& [html, title] : cases) {
        text->SetHTML(html);
        EXPECT_EQ(Titles("zebra"), QStringList{title});
    }
}

TEST_F(Search, TheBarListsHitsAndTheArrowKeysGoRound)
{
    AddAction("zebra", "Zebra stripes")->setShortcut(QKeySequence("Ctrl+Shift+Z"));
    for (const int rating : {3, 5}) {
        BaseRectItem* box = AddBox();
        box->SetBackgroundColor(Qt::darkCyan);
        box->SetTags({QString("zebra %1").arg(rating), "savanna"});
        box->SetRating(rating);
    }
    bar.show();
    QTest::keyClicks(query, "zeb");
    ASSERT_TRUE(test::WaitUntil([&] { return list->isVisible(); }));
    EXPECT_EQ(list->window()->size(), QSize(bar.width(), 196));
    EXPECT_EQ(Chosen(), "zebra 5");
    test::SaveScreenshot(&canvas, "search-bar");
    test::SaveScreenshot(list->window(), "search-hits");

    // The hits stand as "zebra 5", "zebra 3", "Zebra stripes", so Up from the first wraps to the
    // last and Down wraps back.
    QTest::keyClick(query, Qt::Key_Up);
    EXPECT_EQ(Chosen(), "Zebra stripes");
    QTest::keyClick(query, Qt::Key_Down);
    EXPECT_EQ(Chosen(), "zebra 5");

    canvas.move(canvas.pos() + QPoint(40, 0));
    EXPECT_TRUE(test::WaitUntil([&] { return list->window()->x() == bar.mapToGlobal(QPoint()).x(); }));
    query->clear();
    EXPECT_FALSE(list->isVisible());
}

TEST_F(Search, ReturnNeverActsOnAHitOfAnEarlierQuery)
{
    AddAction("zebra", "Zebra stripes");
    bar.show();
    QTest::keyClicks(query, "zebra");
    ASSERT_TRUE(test::WaitUntil([&] { return bar.GetResult().isValid(); }));

    // The query is now "zebraqqq", and Return follows without a wait, so the hit for "zebra" has
    // to be gone by the time Return is handled.
    QTest::keyClicks(query, "qqq");
    QTest::keyClick(query, Qt::Key_Return);
    EXPECT_FALSE(bar.GetResult().isValid());
}

// The bar, opened again, lists what its query finds now: no hit of an item changed or gone since it closed.
TEST_F(Search, TheBarOpenedAgainSearchesTheBoardAsItIsNow)
{
    BaseRectItem* box = AddBox();
    box->SetTags({"zebra"});
    bar.show();
    QTest::keyClicks(query, "zebra");
    ASSERT_TRUE(test::WaitUntil([&] { return Chosen() == "zebra"; }));
    bar.hide();

    box->SetTags({"zebra crossing"});
    bar.show();
    // There is no wait here: showing the bar has to search at once for the query it kept.
    EXPECT_EQ(Chosen(), "zebra crossing");
    bar.hide();

    box->SetTags({"horse"});
    bar.show();
    EXPECT_FALSE(bar.GetResult().isValid());
    EXPECT_FALSE(list->isVisible());
}

// The search runs once the typing has paused for a moment; a wait for the program to come to rest waits for it, as
// the random user's next step would otherwise see the list shown or not as the machine was slow or quick.
TEST_F(Search, AWaitForTheProgramToComeToRestWaitsForTheSearchThatTypingBegan)
{
    AddBox()->SetTags({"zebra"});
    bar.show();
    test::Settle([&] { return list->isVisible(); });
    query->setText("zeb");
    EXPECT_TRUE(test::Settle([&] { return list->isVisible(); }));
}
