#include "app/items/ItemHost.h"
#include "app/items/media/ImageItem.h"
#include "app/items/media/LevelOfDetail.h"
#include "framework/async/Background.h"
#include "framework/imagecache/UprightImages.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImageReader>
#include <QRectF>
#include <QThreadPool>
#include <QTransform>

#include <atomic>
#include <cmath>

namespace {

constexpr int kProbeThreads = 2;
/// Up to this width and height a picture is always kept at full size.
constexpr int kSmallSourceSidePx = 256;

std::atomic<int> g_sourceSizeProbeCount{0};

/// Apart from the cache's loaders, so that no probe queues behind a decode.
QThreadPool* SourceSizeProbePool()
{
    // The application waits for it: image plug-ins must not be in use when they are unloaded.
    static QPointer<QThreadPool> pool;
    if (!pool) {
        pool = new QThreadPool(QCoreApplication::instance());
        pool->setMaxThreadCount(kProbeThreads);
    }
    return pool;
}

/// How much the shape of an item may differ from its picture's and still be taken for it.
constexpr double kShapeTolerance = 0.01;

QSize ReadSourceSize(const QString& path)
{
    if (!QFileInfo(path).isFile())
        return {};
    QImageReader reader(path);
    return reader.canRead() ? hx::upright::ImageSize(reader) : QSize();
}

struct SourceProbe {
    QSize size;
    /// The stored pixels are the upright picture turned by a quarter.
    bool turned = false;
};

SourceProbe ProbeSource(const QString& path)
{
    // A pipe would hold one of the two probes until a writer came, and the program's end with it.
    if (!QFileInfo(path).isFile())
        return {};
    QImageReader reader(path);
    if (!reader.canRead())
        return {};
    const QSize size = hx::upright::ImageSize(reader);
    return {size, size != reader.size()};
}

bool IsSmallSource(const QSize& size)
{
    return !size.isEmpty() && size.width() <= kSmallSourceSidePx && size.height() <= kSmallSourceSidePx;
}

} // namespace

QSize ImageItem::GetSourceSize() const
{
    if (!m_sourceSize)
        m_sourceSize = ReadSourceSize(m_filePath);
    return *m_sourceSize;
}

QSize ImageItem::GetSourceSizeForLod() const
{
    ProbeSourceSizeAsync();
    return m_sourceSize.value_or(QSize());
}

void ImageItem::ProbeSourceSizeAsync() const
{
    if (m_filePath.isEmpty() || m_sourceSize || m_probeInFlight)
        return;
    m_probeInFlight = true;
    ++g_sourceSizeProbeCount;

    const auto store = [item = QPointer(const_cast<ImageItem*>(this)),
                        generation = m_probeGeneration](const SourceProbe& probe) {
        // Every change of the path starts a new generation.
        if (!item || generation != item->m_probeGeneration)
            return;
        item->m_probeInFlight = false;
        item->m_sourceSize = probe.size;
        if (probe.turned)
            item->StandFrameUpright();
        item->SetFrameDirty();
        item->update();
    };
    // Answered through the pool rather than the item: each item that the answer came to through itself kept the list
    // of its children and of its connections, some 70 bytes, for as long as it lived.
    QThreadPool* pool = SourceSizeProbePool();
    hx::RunInBackground(
        pool, [path = m_filePath] { return ProbeSource(path); }, store, pool);
}

void ImageItem::StandFrameUpright()
{
    // Boards saved before a photo's orientation tag was honoured gave its item the shape of the stored pixels, in
    // which the upright picture would be squeezed. A crop or an annotation was made on that shape: those items keep it.
    const QSize upright = m_sourceSize.value_or(QSize());
    if (upright.isEmpty() || upright.width() == upright.height() || IsCropped() || HasAnnotation() || GetHeight() <= 0)
        return;
    const double shape = double(GetWidth()) / GetHeight();
    const double sideways = double(upright.height()) / upright.width();
    if (std::abs(shape - sideways) > kShapeTolerance * sideways)
        return;
    const float width = GetWidth();
    SetWidth(GetHeight());
    SetHeight(width);
}

void ImageItem::InvalidateSourceSizeCache()
{
    // Of the picture as it was.
    DropScreenCopy();
    m_sourceSize.reset();
    m_probeInFlight = false;
    ++m_probeGeneration;
}

