#pragma once

#include "app/items/BaseRectItem.h"
#include "app/items/interfaces/IFileItem.h"
#include "app/items/interfaces/ILocalPanZoom.h"
#include "app/items/media/LevelOfDetail.h"
#include "framework/fileutils/FileStamp.h"
#include "framework/imagecache/ImageDiskLodCache.h"
#include "framework/imagecache/LodMemoryTier.h"
#include "framework/paint/AnimationTag.h"

#include <QPen>
#include <QPixmap>
#include <QTransform>
#include <QVarLengthArray>

#include <array>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

class AnnotationFileReader;
struct DownloadLimits;
struct ErrorResult;
struct FileDownloadResult;

/// A still image file on the board, and the base of the GIF, PDF and video items. It never decodes its file: it asks
/// the image cache for the level of detail that its size on screen needs and draws whatever is at hand.
class ImageItem : public BaseRectItem, public IFileItem, public ILocalPanZoom
{
    Q_OBJECT
    Q_PROPERTY(QString filePath READ GetFilePath WRITE SetFilePath)
    Q_PROPERTY(QString downloadUrl READ GetDownloadUrl WRITE SetDownloadUrl)
    Q_PROPERTY(QString annotationPath READ GetAnnotationPath WRITE SetAnnotationPath)
    Q_PROPERTY(QTransform localZoomPan READ GetLocalZoomPanTr WRITE SetLocalZoomPanTr RESET ResetLocalZoomPanTr)

public:
    enum { Type = itemtype::kImage };

    explicit ImageItem(const QUuid& uid = {}, const QString& filePath = {}, QGraphicsItem* parent = nullptr);
    ~ImageItem() override;

    int type() const override { return Type; }

    // ---- The record (ImageItem.cpp) ----

    /// `adjust` may change the item before its record is taken.
    static QJsonObject CreateJsonFromLocalFile(const QUuid& uid, const QString& path, const QPointF& scenePos,
                                               const std::function<void(ImageItem&)>& adjust = {});
    QStringList GetExposedPropertyNames() const override;

    // ---- The file (ImageItem.cpp) ----

    QString GetFilePath() const override { return m_filePath; }
    void SetFilePath(const QString& path) override;
    /// As of the last `SetFilePath` or `ReloadFile`; 0 for a missing file.
    qint64 GetFileMtimeUtcSecs() const;
    /// Whether the item took its file's time as it read the file. One read from a board's file takes it when it is
    /// first shown, or asked, and until then tells no change of the file by it.
    bool IsFileTimeKnown() const { return m_mtimeSecs != kTimeUnknown; }
    /// The answer may be up to a second old.
    bool IsFileMissing() const override;
    bool IsFileModified() const override;
    void RelinkFile(const QString& path) override;
    void ReloadFile() override;
    QStringList SupportedExtensions() const override;
    void CopyFilePathToClipboard() const;
    void OpenSourceFileWithExternalApp() override;
    void OpenContainingFolder() override;

    // ---- Download (ImageItemDownload.cpp) ----

    /// A started download ends with `downloaded` or `downloadFailed`. Without `force`, a file that was fetched before
    /// is linked at once and neither is emitted.
    void Download(bool force) override;
    /// A download that the board held back while it was read-only.
    void OnBoardWritable() override;

    // ---- Size, crop, and pan and zoom inside the frame (ImageItemCrop.cpp) ----

    /// Keeps the size when the image's is unknown.
    void ResizeToImage();
    ItemCropInfo GetCropInfo(const QRectF& sceneRect) const override;
    void Crop(const QRectF& sceneRect) override;
    void ApplyCropInfo(const ItemCropInfo& info) override;
    void ResetCrop() override;
    /// The pixels of a source of that size that fill the frame. For a cropped item this includes the pan and zoom.
    QRectF CalculateCropSourceRect(int sourceWidth, int sourceHeight) const;
    QTransform GetLocalZoomPanTr() const override { return GetLocalTransform(); }
    void SetLocalZoomPanTr(const QTransform& transform) override;
    void ResetLocalZoomPanTr() override;

    // ---- The annotation drawn over the picture (ImageItemAnnotation.cpp) ----

