#pragma once

#include "app/shell/services/UpdateInfo.h"

#include <QObject>
#include <QPointer>

#include <chrono>
#include <functional>

class QTimer;

namespace hx::net {
class NetworkReply;
}

namespace hx::ui {
class UserPreferences;
}
namespace hx::ui::widgets {
class ProgressDialog;
}

/// Asks the update service for a newer version, offers it, and downloads, verifies and starts its installer.
/// The service decides what is newer; no version numbers are compared here. One request is in flight at a time.
class UpdateManager : public QObject
{
    Q_OBJECT

public:
    explicit UpdateManager(hx::ui::UserPreferences* preferences, QObject* parent = nullptr);
    ~UpdateManager() override;

    /// Checks silently after `seconds`, if automatic checks are on and the check interval has passed by then.
    void ScheduleUpdateCheck(int seconds);

    /// Checks now. A silent check shows nothing but an offer; otherwise the user is told every outcome.
    void CheckForUpdates(bool silent);
    /// How long a check waits for the server's answer before it fails as a check that went wrong (30 s at first).
    void SetAnswerTimeLimit(std::chrono::milliseconds limit);

    /// Downloads the installer of the update last offered.
    void DownloadAndInstallUpdate();

    /// On Yes, starts the verified installer and quits the application.
    void AskToInstallDownloadedUpdate();

signals:
    void updateAvailable(const UpdateInfo& info);
    void updateCheckFailed(const QString& error);
    void downloadProgress(qint64 bytesReceived, qint64 bytesTotal);
    void downloadFinished();
    void downloadError(const QString& error);

private slots:
    void OnScheduledCheck();
    void OnUpdateCheckFinished();
    void OnDownloadProgress(qint64 bytesReceived, qint64 bytesTotal);
    void OnDownloadFinished();

private:
    // Checking
    bool IsAutoCheckEnabled() const;
    bool ShouldCheckForUpdates() const;
    void ParseUpdateResponse(const QJsonObject& response);
    void OfferUpdate(const UpdateInfo& info);
    void FailCheck(const QString& error, const QString& textForUser);

    // Downloading
    void StartDownload(const QString& url);
    void StoreInstaller(const QByteArray& bytes);
    bool VerifyDownload(const QString& path) const;
    void FailDownload(const QString& error, const QString& title, const QString& textForUser);
    void CleanupProgressDialog();

    /// Ends the request in flight without a word to anyone.
    void AbandonReply();

    /// Message boxes run an event loop of their own, which must not start inside a network handler.
    void ShowMessageBoxLater(std::function<void()> show);

    hx::ui::UserPreferences* m_preferences;
    QPointer<hx::net::NetworkReply> m_reply;
    UpdateInfo m_currentUpdate;
    bool m_silent = false;
    /// Empty until an installer has been verified.
    QString m_installerPath;
    QPointer<hx::ui::widgets::ProgressDialog> m_progressDialog;
    QTimer* m_checkTimer;
    QTimer* m_answerTimer;
};
