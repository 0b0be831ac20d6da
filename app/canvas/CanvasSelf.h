#pragma once

// Private to the source files of Canvas.

#include "app/canvas/Canvas.h"
#include "app/canvas/CanvasBookmark.h"
#include "app/canvas/gizmo/SnapManager.h"
#include "app/canvas/input/TouchState.h"
#include "app/canvas/statemachine/CanvasStateMachine.h"
#include "framework/fileutils/AtomicFile.h"

#include <QDir>
#include <QHash>
#include <QJsonArray>
#include <QPointer>
#include <QTimer>
#include <QUndoGroup>

#include <optional>

class NoteStorage;
class PixmapBuilder;
class PlaybackControlsPanel;
class PropertiesWidget;
class QPropertyAnimation;
class QRubberBand;

/// What the gizmo asks of the selection at every refit and paint, found in one walk over it, since the scene builds
/// its list of selected items afresh for each question. Outside the canvas's members, since a nested type with member
/// initialisers cannot be built until the enclosing class is complete.
struct CanvasSelectionFacts {
    QRectF shapeRect;
    bool onlyEdges = false;
    QUuid soleItem; ///< Null unless exactly one item is selected.
};

/// Pointers to objects and widgets are to Qt children of the canvas, unless they say otherwise.
struct Canvas::Self {
    // Given by the window, and not owned
    hx::ui::UserPreferences* preferences = nullptr;
    QPointer<QUndoGroup> undoGroup;
    SearchProvider searchProvider;

    // The board
    QHash<QUuid, QSharedPointer<BaseRectItem>> items;
    /// Counts up as items first join the board. It outlives an item, so that undo can put it back in its place.
    QHash<QUuid, qsizetype> joinOrder;
    /// The items whose bounds follow other items or the view, settled before each frame.
    QSet<QUuid> dependentBounds;
    /// Records of kinds of items that this version does not know, as the board file held them.
    QJsonArray unreadableRecords;
    QUndoStack* undoStack = nullptr;
    QDir contentFolder{QString()};
    /// What the items have had looked through for cut-off saves since the board was loaded, and what they are to have
    /// looked through once it is writable.
    hx::fileutils::UnfinishedCopiesOfFiles unfinishedCopies;
    hx::fileutils::FileChangeDetector* fileChangeDetector = nullptr;
    DragAndDropManager* dropManager = nullptr;

    // Modes
    CanvasStateMachine* stateMachine = nullptr;
    bool readOnly = false;
    bool uiActionsDisabled = false;
    bool frameless = false;
    bool viewportChosen = false; ///< Whether the first show has put in the viewport that the renderer calls for.

    // The selection
    QSet<QUuid> storedSelection;
    std::optional<CanvasSelectionFacts> selectionFacts;
    std::optional<CanvasSelectionKinds> selectionKinds; ///< Kept through moves, which refit the gizmo.
    QRectF selectionBoundingRectCache;                  ///< Null when not cached.
    Gizmo* gizmo = nullptr;                             ///< Belongs to the scene.
    QTimer gizmoRefitTimer;
    std::unique_ptr<SnapManager> snapManager;

    // The view
    bool zoomAnchorActive = false;
    float zoomAnchorScale = 1;
    QPointF zoomAnchorScenePos;
    CanvasBookmark tempBookmark;
    QUuid doubleClickFramedUid;
    int windowTopInsetPx = 0; ///< The top strip of the view that the window's bars cover.
    QTimer imageCacheSweepTimer;

    // Mouse, wheel and touch
    bool primaryButtonHeld = false;
    bool handlingDoubleClick = false;
    bool dragDuplicateArmed = false;
    bool duplicateMacroOpen = false; ///< Until the release, so that the copies and their move are one step.
    QPointF pressScenePos;
    QPointF lastPointerPos;                  ///< In the viewport.
    std::optional<QPoint> handledPointerPos; ///< In the viewport, while a pointer event is handled.
    bool mouseOverResizeGrip = false;
    bool pressOnResizeGrip = false; ///< The window's, until its release; a drag begun on the board stays the board's.
    bool suppressSelectionClearForRmb = false;
    bool rmbDragStarted = false;
    float pendingWheelZoom = 0; ///< The logarithm of the factor.
    QPoint pendingWheelAnchor;
    QTimer pendingZoomTimer;
    TouchState touch;
    QTimer momentumTimer; ///< Runs exactly while the view glides.

    // Painting
    PixmapBuilder* backgroundPattern = nullptr; ///< Null for a plain colour.
    bool highlightItemsUnderCursor = false;
    bool drawItemTypeHints = false;
    quint64 framesPainted = 0;    ///< Of the whole viewport.
    quint64 paintingFrame = 0;    ///< 0 outside paintEvent().
    bool paintingView = false;    ///< Within paintEvent().
    qreal paintingPixelRatio = 0; ///< The device pixel ratio as paintEvent() began; 0 outside it.
    /// The items that paintEvent() drew, lowest first, which reach past the part it draws the foreground of; null
    /// outside it, and where it rendered the scene whole.
    const QList<QGraphicsItem*>* paintedItems = nullptr;

    // Widgets over the board
    QRubberBand* rubberBand = nullptr;
    SearchBar* searchBar = nullptr;
    /// Made when the board first shows while it is wanted: a board that is never seen, as the blank one behind the
    /// projects page at start, needs none.
    QWidget* emptyBoardOverlay = nullptr;
    /// Until the first state, a new board wants it.
    bool welcomeOverlayWanted = true;
    QWidget* exitFramelessButton = nullptr;
    /// Built on first use: most canvases, the one behind the projects page among them, show it late or never.
    PropertiesWidget* propertiesWidget = nullptr;
    NoteStorage* noteStorage = nullptr;
    PlaybackControlsPanel* playbackControlsPanel = nullptr;

    // The floating toolbars
    CanvasFloatingToolbar* leftToolbar = nullptr;
    CanvasFloatingToolbar* bottomToolbar = nullptr;
    CanvasFloatingToolbar* topToolbar = nullptr;
    QPropertyAnimation* topToolbarSlide = nullptr;
    bool topToolbarHiddenByUser = false;
    bool topToolbarWanted = false; ///< How the slide in progress ends.

    bool StateHas(CanvasStateFlag flag) const { return stateMachine->ActiveStateFlags().testFlag(flag); }

    void ForgetSelectionRects()
    {
        selectionBoundingRectCache = {};
        selectionFacts.reset();
    }
    const CanvasSelectionFacts& GetSelectionFacts(const QGraphicsScene& scene); // CanvasSelection.cpp
};
