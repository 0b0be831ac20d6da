#pragma once

#include "app/items/ItemCropInfo.h"
#include "app/items/ItemType.h"
#include "framework/overlay/CompositionOverlayConfig.h"

#include <QColor>
#include <QGraphicsRectItem>
#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QStringList>
#include <QUuid>
#include <QVariant>

#include <functional>
#include <memory>

class BasePropertyEditor;
class ItemHost;

/// The base of every board item. Its rectangle is (0, 0, width, height). Its placement is `GetItemTransform()`: an item
/// that is only moved holds it as its position, for Qt gives an item a block of its own for the first transform it is
/// handed, even the identity; one that is or was once turned, scaled or flipped holds it whole in its transform, at
/// position (0, 0). Read the placement through `GetItemTransform()`, never through `transform()` alone.
///
/// The stored Qt properties are the file format. They are written and read in declaration order, base class first, so
/// a setter must not depend on a later property, and neither their names nor their types may change.
class BaseRectItem : public QObject, public QGraphicsRectItem
{
    Q_OBJECT
    Q_INTERFACES(QGraphicsItem)
    Q_PROPERTY(QUuid uid READ GetUID WRITE SetUID NOTIFY uidChanged)
    Q_PROPERTY(float width READ GetWidth WRITE SetWidth)
    Q_PROPERTY(float height READ GetHeight WRITE SetHeight)
    Q_PROPERTY(QTransform itemTransform READ sceneTransform WRITE SetSceneTransform)
    Q_PROPERTY(float zDepth READ GetZ WRITE SetZ)
    Q_PROPERTY(float itemOpacity READ opacity WRITE SetOpacity)
    Q_PROPERTY(QPointF cropOffset READ GetCropOffset WRITE SetCropOffset RESET ResetCrop)
    Q_PROPERTY(bool antialiased READ IsAntialiased WRITE SetAntialiased)
    Q_PROPERTY(QString sourceURL READ GetSourceURL WRITE SetSourceUrl)
    Q_PROPERTY(QString label READ GetLabel WRITE SetLabel)
    Q_PROPERTY(QString centerHtml READ GetCenterHTML WRITE SetCenterHTML)
    Q_PROPERTY(int cornerRadius READ GetCornerRadius WRITE SetCornerRadius)
    Q_PROPERTY(int borderWidth READ GetBorderWidth WRITE SetBorderWidth)
    Q_PROPERTY(QColor borderColor READ GetBorderColor WRITE SetBorderColor)
    Q_PROPERTY(Qt::PenStyle borderStyle READ GetBorderStyle WRITE SetBorderStyle)
    Q_PROPERTY(QColor backgroundColor READ GetBackgroundColor WRITE SetBackgroundColor RESET ResetBackgroundColor)
    Q_PROPERTY(int rating READ GetRating WRITE SetRating RESET ResetRating)
    Q_PROPERTY(QStringList tags READ GetTags WRITE SetTags)
    Q_PROPERTY(qlonglong createdAt READ GetCreatedAt WRITE SetCreatedAt)
    Q_PROPERTY(bool drawGrayscale READ GetDrawGrayscale WRITE SetDrawGrayscale)
    Q_PROPERTY(bool forceHighResRender READ GetForceHighResRender WRITE SetForceHighResRender STORED false)
    Q_PROPERTY(QRectF normalizedCropRegion READ GetNormalizedCropRegion WRITE SetNormalizedCropRegion)
    Q_PROPERTY(bool isCropped READ IsCropped WRITE SetIsCropped)
    Q_PROPERTY(bool locked READ IsLocked WRITE SetLocked)
    Q_PROPERTY(QJsonArray compositionOverlays READ GetCompositionOverlays WRITE SetCompositionOverlays)

public:
    enum { Type = itemtype::kBase };
    using EditorCreator = std::function<BasePropertyEditor*()>;

    /// The smallest width and height to which item types clamp their own resizing; the setters here do not clamp.
    static constexpr float MIN_SIZE = 10.0f;
    /// Scales are raised to this before anything is divided by them.
    static constexpr float kMinViewScale = 0.0001f;
    /// The farthest from the board's origin, along either axis and in scene units, that an item may be placed. Beyond
    /// it the view, which zooms out only so far, can no longer show the item beside the others, and an item that far
    /// out is lost from sight for good.
    static constexpr double kMaxPlace = 1e8;
    /// Whether both coordinates of `place` are finite and within kMaxPlace of the origin.
    static bool IsPlaceOnBoard(const QPointF& place);
    /// The farthest from 0 that a stacking value read from a record or a script may lie: beyond it a float has no room
    /// for the step that stacking in front takes.
    static constexpr double kMaxZ = 1e6;
    /// As many stars as the rating editor shows.
    static constexpr int kMaxRating = 5;

