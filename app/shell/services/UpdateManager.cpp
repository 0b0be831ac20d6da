#include "app/shell/services/UpdateManager.h"

#include "app/identifiers/Settings.h"
#include "app/shell/ServiceAddresses.h"
#include "app/shell/TessaryAppConfig.h"
#include "app/shell/services/NetworkAccess.h"
#include "app/shell/services/UpdateOffer.h"
#include "framework/fileutils/AtomicFile.h"
#include "framework/network/NetworkAccessManager.h"
#include "framework/network/NetworkReply.h"
#include "framework/settings/SettingsFile.h"
#include "framework/settings/UserPreferences.h"
#include "framework/stringutils/StringUtils.h"
#include "framework/ui/dialogs/MessageBoxDialog.h"
#include "framework/ui/dialogs/ProgressDialog.h"
#include "framework/ui/windows/BaseWindow.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDebug>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QPointer>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <utility>

namespace {

const QString kUpdatePlatform = QStringLiteral("macos");
constexpr std::chrono::seconds kDefaultAnswerTimeLimit(30);
constexpr qint64 kMaxCheckAnswerBytes = qint64{1} << 20;
constexpr qint64 kMaxInstallerBytes = qint64{1} << 30;

QString UpdateStateKey(const QString& name)
{
    return QStringLiteral("Updates/%1").arg(name);
}

void RememberUpdateState(const QString& name, const QVariant& value)
{
    hx::ui::ChangeSettings([&](QSettings& settings) { settings.setValue(UpdateStateKey(name), value); });
}

QVariant RecallUpdateState(const QString& name)
{
    return QSettings().value(UpdateStateKey(name));
}

void ShowPostponed(const QString& installerPath)
{
    hx::ui::widgets::MessageBoxDialog::Info(nullptr, UpdateManager::tr("Update Postponed"),
                                            UpdateManager::tr("You can install the update later by running") + ":\n" +
                                                installerPath);
}

/// Whether every window has closed.
bool AllWindowsClosed()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::ranges::none_of(windows, [](const QWidget* window) {
        return window->isVisible() && (window->windowType() == Qt::Window || window->windowType() == Qt::Dialog);
    });
}

/// A visible window that refused its close for now and takes it once a job of its own has ended (a drop in progress).
BaseWindow* WindowWithPendingClose()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* window = qobject_cast<BaseWindow*>(widget);
        if (window && window->isVisible() && window->IsClosePending())
            return window;
    }
    return nullptr;
}

/// Whether the widget is a dialog of a window that is still open: the window's to close, whether or not it is modal.
/// The progress of a drop that is closed cancels the drop, which the window's question was to keep.
bool IsDialogOfOpenWindow(const QWidget& widget)
{
    const QWidget* owner = widget.parentWidget();
    return qobject_cast<const QDialog*>(&widget) && owner && owner->window()->isVisible();
}

/// Closes the windows in turn, as quitting does, and stops at the first that stays.
void CloseEachWindow()
{
    QList<QPointer<QWidget>> asked;
    for (;;) {
        // Each close may open or close other windows.
        const QWidgetList windows = QApplication::topLevelWidgets();
        const auto next = std::ranges::find_if(windows, [&asked](const QWidget* window) {
            return window->isVisible() && window->windowType() != Qt::Desktop &&
                   !window->testAttribute(Qt::WA_DontShowOnScreen) && !IsDialogOfOpenWindow(*window) &&
                   std::ranges::none_of(asked, [window](const QPointer<QWidget>& done) { return done == window; });
        });
        if (next == windows.end())
            return;
        asked.append(*next);
        if (!(*next)->close())
            return;
    }
}

/// Closes the windows as quitting does, each asked in turn, and then tells `done` whether every one has closed. The
/// closing stops at the first window that stays; one whose close comes once its drop has ended is waited for, and
/// once it has closed the others are asked.
void CloseAllWindows(const std::function<void(bool)>& done)
{
    CloseEachWindow();
    BaseWindow* pending = WindowWithPendingClose();
    if (!pending)
        return done(AllWindowsClosed());
    struct Wait {
        QMetaObject::Connection ended;
        QMetaObject::Connection destroyed;
    };
    const auto wait = std::make_shared<Wait>();
    const auto resume = [done, wait](bool closed) {
        // Held here: the connections that hold this are let go.
        const std::function<void(bool)> then = done;
        QObject::disconnect(std::exchange(wait->ended, {}));
        QObject::disconnect(std::exchange(wait->destroyed, {}));
        if (closed)
            CloseAllWindows(then);
        else
            then(false);
    };
    wait->ended = QObject::connect(pending, &BaseWindow::PendingCloseEnded, qApp, resume);
    // A window destroyed meanwhile has gone as a closed one.
    wait->destroyed = QObject::connect(pending, &QObject::destroyed, qApp, [resume] { resume(true); });
}

} // namespace

