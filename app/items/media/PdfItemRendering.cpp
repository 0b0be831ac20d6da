/*
 * Draws the current page of a PDF from renders that a shared cache keeps at several levels of
 * detail, where 0 is the finest. A paint picks a level, asks the cache for it and draws what it
 * gets; when a render arrives later, OnCacheReadyForPage asks for a new paint. m_committedLod is
 * the level in use and m_pendingLod a finer one that waits for the timer. SetUpLodSwitching must
 * therefore have made the timer before the first paint that goes through the cache. Cached and
 * direct renders use the same document, under m_documentMutex.
 */
#include "app/items/ItemHost.h"
#include "app/items/media/LevelOfDetail.h"
#include "app/items/media/PdfItem.h"

#include <QCoreApplication>
#include <QPainter>
#include <QTimer>
#include <QtMath>

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace {

constexpr int kPdfLodSwitchDebounceMs = 300;
constexpr double kPdfPixelsPerPointLod0 = 3.0;
constexpr int kPdfMaxRenderDimPx = 4096;
constexpr qint64 kPdfMaxRenderPixels = qint64{4096} * 4096;
constexpr int kPdfMaxResidentPages = 1;
// The two limits are exactly equal now, so raising the side limit alone stops the build.
// ComputeLod0RenderSizePx limits sides only and relies on this.
static_assert(qint64{kPdfMaxRenderDimPx} * kPdfMaxRenderDimPx <= kPdfMaxRenderPixels,
              "limiting each side must be enough to limit the pixels");

/// FNV-1a over whole words.
constexpr quint32 Fnv1a32(std::initializer_list<quint32> words)
{
    quint32 hash = 2166136261u;
    for (const quint32 word : words)
        hash = (hash ^ word) * 16777619u;
    return hash;
}

/// Changing a rendering constant gives every page new cache keys, so that no render on disk has the wrong size.
constexpr int kPdfScaleKey = int(Fnv1a32({1, quint32(1000 * kPdfPixelsPerPointLod0), kPdfMaxRenderDimPx,
                                          quint32(kPdfMaxRenderPixels), quint32(kPdfMaxRenderPixels >> 32)}));

QImage CompositeOnWhiteIfNeeded(const QImage& page)
{
    if (page.isNull() || !page.hasAlphaChannel())
        return page;
    // RGB32 has no alpha, and a new QImage holds undefined pixels, so the fill must come before
    // the page is drawn over it.
    QImage paper(page.size(), QImage::Format_RGB32);
    paper.fill(Qt::white);
    // The temporary painter ends with this statement, so nothing is painting on the image when it
    // is returned.
    QPainter(&paper).drawImage(0, 0, page);
    return paper;
}

/// Calls back exactly once. The cache drops a callback uncalled when it is cleared, or when the entry failed a moment
/// ago; whoever waits must still hear of that.
class PrefetchReport
{
public:
    explicit PrefetchReport(std::function<void()> callback)
        : m_callback(std::move(callback))
    {
    }
    ~PrefetchReport()
    {
        // Queued, so that the callback runs from the event loop and not inside whatever code
        // dropped the last reference. After Send the callback is empty and nothing is posted.
        if (m_callback && QCoreApplication::instance())
            QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(m_callback), Qt::QueuedConnection);
    }

    void Send()
    {
        // Emptied before the call, so a callback that leads back here, or a second Send, does
        // nothing.
        if (const auto callback = std::exchange(m_callback, {}))
            callback();
    }

private:
    Q_DISABLE_COPY_MOVE(PrefetchReport)

    std::function<void()> m_callback;
};

} // namespace

void PdfItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    // Past the image item, whose picture this item draws in its own way.
    BaseRectItem::paint(painter, option, widget); // NOLINT(bugprone-parent-virtual-call)
    QSharedPointer<QPixmap> page;
    // The direct way renders within this call; the cached way may come back with nothing yet,
    // which ends in the pending fill.
    if (CanRender())
        page = PaintsFilePixels() ? AcquirePageNow(*painter) : AcquirePageForPainting();
    if (page && !page->isNull()) {
        // Keeps the picture alive for GetFrame even if the cache lets go of it. A later paint
        // without a page leaves the last one in place.
        m_heldPageImage = page;
        DrawPicture(painter, *page);
    } else if (IsFileMissing() || HasFailedToOpen()) {
        // Else a file that is gone, damaged or locked with a password would look like one that is still opening.
        DrawMissingFilePlaceholder(painter);
    } else {
        DrawPendingFill(painter);
    }
    DrawOptionalImageBorder(painter);
    DrawLabel(painter);
    DrawCompositionOverlays(painter);
}

QSharedPointer<QPixmap> PdfItem::AcquirePageForPainting()
{
    // Only for a page not yet listed, since remembering one pushes out and releases another.
    if (!IsResidentPage(m_currentPage))
        RememberResidentPage(m_currentPage);
    // A forced finest level skips the wait that ApplyDesiredLod puts before a finer one.
    if (GetForceHighResRender())
        CommitLod(0);
    else
        ApplyDesiredLod(false);

    hx::ImageDiskLodCache::Request request = MakePageRequest(m_committedLod);
    request.requester = quintptr(this);
    const int level = hx::ImageDiskLodCache::ClampLod(request.level);
    request.levelKeys[level] = hx::ImageDiskLodCache::MakeCacheKey(request);
    auto& cache = hx::ImageDiskLodCache::Get();
    m_shownPage.BeginPaint(GetViewPaintingFrame());
    // Once m_shownPage has this key as shown, the paint only looks in memory and makes no new
    // request.
    if (m_shownPage.HasShown(request.levelKeys[level]))
        return cache.FindFallbackInMemory(request);

    // The item may be deleted or turned to another page before the render arrives, hence the
    // guarded pointer and the page number taken now.
    QSharedPointer<QPixmap> pixmap = cache.AcquireOrRequest(request, [item = QPointer(this), page = m_currentPage] {
        if (item)
            item->OnCacheReadyForPage(page);
    });
    // A finer render stands in until the wanted one has arrived.
    if (pixmap && levelofdetail::IsPixmapForLod(*pixmap, request.baseSize, request.level)) {
        m_shownPage.Shows(request.levelKeys[level]);
        ReleaseHigherResCacheEntriesForCurrentPage(request.level);
    }
    return pixmap;
}

// Gives a picture for this very paint, without waiting for the cache. It renders on the calling
// thread when memory has nothing fit, and the new render is not put into the cache.
QSharedPointer<QPixmap> PdfItem::AcquirePageNow(const QPainter& painter)
{
    const QSize finest = ComputeLod0RenderSizePx(m_currentPage);
    if (!finest.isValid())
        return {};
    const int lod = LodForPainter(painter, finest);

    auto& cache = hx::ImageDiskLodCache::Get();
    // Goes from the wanted level towards finer ones: for level 2 it tries 2, 1 and 0. A coarser
    // render is never taken.
    for (int level = lod; level >= 0; --level) {
        const hx::ImageDiskLodCache::Request request = MakePageRequest(level);
        QSharedPointer<QPixmap> held = cache.FindInMemory(hx::ImageDiskLodCache::MakeCacheKey(request));
        if (held && levelofdetail::IsPixmapForLod(*held, finest, level))
            return held;
    }
    const int divisor = hx::ImageDiskLodCache::LodScaleDivisor(lod);
    // With a finest size of 1785 x 2526 and a divisor of 4 this gives 446 x 631. The lower limit
    // keeps a very thin page from getting a side of 0.
    const QSize size(std::max(1, finest.width() / divisor), std::max(1, finest.height() / divisor));
    QImage image;
    {
        // Held for the render alone, so that the conversions below do not keep the cache's render
        // function waiting.
        const QMutexLocker lock(m_documentMutex.data());
        image = CompositeOnWhiteIfNeeded(m_document->render(m_currentPage, size));
    }
    if (image.isNull())
        return {};
    // Cached pages carry this wish in their request; a direct render has to apply it itself.
    if (GetDrawGrayscale())
        image = image.convertToFormat(QImage::Format_Grayscale8);
    return QSharedPointer<QPixmap>::create(QPixmap::fromImage(std::move(image)));
}

