#include "app/shell/services/FileDownloader.h"

#include "app/shell/services/NetworkAccess.h"
#include "framework/network/NetworkAccessManager.h"

#include <QDebug>
#include <QFileInfo>
#include <QLocale>
#include <QRandomGenerator>
#include <QSaveFile>

#include <algorithm>

using namespace std::chrono_literals;

namespace {

constexpr int kTransferTimeoutMs = 60'000;
constexpr int kFirstRedirectStatus = 300;
constexpr int kFirstErrorStatus = 400;
// What the network layer may read ahead of the file, so that a fast server cannot fill memory while disks are slow.
constexpr qint64 kReadBufferBytes = qint64{1} << 20;
constexpr qint64 kBytesPerMegabyte = 1'000'000;

/// The callback may delete the downloader's former parent or run an event loop, so it is held here and nothing is
/// assumed to be alive after it. The downloader leaves its parent first: deleting the owner must not delete the
/// downloader in the middle of its own call.
template <typename Outcome>
// NOLINTNEXTLINE(performance-unnecessary-value-param)
void FinishDownload(QPointer<QObject> downloader, std::function<void(const Outcome&)> callback, const Outcome& outcome)
{
    if (downloader)
        downloader->setParent(nullptr);
    if (callback)
        callback(outcome);
    if (downloader)
        downloader->deleteLater();
}

/// A name that nothing has, beside `path`, read as a cut-off save of it by the clean-up of those.
QString FreeNameBeside(const QString& path)
{
    static constexpr QLatin1StringView kLetters("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
    constexpr int kLength = 6;
    QString name;
    do {
        QString tail(kLength, Qt::Uninitialized);
        for (QChar& letter : tail)
            letter = kLetters.at(QRandomGenerator::global()->bounded(int(kLetters.size())));
        name = path + u'.' + tail;
    } while (QFileInfo(name).exists() || QFileInfo(name).isSymLink());
    return name;
}

} // namespace

const DownloadLimits FileDownloader::kDefaultLimits{.maxBytes = qint64{256} << 20, .deadline = 15min};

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
    m_deadline.setSingleShot(true);
    connect(&m_deadline, &QTimer::timeout, this, [this] {
        GiveUp({hx::net::NetworkReply::TimeoutError, tr("The download did not end in the time allowed")});
    });
}

FileDownloader::~FileDownloader()
{
    qDebug() << "FileDownloader::~FileDownloader()";
}

void FileDownloader::SetOutFileNameOverride(const QString& name)
{
    m_fileNameOverride = name;
}

void FileDownloader::SetWriteAside(bool aside)
{
    m_writeAside = aside;
}

void FileDownloader::SetLimits(const DownloadLimits& limits)
{
    m_limits = limits;
}

void FileDownloader::Start(QIODeviceBase::OpenMode mode)
{
    // Reported from the event loop, so that the caller is never called back from within this call.
    if (QString error; !OpenTarget(mode, &error)) {
        QTimer::singleShot(0, this, [this, error] { Fail({0, error}); });
        return;
    }

    hx::net::NetworkRequest request(m_url);
    request.setRedirectPolicy(hx::net::NetworkRequest::NoLessSafeRedirectPolicy);
    request.setHttp2Allowed(true);
    request.setTransferTimeout(kTransferTimeoutMs);
    request.setReadBufferSize(kReadBufferBytes);
    for (auto header = m_headers.cbegin(); header != m_headers.cend(); ++header)
        request.setRawHeader(header.key().toUtf8(), header.value().toUtf8());

    m_reply = GetNetworkAccessManager()->get(request);
    connect(m_reply, &hx::net::NetworkReply::downloadProgress, this, &FileDownloader::OnProgressSlot);
    connect(m_reply, &hx::net::NetworkReply::finished, this, &FileDownloader::OnFinishedSlot);
    connect(m_reply, &hx::net::NetworkReply::readyRead, this, &FileDownloader::OnReadyReadSlot);
    connect(m_reply, &hx::net::NetworkReply::errorOccurred, this, &FileDownloader::OnErrorSlot);
    m_deadline.start(m_limits.deadline);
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
    if (bytesTotal > m_limits.maxBytes)
        return GiveUp(TooLarge());
    const qint64 lowest = bytesReceived > 0 ? 1 : 0;
    emit onProgress(int(std::clamp<qint64>(bytesReceived * 100 / bytesTotal, lowest, 100)));
}

void FileDownloader::OnReadyReadSlot()
{
    // A failed write is remembered by the file and surfaces in commit().
    if (m_reply && m_reply->error() == hx::net::NetworkReply::NoError)
        Write(m_reply->readAll());
}

bool FileDownloader::Write(const QByteArray& bytes)
{
    m_received += bytes.size();
    if (m_received > m_limits.maxBytes) {
        GiveUp(TooLarge());
        return false;
    }
    m_file->write(bytes);
    return true;
}

ErrorResult FileDownloader::TooLarge() const
{
    const qint64 megabytes = std::max<qint64>(1, m_limits.maxBytes / kBytesPerMegabyte);
    return {hx::net::NetworkReply::UnknownContentError,
            tr("The file is larger than the %1 MB allowed").arg(QLocale().toString(megabytes))};
}

void FileDownloader::GiveUp(const ErrorResult& reason)
{
    m_givenUpFor = reason;
    // The reply reports the cancellation before this returns, which ends in Fail().
    if (m_reply)
        m_reply->abort();
    else if (m_file)
        Fail(reason);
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

    if (!Write(reply->readAll()))
        return;
    if (!m_file->commit())
        return Fail({0, m_file->errorString()});

    const FileDownloadResult result{m_tag, m_file->fileName()};
    m_deadline.stop();
    m_file.reset();
    FinishDownload(this, std::move(m_onSuccess), result);
}

void FileDownloader::OnErrorSlot(hx::net::NetworkReply::NetworkError error)
{
    hx::net::NetworkReply* reply = TakeReply();
    if (m_givenUpFor)
        return Fail(*m_givenUpFor);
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
    auto file = std::make_unique<QSaveFile>(m_writeAside ? FreeNameBeside(path) : path);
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
    // The save file removes what it has written unless it was committed.
    m_deadline.stop();
    m_file.reset();
    FinishDownload(this, std::move(m_onError), error);
}
