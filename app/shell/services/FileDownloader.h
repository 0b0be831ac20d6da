#pragma once

#include "app/shell/services/ErrorResult.h"
#include "framework/network/NetworkReply.h"

#include <QDir>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QUrl>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class QSaveFile;

/// What one kind of download may take from a server: a file larger than `maxBytes`, or one whose answer has not ended
/// within `deadline` however steadily it arrives, is given up.
struct DownloadLimits {
    qint64 maxBytes = 0;
    std::chrono::milliseconds deadline{0};
};

struct FileDownloadResult {
    /// The tag the downloader was given.
    QString tag;
    QString filePath;
};

Q_DECLARE_METATYPE(FileDownloadResult)

/// Streams one URL into a file, which is replaced only when every byte has arrived.
///
/// Create it with `new` and keep at most a QPointer: it calls one of the two callbacks, once, never from within
/// Start(), and then deletes itself. While a callback runs the downloader has no parent, so a callback may delete its
/// owner.
class FileDownloader : public QObject
{
    Q_OBJECT

public:
    using SuccessCallback = std::function<void(const FileDownloadResult&)>;
    using ErrorCallback = std::function<void(const ErrorResult&)>;

    /// Either callback may be empty. A `folder` without a path is an error, not the working directory.
    FileDownloader(const QUrl& url, const QDir& folder, SuccessCallback onSuccess, ErrorCallback onError,
                   const QString& tag = {}, const QMap<QString, QString>& headers = {}, QObject* parent = nullptr);
    ~FileDownloader() override;

    /// Saves under `name` instead of the URL's last segment. An absolute path is used as it is. Call before Start().
    void SetOutFileNameOverride(const QString& name);

    /// Leaves a file at the target's path as it is: what arrives is kept beside it, under a name free for it alone that
    /// the success callback's result gives, for the caller to check and then move into place or remove. Call before
    /// Start().
    void SetWriteAside(bool aside);

    /// Bounds this download; until it is called, kDefaultLimits hold. Call before Start().
    void SetLimits(const DownloadLimits& limits);

    void Start(QIODeviceBase::OpenMode mode = QIODeviceBase::WriteOnly);

    /// For a use that has not chosen its own.
    static const DownloadLimits kDefaultLimits;

public slots:
    /// Discards what has arrived; the error callback gets hx::net::NetworkReply::OperationCanceledError.
    void Abort();

signals:
    /// From 1 to 99 under way, 100 with the last byte. Never emitted when the server announces no size.
    void onProgress(int percentage);

private slots:
    void OnProgressSlot(qint64 bytesReceived, qint64 bytesTotal);
    void OnFinishedSlot();
    void OnReadyReadSlot();
    void OnErrorSlot(hx::net::NetworkReply::NetworkError error);

private:
    bool OpenTarget(QIODeviceBase::OpenMode mode, QString* error);
    hx::net::NetworkReply* TakeReply();
    /// False when the download was given up for it.
    bool Write(const QByteArray& bytes);
    ErrorResult TooLarge() const;
    /// Ends the transfer, which then fails with `reason`.
    void GiveUp(const ErrorResult& reason);
    void Fail(const ErrorResult& error);

    QMap<QString, QString> m_headers;
    QDir m_folder;
    QUrl m_url;
    SuccessCallback m_onSuccess;
    ErrorCallback m_onError;
    std::unique_ptr<QSaveFile> m_file;
    QPointer<hx::net::NetworkReply> m_reply;
    QString m_tag;
    QString m_fileNameOverride;
    DownloadLimits m_limits = kDefaultLimits;
    bool m_writeAside = false;
    qint64 m_received = 0;
    QTimer m_deadline;
    std::optional<ErrorResult> m_givenUpFor;
};
