#pragma once

#include "app/canvas/gizmo/GizmoMode.h"
#include "app/identifiers/BoardTypes.h"
#include "app/items/ItemHost.h"

#include <QGraphicsItem>
#include <QGraphicsView>
#include <QJsonArray>
#include <QList>
#include <QMargins>
#include <QPointer>
#include <QSet>
#include <QSharedPointer>
#include <QUuid>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class BaseRectItem;
class CanvasFloatingToolbar;
class CanvasState;
class CanvasStateMachine;
class DragAndDropManager;
class Gizmo;
class ImageItem;
class IMediaPlayback;
class ItemGroup;
class NoteStorage;
class PropertiesWidget;
class QDir;
class QJsonObject;
class QTextCharFormat;
class QTouchEvent;
class QUndoCommand;
class QUndoGroup;
class QUndoStack;
class SearchBar;
struct CanvasBookmark;
struct ScaleSnapInfo;
struct SearchResult;
struct ViewportTransform;

namespace boardtypes {
struct SelectionInfo;
}
namespace hx::fileutils {
class FileChangeDetector;
}
namespace hx::overlay {
struct CompositionOverlayConfig;
}
namespace hx::ui {
class UserPreferences;
}

/// Which kinds of item a canvas's selection holds: what the window's entries ask at every change of it.
struct CanvasSelectionKinds {
    bool pictures = false; ///< An ImageItem, or an item of a class built on it.
    bool webLinks = false;
    bool overlayHosts = false; ///< An item that draws composition overlays.
    QUuid solePortal;          ///< Null unless exactly one of the items is a portal.

    bool operator==(const CanvasSelectionKinds&) const = default;
};

/// The view of one board. It owns the scene, the items, the undo stack and the interaction states.
///
/// Items belong to a registry keyed by uid. Everyone else keeps a uid or a weak pointer and looks the item up again;
/// a raw pointer that a query returns is good for the current call only.
///
/// The view never scrolls. Its scene rectangle is 1 x 1 and so stays in the middle of the viewport: panning moves that
/// rectangle, zooming changes the view transform.
///
/// The viewport is a plain widget until the canvas first shows, which may replace it with the OpenGL one that the
/// renderer calls for: settle nothing on `viewport()` before then that the canvas does not carry over (it keeps the
/// cursor and the touch events).
///
/// Each group of members below is implemented in the file named in its heading; the fields are in CanvasSelf.h.
class Canvas : public QGraphicsView, public ItemHost
{
    Q_OBJECT

public:
    enum ECanvasRenderMode { Normal, HighQuality, Debug };
    Q_ENUM(ECanvasRenderMode)

    using ItemList = ItemHost::ItemList;
    using ItemCreator = std::function<QSharedPointer<BaseRectItem>()>;
    using SearchProvider = std::function<QList<SearchResult>(const QString& query)>;

    // Life, modes and undo (Canvas.cpp)

    Canvas(hx::ui::UserPreferences* preferences, QUndoGroup* undoGroup, QWidget* parent = nullptr);
    ~Canvas() override;

    /// The canvas that shows `item`, or null.
    static Canvas* FromItem(const QGraphicsItem* item);
    QGraphicsView* GetView() override;
    const QGraphicsView* GetView() const override;

    QUndoGroup* GetUndoGroup() const;
    QUndoStack* GetUndoStack() const;
    /// Makes the window's Undo and Redo go to this board: through the history of the tool at work where it keeps one,
    /// else through the board's own.
    void ActivateUndoStack();
    /// Takes the command over. One that turns out obsolete is deleted at once, so do not use it afterwards.
    void PushCommand(QUndoCommand* command) override;
    /// As PushCommand(), for a command of a gesture that changes a value as it goes: see
    /// UndoMacro::PushWithinGesture().
    void PushGestureCommand(QUndoCommand* command);
    void MarkBoardModified() override;

    /// Switching it on cancels a state that edits. Refusing an edit is up to whoever offers it.
    void SetReadOnly(bool readOnly);
    bool IsReadOnly() const override;
    /// Turns the canvas's own keys off while an item's text is being edited.
    void SetUIActionsDisabled(bool disabled) override;
    bool AreUIActionsDisabled() const;

    void SetContentFolder(const QDir& folder);
    QDir GetContentFolder() const override;
    void RemoveUnfinishedCopiesOfFile(const QString& path, const QString& suffix) override;
    hx::fileutils::FileChangeDetector* GetFileChangeDetector() const;