    /// A null `uid` is replaced by a fresh one.
    explicit BaseRectItem(const QUuid& uid = {}, QGraphicsItem* parent = nullptr);
    ~BaseRectItem() override;

    int type() const override { return Type; }

    // ---- The record (BaseRectItemRecord.cpp) ----

    /// With `newUid` the record carries a fresh uid, marked to be renewed again by whoever copies the record.
    virtual QJsonObject Serialize(bool newUid = false) const;
    /// Entries that are unknown or do not convert are skipped.
    virtual void Deserialize(const QJsonObject& record, bool skipUid = false, bool skipTransform = false);
    /// Declared properties only; dynamic ones do not count.
    bool HasAttribute(const QString& name) const;
    bool SetAttributeByName(const QString& name, const QVariant& value);
    /// A number for the stored property `name` brought within that property's range, for the numbers that a record,
    /// a paste or a script gives; anything else is returned unchanged.
    QVariant BoundedStoredValue(const char* name, const QVariant& value) const;

    // ---- Identity and description (BaseRectItem.cpp) ----

    QUuid GetUID() const { return m_uid; }
    void SetUID(const QUuid& uid);
    /// Milliseconds since the Unix epoch.
    qint64 GetCreatedAt() const { return m_createdAtMs; }
    void SetCreatedAt(qint64 ms) { m_createdAtMs = ms; }
    /// Counts up across the program as items are selected: of two selected items, the one selected first has the
    /// lower number, and items that one change of a selection selected together (Select All, a rubber band, a paste)
    /// have the same. 0 for an item never selected.
    quint64 GetSelectionStamp() const { return m_selectionStamp; }
    /// A scene's selection has changed: the items selected after this are selected after those before it.
    static void EndSelectionChange();
    QString GetLabel() const { return m_rare ? m_rare->label : QString(); }
    void SetLabel(const QString& text);
    /// The label under its older name; markup is reduced to plain text.
    QString GetCenterHTML() const { return GetLabel(); }
    void SetCenterHTML(const QString& text);
    int GetRating() const { return m_rating; }
    void SetRating(int rating) { m_rating = rating; }
    void ResetRating() { m_rating = 0; }
    QStringList GetTags() const { return m_rare ? m_rare->tags : QStringList(); }
    void SetTags(const QStringList& tags);

    // ---- Where the content comes from (BaseRectItem.cpp) ----

    /// Where the content was found.
    QString GetSourceURL() const { return m_rare ? m_rare->sourceUrl : QString(); }
    void SetSourceUrl(const QString& url);
    /// Opens http and https addresses only: the text comes from a board file.
    void OpenSourceUrlWithDefaultBrowser() const;
    /// Where the item's file can be fetched again.
    QString GetDownloadUrl() const { return m_rare ? m_rare->downloadUrl : QString(); }
    void SetDownloadUrl(const QString& url);
    bool IsDownloading() const { return m_downloading; }
    virtual void Download(bool /*force*/) {}
    /// Pixel size of the source media; invalid for items without any.
    virtual QSize GetSourceSize() const { return {}; }
    virtual void OpenSourceFileWithExternalApp() {}
    virtual void OpenContainingFolder() {}

    // ---- What the gizmo and the canvas may do with the item ----

    bool IsLocked() const { return m_locked; }
    void SetLocked(bool locked) { m_locked = locked; }
    bool IsTranslationLocked() const { return m_translationLocked; }
    void SetTranslationLocked(bool locked) { m_translationLocked = locked; }
    bool IsRotationLocked() const { return m_rotationLocked; }
    bool IsScalingLocked() const { return m_scalingLocked; }
    bool AllowsNonUniformScaling() const { return m_allowsNonUniformScaling; }
    void SetAllowsNonUniformScaling(bool allows) { m_allowsNonUniformScaling = allows; }
    bool DefaultUniformScaling() const { return m_defaultUniformScaling; }
    void SetDefaultUniformScaling(bool uniform) { m_defaultUniformScaling = uniform; }
    bool IsStorable() const { return m_storable; }
    void SetStorable(bool storable) { m_storable = storable; }
    bool IsDeletableByUser() const { return m_deletableByUser; }
    void SetDeletableByUser(bool deletable) { m_deletableByUser = deletable; }

