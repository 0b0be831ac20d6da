#pragma once

#include <QAbstractListModel>
#include <QPixmap>
#include <QSharedPointer>
#include <QTimer>

#include <memory>

namespace hx::pdf {
class Document;
}

namespace hx::ui::widgets {

/// The pages of a PDF as thumbnails. Rows appear in batches as a view scrolls, and show a placeholder until the thread
/// pool has rendered them, one task for each page.
///
/// The model does not keep the document alive, but a task does while it renders. So the pointer's deleter may be called
/// on any thread, and must hand the document to its own.
class PdfPageModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum ERoles { PageRole = Qt::UserRole + 1, RenderedRole };

    static constexpr int kMinThumbnailSidePx = 50;
    static constexpr int kMaxThumbnailSidePx = 500;

    explicit PdfPageModel(const QSharedPointer<pdf::Document>& document, QObject* parent = nullptr);
    ~PdfPageModel() override;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

    /// Renders the rows that lack a thumbnail, also those that appear later.
    void startLoading();
    void cancelLoading();
    bool isLoading() const { return m_load != nullptr; }
    /// From 1 to 8 tasks at a time.
    void setConcurrentLimit(int limit);

    QSize thumbnailSize() const { return m_thumbnailSize; }
    /// Drops all thumbnails, and loads again once the size has settled.
    void setThumbnailSize(const QSize& size);
    /// Also clears the application's pixmap cache.
    void releaseThumbnails();

signals:
    void pageLoaded(qsizetype page_number);
    void loadingProgress(qsizetype loaded, qsizetype total);
    /// Every page was tried, or the document has gone. A cancelled load does not report.
    void loadingFinished();

private:
    struct RenderState;

    void setupPlaceholderPixmap();
    void startWorkerTasks();
    void onPageRendered(int page, const QImage& image);

    QWeakPointer<pdf::Document> m_document;
    QList<QPixmap> m_thumbnails; ///< One for each page, null until rendered.
    QPixmap m_placeholder;
    QSize m_thumbnailSize{256, 256};
    int m_exposedRows = 0;
    int m_concurrentLimit = 4;
    qsizetype m_renderedCount = 0;
    std::shared_ptr<RenderState> m_load;
    QTimer m_pendingSizeTimer;
};

} // namespace hx::ui::widgets