int ImageItem::GetSourceSizeProbeCount()
{
    return g_sourceSizeProbeCount;
}

void ImageItem::ResetSourceSizeProbeCount()
{
    g_sourceSizeProbeCount = 0;
}

double ImageItem::GetOnScreenScale() const
{
    // In the screen's own pixels: where a point holds two of them, a picture needs a level twice as fine to look sharp.
    const ItemHost* canvas = GetOwningCanvas();
    return double(GetScale()) * GetViewScale() * (canvas ? canvas->GetViewPixelRatio() : 1.0);
}

int ImageItem::GetCurrentLOD() const
{
    if (!GetOwningCanvas())
        return 0;
    const double scale = GetOnScreenScale();
    const QSize size = GetSourceSizeForLod();
    if (size.isEmpty())
        return levelofdetail::ForScale(scale);
    if (IsSmallSource(size))
        return 0;
    return levelofdetail::ForScreen(size, DrawnPerFilePixel(size, scale));
}

double ImageItem::DrawnPerFilePixel(const QSize& size, double onScreenScale) const
{
    // A cropped picture spreads the part of the file that it keeps across its frame, and one zoomed inside its frame
    // the whole file larger than the frame, as painting draws them.
    const QRectF shown = CalculateCropSourceRect(size.width(), size.height());
    const QTransform panZoom = GetLocalZoomPanTr();
    const double zoom = IsCropped() ? 1.0 : std::hypot(panZoom.m11(), panZoom.m12());
    return onScreenScale * zoom *
           std::max(double(GetWidth()) / std::max<qreal>(1, shown.width()),
                    double(GetHeight()) / std::max<qreal>(1, shown.height()));
}

hx::ImageDiskLodCache::Request ImageItem::KeyRequest(int lod)
{
    hx::ImageDiskLodCache::Request request;
    request.sourcePath = m_filePath;
    request.sourceMtimeSecs = GetFileMtimeUtcSecs();
    request.grayscale = GetDrawGrayscale();
    request.level = hx::ImageDiskLodCache::ClampLod(lod);
    if (m_lodKeys.mtimeSecs != request.sourceMtimeSecs || m_lodKeys.grayscale != request.grayscale) {
        m_lodKeys = {};
        m_lodKeys.mtimeSecs = request.sourceMtimeSecs;
        m_lodKeys.grayscale = request.grayscale;
    }
    return request;
}

const hx::LodKeyDigest& ImageItem::GetLodKeyDigest(int lod)
{
    const hx::ImageDiskLodCache::Request request = KeyRequest(lod);
    for (int slot = 0; slot < LodKeys::kKept; ++slot) {
        if (m_lodKeys.levels[slot] == request.level)
            return m_lodKeys.digests[slot];
    }
    const int slot = m_lodKeys.next;
    m_lodKeys.next = qint8((slot + 1) % LodKeys::kKept);
    m_lodKeys.levels[slot] = qint8(request.level);
    m_lodKeys.digests[slot] = hx::ImageDiskLodCache::MakeCacheKey(request);
    return m_lodKeys.digests[slot];
}

hx::ImageDiskLodCache::LevelKeys ImageItem::GetLodCacheKeys()
{
    hx::ImageDiskLodCache::Request request = KeyRequest(0);
    hx::ImageDiskLodCache::LevelKeys keys;
    for (request.level = 0; request.level <= hx::ImageDiskLodCache::kMaxLod; ++request.level)
        keys[request.level] = hx::ImageDiskLodCache::MakeCacheKey(request);
    return keys;
}

hx::ImageDiskLodCache::Request ImageItem::MakeLodRequest(int lod)
{
    hx::ImageDiskLodCache::Request request = KeyRequest(lod);
    request.level = lod;
    request.baseSize = GetSourceSizeForLod();
    request.requester = quintptr(this);
    return request;
}