// The reference points into m_heldPageImage, so it must not be kept past the next paint, which may
// replace that picture.
const QPixmap& PdfItem::GetFrame()
{
    return m_heldPageImage ? *m_heldPageImage : NullPixmap();
}

void PdfItem::PrefetchHighRes(const std::function<void()>& onReady)
{
    // Shared by this call and the cache's callback. If neither has sent it, the last one to let go
    // reports through the destructor.
    const auto report = std::make_shared<PrefetchReport>(onReady);
    if (!CanRender()) {
        report->Send();
        return;
    }
    // Must come before the request: OnCacheReadyForPage releases a page that is not resident,
    // which would throw the prefetched render away on arrival.
    RememberResidentPage(m_currentPage);
    const hx::ImageDiskLodCache::Request request = MakePageRequest(0);
    const QSharedPointer<QPixmap> pixmap =
        hx::ImageDiskLodCache::Get().AcquireOrRequest(request, [item = QPointer(this), page = m_currentPage, report] {
            if (item)
                item->OnCacheReadyForPage(page);
            // Outside the check of the item, so the waiting caller is told even when the item is
            // gone.
            report->Send();
        });
    // The page was in memory already. Should the callback come as well, its Send finds nothing
    // left to call.
    if (pixmap && levelofdetail::IsPixmapForLod(*pixmap, request.baseSize, 0))
        report->Send();
}

bool PdfItem::IsUnreadable() const
{
    // An item without a file has nothing to read, which does not count as unreadable.
    if (GetFilePath().isEmpty())
        return false;
    if (IsFileMissing() || HasFailedToOpen())
        return true;
    return CanRender() &&
           hx::ImageDiskLodCache::Get().HasFailed(hx::ImageDiskLodCache::MakeCacheKey(MakePageRequest(0)));
}

hx::ImageDiskLodCache::Request PdfItem::MakePageRequest(int lod) const
{
    hx::ImageDiskLodCache::Request request;
    request.sourcePath = GetFilePath();
    request.sourceMtimeSecs = GetFileMtimeUtcSecs();
    request.level = lod;
    request.grayscale = GetDrawGrayscale();
    request.pageIndex = m_currentPage;
    request.scaleKey = kPdfScaleKey;
    request.baseSize = ComputeLod0RenderSizePx(m_currentPage);
    // Captures the document, the mutex and the page, but not the item. The function thus renders
    // the page that was asked for, even after the item has turned to another.
    request.renderFn = [document = m_document, mutex = m_documentMutex, page = m_currentPage](QSize size) {
        const QMutexLocker lock(mutex.data());
        return CompositeOnWhiteIfNeeded(document->render(page, size));
    };
    return request;
}

// ---- The level of detail: a coarser one is taken at once, a finer one when the view has come to rest ----

QSize PdfItem::ComputeLod0RenderSizePx(int page) const
{
    const QSizeF points = GetPagePointSize(page);
    // An invalid size tells the callers that the page's size is not known.
    if (!points.isValid())
        return {};
    // A render whose sides were limited unequally is stretched back when it is drawn.
    const auto pixels = [](qreal length) {
        // A page of 595 x 842 points becomes 1785 x 2526 pixels. One of 500 x 2000 becomes 1500 x
        // 4096, because only its long side meets the limit.
        return qCeil(std::clamp<qreal>(length * kPdfPixelsPerPointLod0, 1, kPdfMaxRenderDimPx));
    };
    return {pixels(points.width()), pixels(points.height())};
}

