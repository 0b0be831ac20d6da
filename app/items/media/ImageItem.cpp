#include "app/items/media/ImageItem.h"

#include "app/identifiers/BoardTypes.h"
#include "app/identifiers/Settings.h"
#include "app/projects/Project.h"
#include "app/shell/services/ImageEncoding.h"
#include "framework/fileutils/FileUtils.h"
#include "framework/imagecache/UprightImages.h"
#include "framework/settings/UserPreferences.h"

#include <QClipboard>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QGuiApplication>

namespace {

constexpr int kMissingCheckLifetimeMs = 1000;

qint64 ModificationTimeSecs(const QFileInfo& file)
{
    return file.exists() ? file.lastModified().toSecsSinceEpoch() : 0;
}

} // namespace

ImageItem::ImageItem(const QUuid& uid, const QString& filePath, QGraphicsItem* parent)
    : BaseRectItem(uid, parent)
    , m_filePath(filePath)
{
    setCacheMode(NoCache);
    SetBackgroundColor(Qt::transparent);
}

ImageItem::~ImageItem()
{
    DropScreenCopy();
}

QJsonObject ImageItem::CreateJsonFromLocalFile(const QUuid& uid, const QString& path, const QPointF& scenePos,
                                               const std::function<void(ImageItem&)>& adjust)
{
    using boardtypes::EImageSamplingType;
    ImageItem item(uid);
    item.PlaceNewItem(path, scenePos);
    item.SetFilePath(path);
    const auto sampling = hx::ui::PreferenceOr(
        Settings::Categories::PERFORMANCE, Settings::Performance::IMAGE_SAMPLING_TYPE, EImageSamplingType::Billinear);
    item.SetAntialiased(sampling == EImageSamplingType::Billinear);
    if (adjust)
        adjust(item);
    return item.Serialize(false);
}

void ImageItem::PlaceNewItem(const QString& path, const QPointF& scenePos)
{
    // A file without a size keeps the default one, so that its item can be seen and picked.
    if (const QSize size = hx::upright::ImageSize(path); !size.isEmpty()) {
        SetWidth(float(size.width()));
        SetHeight(float(size.height()));
    }
    SetItemTransform(QTransform::fromTranslate(scenePos.x(), scenePos.y()));
}

QStringList ImageItem::GetExposedPropertyNames() const
{
    return {QStringLiteral("itemOpacity"), QStringLiteral("color")};
}

void ImageItem::OnAddedToScene()
{
    BaseRectItem::OnAddedToScene();
    StartAsyncLoad();
    RefreshMediaBorderSettings();
    // Queued, so that the board has taken the item in: a file fetched before is linked at once, and sizes the item.
    if (GetFilePath().isEmpty() && !GetDownloadUrl().isEmpty())
        QMetaObject::invokeMethod(this, &ImageItem::ResumeDownload, Qt::QueuedConnection);
}

void ImageItem::SetFilePath(const QString& path)
{
    // Opening a board must not wait for thousands of files.
    if (IsDeserializing()) {
        StoreFilePath(Project::ResolveContentRelativePath(path));
        ForgetFileState();
        return;
    }

    const bool isAnotherFile = StoreFilePath(Project::CheckInContentFolderIfNotExists(path));
    const QFileInfo file(m_filePath);
    const qint64 mtimeSecs = ModificationTimeSecs(file);
    if (!isAnotherFile && m_mtimeSecs != mtimeSecs) {
        InvalidateSourceSizeCache();
        update();
    }
    m_mtimeSecs = mtimeSecs;
    m_fileMissing = !file.exists();
    m_missingCheckExpiry.Set(kMissingCheckLifetimeMs);
    if (scene())
        ProbeSourceSizeAsync();
}

/// Whether the path has changed.
bool ImageItem::StoreFilePath(const QString& path)
{
    if (path == m_filePath)
        return false;
    m_filePath = path;
    m_lodKeys = {};
    InvalidateSourceSizeCache();
    SetFrameDirty();
    MarkPreviewDirty();
    update();
    emit imagePathChanged(path);
    return true;
}

