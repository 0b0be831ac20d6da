#include "framework/input/ShortcutHintBar.h"

#include "framework/ui/theme/ThemeManager.h"
#include "tests/support/Testing.h"

#include <QFontMetrics>
#include <QPushButton>

namespace {

using hx::ui::widgets::ShortcutHintBar;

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
    const int oneRow = 18 + EntryWidth(hints[0]) + EntryWidth(hints[1]) + EntryWidth(hints[2]) + 2 * 16;
    EXPECT_EQ(bar.BuildLayout()[0].width, oneRow);
    EXPECT_EQ(bar.sizeHint(), QSize(oneRow, bar.RowHeight()));

    // Room for one entry a row: the third is dropped until the parent widens again.
    canvas.resize(18 + EntryWidth(hints[0]) + 2 * 8 + 1, 400);
    const auto rows = bar.BuildLayout();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[1].first + rows[1].count, 2);
    EXPECT_EQ(bar.height(), 2 * bar.RowHeight() + 4);
    canvas.resize(2000, 400);
    EXPECT_EQ(bar.BuildLayout().size(), 1);

    // A single entry wider than everything still forms its row.
    canvas.resize(20, 400);
    bar.SetHints({{"Ctrl+Shift+Alt+F12", "A very long description of a key"}});
    ASSERT_EQ(bar.BuildLayout().size(), 1);
    EXPECT_EQ(bar.BuildLayout()[0].count, 1);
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
    EXPECT_EQ(bar.geometry().center().x(), centred + 50);
    EXPECT_EQ(bar.AvailableWidth(), available - 100);
    bar.SetHorizontalInsets(-30, -5);
    EXPECT_EQ(bar.AvailableWidth(), available);

    bar.raise();
    QSignalSpy clicked(&below, &QPushButton::clicked);
    QTest::mouseClick(canvas.windowHandle(), Qt::LeftButton, {}, bar.geometry().center());
    EXPECT_EQ(clicked.size(), 1);
}

} // namespace