UpdateManager::UpdateManager(hx::ui::UserPreferences* preferences, QObject* parent)
    : QObject(parent)
    , m_preferences(preferences)
    , m_checkTimer(new QTimer(this))
    , m_answerTimer(new QTimer(this))
{
    m_checkTimer->setSingleShot(true);
    connect(m_checkTimer, &QTimer::timeout, this, &UpdateManager::OnScheduledCheck);
    m_answerTimer->setSingleShot(true);
    m_answerTimer->setInterval(kDefaultAnswerTimeLimit);
    // A server that takes the request and never answers would otherwise leave the check open for ever.
    connect(m_answerTimer, &QTimer::timeout, this, [this] {
        AbandonReply();
        const QString reason = tr("The update server did not answer.");
        FailCheck(reason, tr("Failed to check for updates") + ": " + reason);
    });
}

void UpdateManager::SetAnswerTimeLimit(std::chrono::milliseconds limit)
{
    m_answerTimer->setInterval(limit);
}

UpdateManager::~UpdateManager()
{
    AbandonReply();
    CleanupProgressDialog();
}

void UpdateManager::ScheduleUpdateCheck(int seconds)
{
    if (!IsAutoCheckEnabled())
        return;
    qDebug() << "Scheduling update check in" << seconds << "seconds";
    m_checkTimer->start(std::chrono::seconds(seconds));
}

void UpdateManager::OnScheduledCheck()
{
    qDebug() << "Performing scheduled update check";
    if (ShouldCheckForUpdates())
        CheckForUpdates(true);
}

bool UpdateManager::IsAutoCheckEnabled() const
{
    return m_preferences->GetSettingValue(Settings::Categories::SYSTEM, Settings::System::AUTO_CHECK).toBool();
}

bool UpdateManager::ShouldCheckForUpdates() const
{
    const QDateTime lastCheck = RecallUpdateState(Settings::System::LAST_CHECK_TIME).toDateTime();
    const QDateTime now = QDateTime::currentDateTime();
    const int intervalDays =
        m_preferences->GetSettingValue(Settings::Categories::SYSTEM, Settings::System::CHECK_INTERVAL_DAYS).toInt();
    // A check stored while the clock ran ahead would otherwise hold every automatic check back until that date.
    return !lastCheck.isValid() || lastCheck > now || lastCheck.daysTo(now) >= intervalDays;
}

void UpdateManager::CheckForUpdates(bool silent)
{
    // A download is never interrupted, and the timer never takes over a check whose answer the user is waiting for.
    if (m_progressDialog || (silent && m_reply))
        return;
    AbandonReply();
    m_silent = silent;

    const QString address = ServiceAddresses::Current().update;
    if (address.isEmpty()) {
        const QString reason = tr("The update service is not configured.");
        FailCheck(reason, reason);
        return;
    }

    const TessaryAppConfig config;
    hx::net::NetworkRequest request{QUrl(address)};
    request.setContentType("application/json");
    request.setRawHeader("User-Agent",
                         QStringLiteral("%1/%2").arg(config.GetAppName(), config.GetAppVersion()).toUtf8());
    request.setMaxReplyBytes(kMaxCheckAnswerBytes);
    const QJsonObject body{{"currentVersion", config.GetAppVersion()}, {"platform", kUpdatePlatform}};

    m_reply = GetNetworkAccessManager()->post(request, QJsonDocument(body).toJson(QJsonDocument::Indented));
    connect(m_reply, &hx::net::NetworkReply::finished, this, &UpdateManager::OnUpdateCheckFinished);
    m_answerTimer->start();
}