    // The item registry (CanvasRegistry.cpp)

    /// Makes an item from its record without adding it. Null for an unknown type.
    virtual QSharedPointer<BaseRectItem> CreateItem(const QJsonObject& record);
    /// Neither selects nor records an undo step. An item that already has this uid is removed first.
    QWeakPointer<BaseRectItem> AddItem(const QSharedPointer<BaseRectItem>& item) override;
    void RemoveItem(const QUuid& uid) override;
    void RemoveItem(QSharedPointer<BaseRectItem> item) override;
    /// The record from which an undo brings back an item that a step is about to remove. itemLeaving() comes first,
    /// so that what holds unsaved work of the item hands it to the item before the record is taken.
    QJsonObject RecordOfLeavingItem(BaseRectItem& item);
    QWeakPointer<BaseRectItem> GetItemByUuid(const QUuid& uid) const override;
    /// The same for the current call only, without touching the item's reference counts: for code that looks many
    /// items up one at a time.
    BaseRectItem* FindItemByUuid(const QUuid& uid) const;
    /// The items that exist, in the order given.
    ItemList GetItemsByUuids(const QList<QUuid>& uids) const;
    /// Removes every item, forgets the undo history and resets the zoom.
    void ClearBoard(bool clearPixmapCache);
    /// Stacks siblings of equal z in the order in which they first joined the board, whatever was removed, brought
    /// back or regrouped since. Runs by itself after every undo step.
    void RestoreStackingOrder();
    /// Greater for an item that first joined the board later.
    qsizetype GetJoinOrder(const QUuid& uid) const override;

    // Finding items (CanvasQueries.cpp)

    /// All registered items, topmost first, or the selected ones, the last to have joined the board first.
    ItemList GetCanvasItems(bool selectedOnly) const override;
    /// The items whose shape contains the point.
    ItemList GetCanvasItems(const QPointF& scenePos, Qt::SortOrder order) const;
    /// The scene's items that are a `T`, by place or not: see ItemHost.
    using ItemHost::GetCanvasItems;
    QWeakPointer<BaseRectItem> GetItemUnderMouse(Qt::SortOrder order = Qt::DescendingOrder) const;
    /// The items whose shape meets the rectangle, topmost first.
    QList<BaseRectItem*> GetItemsInRect(const QRectF& sceneRect) const;
    QList<BaseRectItem*> GetVisibleItems() const;
    ItemList GetMediaPlaybackItems(bool selectedOnly, bool firstOnly) const;
    QRectF GetItemsRect(const QList<QGraphicsItem*>& items) const;
    QRectF GetItemsRect(const ItemList& items) const;
    /// Lets the items follow what they are pinned to.
    void UpdateConstrainedItems();
    /// Has the items whose bounds follow other items or the view give the scene their bounds as they are now. Every
    /// query by place and every item that reads another's bounds calls it first, so that none sees them stale.
    void SettleDependentBounds() const;

    // The selection (CanvasSelection.cpp)

    void SelectAllItems();
    void ReplaceSelectionWith(const ItemList& items);
    void ReplaceSelectionWith(const QList<QUuid>& uids);
    void SelectItemUnderMouse();
    void ToggleItemSelectionUnderMouse();
    /// Rubber-band selection: the items of `atStart` (the selection as the band began, when it extends or takes from
    /// it) and what the band over `sceneRect` covers, or with `taking`, those of `atStart` that it does not cover. A
    /// band never selects an edge, nor takes one away.
    void UpdateSelectionArea(const QRectF& sceneRect, const QList<QUuid>& atStart = {}, bool taking = false);
    /// Deselects the items and remembers them for RestoreSelection().
    void StoreSelection(const ItemList& items);
    void RestoreSelection();
    QRectF GetSelectionRect() const;
    /// Cached until the selection changes or UpdateGizmoRect() runs, as are the three below.
    QRectF GetSelectionBoundingRect() const;
    QRectF GetSelectionShapeRect() const;
    bool IsSelectionOnlyEdges() const;
    /// Empty unless the selection is one board item.
    QWeakPointer<BaseRectItem> GetSoleSelectedItem() const;
    /// Kept until the selection changes, since an item's kind is its class.
    CanvasSelectionKinds GetSelectionKinds() const;

    // Groups (CanvasGroups.cpp). Only DropItemsIntoGroup() records an undo step.

