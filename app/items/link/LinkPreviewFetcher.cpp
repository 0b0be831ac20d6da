/*
 * Turns one web address into metadata and up to two image files. A link that an oEmbed provider
 * serves is asked there first, and any failure there leads to the page's HTML; both ways meet in
 * StartImageDownloads, whose count of pending images decides when Finish runs. What belongs to a
 * request lives in m_current, which Finish, Fail and Abort take out before they do anything else.
 * Handlers wrapped by WhileCurrent compare generations, so a late answer to an ended request
 * changes nothing.
 */
#include "app/items/link/LinkPreviewFetcher.h"

#include "app/items/link/LinkMetadataParser.h"
#include "app/items/link/LinkPreviewNetwork.h"
#include "app/items/link/OEmbed.h"
#include "app/projects/ContentFileUtils.h"
#include "app/projects/Project.h"
#include "app/shell/services/FastHash.h"
#include "app/shell/services/FileDownloader.h"
#include "app/shell/services/NetworkAccess.h"
#include "framework/network/NetworkReply.h"
#include "framework/platform/Desktop.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPointer>
#include <QTimer>

#include <utility>

namespace {

// Counted without the dot: "jpeg" is kept, while a tail of six or more characters gives way to the
// default suffix.
constexpr qsizetype kMaxKeptSuffixLength = 5;
// From this status on, a page that was cut short counts as a failure, since its text would be an
// error page's.
constexpr int kFirstHttpErrorStatus = 400;

} // namespace

// Destroying it also stops the deadline timer, so a new request starts with no leftovers of the
// last one.
struct LinkPreviewFetcher::RequestState {
    quint64 generation = 0;
    QUrl url;
    QDir outputDir;
    SuccessCallback onSuccess;
    ErrorCallback onError;

    // Set only while the HTML transfer runs. It is weak because the reply deletes itself.
    QPointer<hx::net::NetworkReply> reply;
    QByteArray page;
    // This flag and the next tell our own abort from a network error, as the reply reports an
    // error for both. They must be set before abort() is called.
    bool sizeCapped = false;
    bool timedOut = false;
    QTimer pageDeadline;

    LinkPreviewResult result;
    // The fetcher is their parent; this list only lets Abort reach those that still exist.
    QList<QPointer<FileDownloader>> downloaders;
    int pendingImages = 0;
};

// The member pointers let one download path serve both images: `path` picks the result field to
// fill, `limits` the bounds to apply.
struct LinkPreviewFetcher::ImageKind {
    const char* name;
    const char* defaultSuffix;
    QString LinkPreviewResult::*path;
    DownloadLimits LinkPreviewLimits::*limits;
};

namespace {

/// What the card can draw: a page or any other file that a server sent in its place is no preview.
bool IsPicture(const QString& path)
{
    // A quick test of the content, without decoding it all, so a picture damaged further on can
    // still pass.
    return QImageReader(path).canRead();
}

} // namespace

LinkPreviewFetcher::LinkPreviewFetcher(QObject* parent)
    : QObject(parent)
{
}

LinkPreviewFetcher::~LinkPreviewFetcher()
{
    // Ends the transfers while the members that their handlers look at still exist; no callback is
    // called.
    Abort();
}

/// `handler`, silenced once the request that is current now has ended or the fetcher is gone.
template <typename Handler>
auto LinkPreviewFetcher::WhileCurrent(Handler handler)
{
    // Needs a current request, as it reads the generation now. A number is compared and not the
    // state's address, which a later request could be given again: a handler made in generation 3
    // stays silent once Fetch has begun generation 4. The QPointer is tested first because the
    // fetcher may be gone.
    return [fetcher = QPointer(this), generation = m_current->generation, handler](const auto&... arguments) {
        if (fetcher && fetcher->m_current && fetcher->m_current->generation == generation)
            handler(arguments...);
    };
}

