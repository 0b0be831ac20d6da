/*
 * Exercises the completion popup on its own, without an editor: each test fills it with
 * SetCompletions, and those that check geometry show it with ShowAt inside a parent of known size.
 * Expected heights are differences between two showings or multiples of a measured row height, so
 * they do not depend on the platform's font. Child widgets are looked up by type or object name,
 * so names such as "codeCompletionList" are part of what the tests rely on.
 */
#include "framework/codeeditor/CompletionPopup.h"

#include "tests/support/Testing.h"

#include <QLabel>
#include <QListView>

using namespace hx::ui::widgets;

namespace {

// Labels are numbered from entry0, so a label tells its row: Entries(8) ends with "entry7".
QList<CodeCompletion> Entries(int count)
{
    QList<CodeCompletion> entries;
    for (int index = 0; index < count; ++index) {
        CodeCompletion entry;
        entry.label = QStringLiteral("entry%1").arg(index);
        entry.detail = "number";
        entries.append(entry);
    }
    return entries;
}

} // namespace

class CompletionPopupTest : public testing::Test
{
protected:
    void SetUp() override
    {
        area.resize(600, 400);
        area.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&area));
    }

    // Needs at least one entry in the list, because the view measures row 0 and gives -1 when
    // there is no such row.
    int RowHeight() const { return popup->findChild<QListView*>()->sizeHintForRow(0); }

    QWidget area;
    // Must stay declared after area, which has to be constructed before it can serve as the
    // popup's parent. As the parent, area also deletes the popup.
    CompletionPopup* popup = new CompletionPopup(&area);
};

TEST_F(CompletionPopupTest, ShowsNothingWithoutEntries)
{
    popup->SetCompletions({}, 10);
    EXPECT_FALSE(popup->ShowAt({10, 10}, 300));
    EXPECT_TRUE(popup->isHidden());
    EXPECT_TRUE(popup->findChild<QLabel*>("completionDescription")->isHidden());
    EXPECT_TRUE(popup->findChild<QFrame*>("completionSeparator")->isHidden());
    EXPECT_EQ(popup->CurrentCompletion().label, "");
}

TEST_F(CompletionPopupTest, IsAsHighAsItsRowsUpToTheLimit)
{
    popup->SetCompletions(Entries(3), 10);
    ASSERT_TRUE(popup->ShowAt({10, 10}, 400));
    const int threeRows = popup->height();
    // Thirty entries are held to the limit of 10, so the popup grows by 10 - 3 = 7 rows. Taking
    // the difference cancels everything in the height that is not a row.
    popup->SetCompletions(Entries(30), 10);
    popup->ShowAt({10, 10}, 400);
    EXPECT_EQ(popup->height() - threeRows, 7 * RowHeight()) << "ten rows at most";
    // A limit of 0 still leaves one row, which makes the popup 3 - 1 = 2 rows lower than the first
    // one.
    popup->SetCompletions(Entries(30), 0);
    popup->ShowAt({10, 10}, 400);
    EXPECT_EQ(threeRows - popup->height(), 2 * RowHeight()) << "at least one row";
}

TEST_F(CompletionPopupTest, StaysInsideTheArea)
{
    // At x 500 a width of 400 would end at 900 in an area of 600, so the popup moves left to 600 -
    // 400 = 200. A request of 100 is raised to the least width, 160. In an area of only 120 that
    // least width still holds and x stops at 0, so the popup reaches past the right edge. At y 390
    // only 10 pixels are left below, so it opens upwards.
    const struct {
        QPoint at;
        int requested;
        int areaWidth;
        bool above;
        int x;
        int width;
    } cases[] = {
        {{10, 20}, 400, 600, false, 10, 400},   {{10, 390}, 400, 600, true, 10, 400},
        {{500, 20}, 400, 600, false, 200, 400}, {{10, 20}, 100, 600, false, 10, 160},
        {{50, 20}, 300, 120, false, 0, 160},
    };
    for (const auto& [at, requested, areaWidth, above, x, width] : cases) {
        area.resize(areaWidth, 400);
        popup->SetCompletions(Entries(5), 10);
        ASSERT_TRUE(popup->ShowAt(at, requested));
        EXPECT_EQ(popup->width(), width) << at.x() << "," << at.y();
        EXPECT_EQ(popup->x(), x) << at.x() << "," << at.y();
        if (above)
            EXPECT_LT(popup->geometry().bottom(), at.y()) << "opens above the caret near the bottom";
        else
            EXPECT_EQ(popup->y(), at.y());
        EXPECT_GE(popup->y(), 0);
    }
}

// A hint as long as a member's full path used to cut the end off the label beside it.
TEST_F(CompletionPopupTest, ARowShowsItsWholeLabelBesideALongHint)
{
    // Renders the second row, because the first one is current and would bring its selection
    // colours into the picture.
    const auto labelPixels = [this](const QString& hint) {
        CodeCompletion first;
        first.label = "createText";
        CodeCompletion second;
        second.label = "createColorSwatch";
        second.detail = hint;
        popup->SetCompletions({first, second}, 10);
        EXPECT_TRUE(popup->ShowAt({0, 0}, 340));
        auto* list = popup->findChild<QListView*>("codeCompletionList");
        const QRect row = list->visualRect(list->model()->index(1, 0));
        const int labelWidth = QFontMetrics(list->font()).horizontalAdvance(second.label);
        // The crop ends 14 pixels past the label's own width, so a hint drawn farther right does
        // not take part in the comparison.
        return list->viewport()->grab().toImage().copy(row.left(), row.top(), 10 + labelWidth + 4, row.height());
    };
    // The row without a hint is the reference. Both long hints must leave exactly the same pixels,
    // so any shortage of room has to be taken from the hint and not from the label.
    const QImage alone = labelPixels({});
    EXPECT_EQ(labelPixels("tessary.items.createColorSwatch"), alone);
    EXPECT_EQ(labelPixels(QString("x").repeated(200)), alone);
}

