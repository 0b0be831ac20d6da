#include "framework/ui/dialogs/LoadingPage.h"
#include "framework/ui/dialogs/ProgressDialog.h"
#include "tests/support/Testing.h"

#include <QLabel>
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

    QTest::mouseClick(label, Qt::LeftButton);
    EXPECT_TRUE(label->text().endsWith("… (3 more)")) << label->text();
    dialog.setLabelText("done");
    EXPECT_EQ(label->text(), "done");
}

TEST(ProgressDialog, ReportsCancellationOnceAndLeavesClosingToTheOwner)
{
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
    page.SetProgress(3, 0);
    EXPECT_TRUE(page.IsIndeterminate());

    page.SetTitle("Board");
    page.SetTitle({});
    EXPECT_EQ(page.TitleText(), "Loading");

    page.grab();
    page.grab();
    EXPECT_EQ(painted.size(), 1);
}

} // namespace