void LinkPreviewFetcher::Fetch(const QUrl& url, SuccessCallback onSuccess, ErrorCallback onError, const QDir& outputDir)
{
    // The previous request ends here without a callback, before its state is replaced.
    Abort();
    m_current = std::make_unique<RequestState>();
    m_current->generation = ++m_generationCounter;
    m_current->url = url;
    m_current->outputDir = outputDir;
    m_current->onSuccess = std::move(onSuccess);
    m_current->onError = std::move(onError);

    if (!hx::platform::IsWebUrl(url)) {
        qCWarning(lcLinkPreview) << "unsupported url:" << url.toDisplayString();
        // The callback may delete the fetcher, so no member is touched after this.
        Fail(tr("Unsupported URL"));
        return;
    }
    qCInfo(lcLinkPreview) << "fetch start:" << url.toDisplayString() << "generation" << m_current->generation;
    if (oembed::IsSupportedProvider(url))
        StartOEmbedFetch();
    else
        StartHtmlFetch();
}

void LinkPreviewFetcher::Abort()
{
    // Taken out first, so that a handler which runs during the aborts below finds no current
    // request and does not report an error.
    const std::unique_ptr<RequestState> state = std::exchange(m_current, nullptr);
    if (!state)
        return;
    if (state->reply)
        state->reply->abort();
    for (const QPointer<FileDownloader>& downloader : std::as_const(state->downloaders)) {
        if (downloader)
            downloader->Abort();
    }
}

void LinkPreviewFetcher::StartOEmbedFetch()
{
    qCInfo(lcLinkPreview) << "using oEmbed provider for" << m_current->url.toDisplayString();
    const auto onMetadata = [this](const LinkMetadata& metadata) {
        // An answer without useful data is handled like a failure, and the result stays untouched
        // for the HTML path to fill.
        if (!metadata.HasUsefulData()) {
            qCWarning(lcLinkPreview) << "oEmbed returned no useful data, falling back to HTML";
            StartHtmlFetch();
            return;
        }
        qCInfo(lcLinkPreview) << "oEmbed ok: title=" << metadata.title << "image=" << metadata.imageUrl;
        m_current->result.metadata = metadata;
        StartImageDownloads();
    };
    // The caller does not hear of this error; the request fails only if the page cannot be had
    // either.
    const auto onError = [this](const QString& message) {
        qCWarning(lcLinkPreview) << "oEmbed failed (" << message << "), falling back to HTML";
        StartHtmlFetch();
    };
    oembed::Fetch(m_current->url, WhileCurrent(onMetadata), WhileCurrent(onError));
}

void LinkPreviewFetcher::StartHtmlFetch()
{
    hx::net::NetworkReply* reply = linkpreview_detail::GetDocument(
        m_current->url, "text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8");
    m_current->reply = reply;
    qCInfo(lcLinkPreview) << "html GET" << m_current->url.toDisplayString();
    m_current->pageDeadline.setSingleShot(true);
    // Needs no WhileCurrent, because the timer is part of the state and goes with it. The flag is
    // set before the abort since OnHtmlFinished reads it, and that may run within abort().
    connect(&m_current->pageDeadline, &QTimer::timeout, this, [this] {
        m_current->timedOut = true;
        m_current->reply->abort();
    });
    // Limits the whole transfer, whereas the timeout set in GetDocument only ends one that stalls.
    m_current->pageDeadline.start(m_limits.pageDeadline);
    // The std::function gives the generic lambda from WhileCurrent one fixed signature.
    connect(reply, &hx::net::NetworkReply::readyRead, this,
            std::function<void()>(WhileCurrent([this] { OnHtmlData(); })));
    connect(reply, &hx::net::NetworkReply::finished, this,
            std::function<void()>(WhileCurrent([this] { OnHtmlFinished(); })));
}

void LinkPreviewFetcher::OnHtmlData()
{
    // Only up to the bound, however much has come: the network layer's own bound may have been outrun.
    m_current->page += m_current->reply->read(m_limits.pageBytes - m_current->page.size());
    // With a bound of 2097152 and 2000000 bytes held, the read above takes at most 97152. A page
    // of exactly the bound is capped too, which does no harm, as a capped page is still parsed.
    if (m_current->page.size() >= m_limits.pageBytes) {
        m_current->sizeCapped = true;
        m_current->reply->abort();
    }
}

