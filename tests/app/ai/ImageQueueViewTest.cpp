/*
 * Checks what the captioning and tagging views show for a queue and that their buttons' slots act
 * on it. Look takes a snapshot of labels and buttons, and the tests compare snapshots after
 * attaching a queue, adding images, pausing, cancelling and detaching.
 */
#include "app/ai/ImageQueueViews.h"

#include "app/ai/ImageCaptioningSubsystem.h"
#include "app/ai/ImageTaggingSubsystem.h"
#include "app/shell/ServiceAddresses.h"
#include "framework/ui/components/buttons/Button.h"
#include "tests/app/ai/SignInFixture.h"
#include "tests/support/Testing.h"

#include <QLabel>
#include <QSignalSpy>

namespace {

// Holds copies, so a test has to call Look again after every change it wants to see.
struct ViewLook {
    QStringList labels;
    QString pauseText;
    bool pauseEnabled;
    bool cancelEnabled;
};

ViewLook Look(const QWidget& view)
{
    ViewLook look;
    for (const QLabel* label : view.findChildren<QLabel*>()) {
        // Labels placed directly in the view are left out; those nested in a child widget are
        // collected, in the order findChildren returns them.
        if (label->parentWidget() != &view)
            look.labels << label->text();
    }
    // Both buttons are found by object name and used at once, so the names have to match those the
    // view sets.
    const auto* pause = view.findChild<hx::ui::components::Button*>("pauseResumeButton");
    const auto* cancel = view.findChild<hx::ui::components::Button*>("cancelAllButton");
    look.pauseText = pause->text();
    look.pauseEnabled = pause->isEnabled();
    look.cancelEnabled = cancel->isEnabled();
    return look;
}

QPixmap ViewPicture()
{
    QPixmap pixmap(20, 20);
    pixmap.fill(Qt::red);
    return pixmap;
}

} // namespace

// Without a sign-in the first request waits for one, so that it stays in flight.
class QueueViewTest : public SignInTest
{
protected:
    // As a fixture member it outlives the queues created inside the tests, which are given a plain
    // pointer to it.
    std::unique_ptr<AuthManager> auth = NewManager();
};

TEST_F(QueueViewTest, ShowsTheQueueAndDrivesIt)
{
    ImageCaptioningSubsystem queue(auth.get(), ServiceAddresses::Current().aiApi);
    ImageCaptioningView view;
    ViewLook look = Look(view);
    EXPECT_EQ(look.labels, QStringList({"No active project", "", ""}));
    EXPECT_FALSE(look.pauseEnabled);
    EXPECT_FALSE(look.cancelEnabled);

    view.SetSubsystem(&queue);
    look = Look(view);
    EXPECT_EQ(look.labels, QStringList({"Idle", "", ""}));
    EXPECT_FALSE(look.pauseEnabled || look.cancelEnabled);

    for (int i = 0; i < 3; ++i)
        queue.EnqueueCaptionRequest(ViewPicture());
    look = Look(view);
    // The count includes the image in flight: one active and two waiting make 3.
    EXPECT_EQ(look.labels, QStringList({"Captioning…", "3 items remaining", ""}));
    EXPECT_EQ(look.pauseText, "Pause");
    EXPECT_TRUE(look.pauseEnabled && look.cancelEnabled);

    view.OnPauseResumeClicked();
    EXPECT_TRUE(queue.IsPaused());
    view.OnCancelAllClicked();
    // Cancelling empties the queue but does not lift the pause.
    EXPECT_EQ(queue.PendingCount(), 0);
    look = Look(view);
    // Paused and empty: still something to resume.
    EXPECT_EQ(look.labels, QStringList({"Idle", "", "Paused"}));
    EXPECT_EQ(look.pauseText, "Resume");
    EXPECT_TRUE(look.pauseEnabled && look.cancelEnabled);
    view.OnPauseResumeClicked();
    EXPECT_FALSE(queue.IsPaused());

    view.SetSubsystem(nullptr);
    EXPECT_EQ(Look(view).labels.value(0), "No active project");
    queue.Pause(); // No longer followed.
    EXPECT_EQ(Look(view).labels.value(2), "");
}

TEST_F(QueueViewTest, TheTaggingViewSpeaksOfImages)
{
    ImageTaggingSubsystem queue(auth.get(), ServiceAddresses::Current().aiApi);
    ImageTaggingView view;
    view.SetSubsystem(&queue);
    queue.EnqueueTagRequest(ViewPicture());
    EXPECT_EQ(Look(view).labels, QStringList({"Tagging…", "1 image remaining", ""}));
    // Ends the request that is still waiting for a sign-in before the queue goes out of scope.
    queue.CancelAll();
}