int PdfItem::ComputeDesiredLod() const
{
    if (!GetOwningCanvas())
        return 0;
    const double scale = GetOnScreenScale();
    const QSize finest = ComputeLod0RenderSizePx(m_currentPage);
    // Without a page size the zoom alone decides.
    if (!finest.isValid())
        return levelofdetail::ForScale(scale);
    const QSizeF onScreen = GetPagePointSize(m_currentPage) * scale;
    // The side that needs more of the render's pixels decides. For a page of 500 x 2000 points at
    // scale 1 the ratios are 500 / 1500 = 0.33 and 2000 / 4096 = 0.49, so 0.49 is used.
    return levelofdetail::ForScreen(finest,
                                    std::max(onScreen.width() / finest.width(), onScreen.height() / finest.height()));
}

// May be called again, as for another canvas: the timer is made once, while the connection to the
// view is replaced.
void PdfItem::SetUpLodSwitching()
{
    if (!m_lodSwitchTimer) {
        m_lodSwitchTimer = new QTimer(this);
        m_lodSwitchTimer->setSingleShot(true);
        m_lodSwitchTimer->setInterval(kPdfLodSwitchDebounceMs);
        connect(m_lodSwitchTimer, &QTimer::timeout, this, [this] {
            // The level is passed by value, so CommitLod can clear m_pendingLod without losing it.
            CommitLod(m_pendingLod);
            update();
        });
    }
    disconnect(m_viewScaleConnection);
    if (ItemHost* canvas = GetOwningCanvas()) {
        m_viewScaleConnection = canvas->ConnectViewScaleChanged(this, [this] {
            const int previous = m_committedLod;
            ApplyDesiredLod(true);
            // Only a coarser level is committed at once and needs a repaint here; for a finer one
            // the timer's handler repaints.
            if (m_committedLod != previous)
                update();
        });
    }
}

void PdfItem::ApplyDesiredLod(bool viewMoved)
{
    const int desired = ComputeDesiredLod();
    // Also taken when the levels are equal, which cancels a finer level still pending after the
    // view has zoomed back out. From 1 to 3 switches here; from 3 to 1 waits for the timer, and
    // each move of the view starts the wait anew.
    if (desired >= m_committedLod) {
        CommitLod(desired);
    } else if (std::exchange(m_pendingLod, desired) != desired || viewMoved) {
        // A mere repaint does not prolong the wait: beside a playing video it would never end.
        m_lodSwitchTimer->start();
    }
}

// Clears the pending level and stops the timer together; a timeout left running would commit a
// level that is no longer wanted.
void PdfItem::CommitLod(int lod)
{
    m_committedLod = lod;
    m_pendingLod = kNoPendingLod;
    m_lodSwitchTimer->stop();
}

// ---- What stays in the cache's memory ----

void PdfItem::RememberResidentPage(int page)
{
    // Removed before it is put in front, so the list has no duplicates and its last page is the
    // one used longest ago.
    m_residentPages.removeAll(page);
    m_residentPages.prepend(page);
    // With a limit of 1, going from page 2 to page 5 makes the list 5, 2 and releases page 2.
    while (m_residentPages.size() > kPdfMaxResidentPages)
        ReleasePage(m_residentPages.takeLast());
}

void PdfItem::ReleasePage(int page) const
{
    hx::ImageDiskLodCache::Get().ReleaseAllLodsForPage(GetFilePath(), GetFileMtimeUtcSecs(), GetDrawGrayscale(), page,
                                                       kPdfScaleKey);
}

void PdfItem::OnCacheReadyForPage(int page)
{
    // The item moved on while the render was under way, so the late arrival is dropped from memory
    // instead of staying there unseen.
    if (!IsResidentPage(page))
        ReleasePage(page);
    else if (page == m_currentPage)
        MarkPreviewDirty();
    update();
}

void PdfItem::ReleaseHigherResCacheEntriesForCurrentPage(int lod)
{
    // Nothing is finer than level 0. The deadline spaces the releases out, since paints may follow
    // each other quickly.
    if (lod == 0 || !m_nextPageRelease.hasExpired())
        return;
    m_nextPageRelease.setRemainingTime(levelofdetail::kReleaseIntervalMs);
    hx::ImageDiskLodCache::Get().ReleaseHigherResThan(GetFilePath(), GetFileMtimeUtcSecs(), GetDrawGrayscale(), lod,
                                                      m_currentPage, kPdfScaleKey);
}