TEST_F(CompletionPopupTest, MovesWithoutWrappingAndReportsTheCurrentEntry)
{
    popup->SetCompletions(Entries(8), 10);
    popup->ShowAt({0, 0}, 300);
    // Created after the popup is filled and shown, so signals from that setup are not counted.
    QSignalSpy changed(popup, &CompletionPopup::currentCompletionChanged);
    popup->MoveSelection(-1);
    EXPECT_EQ(popup->CurrentRow(), 0);
    popup->MoveSelection(5);
    popup->MoveSelection(5);
    EXPECT_EQ(popup->CurrentRow(), 7);
    EXPECT_EQ(popup->CurrentCompletion().label, "entry7");
    // Three calls are expected to give three signals. The second goes to row 5, and the third is
    // held at 7, the last of eight rows, instead of reaching 10.
    ASSERT_EQ(changed.size(), 3);
    EXPECT_EQ(changed.back().front().value<CodeCompletion>().label, "entry7");

    QSignalSpy accepted(popup, &CompletionPopup::completionAccepted);
    // Row 8 is one past the end and must be ignored without a signal. Row 2 is then accepted
    // although row 7 is current: the argument decides, not the selection.
    popup->AcceptRow(8);
    EXPECT_TRUE(accepted.isEmpty());
    popup->AcceptRow(2);
    ASSERT_EQ(accepted.size(), 1);
    EXPECT_EQ(accepted.front().front().value<CodeCompletion>().label, "entry2");
    EXPECT_TRUE(popup->isHidden());
}

TEST_F(CompletionPopupTest, DescribesTheCurrentEntryAsText)
{
    CodeCompletion function;
    function.label = "find";
    function.signature = "(filter: {[string]: any}?) -> {Item}";
    function.detail = "tessary.items.find";
    function.documentation = "Filters <items>.";
    CodeCompletion bare;
    bare.label = "a<b";
    CodeCompletion property;
    property.label = "pi";
    property.detail = "number";
    popup->SetCompletions({function, bare, property}, 10);

    // Label and signature are joined and escaped. The detail does not appear here, because it is
    // used only when an entry has no signature, as "pi" shows below.
    EXPECT_EQ(popup->DescriptionText(),
              "<p style='margin:0'><code>find(filter: {[string]: any}?) -&gt; {Item}</code></p>"
              "<p style='margin:4px 0 0 0'>Filters &lt;items&gt;.</p>");
    popup->SetCurrentRow(1);
    EXPECT_EQ(popup->DescriptionText(), "a&lt;b") << "the label alone, shown literally";
    popup->SetCurrentRow(2);
    EXPECT_EQ(popup->DescriptionText(), "<p style='margin:0'><code>number</code></p>");

    // Unlike an entry's fields, this text is taken as ready markup and comes back unchanged, so
    // the caller has to escape whatever it puts in.
    popup->SetSignature("<code>find(<b><u>filter</u></b>)</code>");
    EXPECT_EQ(popup->SignatureText(), "<code>find(<b><u>filter</u></b>)</code>");
    popup->SetSignature("");
    EXPECT_EQ(popup->SignatureText(), "");
    popup->Clear();
    EXPECT_TRUE(popup->IsEmpty());
    EXPECT_EQ(popup->CurrentRow(), -1);
}

// Made current after the popup was sized for the first entry, an entry with a longer description used to squeeze the
// rows under a scroll bar.
TEST_F(CompletionPopupTest, FitsTheDescriptionOfTheEntryMadeCurrent)
{
    QList<CodeCompletion> entries = Entries(3);
    // Only the second entry has documentation, so the popup is first sized for a short description
    // and has to grow when row 1 becomes current.
    entries[1].documentation = QString("A long description that takes several lines. ").repeated(6);
    popup->SetCompletions(entries, 10);
    ASSERT_TRUE(popup->ShowAt({10, 10}, 300));
    const int shortHeight = popup->height();
    popup->SetCurrentRow(1);
    // Lets pending events run before the heights are read, so that layout work posted by the row
    // change is done.
    test::FlushEvents();
    EXPECT_GT(popup->height(), shortHeight);
    const auto* list = popup->findChild<QListView*>();
    EXPECT_GE(list->height(), 3 * RowHeight()) << "all three rows stay in view";
}

// With fewer rows than the list view likes to show at least, the list took the height meant for the description and
// cut off its last lines.
TEST_F(CompletionPopupTest, ShowsTheWholeDescriptionUnderFewRows)
{
    QList<CodeCompletion> entries = Entries(1);
    entries[0].signature = "(filter: {[string]: any}?) -> {Item}";
    entries[0].documentation = "Filters items by uid, type, labelContains and tag(s).";
    popup->SetCompletions(entries, 10);
    // The narrower second width wraps the text into more lines, so the height must be worked out
    // afresh at each showing.
    for (const int width : {340, 220}) {
        ASSERT_TRUE(popup->ShowAt({10, 10}, width));
        test::FlushEvents();
        const auto* description = popup->findChild<QLabel*>("completionDescription");
        // heightForWidth gives the height the wrapped text needs at the label's actual width;
        // anything less would cut off its last lines.
        EXPECT_GE(description->height(), description->heightForWidth(description->width())) << width;
        EXPECT_EQ(popup->findChild<QListView*>()->height(), RowHeight()) << width;
    }
}
