/*
 * Lists a document's pages as rows and fills in their thumbnails from background tasks.
 * startWorkerTasks drives a load: it hands out pages up to the limit, and each result calls it
 * again until no exposed row is left. A load's state lives in a shared RenderState, and m_load
 * points to the current one, so cancelling means flagging that state and letting go of it; results
 * that come in later are recognised by their pointer and dropped. Changing the size cancels at
 * once and reloads after a pause.
 */
#include "framework/ui/widgets/media/PdfPageModel.h"

#include "framework/async/Background.h"
#include "framework/pdf/PdfDocument.h"
#include "framework/ui/theme/ThemeManager.h"

#include <QMutex>
#include <QPainter>
#include <QPixmapCache>

#include <algorithm>
#include <atomic>

namespace hx::ui::widgets {
namespace {

constexpr int kPdfRowBatch = 64;
constexpr int kMostPdfTasks = 8;
constexpr int kThumbnailSizeSettleMs = 300;

/// The page centred on white; null when it cannot be rendered.
QImage RenderPdfThumbnail(const pdf::Document& document, int page, const QSize& box)
{
    QSize size = box;
    // A page that reports no size is rendered to fill the whole box.
    if (const QSizeF points = document.pagePointSize(page); !points.isEmpty()) {
        const QSizeF fitted = points.scaled(box, Qt::KeepAspectRatio);
        // A very narrow page could round down to nothing: 1 x 1000 points in a 256 pixel box is
        // 0.256 pixels wide, which becomes 1.
        size = QSize(int(fitted.width()), int(fitted.height())).expandedTo({1, 1});
    }
    const QImage image = document.render(page, size);
    if (image.isNull())
        return {};

    QImage thumbnail(box, QImage::Format_ARGB32_Premultiplied);
    thumbnail.fill(Qt::white);
    // The painter is a temporary and ends with this statement, before the image is returned.
    QPainter(&thumbnail).drawImage((box.width() - image.width()) / 2, (box.height() - image.height()) / 2, image);
    return thumbnail;
}

} // namespace

/// One load, shared with its tasks.
struct PdfPageModel::RenderState {
    // Set by cancelLoading while tasks on other threads read it, hence atomic.
    std::atomic<bool> cancelled = false;
    // Held through a whole render, so the tasks of one load render one after another; the
    // concurrent limit bounds how many are handed out.
    QMutex renderMutex;
    // GUI thread only
    int nextPage = 0;
    // Tasks whose result has not come back yet.
    int activeTasks = 0;
};

// Takes the page count once and exposes the first batch: of 100 pages, 64 rows. Nothing is
// rendered before startLoading.
PdfPageModel::PdfPageModel(const QSharedPointer<pdf::Document>& document, QObject* parent)
    : QAbstractListModel(parent)
    , m_document(document)
    , m_thumbnails(document ? document->pageCount() : 0)
    , m_exposedRows(std::min(kPdfRowBatch, int(m_thumbnails.size())))
{
    setupPlaceholderPixmap();
    m_pendingSizeTimer.setSingleShot(true);
    connect(&m_pendingSizeTimer, &QTimer::timeout, this, &PdfPageModel::startLoading);
}

PdfPageModel::~PdfPageModel()
{
    cancelLoading();
    releaseThumbnails();
}

int PdfPageModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_exposedRows;
}

QVariant PdfPageModel::data(const QModelIndex& index, int role) const
{
    const int page = index.row();
    if (page < 0 || page >= m_exposedRows)
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return tr("Page %1").arg(page + 1);
    case Qt::DecorationRole:
        return m_thumbnails[page].isNull() ? m_placeholder : m_thumbnails[page];
    case PageRole:
        return page;
    case RenderedRole:
        return !m_thumbnails[page].isNull();
    default:
        return {};
    }
}

Qt::ItemFlags PdfPageModel::flags(const QModelIndex& index) const
{
    return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::NoItemFlags;
}

bool PdfPageModel::canFetchMore(const QModelIndex& parent) const
{
    return !parent.isValid() && m_exposedRows < m_thumbnails.size();
}

void PdfPageModel::fetchMore(const QModelIndex& parent)
{
    if (!canFetchMore(parent))
        return;
    const int rows = std::min(m_exposedRows + kPdfRowBatch, int(m_thumbnails.size()));
    // The last row is inclusive: going from 64 to 100 rows announces 64 to 99. The count has to
    // change between the begin and end calls, as views read rowCount once the insertion ends.
    beginInsertRows({}, m_exposedRows, rows - 1);
    m_exposedRows = rows;
    endInsertRows();
    // A load that has run out of exposed rows is idle, with no result due to wake it.
    startWorkerTasks();
}

