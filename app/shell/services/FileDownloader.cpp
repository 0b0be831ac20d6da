#include "app/shell/services/FileDownloader.h"

#include "app/shell/services/NetworkAccess.h"
#include "framework/network/NetworkAccessManager.h"

#include <QDebug>
#include <QSaveFile>

#include <algorithm>

namespace {

constexpr int kTransferTimeoutMs = 60'000;
constexpr int kFirstRedirectStatus = 300;
constexpr int kFirstErrorStatus = 400;

/// The callback may delete the downloader's parent or run an event loop, so it is held here and nothing is assumed
/// to be alive after it.
template <typename Outcome>
// NOLINTNEXTLINE(performance-unnecessary-value-param)
void FinishDownload(QPointer<QObject> downloader, std::function<void(const Outcome&)> callback, const Outcome& outcome)
{
    if (callback)
        callback(outcome);
    if (downloader)
        downloader->deleteLater();
}

} // namespace

FileDownloader::FileDownloader(const QUrl& url, const QDir& folder, SuccessCallback onSuccess, ErrorCallback onError,
                               const QString& tag, const QMap<QString, QString>& headers, QObject* parent)
    : QObject(parent)
    , m_headers(headers)
    , m_folder(folder)
    , m_url(url)
    , m_onSuccess(std::move(onSuccess))
    , m_onError(std::move(onError))
    , m_tag(tag)
{
}

FileDownloader::~FileDownloader()
{
    qDebug() << "FileDownloader::~FileDownloader()";
}

void FileDownloader::SetOutFileNameOverride(const QString& name)
{
    m_fileNameOverride = name;
}

void FileDownloader::Start(QIODeviceBase::OpenMode mode)
{
    if (QString error; !OpenTarget(mode, &error)) {
        if (m_onError)
            m_onError({0, error});
        return;
    }

    hx::net::NetworkRequest request(m_url);
    request.setRedirectPolicy(hx::net::NetworkRequest::NoLessSafeRedirectPolicy);
    request.setHttp2Allowed(true);
    request.setTransferTimeout(kTransferTimeoutMs);
    for (auto header = m_headers.cbegin(); header != m_headers.cend(); ++header)
        request.setRawHeader(header.key().toUtf8(), header.value().toUtf8());

    m_reply = GetNetworkAccessManager()->get(request);
    connect(m_reply, &hx::net::NetworkReply::downloadProgress, this, &FileDownloader::OnProgressSlot);
    connect(m_reply, &hx::net::NetworkReply::finished, this, &FileDownloader::OnFinishedSlot);
    connect(m_reply, &hx::net::NetworkReply::readyRead, this, &FileDownloader::OnReadyReadSlot);
    connect(m_reply, &hx::net::NetworkReply::errorOccurred, this, &FileDownloader::OnErrorSlot);
}

void FileDownloader::Abort()
{
    // The reply reports its own cancellation, which ends in Fail().
    if (m_reply)
        m_reply->abort();
}

void FileDownloader::OnProgressSlot(qint64 bytesReceived, qint64 bytesTotal)
{
    if (bytesTotal <= 0)
        return;
    const qint64 lowest = bytesReceived > 0 ? 1 : 0;
    emit onProgress(int(std::clamp<qint64>(bytesReceived * 100 / bytesTotal, lowest, 100)));
}

void FileDownloader::OnReadyReadSlot()
{
    // A failed write is remembered by the file and surfaces in commit().
    if (m_reply && m_reply->error() == hx::net::NetworkReply::NoError)
        m_file->write(m_reply->readAll());
}

void FileDownloader::OnFinishedSlot()
{
    hx::net::NetworkReply* reply = TakeReply();
    if (!reply)
        return;
    if (reply->error() != hx::net::NetworkReply::NoError)
        return Fail(ErrorResult::CreateFromReply(reply));
    // The back end counts only 4xx and 5xx as errors. A last answer of 3xx is a redirect that was not taken or a page
    // of choices: whatever its body holds, it is not the file.
    if (const int status = reply->httpStatus(); status >= kFirstRedirectStatus && status < kFirstErrorStatus)
        return Fail(
            {hx::net::NetworkReply::UnknownContentError, tr("The server answered %1 instead of the file").arg(status)});

    m_file->write(reply->readAll());
    if (!m_file->commit())
        return Fail({0, m_file->errorString()});

    const FileDownloadResult result{m_tag, m_file->fileName()};
    m_file.reset();
    FinishDownload(this, std::move(m_onSuccess), result);
}

void FileDownloader::OnErrorSlot(hx::net::NetworkReply::NetworkError error)
{
    hx::net::NetworkReply* reply = TakeReply();
    Fail(reply ? ErrorResult::CreateFromReply(reply) : ErrorResult{error, {}});
}

bool FileDownloader::OpenTarget(QIODeviceBase::OpenMode mode, QString* error)
{
    if (m_folder.path() == "." && !QDir::isAbsolutePath(m_fileNameOverride)) {
        *error = tr("There is no folder to download into");
        return false;
    }
    m_folder.mkpath(".");

    const QString path = m_fileNameOverride.isEmpty() ? m_folder.path() + '/' + m_url.fileName(QUrl::FullyDecoded)
                                                      : m_folder.filePath(m_fileNameOverride);
    auto file = std::make_unique<QSaveFile>(path);
    if (!file->open(mode)) {
        *error = file->errorString();
        return false;
    }
    m_file = std::move(file);
    return true;
}

hx::net::NetworkReply* FileDownloader::TakeReply()
{
    hx::net::NetworkReply* reply = m_reply;
    m_reply.clear();
    if (reply)
        reply->disconnect(this);
    return reply;
}

void FileDownloader::Fail(const ErrorResult& error)
{
    m_file.reset();
    FinishDownload(this, std::move(m_onError), error);
}