void LinkPreviewFetcher::OnHtmlFinished()
{
    RequestState& state = *m_current;
    state.pageDeadline.stop();
    // Cleared so that a later Abort does not reach for a reply that has ended.
    hx::net::NetworkReply* reply = std::exchange(state.reply, nullptr);
    reply->disconnect(this);
    // Picks up what came after the last readyRead. An aborted reply may be closed already, and a
    // capped page has no room left.
    if (reply->isOpen() && !state.sizeCapped)
        state.page += reply->read(m_limits.pageBytes - state.page.size());
    const int status = reply->httpStatus();
    qCInfo(lcLinkPreview) << "html finished: status" << status << "error" << reply->error() << reply->errorString()
                          << "bytes" << state.page.size() << "final" << reply->url().toDisplayString() << "size_capped"
                          << state.sizeCapped;

    // A stalled transfer is cancelled too, so only our own cancellation of a good page is no failure: at its size
    // bound, or at its deadline once some of it has come.
    const bool cutShort = state.sizeCapped || (state.timedOut && !state.page.isEmpty());
    // With status 200, a page at its deadline with 300 KB read is parsed; with status 404 it
    // fails, as does one that brought no byte.
    if (reply->error() != hx::net::NetworkReply::NoError && !(cutShort && status < kFirstHttpErrorStatus)) {
        // The reply itself would only tell of a cancelled operation, so the deadline gets its own
        // message.
        Fail(state.timedOut ? tr("The page did not answer in the time allowed") : reply->errorString());
        return;
    }
    LinkMetadata& metadata = state.result.metadata;
    // Moving the page out frees its memory before the image downloads, which may take minutes. The
    // final address goes in beside the requested one because redirects may have changed it.
    metadata = LinkMetadataParser::Parse(std::exchange(state.page, {}), reply->url(), state.url, reply->contentType());
    qCInfo(lcLinkPreview) << "parsed: title=" << metadata.title << "| description_len=" << metadata.description.size()
                          << "| site=" << metadata.siteName << "| image=" << metadata.imageUrl
                          << "| favicon=" << metadata.faviconUrl;
    StartImageDownloads();
}

void LinkPreviewFetcher::StartImageDownloads()
{
    static constexpr ImageKind kPreview{"preview", ".jpg", &LinkPreviewResult::previewImagePath,
                                        &LinkPreviewLimits::previewImage};
    static constexpr ImageKind kFavicon{"favicon", ".png", &LinkPreviewResult::faviconPath,
                                        &LinkPreviewLimits::siteIcon};

    // Copies, because the metadata goes away with the request, which the last image may end.
    const QUrl preview = m_current->result.metadata.imageUrl;
    const QUrl favicon = m_current->result.metadata.faviconUrl;
    const bool wantsPreview = preview.isValid();
    // One address for both is fetched once, as the preview, and the favicon path stays empty.
    const bool wantsFavicon = favicon.isValid() && favicon != preview;
    // Set in full before the first start: with both files cached it goes 2, 1, 0, and Finish runs
    // once, after the second.
    m_current->pendingImages = int{wantsPreview} + int{wantsFavicon};
    qCInfo(lcLinkPreview) << "image downloads:" << m_current->pendingImages << "preview=" << preview
                          << "favicon=" << favicon;

    // The last of these may finish the request at once, and its callback delete the fetcher.
    if (!wantsPreview && !wantsFavicon)
        Finish();
    if (wantsPreview)
        StartSingleImageDownload(preview, kPreview);
    if (wantsFavicon)
        StartSingleImageDownload(favicon, kFavicon);
}