    // ---- Size and placement (BaseRectItemGeometry.cpp) ----

    float GetWidth() const { return float(rect().width()); }
    virtual void SetWidth(float width);
    float GetHeight() const { return float(rect().height()); }
    void SetHeight(float height);
    /// The placement relative to the parent item.
    QTransform GetItemTransform() const;
    /// Replaces the placement relative to the parent item.
    virtual void SetItemTransform(const QTransform& transform);
    /// Whether a scaling that `SetItemTransform` is given at rest becomes the item's size, as with a text, rather than
    /// part of its transform.
    virtual bool TakesScalingIntoSize() const { return false; }
    void SetSceneTransform(const QTransform& transform);
    /// `delta` acts after the current transform.
    void AddTransform(const QTransform& delta);
    /// Degrees and uniform scale of the last transform given to `SetItemTransform`.
    float GetAngle() const { return m_angleDegrees; }
    float GetScale() const { return m_scale; }
    /// Half the bounding rectangle's size, in item coordinates.
    QPointF GetPivot() const;
    /// Normalized coordinates run from -1 to 1 across the bounding rectangle.
    QPointF ToNDC(const QPointF& scenePoint) const;
    QPointF ToScene(const QPointF& ndc) const;
    void SnapTranslationToGrid(double grid);

    // ---- Stacking (BaseRectItemGeometry.cpp) ----

    float GetZ() const { return float(zValue()); }
    void SetZ(float z) { setZValue(z); }
    /// Only items of one layer are stacked against each other by `StackInFrontOfIntersectingItems`.
    int GetZLayer() const { return m_zLayer; }
    void SetZLayer(int layer) { m_zLayer = layer; }
    QList<BaseRectItem*> GetIntersectingItems() const;
    static QList<BaseRectItem*> GetIntersectingItems(const BaseRectItem* item);
    /// One undo step, unless the item is in front already.
    void StackInFrontOfIntersectingItems();

    // ---- Crop (BaseRectItemGeometry.cpp); item types that can be cropped override the virtual functions ----

    bool CanCropItem(const QRectF& sceneRect) const;
    virtual ItemCropInfo GetCropInfo(const QRectF& /*sceneRect*/) const { return {}; }
    virtual void Crop(const QRectF& /*sceneRect*/) {}
    virtual void ApplyCropInfo(const ItemCropInfo& /*info*/) {}
    virtual void ResetCrop() {}
    ItemCropInfo GetLastCropInfo() const
    {
        return m_rare && m_rare->lastCropInfo ? *m_rare->lastCropInfo : ItemCropInfo();
    }
    void ResetLastCropInfo();
    QPointF GetCropOffset() const { return m_rare ? m_rare->cropOffset : QPointF(); }
    void SetCropOffset(const QPointF& offset);
    bool IsCropped() const { return m_rare && m_rare->lastCropInfo && m_rare->lastCropInfo->IsCropped(); }
    /// False forgets the whole last crop, its region included.
    void SetIsCropped(bool cropped);
    QRectF GetNormalizedCropRegion() const { return GetLastCropInfo().GetNormalizedCropRegion(); }
    void SetNormalizedCropRegion(const QRectF& region);

    // ---- Border, background and drawing flags (BaseRectItemStyle.cpp) ----

