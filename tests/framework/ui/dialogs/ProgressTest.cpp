/*
 * Puts the progress dialog and the loading page through the actions of a user and an owner, then
 * reads the outcome from child widgets, grabbed pixels and signal spies. The dialog is shown
 * before it is clicked, keyed or grabbed, and events are flushed before its pixels are read. An
 * event filter counts paints where a single picture could not tell that the bar keeps moving.
 */
#include "framework/ui/dialogs/LoadingPage.h"
#include "framework/ui/dialogs/ProgressDialog.h"
#include "tests/support/Testing.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTextBrowser>

namespace {

using hx::ui::widgets::LoadingPage;
using hx::ui::widgets::ProgressDialog;

TEST(ProgressDialog, StatusLineUnfoldsIntoTheHistory)
{
    ProgressDialog dialog;
    dialog.setRange(0, 100);
    dialog.setValue(40);
    dialog.show();
    auto* label = dialog.findChild<QLabel*>();
    const auto* history = dialog.findChild<QTextBrowser*>();

    // Three lines leave the newest on the label and count the other two, 3 - 1 = 2. The line "<b>"
    // must come through as text and not as markup, which the history's plain text shows further
    // down.
    for (const char* line : {"a", "<b>", "c"})
        dialog.pushText(line);
    EXPECT_EQ(label->text(), "c (2 more)");

    QTest::mouseClick(label, Qt::LeftButton);
    const QString longLine(200, u'x');
    dialog.pushText(longLine);
    EXPECT_TRUE(history->isVisible());
    EXPECT_EQ(history->toPlainText(), "a\n<b>\nc\n" + longLine);
    test::FlushEvents();
    test::SaveScreenshot(&dialog, "progress-dialog");

    // The second click folds the history again. Four lines have been pushed by now, so three stay
    // behind the newest, and that one, 200 characters long, is cut with an ellipsis before the
    // count.
    QTest::mouseClick(label, Qt::LeftButton);
    EXPECT_TRUE(label->text().endsWith("… (3 more)")) << label->text();
    dialog.setLabelText("done");
    EXPECT_EQ(label->text(), "done");
}

TEST(ProgressDialog, TheBarShowsItsTrackOnTheDialog)
{
    // The busy segment covers a third of the bar at most, so most of the middle row is track; a bar still to fill is
    // all track.
    for (const bool busy : {true, false}) {
        ProgressDialog dialog;
        dialog.setRange(0, busy ? 0 : 100);
        dialog.show();
        test::FlushEvents();
        const auto* bar = dialog.findChild<QProgressBar*>();
        ASSERT_TRUE(bar);
        const QImage shown = dialog.grab().toImage();
        test::SaveScreenshot(shown, busy ? "progress-dialog-busy" : "progress-dialog-empty");

        const QRect barRect(bar->mapTo(&dialog, QPoint()), bar->size());
        // Samples the dialog's own colour four pixels above the bar, as the reference for what an
        // invisible track would look like.
        const QColor panel = shown.pixelColor(barRect.center().x(), barRect.top() - 4);
        const int row = barRect.center().y();
        int likePanel = 0;
        for (int x = barRect.left(); x <= barRect.right(); ++x) {
            const QColor pixel = shown.pixelColor(x, row);
            const int difference = std::abs(pixel.red() - panel.red()) + std::abs(pixel.green() - panel.green()) +
                                   std::abs(pixel.blue() - panel.blue());
            // The difference sums three channels, so 4 + 4 + 3 = 11 still counts as the panel's
            // colour and 4 + 4 + 4 = 12 does not.
            likePanel += difference < 12 ? 1 : 0;
        }
        EXPECT_LT(likePanel, barRect.width() / 10) << (busy ? "busy" : "empty");
    }
}

TEST(ProgressDialog, ReportsCancellationOnceAndLeavesClosingToTheOwner)
{
    // Both runs must end with one signal: after the button, Escape closes the dialog without
    // reporting again; without it, Escape both reports and closes.
    for (const bool buttonFirst : {true, false}) {
        ProgressDialog dialog;
        dialog.show();
        const QSignalSpy canceled(&dialog, &ProgressDialog::canceled);
        if (buttonFirst)
            dialog.findChild<QPushButton*>()->click();
        EXPECT_EQ(dialog.wasCanceled(), buttonFirst);
        EXPECT_TRUE(dialog.isVisible());

        QTest::keyClick(&dialog, Qt::Key_Escape);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(canceled.size(), 1);
    }
}

TEST(ProgressDialog, FinishingIsNoCancellation)
{
    ProgressDialog dialog;
    dialog.show();
    dialog.accept();
    EXPECT_FALSE(dialog.wasCanceled());
}

TEST(LoadingPage, BoundsProgressFallsBackToDefaultsAndReportsOnePaint)
{
    LoadingPage page;
    const QSignalSpy painted(&page, &LoadingPage::FirstPainted);
    page.SetProgress(150, 100);
    EXPECT_EQ(page.ProgressValue(), 100);
    page.SetProgress(-5, 100);
    EXPECT_EQ(page.ProgressValue(), 0);
    // A total of 0 gives no fraction to show, so the page becomes indeterminate.
    page.SetProgress(3, 0);
    EXPECT_TRUE(page.IsIndeterminate());

    page.SetTitle("Board");
    page.SetTitle({});
    EXPECT_EQ(page.TitleText(), "Loading");

    page.grab();
    page.grab();
    EXPECT_EQ(painted.size(), 1);
}

/// Counts the paints that reach one widget.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Returning false below lets the event go on to the widget, so counting does not stop the
        // painting.
        paints += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
};

// The busy segment is drawn from the clock, and the page once never asked for a repaint, so its bar stood still for a
// whole board load.
TEST(LoadingPage, KeepsRepaintingItsBusyBarWhileShown)
{
    LoadingPage page;
    auto* bar = page.findChild<QProgressBar*>();
    ASSERT_TRUE(bar);
    const PaintCounter counter(bar);
    page.show();
    EXPECT_TRUE(test::WaitUntil([&] { return counter.paints >= 5; })) << counter.paints;
}

} // namespace