    /// Null when there is nothing to group.
    QWeakPointer<ItemGroup> CreateGroupFromItems(const ItemList& items, const QUuid& groupUid);
    QWeakPointer<ItemGroup> CreateGroupFromUuids(const QSet<QUuid>& uids, const QUuid& groupUid);
    /// Removes the group and returns its former members, which stay where they are.
    QSet<QUuid> Ungroup(const QUuid& groupUid);
    void UngroupAllGroups();
    /// Fits a loaded group around all its members, once they exist. It keeps every stored property; an empty one goes.
    void RecreateGroup(const QUuid& groupUid);
    void RecreateGroup(const QWeakPointer<ItemGroup>& group);
    /// Appends the members of the groups in `items` that are not listed yet.
    static void IncludeGroupedItems(const Canvas* canvas, ItemList& items);
    /// Moves the items into the lowest group at the point. A group that loses all its members is dissolved.
    void DropItemsIntoGroup(const QList<BaseRectItem*>& items, const QPointF& scenePos);
    /// Lets pinned line ends follow their items and fits the groups around their members, lines and edges included.
    /// Runs by itself after every undo step.
    void SettleDependentItems() override;
    void UpdateGroupLabelTransforms();

    // Grouping and deleting the selection, each one undo step (editing/CanvasGrouping.cpp)

    /// Dissolves the selected groups first. Null when nothing was grouped, as for a selection of groups alone.
    virtual QWeakPointer<ItemGroup> GroupSelection(bool startLabelEdit);
    /// Dissolves the selected groups, with their edges, and takes selected members out of the others.
    void UngroupSelection();
    /// Takes attached edges and the partners of portals along. Of a selected group only the frame goes.
    virtual void DeleteSelectedItems();
    /// Pushes the steps that take the items off the board, with the edges to them, inside the caller's undo macro. A
    /// member leaves its group first, and a group that loses its last member goes along, with its edges. Items that
    /// are gone already are skipped.
    void PushItemRemovals(const QList<QUuid>& uids);
    QList<QUuid> GetEdgesReferencing(const QList<QUuid>& uids) const;

    // Editing the selection (editing/CanvasSelectionEdits.cpp)

    boardtypes::SelectionInfo GetSelectionInfo() const;
    void BringSelectionToFront();
    void PutSelectionToBack();
    void ToggleGrayscaleOnSelection();
    void ToggleItemsAntialiased(const ItemList& items);
    void SetItemsAntialiased(const ItemList& items, bool antialiased);

    // Transforms (editing/CanvasTransforms.cpp). Locked items stay put; a listed group carries its members.

    void UnRotateItems(const ItemList& items);
    void RandomizeRotation(const ItemList& items, float maxDegrees);
    void NormalizeItemsSizeByArea(const ItemList& items);
    void NormalizeItemsSizeByHeight(const ItemList& items);
    void NormalizeItemsSizeByWidth(const ItemList& items);
    void ResetItemsTransform(const ItemList& items);
    /// Uncrops media items and shows them at one scene unit for each pixel.
    void ResizeToSource(const ItemList& items);
    void FlipSelection(Qt::Orientation orientation);

    // Crop, and pan and zoom inside an item (editing/CanvasCropping.cpp)

    /// The selected pictures that a crop changes: locked ones stay as they are.
    ItemList GetCroppableSelection() const;
    /// Whether GetCroppableSelection() holds any, without listing them in order.
    bool HasCroppableSelection() const;
    /// Enters the crop state if a picture that is not locked is selected.
    void ActivateSelectionCropping();
    void ApplyCropRectangleToSelection(const QRectF& viewportRect);
    void ResetItemCropUndoable(const QWeakPointer<BaseRectItem>& item);
    void ResetItemsCrop(const ItemList& items);
    void ResetItemsLocalPanZoom(const ItemList& items);
    void ResetSelectedItemsLocalPanZoom();

    // Composition overlays of the selected items (editing/CanvasOverlays.cpp)

    void ApplyCompositionOverlay(const hx::overlay::CompositionOverlayConfig& config);
    /// For the picker opened on an overlay of the id `replacedId`: on each selected item the first overlay of that id
    /// becomes `config`, and an item without one gets `config` added. The item's other overlays stay as they are.
    void ReplaceCompositionOverlay(const QString& replacedId, const hx::overlay::CompositionOverlayConfig& config);
    void RemoveCompositionOverlays();
    void CycleCompositionOverlay();
    void CycleCompositionOverlayBackward();

