#pragma once

#include "app/items/interfaces/IMediaPlayback.h"
#include "app/items/media/ImageItem.h"
#include "framework/pdf/PdfDocument.h"

#include <QDeadlineTimer>
#include <QHash>
#include <QMutex>

#include <optional>

class QTimer;

/// One page of a PDF file on the board, at one scene unit to the point. The pages are the frames of a medium that
/// never plays. The document opens when the item enters a scene, and the image cache's workers render it.
class PdfItem : public ImageItem, public IMediaPlayback
{
    Q_OBJECT
    Q_PROPERTY(float seekTime READ GetNormalizedSeekPosition WRITE Seek)

public:
    enum { Type = itemtype::kPdf };

    using ImageItem::ImageItem;
    ~PdfItem() override;

    int type() const override { return Type; }
    static QJsonObject CreateJsonFromLocalFile(const QUuid& uid, const QString& path, const QPointF& scenePos);

    // ---- The document (PdfItem.cpp) ----

    /// Null while the file has not been opened.
    hx::pdf::Document* GetPdfDocument() const { return m_document.data(); }
    /// The current page's, in points.
    QSize GetSourceSize() const override { return GetPagePointSize(m_currentPage).toSize(); }
    void SetFilePath(const QString& path) override;
    void RelinkFile(const QString& path) override { SetFilePath(path); }
    void ReloadFile() override;
    QStringList SupportedExtensions() const override;
    /// Returns at once. `onPageChosen` runs after the item has turned to the page.
    void SpawnPageSelector(const std::function<void(int)>& onPageChosen = {});

    // ---- Pages as frames (PdfItem.cpp) ----

    int GetNumFrames() const override;
    int GetCurrentFrame() const override { return m_currentPage; }
    /// The page divided by the page count, as board files store it; so never 1.
    float GetNormalizedSeekPosition() const override;
    /// As a slider means it: 1 is the last page. Before the document is open, it takes the stored form.
    void Seek(double position) override;
    bool IsSeekable() const override { return true; }
    void JumpToStart() override { JumpToFrame(0); }
    void JumpToEnd() override { JumpToFrame(GetNumFrames() - 1); }
    void JumpToFrame(int page) override;
    void JumpToNextFrame() override { JumpToFrame(GetNextFrame()); }
    void JumpToPreviousFrame() override { JumpToFrame(GetPreviousFrame()); }
    int LongJumpNumFrames() const override;
    int WheelJumpNumFrames() const override;
    /// The page with its crop, its pan and zoom, the item's size and its place.
    QVariant SaveFrameView() const override;
    void RestoreFrameView(const QVariant& view) override;
    /// The page that the seek slider's `position` stands for.
    int PageAtSeekPosition(double position) const;

    bool IsPlaying() const override { return false; }
    void SetIsPlaying(bool /*playing*/) {}
    void Play() override {}
    void Pause() override {}
    void Stop() override {}
    void SetSpeed(double /*speed*/) override {}
    void SetLooping(bool /*looping*/) override {}
    float GetPlaybackRate() const override { return 1; }
    void SetPlaybackRate(float /*rate*/) override {}

    // ---- Rendering (PdfItemRendering.cpp) ----

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    /// The render that was drawn last.
    const QPixmap& GetFrame() override;
    /// Invalid without a ready document.
    QSize GetHighResPixelSizeForCurrentPage() const { return ComputeLod0RenderSizePx(m_currentPage); }
    /// Calls `onReady` once the page's finest render is in the cache, or has turned out to be impossible.
    void PrefetchHighRes(const std::function<void()>& onReady = {});
    /// Also a document that would not open, or a page that could not be rendered.
    bool IsUnreadable() const override;

signals:
    void NormalizedPositionChanged(float normalized_pos);

public slots:
    /// Another page removes the crop and refits the item.
    void RequestFrame(int page);
    void FitItemSizeToPdfSize();

protected:
    void OnAddedToScene() override;
    void RestoreUncroppedSize() override { FitItemSizeToPdfSize(); }

private slots:
    void OnPdfStatusChanged(hx::pdf::Status status);

private:
    static constexpr int kNoPendingLod = -1;

    void CreatePdfItem();
    void CloseDocument();
    QSizeF GetPagePointSize(int page) const;
    void RestoreStoredPage(double position);
    void RestorePage(int page);
    bool IsDocumentReady() const;
    /// The file is there, but no document could be read from it.
    bool HasFailedToOpen() const { return m_document && m_document->status() == hx::pdf::Status::Error; }
    bool CanRender() const { return IsDocumentReady() && !IsFileMissing(); }
    void ShowCurrentPage();

    void SetUpLodSwitching();
    QSize ComputeLod0RenderSizePx(int page) const;
    int ComputeDesiredLod() const;
    void ApplyDesiredLod(bool viewMoved);
    void CommitLod(int lod);
    hx::ImageDiskLodCache::Request MakePageRequest(int lod) const;
    QSharedPointer<QPixmap> AcquirePageForPainting();
    /// For a paint under ScopedFilePixels: the coarsest render of the current page with a pixel for each pixel that
    /// `painter` draws, from memory or else rendered now; null when the page cannot be rendered.
    QSharedPointer<QPixmap> AcquirePageNow(const QPainter& painter);
    void RememberResidentPage(int page);
    bool IsResidentPage(int page) const { return m_residentPages.contains(page); }
    void ReleasePage(int page) const;
    void OnCacheReadyForPage(int page);
    void ReleaseHigherResCacheEntriesForCurrentPage(int lod);

    /// Both are shared with the renders under way.
    QSharedPointer<QMutex> m_documentMutex;
    QSharedPointer<hx::pdf::Document> m_document;
    /// In points; asking the document would wait for whichever render is running.
    mutable QHash<int, QSizeF> m_pageSizes;
    QSharedPointer<QPixmap> m_heldPageImage;
    int m_currentPage = 0;
    double m_pendingSeek = 0;
    /// The page shown when the document was closed to be opened again; it wins over the pending position.
    std::optional<int> m_pageToReopen;

    int m_committedLod = 0;
    int m_pendingLod = kNoPendingLod;
    QTimer* m_lodSwitchTimer = nullptr;
    QMetaObject::Connection m_viewScaleConnection;
    /// The pages whose renders may stay in the cache, most recently shown first.
    QList<int> m_residentPages;
    QDeadlineTimer m_nextPageRelease;
    levelofdetail::ShownLevel m_shownPage;
};