    QString GetAnnotationPath() const { return m_annotation ? m_annotation->path : QString(); }
    void SetAnnotationPath(const QString& path);
    /// The file need not exist.
    bool HasAnnotation() const { return m_annotation != nullptr; }
    /// Empty unless the file exists, and lies in the current project's content folder or is an annotation file.
    QString ResolvedAnnotationPath() const;
    /// Null without a readable file. Do not keep it: the next call replaces it when the file has changed.
    AnnotationFileReader* GetAnnotationReader() const;
    QList<hx::paint::AnimationTag> GetAnnotationTags() const;
    virtual int GetAnnotationFrame() const { return 0; }
    /// Whether the annotation keeps its proportions inside the frame instead of filling it.
    virtual bool AnnotationAspectFitted() const { return false; }

    // ---- Levels of detail (ImageItemLevels.cpp) ----

    /// Reads the file's header when the size is not known yet.
    QSize GetSourceSize() const override;
    /// Never waits: invalid until a background probe has answered.
    QSize GetSourceSizeForLod() const;
    void ProbeSourceSizeAsync() const;
    void InvalidateSourceSizeCache();
    /// The probes that the whole process has started.
    static int GetSourceSizeProbeCount();
    static void ResetSourceSizeProbeCount();
    /// The item's scale times the view's, in device pixels to the item's unit.
    double GetOnScreenScale() const;
    int GetCurrentLOD() const;
    /// The level that painting asks for: 0 while high resolution is forced.
    int GetWantedLOD() const { return GetForceHighResRender() ? 0 : GetCurrentLOD(); }
    /// The digest of the cache key of the file's level `lod` as it is now, which finds the level in memory.
    const hx::LodKeyDigest& GetLodKeyDigest(int lod);
    /// Every level's key, built when asked for. The item keeps the digests of the last two levels it asked for, and no
    /// key's text: at a board's fit-all each item shows one level, and a key, naming the file, took more than many a
    /// level's pixels.
    hx::ImageDiskLodCache::LevelKeys GetLodCacheKeys();
    /// Drops the levels finer than `lod` from memory: once `lod` itself is there, unless that check is skipped.
    void ReleaseHigherResCacheEntries(int lod, bool skipAvailabilityCheck);
    /// The full-size picture, or the nearest level while that loads; null when there is none yet.
    virtual const QPixmap& GetFrame();
    /// Whether the level that painting asks for is in memory; asks for it when not, and imageLoaded() follows. Unlike
    /// GetFrame(), holds nothing at full size: for whoever waits for thousands of pictures to show.
    bool IsWantedLevelLoaded();
    /// The size of the copy drawn, or an invalid one while none is drawn.
    QSize GetScreenCopySize() const;
    /// Whether the copy is kept with the border drawn into it, as where it stays in place from one paint to the next.
    bool IsScreenCopyFramed() const;
    /// Its header read, its pixels did not: the level wanted now failed to load.
    bool HasFailedToLoad();
    void StartAsyncLoad();
    /// The file is gone, or it turned out to hold no picture that can be shown: nothing will replace the placeholder
    /// until the file is set again or changes.
    virtual bool IsUnreadable() const;

    // ---- Painting (ImageItemPainting.cpp) ----

    /// While one lives, image items paint their file's own pixels at the resolution they are drawn at, decoded on the
    /// spot when memory holds no level that fine: for a picture of the board taken at once, which must show neither
    /// the fill of a level still loading nor the coarse level of a picture out of view. GUI thread only.
    class ScopedFilePixels
    {
    public:
        ScopedFilePixels() { ++s_filePixelScopes; }
        ~ScopedFilePixels() { --s_filePixelScopes; }
        Q_DISABLE_COPY_MOVE(ScopedFilePixels)
    };

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    bool DrawsCompositionOverlays() const override { return true; }
    bool PaintChangesOnlyPenBrushAndHints() const override;
    void Redraw() override;
    void SetFrameDirty() { m_frameDirty = true; }
    bool IsFrameDirty() const { return m_frameDirty; }
    void RefreshMediaBorderSettings();
    QString GetMediaBorderColorSettingKey() const;
    void OnSettingChanged(const QString& category, const QString& key, const QVariant& value) override;

signals:
    void imagePathChanged(const QString& path);
    /// The file was set, or a level of its pixels that was asked for has loaded. The item has marked itself for
    /// redrawing by then, without a connection to itself, which cost some 300 bytes an item.
    void imageLoaded();

public slots:
    void OnImageLoaded();

protected:
    /// Refits the gizmo and the properties panel to a new size or place.
    void NotifyCanvasOfNewBounds() const;
    void OnAddedToScene() override;
    virtual void OnAnnotationPathChanged() {}
    virtual void AdoptDownloadedFile(const QString& path);
    /// What the download of the item's own file may take from the server.
    virtual DownloadLimits GetDownloadLimits() const;
    /// Gives the item the size of its whole picture, when a crop is removed.
    virtual void RestoreUncroppedSize() { ResizeToImage(); }