QSharedPointer<QPixmap> ImageItem::AcquireLevel(const hx::ImageDiskLodCache::Request& request)
{
    // The cache calls each item back once for a level however often it asks, so whoever waits hears it here.
    return hx::ImageDiskLodCache::Get().AcquireOrRequest(request, [item = QPointer(this), level = request.level] {
        if (!item)
            return;
        // A file that could not be measured has become readable, as a copy that was still being written does: its
        // size is read again, from which its levels follow.
        auto& cache = hx::ImageDiskLodCache::Get();
        if (item->IsKnownUnreadable() && !cache.HasFailed(hx::ImageDiskLodCache::MakeCacheKey(item->KeyRequest(level))))
            item->InvalidateSourceSizeCache();
        item->MarkPreviewDirty();
        item->OnImageLoaded();
        emit item->imageLoaded();
    });
}

ImageItem::PaintedLevel ImageItem::PaintingConditions() const
{
    PaintedLevel conditions;
    // The scale asks the view for its pixel ratio, which every item in view does at every frame: once here.
    const bool onCanvas = GetOwningCanvas() != nullptr;
    conditions.scale = onCanvas ? GetOnScreenScale() : qQNaN();
    conditions.forceHighRes = GetForceHighResRender();
    conditions.grayscale = GetDrawGrayscale();
    conditions.probeGeneration = m_probeGeneration;
    conditions.mtimeSecs = m_mtimeSecs;
    conditions.sourceSize = m_sourceSize;
    if (onCanvas && m_sourceSize && !m_sourceSize->isEmpty())
        conditions.drawnPerPixel = DrawnPerFilePixel(*m_sourceSize, conditions.scale);
    return conditions;
}

QSharedPointer<QPixmap> ImageItem::AcquireLevelForPainting()
{
    // Every item in view asks at every frame, and on a board of thousands the choice of level, the key and its lookup
    // were a good part of a frame: while nothing that they depend on has changed, the level drawn last is drawn again.
    auto& cache = hx::ImageDiskLodCache::Get();
    // Coming into view, the item looks its level up, which tells what it shows from then on.
    if (!m_shownLevel.BeginPaint(GetViewPaintingFrame()))
        m_paintedLevel.reset();
    PaintedLevel conditions = PaintingConditions();
    if (m_paintedLevel) {
        conditions.lod = m_paintedLevel->lod;
        if (*m_paintedLevel == conditions) {
            if (conditions.lod > 0)
                m_heldFullResolution.reset();
            if (QSharedPointer<QPixmap> again = cache.FindAgain(m_paintedLevelHint))
                return again;
        }
    }
    m_paintedLevel.reset();

    const int lod = GetWantedLOD();
    if (lod > 0)
        m_heldFullResolution.reset();
    if (m_filePath.isEmpty())
        return {};

    // Nearly every paint finds its level in memory: a request, with its callbacks, is built only when it is not there.
    const QSize baseSize = GetSourceSizeForLod();
    // The level follows from the size: asked for before the size was known, every picture of a board framed whole
    // loaded a level many times finer than it is shown, and then the right one.
    // Nor are the keys of that guessed level kept, which no paint asks for once the size is known: a board framed
    // whole kept one more for every picture, each naming its file.
    if (!m_sourceSize)
        return cache.FindFallbackInMemory(KeyRequest(lod));
    const hx::LodKeyDigest key = GetLodKeyDigest(lod);
    if (QSharedPointer<QPixmap> hit = cache.FindInMemory(key)) {
        m_shownLevel.Shows(key);
        // A release changes what memory holds, so the hint is taken after it.
        if (levelofdetail::IsPixmapForLod(*hit, baseSize, lod) && ReleaseFinerLevels(lod, true) &&
            cache.FindInMemory(key, &m_paintedLevelHint)) {
            m_paintedLevel = PaintingConditions();
            m_paintedLevel->lod = lod;
        }
        return hit;
    }

    hx::ImageDiskLodCache::Request request = MakeLodRequest(lod);
    if (m_shownLevel.HasShown(key))
        return cache.FindFallbackInMemory(request);
    request.stillWanted = [item = QPointer(this), lod, mtimeSecs = request.sourceMtimeSecs,
                           grayscale = request.grayscale] {
        return item && item->scene() && item->GetFileMtimeUtcSecs() == mtimeSecs &&
               item->GetDrawGrayscale() == grayscale && (item->GetWantedLOD() == lod || item->GetCurrentLOD() == lod);
    };
    QSharedPointer<QPixmap> pixmap = AcquireLevel(request);
    if (pixmap && levelofdetail::IsPixmapForLod(*pixmap, request.baseSize, lod)) {
        // Also the very level when only its evicted copy is left, as of one larger than the memory budget.
        m_shownLevel.Shows(key);
        ReleaseHigherResCacheEntries(lod, true);
    }
    return pixmap;
}