    // Arranging (arrange/CanvasArrangement.cpp). Without a type or a spacing, the preferences give it.

    /// Lays the items out without overlaps, in a block centred where they were.
    void ArrangeItems(const ItemList& items, boardtypes::EArrangementType type, double spacing);
    void ArrangeItems(const QList<QUuid>& uids, boardtypes::EArrangementType type, double spacing);
    void ArrangeItems(const ItemList& items, double spacing);
    void ArrangeItems(const QList<QUuid>& uids, double spacing);
    void ArrangeSelectedItems(boardtypes::EArrangementType type);
    void ArrangeSelectedItems();
    /// `alignment` is one edge or one centre line; a combination moves nothing.
    void AlignItems(const ItemList& items, Qt::Alignment alignment);
    void DistributeItems(const ItemList& items, Qt::Orientation orientation, double spacing);
    /// Moves locked items too.
    void CenterItemsAtScenePos(const ItemList& items, const QPoint& scenePos);
    void CenterItemsAtScenePos(const QList<QUuid>& uids, const QPoint& scenePos);

    // Items on the clipboard (clipboard/CanvasClipboard.cpp)

    /// A cut is one undo step, which also takes the members of cut groups along.
    virtual void CopySelectionToClipboard(bool cut);
    /// Copied items land around the pointer and are selected; `scenePos` is for overrides that paste other things.
    virtual ItemList PasteFromClipboard(const QPointF& scenePos);
    /// Goes through the clipboard, whose content it replaces.
    virtual ItemList DuplicateSelection(const QPointF& scenePos);

    // Their content on the clipboard (clipboard/CanvasCopyContent.cpp). Of several items, the lowest one's.

    void CopySwatchColor();
    void CopyItemFilePath();
    void CopyItemImageData();
    /// The files of all selected items.
    void CopyItemsFileUrls();
    /// The whole file, the current frame or the current page. Null when there is none.
    static QImage GetItemImageHighResolution(const QPointer<ImageItem>& item);

    // Search (search/CanvasSearch.cpp)

    /// The application's actions and this board's items that match, best first.
    QList<SearchResult> Search(const QString& query);
    /// Asks the provider, or without one searches this board.
    QList<SearchResult> SearchAcrossBoards(const QString& query);
    void SetSearchProvider(SearchProvider provider);
    /// Opens the search bar, from the idle state only.
    bool OpenFindDialog();
    /// Made, hidden, on the first call: until someone searches, the canvas has none.
    SearchBar* GetSearchBar() const;
    /// Forgets the search bar's query and hits.
    void ResetSearch();

    // The board JSON (CanvasJson.cpp)

    /// With `newUids` the records are copies: they carry fresh uids and are linked among themselves.
    virtual QJsonObject Serialize(bool selectedOnly, bool newUids);
    /// Clears the board and restores the view. Creating the items, in the order listed, is up to the caller.
    virtual void Deserialize(const QJsonObject& board);
    /// Keeps a record that no kind of item of this version can read, to be written back unchanged with the whole board
    /// until the board is cleared: a newer version may have written it.
    void KeepUnreadableRecord(const QJsonObject& record);
    /// The uids of the records kept that way.
    QSet<QUuid> UnreadableRecordUids() const;
    /// The paths that the records kept that way name under a property of a path's name, wherever in the record it
    /// stands: their files are in use as much as those of the items shown.
    QList<QString> UnreadableRecordPaths() const;
    /// The paths of ContentFileNamesInUse(), as stored.
    QList<QString> PathsInUse() const;
    QSet<QString> ContentFileNamesInUse() const override;

    // Zoom, pan and framing (view/CanvasViewport.cpp)

    float ViewScale() const override;
    QMetaObject::Connection ConnectViewScaleChanged(const QObject* context, std::function<void()> slot) override;
    /// How much detail to paint: 1 near, 2 and 3 farther out.
    int GetLODLevel() const override;
    QRect GetViewportSceneRect() const override;
    QPointF GetViewportCenterSceneSpace() const;
    ViewportTransform GetCurrentViewTransform(const QString& name) const;
    /// A position that cannot be shown gives the default view.
    void SetViewTransform(const ViewportTransform& position);
    /// Jumps to a view, without the zoom limits.
    void SetView(const QTransform& viewTransform, const QRectF& viewSceneRect);
    void ResetCanvasTransform();