    /// The size that the file's header states, and the position, for the temporary item behind a new record.
    void PlaceNewItem(const QString& path, const QPointF& scenePos);
    /// Forgets the path, without a signal or a repaint.
    void ClearFilePath();
    /// For a subclass that reads its file at once, also for a board read from its file: what it shows is of the file
    /// as it is now.
    void TakeFileTime();
    void ClearFrameDirty() { m_frameDirty = false; }
    /// Where the file of the download URL is kept.
    QString GetDownloadTargetPath() const;
    static const QPixmap& NullPixmap();
    /// For ShownLevel::BeginPaint().
    quint64 GetViewPaintingFrame() const;

    /// Fills the frame with `picture`, whatever its resolution, honouring the crop and the pan and zoom.
    void DrawPicture(QPainter* painter, const QPixmap& picture) const;
    /// What stands in for a picture that has not arrived.
    void DrawPendingFill(QPainter* painter) const;
    /// Whether a ScopedFilePixels lives: the paint under way is a picture taken at once.
    static bool PaintsFilePixels() { return s_filePixelScopes > 0; }
    /// The coarsest level, for a picture of `finest` pixels at level 0, with a pixel for each pixel that `painter`
    /// draws of this item.
    int LodForPainter(const QPainter& painter, const QSize& finest) const;
    /// The file is there, but the probe found no picture in it: no level comes unless the file changes.
    bool IsKnownUnreadable() const { return m_sourceSize && m_sourceSize->isEmpty(); }
    void DrawMissingFilePlaceholder(QPainter* painter) const;
    void DrawAnnotationOverlay(QPainter* painter) const;
    void DrawOptionalImageBorder(QPainter* painter) const;
    /// What lies over every picture: the annotation, the border, the label and the composition overlays.
    void DrawDecorations(QPainter* painter) const;

private:
    /// In place of a file's time that has not been taken.
    static constexpr qint64 kTimeUnknown = std::numeric_limits<qint64>::min();

    /// A moment on the steady clock: half the size of a QDeadlineTimer, of which each picture keeps two.
    class Deadline
    {
    public:
        /// True until the first Set().
        bool HasPassed() const;
        void Set(qint64 fromNowMs);
        void Clear() { m_atMs = 0; }

    private:
        qint64 m_atMs = 0;
    };

    /// The digests of the cache keys of one state of the file, of the last two levels asked for: a picture shows one
    /// level, and another while it changes. A place for each of the nine levels took more than a picture of a few
    /// pixels. Of the file's state only its time and the grey are kept: the item forgets the digests when its path
    /// changes.
    struct LodKeys {
        static constexpr int kKept = 2;
        qint64 mtimeSecs = 0;
        bool grayscale = false;
        /// The level of each digest, or -1.
        std::array<qint8, kKept> levels{-1, -1};
        qint8 next = 0;
        std::array<hx::LodKeyDigest, kKept> digests;
    };
    /// The request for the file as it is now, at level `lod`. Forgets the keys kept for an earlier state of the file.
    hx::ImageDiskLodCache::Request KeyRequest(int lod);

    /// What the level that a paint drew was chosen for. While all of it stays the same, the next paint draws that
    /// level again without choosing it or looking it up.
    /// In an order that leaves no padding between the smaller members.
    struct PaintedLevel {
        /// The item's scale times the view's; NaN away from a canvas.
        double scale = 0;
        qint64 probeGeneration = -1;
        qint64 mtimeSecs = kTimeUnknown;
        /// Once the file's size is known: what the scale, the frame and the part of the file that it shows come to.
        double drawnPerPixel = 0;
        std::optional<QSize> sourceSize;
        int lod = 0;
        bool forceHighRes = false;
        bool grayscale = false;

        bool operator==(const PaintedLevel&) const = default;
    };

