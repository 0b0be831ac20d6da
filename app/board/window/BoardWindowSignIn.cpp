/*
 * Turns the signals of the auth manager into what the user sees of a sign-in. One progress dialog
 * opens when a login starts, takes the texts of the later steps, and closes by cancelling, shortly
 * after success, or on a state that is neither logging in nor authenticated. The loginProgress
 * pointer is shared by all these steps, and each tests it first, since signals may also come while
 * no dialog is open.
 */
#include "app/board/window/BoardWindow.h"

#include "app/ai/AuthManager.h"
#include "app/board/window/BoardWindowSelf.h"
#include "app/shell/Notifications.h"
#include "framework/ui/dialogs/MessageBoxDialog.h"
#include "framework/ui/dialogs/ProgressDialog.h"
#include "framework/ui/notifications/NotificationData.h"

#include <QDebug>
#include <QTimer>

namespace {

// Long enough to read the success text: the dialog closes 1.5 seconds after it appears.
constexpr int kLoginSuccessShownMs = 1500;

QDebug operator<<(QDebug debug, const AuthUser& user)
{
    // Puts the caller's spacing back on return, as nospace() would otherwise run together whatever
    // is logged after the user.
    const QDebugStateSaver saver(debug);
    return debug.nospace() << "AuthUser(" << user.id << ", " << user.email << ", " << user.role << ')';
}

} // namespace

AuthManager* BoardWindow::GetAuthManager() const
{
    return m_self->authManager;
}

void BoardWindow::CreateSignIn()
{
    // The manager reads the address of the sign-in service from the record of service addresses itself.
    auto* auth = m_self->authManager = new AuthManager(this);
    // Qt calls slots in the order they were connected, so the action is brought up to date before
    // the dialog reacts to the same change.
    connect(auth, &AuthManager::authStateChanged, this, &BoardWindow::UpdateAuthActionState);
    connect(auth, &AuthManager::authStateChanged, this, [this](AuthState state) {
        qDebug() << "authStateChanged:" << int(state);
        OnAuthStateChanged(int(state));
    });
    connect(auth, &AuthManager::callbackReceived, this, [this] {
        qDebug() << "callbackReceived";
        UpdateLoginProgressLabel(tr("Sign-in confirmed. Finishing up..."));
    });
    connect(auth, &AuthManager::loginStarted, this, [this] {
        qDebug() << "loginStarted";
        OnLoginStarted();
    });
    connect(auth, &AuthManager::loginSucceeded, this, [this](const AuthUser& user) {
        qDebug() << "loginSucceeded! user:" << user;
        UpdateLoginProgressLabel(tr("Signed in as %1").arg(user.email));
        ShowLoginSuccess(tr("Sign-in complete. Welcome, %1.").arg(user.email));
    });
    connect(auth, &AuthManager::loginFailed, this, [this](const QString& message) {
        qDebug() << "Failed to login:" << message;
        OnLoginFailed(message);
    });
    connect(auth, &AuthManager::sessionVerified, this,
            [](const AuthUser& user) { qDebug() << "User verified: " << user; });
    connect(auth, &AuthManager::signInNotKept, this, [this] {
        ShowNotification(this, {
                                   .id = QStringLiteral("sign_in_not_kept"),
                                   .title = tr("Signed in for this session only"),
                                   .message = tr("The system's credential store did not keep the sign-in: you will be "
                                                 "asked to sign in again at the next start."),
                                   .role = hx::ui::WARNING,
                                   .durationMs = 0,
                               });
    });
    connect(auth, &AuthManager::refreshSucceeded, this, [] { qDebug() << "refreshSucceeded"; });
    connect(auth, &AuthManager::refreshFailed, this,
            [](const QString& message) { qDebug() << "refreshFailed:" << message; });
    UpdateAuthActionState();
    // Comes last, so that any signal the restoring sends finds its handler connected.
    auth->RestoreSession();
}

void BoardWindow::OnAuthStateChanged(int state)
{
    switch (AuthState(state)) {
    case AuthState::LoggingIn:
        UpdateLoginProgressLabel(tr("Signing in..."));
        break;
    case AuthState::Authenticated:
        UpdateLoginProgressLabel(tr("Signed in."));
        break;
    // Any other state means that no sign-in is going on. Should it arrive before loginFailed, the
    // dialog is already gone and OnLoginFailed shows a message box instead.
    default:
        CloseLoginProgressDialog();
        break;
    }
}

void BoardWindow::OnLoginStarted()
{
    // A login started while the dialog is still open reuses it and only resets its label.
    if (!m_self->loginProgress) {
        auto* dialog = new hx::ui::widgets::ProgressDialog(this);
        dialog->setWindowModality(Qt::WindowModal);
        // An empty range gives a busy bar, as the time spent in the browser cannot be measured.
        dialog->setRange(0, 0);
        dialog->setLabelText(tr("Opening browser for sign-in..."));
        // OnLoginFailed only renames the button, so pressing Close after a failure runs this
        // handler as well.
        connect(dialog, &hx::ui::widgets::ProgressDialog::canceled, this, [this] {
            m_self->authManager->CancelLogin();
            CloseLoginProgressDialog();
        });
        m_self->loginProgress = dialog;
        dialog->show();
        dialog->raise();
        dialog->activateWindow();
    }
    m_self->loginProgress->setLabelText(tr("Opening browser for sign-in..."));
}

void BoardWindow::OnLoginFailed(const QString& message)
{
    if (!m_self->loginProgress) {
        hx::ui::widgets::MessageBoxDialog::Error(this, tr("Sign-in failed"), message);
        return;
    }
    // The busy bar would say that something is still going on.
    m_self->loginProgress->setRange(0, 1);
    // Nought of one leaves the bar empty and still, and the dialog stays open for the reason to be
    // read.
    m_self->loginProgress->setValue(0);
    m_self->loginProgress->setLabelText(tr("Sign-in failed"));
    m_self->loginProgress->pushText(message);
    m_self->loginProgress->setCancelButtonText(tr("Close"));
}

void BoardWindow::UpdateLoginProgressLabel(const QString& text)
{
    if (m_self->loginProgress)
        m_self->loginProgress->pushText(text);
}

void BoardWindow::ShowLoginSuccess(const QString& text)
{
    if (!m_self->loginProgress)
        return;
    m_self->loginProgress->setRange(0, 100);
    m_self->loginProgress->setValue(100);
    m_self->loginProgress->setLabelText(text);
    // Keeps a second success from starting another timer while one is running. With the window as
    // its context, the timer does nothing once the window is destroyed.
    if (!m_self->loginClosePending) {
        m_self->loginClosePending = true;
        QTimer::singleShot(kLoginSuccessShownMs, this, &BoardWindow::CloseLoginProgressDialog);
    }
}

void BoardWindow::CloseLoginProgressDialog()
{
    m_self->loginClosePending = false;
    // The shared pointer is emptied first, so a call that comes back here while the dialog hides
    // finds nothing left to close. Deletion waits for the event loop because this can run from the
    // dialog's own canceled signal, where deleting at once would destroy the sender in the middle
    // of its call.
    if (QPointer<hx::ui::widgets::ProgressDialog> dialog = std::exchange(m_self->loginProgress, nullptr)) {
        dialog->hide();
        dialog->deleteLater();
    }
}
