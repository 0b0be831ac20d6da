#include "app/canvas/Canvas.h"

#include "app/canvas/CanvasSelf.h"
#include "app/canvas/dragdrop/DragAndDropManager.h"
#include "app/canvas/gizmo/Gizmo.h"
#include "app/canvas/search/SearchBar.h"
#include "app/canvas/statemachine/CanvasState.h"
#include "app/canvas/toolbars/CanvasFloatingToolbar.h"
#include "app/canvas/undo/UndoMacro.h"
#include "app/identifiers/CanvasStateIds.h"
#include "app/items/BaseRectItem.h"
#include "app/items/BoardScene.h"
#include "framework/fileutils/FileChangeDetector.h"
#include "framework/platform/Viewport.h"
#include "framework/settings/UserPreferences.h"
#include "framework/ui/theme/ThemeManager.h"

#include <QUndoStack>

#include <utility>

namespace {

constexpr int kImageCacheSweepDelayMs = 150;
constexpr int kWheelGatherMs = 8;

} // namespace

Canvas::Canvas(hx::ui::UserPreferences* preferences, QUndoGroup* undoGroup, QWidget* parent)
    : QGraphicsView(parent)
    , m_self(std::make_unique<Self>())
{
    m_self->preferences = preferences;
    m_self->undoGroup = undoGroup;
    m_self->fileChangeDetector = new hx::fileutils::FileChangeDetector({}, {}, this);
    m_self->stateMachine = new CanvasStateMachine(this);

    ConfigureView();
    CreateScene();
    RestoreCanvasPatternFromSettings();
    CreateUndoStack();
    CreateGizmo();
    m_self->dropManager = new DragAndDropManager(this);
    CreateStates();
    CreatePanels();
    CreateTimers();

    connect(hx::ui::ThemeManager::Get(), &hx::ui::ThemeManager::themeModified, this, &Canvas::OnThemeModified);
    connect(preferences, &hx::ui::UserPreferences::settingChanged, this, &Canvas::OnUserPrefsChanged);
}

Canvas::~Canvas()
{
    // Qt deletes children after the members are gone, when neither they nor their signals may reach the canvas.
    disconnect();
    scene()->disconnect();
    m_self->undoStack->disconnect();
    // The search bar says it is deactivated when it hides, which the window's destruction does after the canvas is
    // gone.
    if (m_self->searchBar)
        m_self->searchBar->disconnect(this);

    // States may hold items, which must not outlive the scene.
    delete std::exchange(m_self->stateMachine, nullptr);
    HidePropertiesWidget();
    m_self->leftToolbar->hide();
    m_self->topToolbar->hide();
    DestroyItems();
    scene()->clear();
    qDebug("~Canvas()");
}

