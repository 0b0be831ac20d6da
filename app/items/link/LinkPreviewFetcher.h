#pragma once

#include "app/items/link/LinkMetadata.h"
#include "app/shell/services/FileDownloader.h"

#include <QDir>
#include <QObject>

#include <chrono>
#include <functional>
#include <memory>

struct LinkPreviewResult {
    LinkMetadata metadata;
    /// Absolute; empty when the page names no such image or its download failed.
    QString previewImagePath;
    QString faviconPath;
};

/// What one request may take from the page's servers. What is past a page's bound is not read; an image past its
/// bound is not kept.
struct LinkPreviewLimits {
    qsizetype pageBytes = qsizetype{2} << 20;
    /// For the whole page, however steadily it trickles in. What has come by then is read.
    std::chrono::milliseconds pageDeadline = std::chrono::seconds(30);
    DownloadLimits previewImage{.maxBytes = qint64{32} << 20, .deadline = std::chrono::minutes(2)};
    DownloadLimits siteIcon{.maxBytes = qint64{1} << 20, .deadline = std::chrono::minutes(1)};
};

/// Gathers what a link card shows: the page's metadata, from its oEmbed provider or else from its HTML, and its preview
/// image and icon as files. It runs one request at a time, on the GUI thread.
class LinkPreviewFetcher : public QObject
{
    Q_OBJECT

public:
    using SuccessCallback = std::function<void(const LinkPreviewResult&)>;
    using ErrorCallback = std::function<void(const QString& message)>;

    explicit LinkPreviewFetcher(QObject* parent = nullptr);
    ~LinkPreviewFetcher() override;

    /// Aborts the running request. One of the callbacks, which may be empty, is called once; for anything but a web
    /// address, before this returns. An `outputDir` without a path stands for `GetWritableCacheFolder()`.
    void Fetch(const QUrl& url, SuccessCallback onSuccess, ErrorCallback onError, const QDir& outputDir = {});
    /// No callback follows.
    void Abort();
    bool IsRunning() const { return m_current != nullptr; }
    /// For the requests that start from now on.
    void SetLimits(const LinkPreviewLimits& limits) { m_limits = limits; }

private:
    struct RequestState;
    struct ImageKind;

    template <typename Handler>
    auto WhileCurrent(Handler handler);

    // These act on the current request.
    void StartOEmbedFetch();
    void StartHtmlFetch();
    void OnHtmlData();
    void OnHtmlFinished();
    void StartImageDownloads();
    void StartSingleImageDownload(const QUrl& address, const ImageKind& kind);
    void CompleteOneImage(const QString& path, const ImageKind& kind);
    void Finish();
    void Fail(const QString& message);

    std::unique_ptr<RequestState> m_current;
    quint64 m_generationCounter = 0;
    LinkPreviewLimits m_limits;
};

namespace linkpreview_detail {

QDir ResolveOutputDir(const QDir& requested);
/// The same for the same address, so that a later fetch finds the file. `defaultSuffix` includes its dot.
QString FileNameForUrl(const QUrl& address, const QString& defaultSuffix);

} // namespace linkpreview_detail
