/*
 * Emits the sign-in manager's signals by hand and checks what the window shows for them, so no
 * real sign-in runs. A progress dialog, made as a child of the window, follows the signals and is
 * gone at the end. A failure that finds no such dialog is told in a message box.
 */
#include "app/ai/AuthManager.h"
#include "framework/ui/dialogs/ProgressDialog.h"
#include "tests/support/BoardWindowFixture.h"
#include "tests/support/Waiting.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace {

using SignIn = test::BoardWindowFixture;

// Null when the window has no such dialog. The tests wait for that null to see it closed, so
// callers look it up afresh and do not keep the pointer.
hx::ui::widgets::ProgressDialog* LoginProgress(const BoardWindow& window)
{
    return window.findChild<hx::ui::widgets::ProgressDialog*>();
}

QString Label(const hx::ui::widgets::ProgressDialog& dialog)
{
    return dialog.findChild<QLabel*>()->text();
}

TEST_F(SignIn, ShowsTheProgressOfASignInAndClosesItAfterTheWelcome)
{
    AuthManager* auth = window.GetAuthManager();
    ASSERT_TRUE(auth);
    EXPECT_EQ(auth->GetState(), AuthState::Unauthenticated);

    emit auth->loginStarted();
    // A second start must reuse the open dialog.
    emit auth->loginStarted();
    ASSERT_EQ(window.findChildren<hx::ui::widgets::ProgressDialog*>().size(), 1);
    EXPECT_TRUE(LoginProgress(window)->isVisible());
    EXPECT_EQ(Label(*LoginProgress(window)), "Opening browser for sign-in...");

    emit auth->callbackReceived();
    emit auth->loginSucceeded({"u1", "ada@example.test", "user"});
    EXPECT_EQ(Label(*LoginProgress(window)), "Sign-in complete. Welcome, ada@example.test.");
    // Nothing more is emitted: the dialog leaves by itself after the welcome.
    EXPECT_TRUE(test::WaitUntil([&] { return !LoginProgress(window); }));
}

TEST_F(SignIn, AFailureIsShownInTheDialogOrElseInABox)
{
    AuthManager* auth = window.GetAuthManager();
    emit auth->loginStarted();
    emit auth->loginFailed("The state did not match.");
    ASSERT_TRUE(LoginProgress(window));
    // The label shows the newest line, the message under "Sign-in failed", and the dialog now only closes.
    EXPECT_TRUE(Label(*LoginProgress(window)).startsWith("The state did not match."));
    EXPECT_EQ(LoginProgress(window)->findChild<QPushButton*>()->text(), "Close");
    // A QProgressBar with minimum and maximum both 0 shows as busy, so a maximum above 0 means it
    // has stopped.
    EXPECT_GT(LoginProgress(window)->findChild<QProgressBar*>()->maximum(), 0) << "the busy bar went on";
    // Leaving the sign-in closes the dialog.
    emit auth->authStateChanged(AuthState::Unauthenticated);
    EXPECT_TRUE(test::WaitUntil([&] { return !LoginProgress(window); }));

    // The answer has to be ready before the signal, because the box comes up during the emit.
    boxes.Answer("OK");
    emit auth->loginFailed("No code came back.");
    ASSERT_EQ(boxes.Shown().size(), 1);
    EXPECT_EQ(boxes.Last().title, "Sign-in failed");
    EXPECT_TRUE(boxes.Last().text.contains("No code came back."));
}

} // namespace