void UpdateManager::OnUpdateCheckFinished()
{
    m_answerTimer->stop();
    hx::net::NetworkReply* reply = std::exchange(m_reply, nullptr);
    if (!reply)
        return;

    if (reply->error() != hx::net::NetworkReply::NoError) {
        qWarning() << "Update check failed:" << reply->errorString();
        FailCheck(reply->errorString(), tr("Failed to check for updates") + ": " + reply->errorString());
        return;
    }

    const QJsonDocument response = QJsonDocument::fromJson(reply->readAll());
    if (!response.isObject()) {
        FailCheck(tr("Invalid response format"), tr("Received invalid response from update server"));
        return;
    }
    RememberUpdateState(Settings::System::LAST_CHECK_TIME, QDateTime::currentDateTime());
    ParseUpdateResponse(response.object());
}

void UpdateManager::ParseUpdateResponse(const QJsonObject& response)
{
    const UpdateInfo info = UpdateInfo::FromJson(response);
    if (!info.updateAvailable) {
        if (!m_silent) {
            ShowMessageBoxLater([] {
                hx::ui::widgets::MessageBoxDialog::Info(nullptr, tr("Update Check"),
                                                        tr("You have the latest version!"));
            });
        }
        return;
    }

    if (!info.critical && info.latestVersion == RecallUpdateState(Settings::System::SKIPPED_VERSION).toString()) {
        qDebug() << "Skipping version" << info.latestVersion << "as requested by user";
        return;
    }
    m_currentUpdate = info;
    emit updateAvailable(info);
    ShowMessageBoxLater([this, info] { OfferUpdate(info); });
}

void UpdateManager::OfferUpdate(const UpdateInfo& info)
{
    const QPointer<UpdateManager> alive(this);
    const updateoffer::EAnswer answer = updateoffer::Ask(info);
    if (answer == updateoffer::EAnswer::UpdateNow && alive) {
        DownloadAndInstallUpdate();
    } else if (answer == updateoffer::EAnswer::SkipVersion) {
        RememberUpdateState(Settings::System::SKIPPED_VERSION, info.latestVersion);
        qDebug() << "User chose to skip version" << info.latestVersion;
    }
}

void UpdateManager::FailCheck(const QString& error, const QString& textForUser)
{
    emit updateCheckFailed(error);
    if (m_silent)
        return;
    ShowMessageBoxLater(
        [textForUser] { hx::ui::widgets::MessageBoxDialog::Warning(nullptr, tr("Update Check Failed"), textForUser); });
}

void UpdateManager::DownloadAndInstallUpdate()
{
    if (m_currentUpdate.installerUrl.isEmpty()) {
        const QString error = tr("No update URL available");
        emit downloadError(error);
        hx::ui::widgets::MessageBoxDialog::Error(nullptr, tr("Download Error"), error);
        return;
    }

    AbandonReply();
    CleanupProgressDialog();
    m_progressDialog = new hx::ui::widgets::ProgressDialog;
    m_progressDialog->setWindowTitle(tr("Downloading Update"));
    m_progressDialog->setLabelText(tr("Downloading version %1...").arg(m_currentUpdate.latestVersion));
    m_progressDialog->setCancelButtonText(tr("Cancel"));
    m_progressDialog->setRange(0, 100);
    m_progressDialog->setWindowModality(Qt::ApplicationModal);
    m_progressDialog->show();

    StartDownload(m_currentUpdate.installerUrl);
}

void UpdateManager::StartDownload(const QString& url)
{
    // The installer is held in memory until it is written and checked.
    hx::net::NetworkRequest request{QUrl(url)};
    // An answer longer than the installer that was promised is not that installer.
    const qint64 promised = m_currentUpdate.installerSize;
    request.setMaxReplyBytes(promised > 0 ? std::min(promised, kMaxInstallerBytes) : kMaxInstallerBytes);
    m_reply = GetNetworkAccessManager()->get(request);
    connect(m_reply, &hx::net::NetworkReply::downloadProgress, this, &UpdateManager::OnDownloadProgress);
    connect(m_reply, &hx::net::NetworkReply::finished, this, &UpdateManager::OnDownloadFinished);
    connect(m_progressDialog, &hx::ui::widgets::ProgressDialog::canceled, m_reply, &hx::net::NetworkReply::abort);
}

void UpdateManager::OnDownloadProgress(qint64 bytesReceived, qint64 bytesTotal)
{
    if (!m_progressDialog)
        return;
    if (bytesTotal > 0) {
        m_progressDialog->setValue(int(bytesReceived * 100 / bytesTotal));
        m_progressDialog->setLabelText(
            tr("Downloaded %1 of %2")
                .arg(hx::stringutils::FormatDataSize(bytesReceived), hx::stringutils::FormatDataSize(bytesTotal)));
    }
    emit downloadProgress(bytesReceived, bytesTotal);
}