    /// Moves the content by `delta` viewport pixels, unless the current state blocks panning.
    void Pan(const QPointF& delta);
    void ZoomCentered(float factor);
    /// Zooms by e^logFactor, keeping what is at `viewportPos` in place.
    void ZoomAnchored(const QPoint& viewportPos, float logFactor);
    void BeginZoomAnchor(const QPoint& viewportPos);
    /// Zooms by a drag of `delta` pixels in all since BeginZoomAnchor().
    void ZoomAnchoredDiff(const QPoint& viewportPos, float delta);
    void ScheduleImageCacheSweep();

    void FrameRectangle(const QRectF& rect, int margin);
    void FrameItems(const ItemList& items, const QMargins& margins = {});
    /// Frames the selection, or everything when nothing is selected.
    void OnFrameSelectedItems();
    /// Remembers the view from before the first of a run of framings, for RestoreTempBookmark().
    void FrameItemsAndStoreTempBookmark(const ItemList& items, const QMargins& margins = {}) override;
    void RestoreTempBookmark() override;
    bool IsTempBookmarkStored() const override;
    QUuid GetDoubleClickFramedUid() const override;
    void SetDoubleClickFramedUid(const QUuid& uid) override;
    void RequestCrossTabSearchNavigation(Canvas* target, const CanvasBookmark& bookmark);

    // Portals (view/CanvasPortals.cpp)

    /// Jumps from the topmost selected portal to its partner. False when the view did not move.
    bool TeleportToConnectedPortal() override;
    /// Makes the present zoom the one taken by jumps to the one selected portal.
    void UpdateSelectedPortalZoom();

    // The pointer (input/CanvasPointer.cpp)

    /// Where the pointer is, or while a pointer event is handled, where that event happened: a busy board handles it
    /// when the pointer has moved on.
    QPoint GetViewportMousePosition() const;
    QPointF GetSceneMousePosition() const override;
    /// Whether the pointer is over the board in the active window: only then is what follows it drawn.
    bool IsPointerOverViewport() const;
    QPointF GetMousePressScenePos() const override;
    bool IsHandlingDoubleClick() const override;
    QWidget* GetRubberBand() const;
    /// While set, mouse events are left to the window.
    void SetMouseOverResizeGrip(bool over);
    bool IsMouseOverResizeGrip() const;
    void SetSuppressSelectionClearForRmb(bool suppress);
    void SetRmbDragStarted(bool started);

    // The gizmo and snapping (CanvasGizmo.cpp)

    Gizmo* GetGizmo() const;
    /// Fits the gizmo to the selection now. Costs time in proportion to the selection.
    void UpdateGizmoRect() override;
    /// The same, once, when control returns to the event loop. What is cached of the selection is forgotten at once.
    void ScheduleGizmoRefit();
    /// Ends a drag in progress without an undo step.
    void ResetGizmo();
    /// Ends a drag in progress as if it had never begun, with the items back where it found them.
    void CancelGizmoDrag();
    /// Ends the drag that a held button makes, of items or in the current tool, with its undo step, as its release
    /// would (see CanvasState::EndGesture()), so that what comes next (an Undo or a Redo) finds the board at rest. Its
    /// later moves and release change nothing. Whether there was a drag to end.
    bool EndItemDrag();
    GizmoMode GetGizmoMode() const;
    QRectF GetGizmoSceneRect() const;
    bool IsGizmoHandleUnderMouse() const;
    bool IsItemTransformedByGizmo(const BaseRectItem* item) const;
    std::optional<QPointF> GetSnapOffset() const;
    std::optional<ScaleSnapInfo> GetScaleSnap(const QRectF& rect, Qt::Edges movingEdges) const;
    /// In scene units.
    float GetSnapDistance() const;

    // Interaction states (CanvasStates.cpp)

    CanvasStateMachine* GetStateMachine() const;
    CanvasState* GetCurrentState() const;
    /// Empty until the first state is entered.
    QString GetCurrentStateId() const override;
    bool TransitionToState(const QString& id) override;
    void GoToInitialState();
    void CommitAndExitCurrentState();
    void CancelAndExitCurrentState();
    virtual void StartDrawing();
    /// The next drag draws an item made by `creator`, or without one a default `Item`. The callbacks run when that
    /// ends.
    template <typename Item>
    void BeginClickAndDragItemCreation(std::vector<std::function<void()>>&& exitCallbacks, ItemCreator creator = {})
    {
        if (!creator)
            creator = [] { return QSharedPointer<Item>::create(); };
        EnterItemCreation(std::move(exitCallbacks), std::move(creator));
    }