    /// A copy of the level drawn at rest, at the picture's size on the device, which is then copied onto it rather than
    /// scaled at every frame while neither the view's scale nor the item's size or turn changes, as in a pan. Once it
    /// shows, memory lets the larger level go unless another picture of the file still draws it; the level's file
    /// stays. Drawn in place of the level still loading, it stands in while a zoom brings the level that the new scale
    /// needs.
    struct ScreenCopy {
        /// Null while it is being made, and while it is framed.
        QPixmap pixels;
        /// An opaque copy with an opaque border that moves on the device by whole pixels, as in a pan: the copy with
        /// the border drawn into it over the border's outer edge, which is then copied onto the device in one go
        /// rather than the copy and the border's fills. The bands of the copy that the border hides are kept beside
        /// it, so that the copy can be had back as it was.
        struct Framed {
            QPixmap pixels;
            QSize copySize;
            /// The border's outer edge, from the copy's first pixel on the device.
            QRect outer;
            QRgb color = 0;
            int widthPx = 0;
            /// The border's strips, from the copy's first pixel, and the copy's pixels under them, strip by strip
            /// and row by row.
            QVarLengthArray<QRect, 4> strips;
            std::vector<QRgb> hidden;
        };
        std::unique_ptr<Framed> framed;
        /// Where the border's outer edge fell, from the copy's first pixel, at the copy's last paint; null without an
        /// opaque border. And where the copy's first pixel fell on the device.
        QRect lastOuter;
        QPoint lastTopLeft;
        /// The paints in a row, lately, at which it moved by whole pixels.
        int movesByWholePixels = 0;
        /// What it counts for against the copies' budget.
        qint64 bytes = 0;
        /// Made, and without transparency: it hides whatever lies under it.
        bool opaque = false;
        /// What the level it was made from was chosen for.
        PaintedLevel conditions;
        /// Device pixels to the item's unit along each side, and the frame, that it was made for.
        double deviceScaleX = 0;
        double deviceScaleY = 0;
        QSizeF frame;
        hx::LodKeyDigest level;
        /// When memory last gave out the level, as of the picture's last paint in the view before the copy showed
        /// there; 0 once the copy has shown.
        quint64 levelUse = 0;
        /// Tells this copy from a later one of the item.
        quint64 ticket = 0;
        /// When it was last drawn, counted in copies drawn: the least recently drawn go first past the budget.
        quint64 lastDrawn = 0;
        /// The view's frame in which it was last drawn: the copy of a picture in view is never pushed out for another.
        quint64 lastFrame = 0;
    };
    /// Whether nothing of the picture and its border would reach the device that `painter` draws on.
    bool IsOutsideDevice(const QPainter& painter) const;
    /// Whether the copy was made for the way a painter of `toDevice` draws the item now.
    bool ScreenCopyFits(const QTransform& toDevice) const;
    /// Draws the copy, made for the way `painter` draws the item now.
    void DrawScreenCopy(QPainter* painter);
    /// The whole paint, in the view's, of a picture at rest whose copy is opaque and falls pixel for pixel on the
    /// device, with nothing over it but the border, as PaintOpaquePixels() draws it. False, drawing nothing, for any
    /// other.
    bool PaintOpaqueScreenCopy(QPainter* painter);
    /// The whole paint, in the view's, of a picture that `pixels`, opaque and whole, cover pixel for pixel on the
    /// device, with nothing over them but the border: they hide the frame's fill, which is left out, and the border is
    /// filled in the device's pixels that they were copied in. False, drawing nothing, where any of that does not hold.
    bool PaintOpaquePixels(QPainter* painter, const QPixmap& pixels) const;
    /// Where PaintOpaquePixels() draws pixels of `size`, and how wide the border is in device pixels, 0 for none; none
    /// where it draws nothing.
    struct OpaquePlace {
        /// The frame on the device.
        QRectF onDevice;
        /// The first pixel that the pixels cover.
        QPoint topLeft;
        /// The world transform under which the painter's coordinates are its device's pixels.
        QTransform devicePixels;
        int borderPx = 0;
    };
    std::optional<OpaquePlace> PlaceOpaquePixels(const QPainter& painter, const QSize& size) const;
    void DrawOpaquePixels(QPainter* painter, const OpaquePlace& at, const QPixmap& pixels) const;
    /// The copy's pixels as they were made, once it is no longer framed.
    const QPixmap& ScreenCopyPixels();
    bool HasScreenCopyPixels() const;
    /// Frames the copy for the border of `color` that `at` places, whose outer edge is `outer`, from the copy's first
    /// pixel.
    void FrameScreenCopy(const OpaquePlace& at, const QRect& outer, const QColor& color);
    void UnframeScreenCopy();
    /// Marks the copy drawn, and lets the level that it was made from go once it has shown in the view.
    void NoteScreenCopyDrawn();
    /// After `level`, the very level wanted, was drawn: asks for a copy of it at its size on the device, when that
    /// spares enough of its pixels, many pictures are in view, and the picture is drawn upright, uncropped and unzoomed
    /// in its frame.
    void OfferScreenCopy(const QPainter& painter, const QPixmap& level);
    void AdoptScreenCopy(quint64 ticket, const QPixmap& pixels);
    void DropScreenCopy();