bool ImageItem::HasFailedToLoad()
{
    if (m_filePath.isEmpty())
        return false;
    // Failures are few and kept by their keys' text, which is built for the question and not kept.
    return hx::ImageDiskLodCache::Get().HasFailed(hx::ImageDiskLodCache::MakeCacheKey(KeyRequest(GetWantedLOD())));
}

void ImageItem::ReleaseHigherResCacheEntries(int lod, bool skipAvailabilityCheck)
{
    ReleaseFinerLevels(lod, skipAvailabilityCheck);
}

bool ImageItem::ReleaseFinerLevels(int lod, bool skipAvailabilityCheck)
{
    // At level 0 there is nothing finer, and the pause before the next release is not spent on that.
    lod = hx::ImageDiskLodCache::ClampLod(lod);
    if (m_filePath.isEmpty())
        return false;
    if (lod == 0 || IsSmallSource(GetSourceSizeForLod()))
        return true;
    // Until the file's size is known, the level is a guess from the scale alone, a quarter of the sides at most: asked
    // for, every picture of a board just framed whole would decode and store a level many times finer than it is shown.
    if (!m_sourceSize || !m_nextCacheRelease.HasPassed())
        return false;

    auto& cache = hx::ImageDiskLodCache::Get();
    if (!skipAvailabilityCheck) {
        const hx::ImageDiskLodCache::Request request = MakeLodRequest(lod);
        const QSharedPointer<QPixmap> pixmap = cache.AcquireOrRequest(request, {});
        if (!pixmap || !levelofdetail::IsPixmapForLod(*pixmap, request.baseSize, lod))
            return false;
    }
    m_nextCacheRelease.Set(levelofdetail::kReleaseIntervalMs);
    // Nearly every picture of a board framed whole holds nothing of its file but the level it shows: the keys of the
    // finer levels, each naming the file, were built for each of them up to four times a second while the board loaded.
    if (!cache.HoldsOnly(m_filePath, GetLodKeyDigest(lod)))
        cache.ReleaseHigherResThan(GetLodCacheKeys(), lod);
    m_heldFullResolution.reset();
    return true;
}

const QPixmap& ImageItem::GetFrame()
{
    const QSharedPointer<QPixmap> pixmap = AcquireLevel(MakeLodRequest(0));
    if (!pixmap || pixmap->isNull())
        return NullPixmap();
    m_heldFullResolution = pixmap;
    return *pixmap;
}

bool ImageItem::IsWantedLevelLoaded()
{
    if (m_filePath.isEmpty())
        return false;
    const int lod = GetWantedLOD();
    if (hx::ImageDiskLodCache::Get().FindInMemory(GetLodKeyDigest(lod)))
        return true;
    AcquireLevel(MakeLodRequest(lod));
    return false;
}

bool ImageItem::IsUnreadable() const
{
    if (m_filePath.isEmpty())
        return false;
    if (IsFileMissing() || IsKnownUnreadable())
        return true;
    hx::ImageDiskLodCache::Request request;
    request.sourcePath = m_filePath;
    request.sourceMtimeSecs = GetFileMtimeUtcSecs();
    request.grayscale = GetDrawGrayscale();
    return hx::ImageDiskLodCache::Get().HasFailed(hx::ImageDiskLodCache::MakeCacheKey(request));
}

quint64 ImageItem::GetViewPaintingFrame() const
{
    const ItemHost* canvas = GetOwningCanvas();
    return canvas ? canvas->GetPaintingFrame() : 0;
}

const QPixmap& ImageItem::NullPixmap()
{
    static const QPixmap null;
    return null;
}

void ImageItem::StartAsyncLoad()
{
    if (m_filePath.isEmpty())
        return;
    OnImageLoaded();
    emit imageLoaded();
}

void ImageItem::OnImageLoaded()
{
    SetFrameDirty();
    update();
}