void Canvas::ConfigureView()
{
    // The viewport that the renderer calls for waits for the first show: asking the driver takes long, and a window
    // that may never show a board should not pay for it.
    ConfigureViewport();
    setViewportUpdateMode(FullViewportUpdate);
    // A cached background would be redrawn at every pan and zoom, and then copied as well.
    setCacheMode(CacheNone);
    setTransformationAnchor(AnchorUnderMouse);
    setResizeAnchor(AnchorUnderMouse);
    setRubberBandSelectionMode(Qt::IntersectsItemBoundingRect);
    SetRenderMode(HighQuality);

    // Without a frame, positions in the canvas and in its viewport are the same.
    setFrameShape(NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    setMouseTracking(true);
    setAcceptDrops(true);
    setAttribute(Qt::WA_AlwaysShowToolTips);
    setFocusPolicy(Qt::StrongFocus);
}

void Canvas::ConfigureViewport()
{
    viewport()->setAttribute(Qt::WA_AcceptTouchEvents);
    UpdateViewportFill();
}

void Canvas::ChooseViewport()
{
    if (std::exchange(m_self->viewportChosen, true))
        return;
    const hx::platform::ViewportKind kind = hx::platform::PreferredViewportKind();
    if (kind == hx::platform::ViewportKind::Plain)
        return;

    QWidget* old = viewport();
    const bool hasCursor = old->testAttribute(Qt::WA_SetCursor);
    const QCursor cursor = old->cursor();
    // A new child would lie over the toolbars and panels; the viewport belongs under them, where the old one was.
    QWidget* fresh = hx::platform::CreateViewport(kind);
    fresh->setParent(this);
    fresh->stackUnder(old);
    setViewport(fresh);
    ConfigureViewport();
    if (hasCursor)
        viewport()->setCursor(cursor);
}

void Canvas::CreateScene()
{
    // With an index, a frame looks only at the items in view; without one, it walks every item on the board. The
    // scene's rectangle, which grows with the items, is the extent that the index divides; the view keeps a
    // rectangle of its own, so that it never follows the scene's.
    auto* board = new BoardScene(this);
    board->setItemIndexMethod(QGraphicsScene::BspTreeIndex);
    setScene(board);
    setSceneRect(0, 0, 1, 1);
    connect(board, &QGraphicsScene::selectionChanged, this, &Canvas::OnSceneSelectionChanged);
    // Unheard, the scene tells the view of a change by where the view last drew the item, which the view notes only
    // when it draws the items itself, and drops the change of an item it believes out of view. Heard, the scene
    // gives the view the rectangles that changed instead, and the view repaints when one is in sight. The canvas
    // renders the scene for its frames (paintEvent()), so it needs the latter.
    connect(board, &QGraphicsScene::changed, this, [] {});
}

void Canvas::CreateUndoStack()
{
    // A child of the canvas rather than of the group: its commands point at the canvas and must go with it.
    m_self->undoStack = new QUndoStack(this);
    m_self->undoStack->setObjectName(QStringLiteral("DefaultCanvasUndoStack"));
    connect(m_self->undoStack, &QUndoStack::indexChanged, this, &Canvas::OnUndoStackIndexChanged);
    m_self->undoGroup->addStack(m_self->undoStack);
    m_self->undoStack->setActive(true);
}

void Canvas::CreateTimers()
{
    const struct {
        QTimer& timer;
        int intervalMs;
        bool singleShot;
        void (Canvas::*onTimeout)();
    } timers[] = {
        {m_self->imageCacheSweepTimer, kImageCacheSweepDelayMs, true, &Canvas::SweepImageCacheOnZoomChange},
        {m_self->pendingZoomTimer, kWheelGatherMs, true, &Canvas::ApplyPendingZoom},
        {m_self->momentumTimer, TouchState::kGlideStepMs, false, &Canvas::OnMomentumTimer},
        {m_self->gizmoRefitTimer, 0, true, &Canvas::UpdateGizmoRect},
    };
    for (const auto& [timer, intervalMs, singleShot, onTimeout] : timers) {
        // Among the canvas's children, where a wait for the program to come to rest finds what is due.
        timer.setParent(this);
        timer.setInterval(intervalMs);
        timer.setSingleShot(singleShot);
        connect(&timer, &QTimer::timeout, this, onTimeout);
    }
}

void Canvas::DestroyItems()
{
    // The shared pointers own the items, so neither a group nor the scene may be left to delete one.
    const auto items = std::exchange(m_self->items, {});
    m_self->dependentBounds.clear();
    for (const QSharedPointer<BaseRectItem>& item : items) {
        if (item->parentItem())
            item->setParentItem(nullptr);
    }
    for (const QSharedPointer<BaseRectItem>& item : items) {
        if (item->scene() == scene())
            scene()->removeItem(item.data());
    }
}

Canvas* Canvas::FromItem(const QGraphicsItem* item)
{
    if (!item || !item->scene())
        return nullptr;
    return qobject_cast<Canvas*>(item->scene()->views().value(0));
}

QGraphicsView* Canvas::GetView()
{
    return this;
}

const QGraphicsView* Canvas::GetView() const
{
    return this;
}

QUndoGroup* Canvas::GetUndoGroup() const
{
    return m_self->undoGroup;
}

QUndoStack* Canvas::GetUndoStack() const
{
    return m_self->undoStack;
}

void Canvas::ActivateUndoStack()
{
    const CanvasState* state = GetCurrentState();
    QUndoStack* stateStack = state ? state->GetOwnUndoStack() : nullptr;
    (stateStack ? stateStack : m_self->undoStack)->setActive(true);
}

void Canvas::PushCommand(QUndoCommand* command)
{
    UndoMacro::Push(*m_self->undoStack, command);
}

void Canvas::PushGestureCommand(QUndoCommand* command)
{
    UndoMacro::PushWithinGesture(*m_self->undoStack, command);
}

void Canvas::MarkBoardModified()
{
    // A change without a step moves what is pinned to the item too, there and then: caught up at some later click, it
    // would change the board without a step, on a read-only board too.
    UpdateConstrainedItems();
    emit modifiedWithoutUndo();
}

void Canvas::OnUndoStackIndexChanged(int /*index*/)
{
    SettleDependentItems();
    RestoreStackingOrder();
    // A drag records its step just before it lets go of the items, and the release refits the gizmo right after.
    if (m_self->gizmo->IsEngaged()) {
        m_self->gizmo->TakeUpUndoneChanges();
        ScheduleGizmoRefit();
    } else
        UpdateGizmoRect();
    emit sceneModified();
    if (scene()->selectedItems().isEmpty())
        HidePropertiesWidget();
    // The items have settled only when the current event is over.
    QTimer::singleShot(0, this, &Canvas::UpdatePropertiesWidgetPosition);
}

void Canvas::SetReadOnly(bool readOnly)
{
    if (m_self->readOnly == readOnly)
        return;
    m_self->readOnly = readOnly;

    const QStringList viewingStates = {stateids::IDLE, stateids::SELECT, stateids::PAN_ZOOM, stateids::SEARCH};
    if (readOnly && !viewingStates.contains(GetCurrentStateId()))
        CancelAndExitCurrentState();

    SetPanelsReadOnly(readOnly);
    if (!readOnly) {
        m_self->unfinishedCopies.RemoveHeldBack();
        for (const QWeakPointer<BaseRectItem>& item : GetCanvasItems(false)) {
            if (const QSharedPointer<BaseRectItem> held = item.lock())
                held->OnBoardWritable();
        }
    }
    UpdateGizmoRect();
    TryFillPropertiesOnSelection();
    viewport()->update();
    emit readOnlyChanged(readOnly);
}

bool Canvas::IsReadOnly() const
{
    return m_self->readOnly;
}

void Canvas::SetUIActionsDisabled(bool disabled)
{
    m_self->uiActionsDisabled = disabled;
}

bool Canvas::AreUIActionsDisabled() const
{
    return m_self->uiActionsDisabled;
}

void Canvas::SetContentFolder(const QDir& folder)
{
    m_self->contentFolder = folder;
}

QDir Canvas::GetContentFolder() const
{
    return m_self->contentFolder;
}

void Canvas::RemoveUnfinishedCopiesOfFile(const QString& path, const QString& suffix)
{
    // A read-only board leaves its project's files as they are.
    if (m_self->readOnly)
        m_self->unfinishedCopies.HoldBack(path, suffix);
    else
        m_self->unfinishedCopies.RemoveFor(path, suffix);
}

hx::fileutils::FileChangeDetector* Canvas::GetFileChangeDetector() const
{
    return m_self->fileChangeDetector;
}