void PdfPageModel::startLoading()
{
    if (m_document.isNull())
        return;
    // The new state starts again at page 0; pages that already have a thumbnail are skipped when
    // they come up.
    cancelLoading();
    m_renderedCount = 0;
    m_load = std::make_shared<RenderState>();
    startWorkerTasks();
}

void PdfPageModel::cancelLoading()
{
    // Tasks still waiting for the mutex then return a null image without rendering. They hold the
    // state themselves, so letting go of it here does not destroy it under them.
    if (m_load)
        m_load->cancelled = true;
    m_load.reset();
}

void PdfPageModel::setConcurrentLimit(int limit)
{
    // Applies the next time tasks are handed out; those already running go on.
    m_concurrentLimit = std::clamp(limit, 1, kMostPdfTasks);
}

void PdfPageModel::setThumbnailSize(const QSize& size)
{
    // One side out of range replaces both, so the shape is not kept: 600 x 400 becomes 500 x 500,
    // and 40 x 300 becomes 50 x 50.
    QSize bounded = size;
    if (std::min(size.width(), size.height()) < kMinThumbnailSidePx)
        bounded = {kMinThumbnailSidePx, kMinThumbnailSidePx};
    else if (std::max(size.width(), size.height()) > kMaxThumbnailSidePx)
        bounded = {kMaxThumbnailSidePx, kMaxThumbnailSidePx};
    if (bounded == m_thumbnailSize)
        return;

    // At once, or thumbnails of the old size would arrive and count as rendered.
    cancelLoading();
    m_thumbnailSize = bounded;
    setupPlaceholderPixmap();
    releaseThumbnails();
    // Starting the timer again restarts it, so a dragged slider causes one load, 300 ms after its
    // last change.
    m_pendingSizeTimer.start(kThumbnailSizeSettleMs);
}

void PdfPageModel::releaseThumbnails()
{
    m_thumbnails.fill({});
    m_renderedCount = 0;
    QPixmapCache::clear();
}

void PdfPageModel::setupPlaceholderPixmap()
{
    m_placeholder = QPixmap(m_thumbnailSize);
    m_placeholder.fill(Qt::lightGray);
    QPainter painter(&m_placeholder);
    painter.setPen(Qt::darkGray);
    painter.setFont(ThemeManager::Get()->font(TYPOGRAPHY_MEDIUM));
    painter.drawText(m_placeholder.rect(), Qt::AlignCenter, tr("Loading..."));
}

void PdfPageModel::startWorkerTasks()
{
    // This copy keeps the state alive after m_load is reset below.
    const std::shared_ptr<RenderState> load = m_load;
    if (!load)
        return;

    const QSharedPointer<pdf::Document> document = m_document.toStrongRef();
    while (document && load->activeTasks < m_concurrentLimit && load->nextPage < m_exposedRows) {
        const int page = load->nextPage++;
        if (!m_thumbnails[page].isNull())
            continue;
        ++load->activeTasks;
        const auto render = [load, document, page, size = m_thumbnailSize] {
            // The flag is read only once the lock is held, so that a cancellation made during the
            // wait still counts.
            const QMutexLocker lock(&load->renderMutex);
            return load->cancelled ? QImage() : RenderPdfThumbnail(*document, page, size);
        };
        RunInBackground(this, render, [this, load, page](const QImage& image) {
            // The result of a cancelled or replaced load; its counters no longer matter.
            if (load != m_load)
                return;
            --load->activeTasks;
            // A page that failed keeps its placeholder, but counts as tried, so the load can still
            // finish.
            if (!image.isNull())
                onPageRendered(page, image);
            startWorkerTasks();
        });
    }

    // Compared with all pages, not the exposed rows: with 64 of 100 exposed, the load stays open
    // at page 64 until fetchMore continues it. The reset comes before the signal, so a slot finds
    // isLoading false and may start another load.
    if (load->activeTasks == 0 && (!document || load->nextPage == m_thumbnails.size())) {
        m_load.reset();
        emit loadingFinished();
    }
}

void PdfPageModel::onPageRendered(int page, const QImage& image)
{
    // Converted here and not in the task, because pixmaps belong to the GUI thread.
    m_thumbnails[page] = QPixmap::fromImage(image);
    emit loadingProgress(++m_renderedCount, m_thumbnails.size());
    emit pageLoaded(page);
    emit dataChanged(index(page), index(page), {Qt::DecorationRole, RenderedRole});
}

} // namespace hx::ui::widgets