void LinkPreviewFetcher::StartSingleImageDownload(const QUrl& address, const ImageKind& kind)
{
    const QDir folder = linkpreview_detail::ResolveOutputDir(m_current->outputDir);
    const QString name = linkpreview_detail::FileNameForUrl(address, QLatin1String(kind.defaultSuffix));
    const QString path = folder.filePath(name);
    // The name depends on the address alone, so an existing file is taken as an earlier download,
    // and the image completes before this returns.
    if (QFileInfo::exists(path)) {
        qCInfo(lcLinkPreview) << "image already cached:" << kind.name << path;
        CompleteOneImage(IsPicture(path) ? path : QString(), kind);
        return;
    }

    qCInfo(lcLinkPreview) << "downloading" << kind.name << address << "->" << path;
    const auto onSuccess = [this, kind](const FileDownloadResult& result) {
        if (!IsPicture(result.filePath)) {
            qCWarning(lcLinkPreview) << kind.name << "is no picture, not kept:" << result.filePath;
            // Left in place, it would be found by the check above at the next fetch of this
            // address.
            QFile::remove(result.filePath);
            CompleteOneImage({}, kind);
            return;
        }
        qCInfo(lcLinkPreview) << kind.name << "downloaded:" << result.filePath;
        CompleteOneImage(result.filePath, kind);
    };
    // A failed download leaves nothing behind. A file of that name is another card's, of the same site.
    const auto onError = [this, kind](const ErrorResult& error) {
        qCWarning(lcLinkPreview) << kind.name << "download failed:" << error.message << "error" << error.code;
        CompleteOneImage({}, kind);
    };
    auto* downloader = new FileDownloader(address, folder, WhileCurrent(onSuccess), WhileCurrent(onError),
                                          QLatin1String(kind.name), GetCommonHeaders(), this);
    // Must be the name looked up above, or later fetches would not find the file.
    downloader->SetOutFileNameOverride(name);
    downloader->SetLimits(m_limits.*kind.limits);
    m_current->downloaders.append(downloader);
    // Comes last: name, limits and the entry in the list have to be in place before the transfer
    // begins.
    downloader->Start(QIODeviceBase::WriteOnly);
}

// Runs once for each image counted in pendingImages. An empty path records a failed image, which
// does not fail the request.
void LinkPreviewFetcher::CompleteOneImage(const QString& path, const ImageKind& kind)
{
    m_current->result.*kind.path = path;
    if (--m_current->pendingImages == 0)
        Finish();
}

void LinkPreviewFetcher::Finish()
{
    // With m_current empty before the callback, that callback may start a new Fetch or delete the
    // fetcher; the local `state` keeps the result alive until it returns.
    const std::unique_ptr<RequestState> state = std::exchange(m_current, nullptr);
    const LinkPreviewResult& result = state->result;
    qCInfo(lcLinkPreview) << "fetch done:" << state->url.toDisplayString() << "title=" << result.metadata.title
                          << "preview=" << result.previewImagePath << "favicon=" << result.faviconPath;
    if (state->onSuccess)
        state->onSuccess(result);
}

void LinkPreviewFetcher::Fail(const QString& message)
{
    // The same order as in Finish, for the same reason. Anything gathered so far is dropped.
    const std::unique_ptr<RequestState> state = std::exchange(m_current, nullptr);
    qCWarning(lcLinkPreview) << "fetch failed:" << state->url.toDisplayString() << message;
    if (state->onError)
        state->onError(message);
}

namespace linkpreview_detail {

QDir ResolveOutputDir(const QDir& requested)
{
    const bool isExplicit = contentfileutils::HasContentFolder(requested);
    // Made absolute, so the stored image paths do not depend on the working directory. The project
    // test below chooses only the log text.
    const QString path = (isExplicit ? requested : GetWritableCacheFolder()).absolutePath();
    qCInfo(lcLinkPreview) << (isExplicit                         ? "output dir (explicit):"
                              : Project::GetCurrent()->IsValid() ? "output dir (project content folder):"
                                                                 : "output dir (cache fallback):")
                          << path;
    return path;
}

QString FileNameForUrl(const QUrl& address, const QString& defaultSuffix)
{
    // Taken from the last part of the path, without the query: "photo.jpeg?w=200" gives "jpeg".
    // The hash covers the whole address, so another width gets another file.
    const QString suffix = QFileInfo(address.fileName()).suffix();
    const QString hash = FastHash(address.toString());
    if (suffix.isEmpty() || suffix.size() > kMaxKeptSuffixLength)
        return hash + defaultSuffix;
    return hash + u'.' + suffix;
}

} // namespace linkpreview_detail