    bool StoreFilePath(const QString& path);
    /// After a reload: gives the frame the shape of a picture whose size is no longer `earlierSize`.
    void FollowChangedPictureSize(const QSize& earlierSize);
    void ForgetFileState();
    void OnFileDownloadReady(const FileDownloadResult& result, const QString& targetPath);
    void OnFileDownloadError(const ErrorResult& error);
    void FailDownload(const QString& message);
    /// Fetches the file of an address that the item names without a file, as one made from a record written while it
    /// downloaded does: brought back by undo or redo, or by opening its board. Not into the folder of a read-only
    /// board.
    void ResumeDownload();
    /// For a board made read-only while the download ran, which takes nothing of it: the download fails.
    void DropDownloadedFile(ItemHost& canvas, const QString& path);
    hx::ImageDiskLodCache::Request MakeLodRequest(int lod);
    QSharedPointer<QPixmap> AcquireLevel(const hx::ImageDiskLodCache::Request& request);
    QSharedPointer<QPixmap> AcquireLevelForPainting();
    /// For a paint under ScopedFilePixels: the coarsest level with a pixel of the file for each pixel that `painter`
    /// draws, from memory or else decoded now; null when the file cannot be read.
    QSharedPointer<QPixmap> AcquireFilePixels(const QPainter& painter);
    static inline int s_filePixelScopes = 0;
    /// What the paint chooses its level by, just now; the level itself is left out.
    PaintedLevel PaintingConditions() const;
    /// Device pixels drawn for each pixel of the file, of `size`, along the side that needs more of them, at the item's
    /// scale on screen of `onScreenScale` (GetOnScreenScale()).
    double DrawnPerFilePixel(const QSize& size, double onScreenScale) const;
    /// Whether no level finer than `lod` is kept in memory for this item: released now, or none was needed.
    bool ReleaseFinerLevels(int lod, bool skipAvailabilityCheck);
    void StandFrameUpright();

    QString m_filePath;
    mutable qint64 m_mtimeSecs = kTimeUnknown;
    mutable Deadline m_missingCheckExpiry;

    /// Holds an invalid size for a file that cannot be read.
    mutable std::optional<QSize> m_sourceSize;
    mutable bool m_probeInFlight = false;
    mutable bool m_fileMissing = false;
    bool m_frameDirty = true;
    bool m_drawMediaBorder = false;
    qint64 m_probeGeneration = 0;
    LodKeys m_lodKeys;
    QSharedPointer<QPixmap> m_heldFullResolution;
    /// Set once the level drawn is exactly the wanted one and nothing finer is held for the item.
    std::optional<PaintedLevel> m_paintedLevel;
    hx::LodMemoryHint m_paintedLevelHint;
    levelofdetail::ShownLevel m_shownLevel;
    Deadline m_nextCacheRelease;

    std::unique_ptr<ScreenCopy> m_screenCopy;

    /// Few pictures have one, so the rest keep no room for it.
    struct Annotation {
        QString path; ///< Never empty.
        std::shared_ptr<AnnotationFileReader> reader;
        /// The version of an annotation file that could not be read, which is not read again at every paint.
        QString rejectedPath;
        hx::fileutils::FileStamp rejectedStamp;
    };
    mutable std::unique_ptr<Annotation> m_annotation;

    /// Cosmetic, so that it keeps its width in pixels at any zoom.
    QPen m_mediaBorderPen;
};