    // Panels and other widgets over the board (panels/CanvasPanels.cpp)

    /// Builds the panel on the first call, and announces it with propertiesWidgetCreated(). Until something is
    /// selected or the panel is asked for, the canvas does without it.
    PropertiesWidget* GetPropertiesWidget() const;
    /// The notes that the panel's note cards open; kept for the panel until it is built.
    void SetNoteStorage(NoteStorage* notes);
    /// Shows the selection in the properties panel, or hides the panel when nothing is selected. Leaves the panel
    /// alone while text is being edited.
    void TryFillPropertiesOnSelection();
    void HidePropertiesWidget();
    bool IsPropertiesWidgetVisible() const;
    void UpdatePropertiesWidgetPosition() override;
    /// Mirrors the state of a medium in the panel's playback bar.
    void SetPlaybackStateFromItem(const IMediaPlayback* playback);
    void SetPlaybackControlsSeekPositionNormalized(float position);
    void UpdateWelcomeOverlayVisibility();
    void OnWindowFramelessChanged(bool frameless);
    bool IsInFramelessMode() const;

    // The floating toolbars (toolbars/CanvasToolbars.cpp)

    /// Holds the hotbar, and slides out of view in the states that have no use for it.
    CanvasFloatingToolbar* GetTopToolbar() const;
    /// These two are the current state's to fill and show. Leaving the state clears and hides them.
    CanvasFloatingToolbar* GetLeftToolbar() const;
    CanvasFloatingToolbar* GetBottomToolbar() const;
    void UpdateToolbarPositions();
    bool ShouldTopToolbarBeVisibleForCurrentContext() const;
    int GetTopToolbarHiddenOffsetY() const;
    void UpdateTopToolbarVisibility(bool animate);
    /// The user's choice, which is remembered between runs.
    void ToggleTopToolbarVisibility();
    /// The room at the top that the window's title bar covers.
    void SetWindowTitleBarOffset(int pixels);

    // The background (view/CanvasBackground.cpp)

    void SetBackgroundPattern(boardtypes::ECanvasBackgroundPattern pattern);
    void RestoreCanvasPatternFromSettings();
    void UpdateCanvasColorFromTheme();
    void RedrawGrid();

    // Painting (view/CanvasPainting.cpp)

    void SetRenderMode(ECanvasRenderMode mode);
    void SetHighlightItemsUnderCursor(bool highlight);
    void SetDrawItemTypeHintsEnabled(bool enabled);
    quint64 GetPaintingFrame() const override;
    qreal GetViewPixelRatio() const override;
    /// True while the canvas paints its view, false while the scene is rendered into an image. Items learn it here,
    /// since the view draws them without handing them a widget.
    bool IsPaintingView() const;
    /// The items in `sceneRect` on a transparent ground, at `scale` pixels per scene unit.
    QImage RenderToImage(const QRectF& sceneRect, double scale);

    // Keys and drops (input/CanvasEvents.cpp)

    QKeySequence GetItemTypeHintShortcut() const;
    DragAndDropManager* GetDragAndDropManager() const;

signals:
    /// The undo stack has moved.
    void sceneModified();
    /// What the board file holds has changed without an undo step.
    void modifiedWithoutUndo();
    void canvasClicked(const QPointF& scenePos);
    void viewScaleChanged(float newScale);
    void requestedExitFramelessMode();
    void crossTabSearchNavigationRequested(Canvas* target, const CanvasBookmark& bookmark);
    /// The search bar has shown and taken the keyboard, or has hidden.
    void searchBarActivated();
    void searchBarDeactivated();
    /// The properties panel has just been built, hidden: what listens to it connects here, to GetPropertiesWidget().
    void propertiesWidgetCreated();
    /// An item is about to leave the board in a step that undo can reverse; it is still there. Receivers must not run
    /// events nor remove items.
    void itemLeaving(const QUuid& uid);
    /// The board has entered or left read-only mode.
    void readOnlyChanged(bool readOnly);

protected:
    // clipboard/CanvasClipboard.cpp
    /// The records of a paste, before they make items; the base leaves them as they are.
    virtual QJsonArray PreparePastedRecords(QJsonArray records) { return records; }

    // input/CanvasPointer.cpp
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

    // input/CanvasGestures.cpp
    bool viewportEvent(QEvent* event) override;

