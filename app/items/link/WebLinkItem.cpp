/*
 * Keeps the content of a link card, meaning its texts, picture, icon and footer switch, and runs
 * the fetch that fills it from the page. The card's fields change through one helper, which marks
 * the cached preview dirty and repaints, so user edits and fetched results take the same path.
 * Entering a scene, or the board turning writable, starts a fetch if the card has nothing to show
 * yet. The result arrives through callbacks and is merged field by field, leaving alone what the
 * user wrote or chose. Leaving the board or clearing it aborts a running fetch.
 */
#include "app/items/link/WebLinkItem.h"

#include "app/identifiers/BoardTypes.h"
#include "app/identifiers/Settings.h"
#include "app/items/ItemHost.h"
#include "app/items/link/LinkPreviewFetcher.h"
#include "app/items/link/LinkPreviewNetwork.h"
#include "app/projects/ContentFileUtils.h"
#include "app/projects/Project.h"
#include "app/shell/services/FastHash.h"
#include "framework/fileutils/AtomicFile.h"
#include "framework/platform/Desktop.h"
#include "framework/settings/UserPreferences.h"

#include <QDateTime>
#include <QFileInfo>
#include <QImageReader>
#include <QMimeData>

namespace weblink_detail {
namespace {

constexpr QSize kCardSize(360, 280);
constexpr QColor kCardBackground(43, 45, 49);
constexpr QColor kCardBorder(58, 61, 66);
constexpr int kCardBorderWidth = 1;
constexpr float kCardCornerRadius = 8;
/// Enough for the footer on a dense screen; a site's icon can be a thousand pixels wide.
constexpr int kKeptFaviconSidePx = 32;

// An empty path means that there is no file and passes through untouched, so clearing a picture or
// icon never involves the project.
QString InContentFolder(const QString& path)
{
    return path.isEmpty() ? path : Project::CheckInContentFolderIfNotExists(path);
}

QPixmap LoadFavicon(const QString& path)
{
    // A pipe would hold the board until a writer came.
    const QImage icon = QFileInfo(path).isFile() ? QImage(path) : QImage();
    // An image that could not be read has width 0 and leaves here as a null pixmap, which the
    // footer takes as "no icon". Only the width decides: a 64 x 32 icon is squeezed to 32 x 32,
    // since the footer draws it into a square anyway.
    if (icon.width() <= kKeptFaviconSidePx)
        return QPixmap::fromImage(icon);
    return QPixmap::fromImage(
        icon.scaled(kKeptFaviconSidePx, kKeptFaviconSidePx, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

/// The path of a PNG file that holds `image`; empty on failure.
QString StoreDroppedImage(const QImage& image)
{
    // Different pictures can share a fingerprint, so the file is moved into place by what never overwrites.
    const QDir folder = GetWritableCacheFolder();
    // The random name keeps two drops from sharing a draft. The picture is complete on disk before
    // it is moved to the name made from its fingerprint.
    const QString draft = folder.filePath(QUuid::createUuid().toString(QUuid::Id128) + QLatin1String(".png"));
    if (!folder.mkpath(QStringLiteral(".")) ||
        !hx::fileutils::WriteFileAtomically(draft, [&image](QIODevice& file) { return image.save(&file, "PNG"); }))
        return {};
    // The returned path is the one to use, as it may differ from the one asked for.
    QString path = contentfileutils::MoveToContentPath(draft, folder.filePath(FastHash(image) + QLatin1String(".png")));
    if (path.isEmpty())
        QFile::remove(draft);
    return path;
}

} // namespace
} // namespace weblink_detail

bool weblink::PreferLinkCardForUrl()
{
    using boardtypes::EWebUrlAction;
    // Without a stored preference the fallback is the download action, so the answer is false.
    return hx::ui::PreferenceOr(Settings::Categories::TOOLS, Settings::Tools::DEFAULT_URL_DROP_ACTION,
                                EWebUrlAction::YtdlpDownload) == EWebUrlAction::LinkCard;
}

WebLinkItem::WebLinkItem(const QUuid& uid, QGraphicsItem* parent)
    : BaseRectItem(uid, parent)
{
    using namespace weblink_detail;
    BaseRectItem::SetWidth(kCardSize.width());
    SetHeight(kCardSize.height());
    SetDoubleClickFocusEnabled(false);
    SetAllowsNonUniformScaling(true);
    SetDefaultBackgroundColor(kCardBackground);
    SetDefaultBorderColor(kCardBorder);
    SetDefaultBorderWidth(kCardBorderWidth);
    SetDefaultBorderStyle(Qt::SolidLine);
    SetDefaultCornerRadius(kCardCornerRadius);
    ResetBorderAndBackgroundStyle();
}

bool WebLinkItem::IsWebUrl(const QUrl& url)
{
    return hx::platform::IsWebUrl(url);
}

// Lets a temporary card write the record. It never enters a scene, so it fetches nothing. Title,
// description and picture stay empty on purpose: that is what makes the real card fetch its
// preview once it is on a board. Until then the host serves as the site name.
QJsonObject WebLinkItem::CreateJsonData(const QUuid& uid, const QUrl& url, const QPointF& scenePos)
{
    WebLinkItem card(uid);
    card.SetSourceUrl(url.toString());
    card.SetCanonicalUrl(url.toString());
    card.SetSiteName(url.host());
    card.SetItemTransform(QTransform::fromTranslate(scenePos.x(), scenePos.y()));
    return card.Serialize(false);
}

// An equal value changes nothing, so setters can be called freely without costing a repaint. T is
// deduced from both arguments, which must therefore have exactly the same type: a plain 0 would
// not compile for a qint64 field.
template <typename T>
void WebLinkItem::Change(T& field, const T& value)
{
    if (field == value)
        return;
    field = value;
    MarkPreviewDirty();
    update();
}

void WebLinkItem::SetLinkTitle(const QString& title)
{
    Change(m_title, title);
}

void WebLinkItem::SetLinkDescription(const QString& description)
{
    Change(m_description, description);
}

void WebLinkItem::SetSiteName(const QString& name)
{
    Change(m_siteName, name);
}

void WebLinkItem::SetCanonicalUrl(const QString& url)
{
    Change(m_canonicalUrl, url);
}

void WebLinkItem::SetFaviconPath(const QString& path)
{
    Change(m_faviconPath, weblink_detail::InContentFolder(path));
    // Loaded outside the change check, so setting the same path again picks up an icon file that
    // was replaced under its old name.
    m_favicon = m_faviconPath.isEmpty() ? QPixmap() : weblink_detail::LoadFavicon(m_faviconPath);
}

void WebLinkItem::SetShowFooter(bool show)
{
    Change(m_showFooter, show);
}

void WebLinkItem::SetPreviewImagePath(const QString& path)
{
    Change(m_previewImagePath, weblink_detail::InContentFolder(path));
    const QFileInfo file(m_previewImagePath);
    // The time is compared apart from the path, so a file rewritten under the same name still
    // makes the card redraw and gives the image cache a new key. A missing file counts as time 0.
    Change(m_previewMtimeSecs, file.exists() ? file.lastModified().toSecsSinceEpoch() : 0);
}

void WebLinkItem::SetCustomImage(bool custom)
{
    Change(m_customImage, custom);
}

void WebLinkItem::SetPreviewImage(const QString& path)
{
    SetPreviewImagePath(path);
    // This flag makes ApplyFetchedMetadata leave the picture alone. A fetch uses
    // SetPreviewImagePath instead, which does not set it.
    SetCustomImage(true);
    // The card has its picture now, whatever the page gave.
    Change(m_fetchFailed, false);
}

bool WebLinkItem::SetPreviewImageFromMimeData(const QMimeData* mime, const QSet<QString>& namesInUse)
{
    if (!mime)
        return false;
    const QList<QUrl> urls = mime->urls();
    for (const QUrl& url : urls) {
        const QString path = url.toLocalFile();
        // A web address has no local path and is passed over. The check for a regular file comes
        // before the reader opens it, so folders and pipes are never opened. Of a text file and
        // two pictures, the first picture is taken.
        if (path.isEmpty() || !QFileInfo(path).isFile() || !QImageReader(path).canRead())
            continue;
        const QString imported = Project::ImportFileIntoContentFolder(path, nullptr, namesInUse);
        // If the import fails, the original path is used rather than refusing the drop.
        SetPreviewImage(imported.isEmpty() ? path : imported);
        return true;
    }

    const auto image = mime->imageData().value<QImage>();
    const QString path = image.isNull() ? QString() : weblink_detail::StoreDroppedImage(image);
    if (path.isEmpty())
        return false;
    SetPreviewImage(path);
    return true;
}

void WebLinkItem::SetLocalZoomPanTr(const QTransform& transform)
{
    SetLocalTransform(transform);
    update();
}

void WebLinkItem::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    OpenUrl();
    BaseRectItem::mouseDoubleClickEvent(event);
}

void WebLinkItem::OnAddedToScene()
{
    BaseRectItem::OnAddedToScene();
    qCInfo(lcLinkPreview) << "added to scene: url=" << GetSourceURL() << "title=" << m_title
                          << "preview=" << m_previewImagePath;
    EnsurePreviewFetched();
}

void WebLinkItem::OnAboutToBeRemoved()
{
    AbortFetch();
    BaseRectItem::OnAboutToBeRemoved();
}

void WebLinkItem::OnClearBoard()
{
    AbortFetch();
}

bool WebLinkItem::IsFetching() const
{
    return m_fetcher && m_fetcher->IsRunning();
}

// Picks up the fetch that a read-only board held back. A card outside a scene is left to
// OnAddedToScene.
void WebLinkItem::OnBoardWritable()
{
    if (scene())
        EnsurePreviewFetched();
}

void WebLinkItem::EnsurePreviewFetched()
{
    const ItemHost* board = GetOwningCanvas();
    // A card that already has content is marked as attempted, so clearing its title later starts
    // no fetch by itself. An address that is not a web one, or a read-only board, leaves the mark
    // unset, and the next call decides anew.
    if (m_fetchAttempted) {
        qCDebug(lcLinkPreview) << "skip fetch (fetching/already attempted)" << GetSourceURL();
    } else if (!IsWebUrl(QUrl(GetSourceURL()))) {
        qCDebug(lcLinkPreview) << "skip fetch (not a web url)" << GetSourceURL();
    } else if (HasText() || !m_previewImagePath.isEmpty()) {
        qCDebug(lcLinkPreview) << "skip fetch (already has metadata)" << GetSourceURL();
        m_fetchAttempted = true;
    } else if (board && board->IsReadOnly()) {
        // A fetch stores its pictures in the board's folder and changes the card: it waits until the board is writable.
        qCDebug(lcLinkPreview) << "fetch held back (read-only board)" << GetSourceURL();
    } else {
        StartFetch();
    }
}

void WebLinkItem::RefreshPreview()
{
    AbortFetch();
    // StartFetch sets both flags itself; resetting them here matters for an address that is not a
    // web one, whose old failure message must go too.
    m_fetchAttempted = false;
    m_fetchFailed = false;
    if (IsWebUrl(QUrl(GetSourceURL())))
        StartFetch();
    update();
}

void WebLinkItem::StartFetch()
{
    if (!m_fetcher)
        m_fetcher = new LinkPreviewFetcher(this);
    m_fetchAttempted = true;
    m_fetchFailed = false;
    // ApplyFetchedMetadata compares with these to tell whether the user typed something in the
    // meantime.
    m_titleBeforeFetch = m_title;
    m_descriptionBeforeFetch = m_description;

    const QUrl url(GetSourceURL());
    qCInfo(lcLinkPreview) << "starting preview fetch:" << url.toDisplayString();
    const auto onResult = [this](const LinkPreviewResult& result) { ApplyFetchedMetadata(result); };
    const auto onError = [this](const QString& message) {
        qCWarning(lcLinkPreview) << "preview fetch failed for" << GetSourceURL() << ":" << message;
        Change(m_fetchFailed, true);
    };
    // The folder is the link's own board's, fixed now: another board's project may be the current one, now or by the
    // time the images arrive.
    m_fetcher->Fetch(url, onResult, onError, WritableFolderFor(GetOwningCanvas()));
}

void WebLinkItem::AbortFetch()
{
    if (m_fetcher)
        m_fetcher->Abort();
}

void WebLinkItem::ApplyFetchedMetadata(const LinkPreviewResult& result)
{
    // Taken before the first change, so that a refresh bringing the same values leaves the board
    // unmarked.
    const QJsonObject before = Serialize(false);
    const LinkMetadata& metadata = result.metadata;
    // What the user wrote while the page was on its way stays.
    if (!metadata.title.isEmpty() && m_title == m_titleBeforeFetch)
        SetLinkTitle(metadata.title);
    // Title and description are judged apart. If both were empty at the start and the user then
    // typed a title, the title stays and the description is still filled in.
    if (!metadata.description.isEmpty() && m_description == m_descriptionBeforeFetch)
        SetLinkDescription(metadata.description);
    if (!metadata.siteName.isEmpty())
        SetSiteName(metadata.siteName);
    if (metadata.canonicalUrl.isValid())
        SetCanonicalUrl(metadata.canonicalUrl.toString());
    if (!result.faviconPath.isEmpty())
        SetFaviconPath(result.faviconPath);
    if (!m_customImage && !result.previewImagePath.isEmpty())
        SetPreviewImagePath(result.previewImagePath);

    qCInfo(lcLinkPreview) << "applied metadata for" << GetSourceURL() << "title=" << m_title
                          << "preview=" << m_previewImagePath << "custom_image=" << m_customImage;
    // A fetch records no undo step: the board is marked so that what came, and the images it stored, are saved.
    if (Serialize(false) != before)
        MarkBoardModified();
    // Needed even if no field changed, because the status text depends on the fetcher's state and
    // not only on fields.
    update();
}