    int GetBorderWidth() const;
    void SetBorderWidth(int width);
    QColor GetBorderColor() const;
    void SetBorderColor(const QColor& color);
    Qt::PenStyle GetBorderStyle() const;
    void SetBorderStyle(Qt::PenStyle style);
    QColor GetBackgroundColor() const;
    void SetBackgroundColor(const QColor& color);
    /// Fully transparent, whatever the type's default is.
    void ResetBackgroundColor();
    float GetCornerRadius() const { return m_cornerRadius; }
    void SetCornerRadius(float radius);
    /// Kept within 0.01 to 1, so that an item can always be found again.
    void SetOpacity(float opacity);
    bool IsAntialiased() const { return m_antialiased; }
    void SetAntialiased(bool antialiased);
    bool GetDrawGrayscale() const { return m_drawGrayscale; }
    void SetDrawGrayscale(bool grayscale);
    bool GetForceHighResRender() const { return m_forceHighResRender; }
    void SetForceHighResRender(bool force);
    QList<hx::overlay::CompositionOverlayConfig> GetCompositionOverlayConfigs() const
    {
        return m_rare ? m_rare->overlays : QList<hx::overlay::CompositionOverlayConfig>();
    }
    void SetCompositionOverlayConfigs(const QList<hx::overlay::CompositionOverlayConfig>& configs);
    QJsonArray GetCompositionOverlays() const;
    void SetCompositionOverlays(const QJsonArray& overlays);
    /// Whether the item's painting shows its composition overlays; items that never do are not offered them.
    virtual bool DrawsCompositionOverlays() const { return false; }

    // ---- The item type's default style (BaseRectItemStyle.cpp) ----

    QColor GetDefaultBorderColor() const { return m_defaultStyle->borderColor; }
    void SetDefaultBorderColor(const QColor& color);
    int GetDefaultBorderWidth() const { return m_defaultStyle->borderWidth; }
    void SetDefaultBorderWidth(int width);
    Qt::PenStyle GetDefaultBorderStyle() const { return m_defaultStyle->borderStyle; }
    void SetDefaultBorderStyle(Qt::PenStyle style);
    float GetDefaultCornerRadius() const { return m_defaultStyle->cornerRadius; }
    void SetDefaultCornerRadius(float radius);
    QColor GetDefaultBackgroundColor() const { return m_defaultStyle->backgroundColor; }
    void SetDefaultBackgroundColor(const QColor& color);
    void ResetBorderAndBackgroundStyle();

    // ---- Painting and previews (BaseRectItemPainting.cpp) ----

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    /// For a subclass that is about to cover its whole frame with opaque pixels and draw nothing else, in place of
    /// paint(): whether paint() would draw nothing that shows through them, that is nothing but the fill of a plain
    /// frame, and the item draws no label, overlay or centred item of its own over them.
    bool IsFrameCoveredBy(const QPainter& painter) const;
    /// Whether paint() leaves the painter as it found it but for its pen, brush and render hints, and reads nothing of
    /// the style option: the scene then puts back those three alone after it, rather than the painter's whole state,
    /// which for hundreds of pictures in view was a sixth of a frame.
    virtual bool PaintChangesOnlyPenBrushAndHints() const { return false; }
    /// Item types that cache what they draw override this.
    virtual void Redraw() { update(); }
    /// Clips to the frame while the content is panned or zoomed inside it.
    void ApplyClipping(QPainter* painter) const;
    void DrawLabel(QPainter* painter) const;
    /// The first few dozen of them.
    void DrawCompositionOverlays(QPainter* painter) const;
    /// Paints `item`, at its opacity, outside any view.
    static void PaintDetached(QPainter& painter, BaseRectItem& item);
    /// The item alone on black, at its scene size and unrotated.
    QImage RenderToImage();
    /// The same scaled to fit `bounds`, keeping its aspect ratio, without drawing it at its scene size first: an item
    /// may be larger than any picture that fits into memory.
    QImage RenderToImage(const QSize& bounds);
    /// Cached until `MarkPreviewDirty`.
    virtual QPixmap GetPreview(const QSize& size);
    void MarkPreviewDirty() { m_previewDirty = true; }
    void MarkPreviewClean() { m_previewDirty = false; }
    bool IsPreviewClean() const { return !m_previewDirty; }
    /// See `ScopedMediaBorderRenderSuppression`. Safe on any thread.
    static bool IsMediaBorderRenderSuppressed();
    static void PushMediaBorderRenderSuppression();
    static void PopMediaBorderRenderSuppression();

    // ---- The centre item: another board item held centred on this one (BaseRectItemGeometry.cpp) ----

    /// Does nothing while another is attached.
    void SetCenterItem(const QWeakPointer<BaseRectItem>& item);
    QWeakPointer<BaseRectItem> GetCenterItem() const
    {
        return m_rare ? m_rare->centerItem : QWeakPointer<BaseRectItem>();
    }
    QWeakPointer<BaseRectItem> RemoveCenterItem();
    virtual void UpdateCenterItemPosition();
    /// Whether this item is another's centre item, which its dynamic property "center_item" says.
    bool IsCenterItem() const;

