#pragma once

#include "app/shell/services/ErrorResult.h"
#include "framework/network/NetworkReply.h"

#include <QDir>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QUrl>

#include <functional>
#include <memory>

class QSaveFile;

struct FileDownloadResult {
    /// The tag the downloader was given.
    QString tag;
    QString filePath;
};

Q_DECLARE_METATYPE(FileDownloadResult)

/// Streams one URL into a file, which is replaced only when every byte has arrived.
///
/// Create it with `new` and keep at most a QPointer: it calls one of the two callbacks, once, and then deletes itself.
/// The exception is a target that cannot be opened: Start() then reports the error at once and the object stays.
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

    void Start(QIODeviceBase::OpenMode mode = QIODeviceBase::WriteOnly);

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
};
