/*
 * Checks the bar that lays out key hints in at most two centred rows inside its parent. The
 * expected widths are computed from the theme's fonts rather than written down, so they hold for
 * whatever font is in use. Parent size and insets are changed on a live bar, which has to lay
 * itself out again each time.
 */
#include "framework/input/ShortcutHintBar.h"

#include "framework/ui/theme/ThemeManager.h"
#include "tests/support/Testing.h"

#include <QFontMetrics>
#include <QPushButton>

namespace {

using hx::ui::widgets::ShortcutHintBar;

// Repeats the bar's own measure of an entry: the keys in bold, the label in the regular weight and
// a fixed 19 pixels. A change to the bar's spacing has to be made here too.
int EntryWidth(const ShortcutHintBar::Hint& hint)
{
    QFont key = hx::ui::ThemeManager::Get()->font(hx::ui::TYPOGRAPHY_SMALL);
    key.setBold(true);
    return QFontMetrics(key).horizontalAdvance(hint.keys) +
           QFontMetrics(hx::ui::ThemeManager::Get()->font(hx::ui::TYPOGRAPHY_SMALL)).horizontalAdvance(hint.label) + 19;
}

TEST(ShortcutHintBar, FillsAtMostTwoRowsThatFitTheParent)
{
    QWidget canvas;
    canvas.resize(2000, 400);
    ShortcutHintBar bar(&canvas);
    canvas.show();
    EXPECT_FALSE(bar.sizeHint().isValid());

    const QList<ShortcutHintBar::Hint> hints = {{"Space", "Pan"}, {"Ctrl+Z", "Undo"}, {"B", "Brush"}};
    bar.SetHints(hints);
    ASSERT_EQ(bar.BuildLayout().size(), 1);
    // A row costs 18 pixels once and 16 between neighbours, hence 2 * 16 for three entries.
    const int oneRow = 18 + EntryWidth(hints[0]) + EntryWidth(hints[1]) + EntryWidth(hints[2]) + 2 * 16;
    EXPECT_EQ(bar.BuildLayout()[0].width, oneRow);
    EXPECT_EQ(bar.sizeHint(), QSize(oneRow, bar.RowHeight()));

    // Room for one entry a row: the third is dropped until the parent widens again.
    canvas.resize(18 + EntryWidth(hints[0]) + 2 * 8 + 1, 400);
    const auto rows = bar.BuildLayout();
    ASSERT_EQ(rows.size(), 2);
    // The rows cover hints 0 and 1; the third, at index 2, is in neither.
    EXPECT_EQ(rows[1].first + rows[1].count, 2);
    EXPECT_EQ(bar.height(), 2 * bar.RowHeight() + 4);
    canvas.resize(2000, 400);
    EXPECT_EQ(bar.BuildLayout().size(), 1);

    // An entry wider than the room keeps its keys and as much of its label as fits; with room for less, none shows.
    const ShortcutHintBar::Hint wide{"Ctrl+Shift+Alt+F12", "A very long description of a key"};
    bar.SetHints({wide});
    // Leaves 40 pixels for the label once the margins, the row's 18 and the keys are paid for, too
    // few for the whole text.
    canvas.resize(2 * 8 + 18 + EntryWidth({wide.keys, ""}) + 40, 400);
    ASSERT_EQ(bar.BuildLayout().size(), 1);
    EXPECT_EQ(bar.BuildLayout()[0].count, 1);
    EXPECT_TRUE(bar.BuildLayout()[0].elided);
    EXPECT_EQ(bar.width(), bar.AvailableWidth());
    // Of 20 pixels the margins take 16, and the 4 left cannot hold an entry.
    canvas.resize(20, 400);
    EXPECT_TRUE(bar.BuildLayout().isEmpty());
    EXPECT_EQ(bar.width(), 0);
}

// The bar ran past the painting editor's right edge: an entry wider than the room still took a row of its own, and
// insets wider than the editor pushed the bar beyond it.
TEST(ShortcutHintBar, StaysWithinItsParentAtEveryWidth)
{
    QWidget window;
    window.resize(1400, 400);
    QWidget canvas(&window);
    ShortcutHintBar bar(&canvas);
    bar.SetHints({{"Space", "Pan the canvas"},
                  {"Ctrl+Shift+Z", "Redo the last undone change"},
                  {"Alt+Right", "Go to the next key frame"},
                  {"F", "Fit the canvas to the window"}});
    window.show();
    for (const int left : {0, 150, 700}) {
        // The bar still stands in a canvas 10 pixels wide when the second and third insets arrive.
        // With 700 kept clear, all widths but 1200 are smaller than the inset itself.
        bar.SetHorizontalInsets(left, 0);
        for (const int width : {1200, 640, 300, 160, 90, 40, 10}) {
            canvas.resize(width, 400);
            const std::string where = std::to_string(width) + " wide, " + std::to_string(left) + " kept clear";
            EXPECT_GE(bar.x(), 0) << where;
            EXPECT_LE(bar.x() + bar.width(), width) << where;
            for (const ShortcutHintBar::RowLayout& row : bar.BuildLayout())
                EXPECT_LE(row.width, bar.AvailableWidth()) << where;
        }
    }
}

TEST(ShortcutHintBar, CentresBetweenTheInsetsAndLetsClicksThrough)
{
    QWidget canvas;
    canvas.resize(800, 400);
    QPushButton below("below", &canvas);
    below.setGeometry(0, 0, 800, 100);
    ShortcutHintBar bar(&canvas);
    bar.SetHints({{"Esc", "Leave"}});
    canvas.show();
    const int centred = bar.geometry().center().x();
    const int available = bar.AvailableWidth();

    bar.SetHorizontalInsets(100, 0);
    // Taking 100 pixels off the left moves the middle of the remaining room by half of that.
    EXPECT_EQ(bar.geometry().center().x(), centred + 50);
    EXPECT_EQ(bar.AvailableWidth(), available - 100);
    // Negative insets count as zero and do not widen the room.
    bar.SetHorizontalInsets(-30, -5);
    EXPECT_EQ(bar.AvailableWidth(), available);

    bar.raise();
    QSignalSpy clicked(&below, &QPushButton::clicked);
    // Sent to the window at the bar's centre, so Qt looks up the receiver by position and has to
    // pass over the raised bar.
    QTest::mouseClick(canvas.windowHandle(), Qt::LeftButton, {}, bar.geometry().center());
    EXPECT_EQ(clicked.size(), 1);
}

} // namespace