    // ---- The canvas that shows the item (BaseRectItemCanvas.cpp) ----

    /// Null until the item has entered a canvas's scene; that canvas from then on.
    ItemHost* GetOwningCanvas() const;
    /// After a change of the item's record that records no undo step (see `ItemHost::MarkBoardModified`).
    void MarkBoardModified() const;
    /// The canvas's zoom (never zero) and level of detail; 1 without a canvas.
    float GetViewScale() const;
    int GetViewLODLevel() const;
    /// True once for each change of the level of detail.
    bool HasLODChanged();
    /// For creation by dragging: whether the drag from `start` to `current` (scene positions) is still a click, shorter
    /// on screen both ways than a drag must be. A click leaves an item the size that its kind gives a new one.
    bool IsCreationClick(const QPointF& start, const QPointF& current) const;
    bool IsOffscreen() const;
    bool IsUnderMouse() const;

    // ---- Property editors (BaseRectItem.cpp) ----

    virtual QStringList GetExposedPropertyNames() const;
    /// Runs when an editor is first asked for. Overrides call the base first.
    virtual void SetupPropertyEditors();
    void SetEditorCreatorForProperty(const QString& name, const EditorCreator& creator);
    /// When none is found, the result is a creator that returns null.
    EditorCreator GetEditorCreatorForProperty(const QString& name, bool& found) const;

    // ---- Hooks that the canvas, its states and the gizmo call ----

    /// Creation by click and drag: the press point and the current point, in scene coordinates.
    virtual void UpdateItemFromMouseDragPositionsStarted(const QPointF& /*start*/, const QPointF& /*current*/) {}
    virtual void UpdateItemFromMouseDragPositions(const QPointF& /*start*/, const QPointF& /*current*/) {}
    virtual void UpdateItemFromMouseDragPositionsEnded(const QPointF& /*start*/, const QPointF& /*current*/) {}
    /// Other items may have moved.
    virtual void UpdateConstraints() {}
    /// Whether the bounds hang on what the item is not told of, such as other items or the view scale. The canvas
    /// has such items settle their bounds before each frame.
    virtual bool HasDependentBounds() const { return false; }
    /// Brings the bounds up to date, announcing the change first, as the scene's index needs.
    virtual void SettleBounds() {}
    /// What a frame around the item takes in: where it lies on the board, without the reach or the marks that it keeps
    /// a size in pixels of the view, so that the frame does not follow the zoom.
    virtual QRectF GetFramedSceneRect() const { return sceneBoundingRect(); }
    /// The same in the item's own coordinates, before its transform.
    virtual QRectF GetFramedRect() const { return boundingRect(); }
    virtual void OnGizmoBegin() {}
    virtual void OnGizmoEnd() {}
    /// Overrides call the base.
    virtual void OnAboutToBeRemoved();
    virtual void OnClearBoard() {}
    /// The board has left read-only mode: what the item held back while it was read-only, such as a download into the
    /// board's folder, it may start now.
    virtual void OnBoardWritable() {}
    /// A preference changed. The canvas tells each item on its board; an item that is brought back to a board reads
    /// the preferences it follows again, for it heard nothing while it was away.
    virtual void OnSettingChanged(const QString& /*category*/, const QString& /*key*/, const QVariant& /*value*/) {}

    /// What undoing and redoing a transform must restore besides size and transform: where a group's members lie in
    /// it, what a line's ends are pinned to. The transform command takes it when it is made, and hands the matching
    /// half to `RestoreTransformState` each time it has applied a transform.
    struct TransformState {
        QVariant before;
        QVariant after;
    };
    virtual TransformState CaptureTransformState() const { return {}; }
    virtual void RestoreTransformState(const QVariant& /*state*/) {}
    /// The stored properties that writing `property` changes as well, such as a border that takes the background's
    /// colour. An undo step that writes `property` puts them back too.
    virtual QList<QByteArray> PropertiesChangedWith(QByteArrayView /*property*/) const { return {}; }

signals:
    void uidChanged(const QUuid& uid);
    void downloaded();
    void downloadFailed(const QString& message);

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;