void ImageItem::ClearFilePath()
{
    m_filePath.clear();
    m_lodKeys = {};
    InvalidateSourceSizeCache();
    ForgetFileState();
}

void ImageItem::ForgetFileState()
{
    m_mtimeSecs = kTimeUnknown;
    m_fileMissing = false;
    m_missingCheckExpiry.Clear();
}

bool ImageItem::Deadline::HasPassed() const
{
    return QDeadlineTimer::current().deadline() >= m_atMs;
}

void ImageItem::Deadline::Set(qint64 fromNowMs)
{
    m_atMs = QDeadlineTimer(fromNowMs).deadline();
}

qint64 ImageItem::GetFileMtimeUtcSecs() const
{
    if (m_mtimeSecs == kTimeUnknown)
        m_mtimeSecs = ModificationTimeSecs(QFileInfo(m_filePath));
    return m_mtimeSecs;
}

void ImageItem::TakeFileTime()
{
    m_mtimeSecs = ModificationTimeSecs(QFileInfo(m_filePath));
}

bool ImageItem::IsFileMissing() const
{
    if (m_missingCheckExpiry.HasPassed()) {
        m_fileMissing = !QFileInfo::exists(m_filePath);
        m_missingCheckExpiry.Set(kMissingCheckLifetimeMs);
    }
    return m_fileMissing;
}

bool ImageItem::IsFileModified() const
{
    const QFileInfo file(m_filePath);
    return file.exists() && ModificationTimeSecs(file) != GetFileMtimeUtcSecs();
}

void ImageItem::RelinkFile(const QString& path)
{
    SetFilePath(path);
    ReloadFile();
}

void ImageItem::ReloadFile()
{
    const std::optional<QSize> earlierSize = m_sourceSize;
    hx::ImageDiskLodCache::Get().ClearMemoryCache();
    ForgetFileState();
    InvalidateSourceSizeCache();
    FollowChangedPictureSize(earlierSize.value_or(QSize()));
    SetFrameDirty();
    StartAsyncLoad();
    // The loads that other items were waiting for are forgotten too; they ask again when they paint.
    if (scene())
        scene()->update();
}

void ImageItem::FollowChangedPictureSize(const QSize& earlierSize)
{
    // A picture cropped or turned in another program would be squeezed into the old shape. The frame keeps its size
    // for each pixel, so an item at its picture's size takes the new one's. A crop is left as it is.
    if (IsCropped() || earlierSize.isEmpty())
        return;
    // The file's own size, of the same kind as the earlier one, also for a subclass that tells another.
    const QSize size = ImageItem::GetSourceSize();
    if (size.isEmpty() || size == earlierSize)
        return;
    SetWidth(float(GetWidth() * size.width() / earlierSize.width()));
    SetHeight(float(GetHeight() * size.height() / earlierSize.height()));
    NotifyCanvasOfNewBounds();
    // No undo step takes the new shape, and the board's record must not give the old one back.
    MarkBoardModified();
}

QStringList ImageItem::SupportedExtensions() const
{
    static const QStringList kOfOtherItemTypes = {QStringLiteral("gif"), QStringLiteral("pdf"), QStringLiteral("svg"),
                                                  QStringLiteral("svgz")};
    QStringList extensions = GetSupportedImageExtensions();
    extensions.removeIf([](const QString& suffix) { return kOfOtherItemTypes.contains(suffix, Qt::CaseInsensitive); });
    return extensions;
}

void ImageItem::CopyFilePathToClipboard() const
{
    QGuiApplication::clipboard()->setText(GetFilePath(), QClipboard::Clipboard);
}

void ImageItem::OpenSourceFileWithExternalApp()
{
    hx::fileutils::OpenFileWithAssociatedExternalApp(m_filePath);
}

void ImageItem::OpenContainingFolder()
{
    const QFileInfo file(m_filePath);
    hx::fileutils::OpenDirectoryInFileExplorer(file.dir(), file.fileName());
}