    // input/CanvasEvents.cpp
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

    // view/CanvasPainting.cpp
    void paintEvent(QPaintEvent* event) override;
    void drawForeground(QPainter* painter, const QRectF& rect) override;

private:
    // Canvas.cpp
    void ConfigureView();
    void ConfigureViewport();
    void ChooseViewport();
    void CreateScene();
    void CreateUndoStack();
    void CreateTimers();
    void DestroyItems();
    void OnUndoStackIndexChanged(int index);

    // CanvasQueries.cpp
    QList<QGraphicsItem*> GetSceneItems(bool selectedOnly) const override;
    QList<QGraphicsItem*> GetSceneItemsNear(const QPointF& scenePos, const QList<BaseRectItem*>& exclude,
                                            Qt::SortOrder order, int radius, Qt::ItemSelectionMode mode) const override;
    ItemList KeepRegisteredItems(const QList<QGraphicsItem*>& items) const;

    // CanvasSelection.cpp
    void OnSceneSelectionChanged();

    // view/CanvasBackground.cpp
    void UpdateViewportFill();

    // CanvasGroups.cpp
    /// The group that a release of `dragged` at the point joins them to, and the one that the drag outlines.
    ItemGroup* FindGroupDropTarget(const QList<BaseRectItem*>& dragged, const QPointF& scenePos) const;

    // editing/CanvasGrouping.cpp
    void UngroupItems(const ItemList& items);
    /// As DeleteSelectedItems does.
    void RemoveItemsInOneStep(const ItemList& items, const QString& undoText);

    // editing/CanvasOverlays.cpp
    void CycleCompositionOverlayInternal(bool forward);

    // view/CanvasViewport.cpp
    void OnViewScaleChanged();
    void ToggleFraming();
    void SweepImageCacheOnZoomChange();

    // input/CanvasPointer.cpp
    void ApplyPendingZoom();
    void DiscardPendingZoom();

    // input/CanvasGestures.cpp
    bool HandleTouch(QTouchEvent* event);
    void UpdateTwoFingerGesture(const QLineF& fingers, qint64 nowMs);
    void EndTwoFingerGesture(qint64 nowMs);
    bool HandleDoubleClick(QMouseEvent* event);
    void OnMomentumTimer();

    // CanvasGizmo.cpp
    void CreateGizmo();
    void FlushGizmoRefit();
    void SnapDroppedItemToGrid(BaseRectItem& item) const;
    void BeginGizmoDrag();
    void ContinueGizmoDrag(const QMouseEvent& move);
    void DuplicateDraggedItems();
    void PutCopiesOverOriginals(const ItemList& copies);
    void FinishGizmoDrag();
    void RecordGizmoDrag();

    // CanvasStates.cpp
    void CreateStates();
    void EnterItemCreation(std::vector<std::function<void()>> exitCallbacks, ItemCreator creator);
    void OnStateChanged(const QString& newStateId);

    // panels/CanvasPanels.cpp
    void CreatePanels();
    void CreateSearchBar();
    void NotifyPanelsOfMouseActivity();
    void CreatePropertiesWidget();
    /// Makes the welcome overlay, shown, if the board wants it and has none yet.
    void EnsureWelcomeOverlay();
    /// Keeps the side toolbar clear of what covers the top of the board: the title bar, or in frameless mode the
    /// button that leaves it.
    void UpdateSideToolbarClearance();
    void SetPanelsReadOnly(bool readOnly);
    void ClearPanels();
    void ShowTextFormatInPanel(const QTextCharFormat& format);
    void OnExitFramelessMode();

    // toolbars/CanvasToolbars.cpp
    void CreateToolbars();

    // view/CanvasBackground.cpp
    void OnThemeModified();
    void OnUserPrefsChanged(const QString& category, const QString& key, const QVariant& newValue);

    // view/CanvasPainting.cpp
    void DrawSelectionOutlines(QPainter* painter, const QRectF& exposed) const;
    void DrawItemUnderCursor(QPainter* painter) const;
    void DrawGroupDropTarget(QPainter* painter, const QList<BaseRectItem*>& dragged) const;
    void DrawItemTypeHints(QPainter* painter) const;
    void DrawReadOnlyBadge(QPainter* painter) const;

    // input/CanvasEvents.cpp
    bool AcceptsCanvasKeys() const;

    struct Self;
    std::unique_ptr<Self> m_self;
};