    virtual void OnTransformChanged() { UpdateCenterItemPosition(); }
    /// Overrides call the base.
    virtual void OnAddedToScene() {}
    /// Runs just before the selection changes: `isSelected()` still gives the old state.
    virtual void OnItemSelectionChanged() {}
    virtual void OnBackgroundColorWasSet() {}
    /// Zooms onto the item, and back at the next double click.
    virtual void DoubleClickFocusLogic();

    /// The item with this uid on the owning canvas, or null.
    BaseRectItem* FindItemOnCanvas(const QUuid& uid) const;
    /// Equal to `brush` or `pen`, sharing its data with an equal plain one made before, so that items of the same
    /// style hold one copy between them.
    static QBrush SharedBrush(const QBrush& brush);
    static QPen SharedPen(const QPen& pen);
    /// The cached preview of this size. When it is stale, `draw` paints it anew, with `area` fitted and centred.
    QPixmap CachedPreview(const QSize& size, const QRectF& area, const std::function<void(QPainter&)>& draw);

    /// True while `Deserialize` runs, so that setters can defer their work.
    bool IsDeserializing() const { return m_deserializing; }
    void SetDownloading(bool downloading) { m_downloading = downloading; }
    void SetDoubleClickFocusEnabled(bool enabled) { m_doubleClickFocus = enabled; }
    void SetLastCropInfo(const ItemCropInfo& info);
    /// The view of the content inside the frame; where `ILocalPanZoom` items keep theirs.
    const QTransform& GetLocalTransform() const;
    void SetLocalTransform(const QTransform& transform);
    /// Places the item as `transform` says, leaving its angle and scale as they were.
    void SetPlacement(const QTransform& transform);

private:
    /// A type's default style. Items of one type hold one shared copy of it between them.
    struct DefaultStyle {
        QColor borderColor{0, 0, 0, 0};
        int borderWidth = 0;
        Qt::PenStyle borderStyle = Qt::SolidLine;
        float cornerRadius = 0;
        QColor backgroundColor{0, 0, 0, 0};

        bool operator==(const DefaultStyle&) const = default;
    };
    /// The shared copy equal to `style`, which lives as long as the program.
    static const DefaultStyle* SharedDefaultStyle(const DefaultStyle& style);
    static const DefaultStyle* PlainDefaultStyle();
    template <typename Change>
    void ChangeDefaultStyle(const Change& change);
    /// The item that `SetPlacement` moves in two steps, as it gives up its position for a transform.
    static const BaseRectItem* s_placing;
    /// `setPos` to exactly `position`.
    void MoveExactlyTo(const QPointF& position);

    /// What few items hold, made only for those that do: a board of thousands of items keeps no room for it.
    struct RareState {
        QString label;
        QStringList tags;
        QString sourceUrl;
        QString downloadUrl;
        QPointF cropOffset;
        QList<hx::overlay::CompositionOverlayConfig> overlays;
        QWeakPointer<BaseRectItem> centerItem;
        /// Of items that are cropped, or panned and zoomed inside their frame.
        std::unique_ptr<ItemCropInfo> lastCropInfo;
        std::unique_ptr<QTransform> localTransform;
    };
    RareState& Rare();

    QUuid m_uid;
    qint64 m_createdAtMs = 0;
    quint64 m_selectionStamp = 0;

    float m_angleDegrees = 0;
    float m_scale = 1;
    int m_zLayer = 0;
    float m_cornerRadius = 0;
    int m_lastLODLevel = 1;
    int m_rating = 0;
    const DefaultStyle* m_defaultStyle;
    std::unique_ptr<RareState> m_rare;

    // The host is cached for as long as its view lives.
    mutable QPointer<QObject> m_hostView;
    mutable ItemHost* m_host = nullptr;
    /// The editors' creators are kept on the item once one is asked for: a board of thousands of items that nobody
    /// edits holds none.
    bool m_propertyEditorsSetUp = false;

    bool m_locked = false;
    bool m_translationLocked = false;
    bool m_rotationLocked = false;
    bool m_scalingLocked = false;
    bool m_allowsNonUniformScaling = false;
    bool m_defaultUniformScaling = true;
    bool m_storable = true;
    bool m_deletableByUser = true;
    bool m_doubleClickFocus = true;
    bool m_antialiased = true;
    bool m_drawGrayscale = false;
    bool m_forceHighResRender = false;
    bool m_previewDirty = true;
    bool m_downloading = false;
    bool m_deserializing = false;
};