void UpdateManager::OnDownloadFinished()
{
    CleanupProgressDialog();
    hx::net::NetworkReply* reply = std::exchange(m_reply, nullptr);
    if (!reply)
        return;

    if (reply->error() != hx::net::NetworkReply::NoError) {
        FailDownload(reply->errorString(), tr("Download Failed"),
                     tr("Failed to download update") + ": " + reply->errorString());
        return;
    }
    StoreInstaller(reply->readAll());
}

void UpdateManager::StoreInstaller(const QByteArray& bytes)
{
    // Only this user can enter the folder, so nobody can swap the file between the check and the launch.
    QTemporaryDir folder(QStandardPaths::writableLocation(QStandardPaths::TempLocation) + "/tessary-update-XXXXXX");
    const QString path = folder.path() + '/' + QFileInfo(m_currentUpdate.installerUrl).fileName();

    if (QString error = folder.errorString();
        !folder.isValid() || !hx::fileutils::WriteFileAtomically(path, bytes, &error)) {
        const QString message = tr("Could not save downloaded file") + ": " + error;
        FailDownload(message, tr("Download Failed"), message);
        return;
    }
    if (!VerifyDownload(path)) {
        const QString message = tr("Download verification failed. The file may be corrupted.");
        FailDownload(message, tr("Verification Failed"), message);
        return;
    }

    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    folder.setAutoRemove(false);
    m_installerPath = path;
    emit downloadFinished();
    ShowMessageBoxLater([this] { AskToInstallDownloadedUpdate(); });
}

bool UpdateManager::VerifyDownload(const QString& path) const
{
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    return file.open(QIODevice::ReadOnly) && hash.addData(&file) &&
           QString::fromLatin1(hash.result().toHex()) == m_currentUpdate.sha256;
}

void UpdateManager::FailDownload(const QString& error, const QString& title, const QString& textForUser)
{
    emit downloadError(error);
    ShowMessageBoxLater(
        [title, textForUser] { hx::ui::widgets::MessageBoxDialog::Error(nullptr, title, textForUser); });
}

void UpdateManager::AskToInstallDownloadedUpdate()
{
    using hx::ui::widgets::MessageBoxDialog;

    // The manager may not outlive the question's event loop.
    const QString path = m_installerPath;
    const QString question = tr("The update has been downloaded successfully. Would you like to install it now?") +
                             "\n\n" + tr("The application will close to complete the installation.");

    const auto showFailure = [path] {
        MessageBoxDialog::Error(nullptr, tr("Installation Failed"),
                                tr("Failed to launch installer. Please run it manually from") + ":\n" + path);
    };
    if (MessageBoxDialog::Question(nullptr, tr("Update Ready"), question) != QMessageBox::Yes) {
        ShowPostponed(path);
        return;
    }
    if (!QFileInfo(path).isExecutable()) {
        showFailure();
        return;
    }

    // The windows close first, each with its question about unsaved boards: the installer must not run beside a
    // board that the user chose to keep open. Meanwhile the last window to close does not end the program. A window
    // that closes once its drop has ended is waited for: the update is postponed, or installed, as the user sees the
    // window stay or go.
    const bool quitsWithLastWindow = QGuiApplication::quitOnLastWindowClosed();
    QGuiApplication::setQuitOnLastWindowClosed(false);
    CloseAllWindows([path, showFailure, quitsWithLastWindow](bool closed) {
        QGuiApplication::setQuitOnLastWindowClosed(quitsWithLastWindow);
        if (!closed) {
            ShowPostponed(path);
            return;
        }
        if (!QProcess::startDetached(path, {}))
            showFailure();
        QCoreApplication::quit();
    });
}

void UpdateManager::CleanupProgressDialog()
{
    // Hidden, not closed: closing would count as the user's Cancel.
    if (hx::ui::widgets::ProgressDialog* dialog = std::exchange(m_progressDialog, nullptr)) {
        dialog->hide();
        dialog->deleteLater();
    }
}

void UpdateManager::AbandonReply()
{
    m_answerTimer->stop();
    if (hx::net::NetworkReply* reply = std::exchange(m_reply, nullptr)) {
        reply->disconnect(this);
        reply->abort();
    }
}

void UpdateManager::ShowMessageBoxLater(std::function<void()> show)
{
    QTimer::singleShot(0, this, std::move(show));
}
