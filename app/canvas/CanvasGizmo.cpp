#include "app/canvas/Canvas.h"

#include "app/canvas/CanvasSelf.h"
#include "app/canvas/LiveItems.h"
#include "app/canvas/editing/ItemFilters.h"
#include "app/canvas/gizmo/BaseGizmoHandle.h"
#include "app/canvas/gizmo/Gizmo.h"
#include "app/canvas/statemachine/CanvasState.h"
#include "app/canvas/undo/UndoMacro.h"
#include "app/identifiers/Settings.h"
#include "app/items/BaseRectItem.h"
#include "app/items/structure/PortalItem.h"
#include "app/items/undo/SetItemTransformCommand.h"
#include "framework/input/InputManager.h"
#include "framework/settings/UserPreferences.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMouseEvent>
#include <QScopeGuard>
#include <QUndoStack>

#include <utility>

namespace {

constexpr qreal kGizmoZ = 2000;

bool HoldsSnapModifier(const QMouseEvent& event)
{
    return event.modifiers().testFlag(hx::input::InputManager::Get()->snapModifier);
}

} // namespace

void Canvas::CreateGizmo()
{
    auto* gizmo = new Gizmo(m_self->preferences, m_self->undoStack);
    m_self->gizmo = gizmo;
    m_self->snapManager = std::make_unique<SnapManager>(gizmo);
    gizmo->hide();
    gizmo->setZValue(kGizmoZ);
    scene()->addItem(gizmo);
    gizmo->AddHandlesToScene();
}

Gizmo* Canvas::GetGizmo() const
{
    return m_self->gizmo;
}

void Canvas::UpdateGizmoRect()
{
    if (m_self->readOnly && m_self->gizmo->IsEngaged())
        ResetGizmo();
    m_self->gizmoRefitTimer.stop();
    m_self->ForgetSelectionRects();
    m_self->gizmo->Surround(m_self->readOnly ? QRectF() : GetSelectionShapeRect());
}

void Canvas::ScheduleGizmoRefit()
{
    m_self->ForgetSelectionRects();
    if (!m_self->gizmoRefitTimer.isActive())
        m_self->gizmoRefitTimer.start();
}

void Canvas::FlushGizmoRefit()
{
    if (m_self->gizmoRefitTimer.isActive())
        UpdateGizmoRect();
}

void Canvas::ResetGizmo()
{
    m_self->gizmo->ResetGizmo();
}

void Canvas::CancelGizmoDrag()
{
    m_self->gizmo->CancelDrag();
}

GizmoMode Canvas::GetGizmoMode() const
{
    return m_self->gizmo->GetMode();
}

QRectF Canvas::GetGizmoSceneRect() const
{
    return m_self->gizmo->sceneBoundingRect();
}

bool Canvas::IsGizmoHandleUnderMouse() const
{
    return dynamic_cast<BaseGizmoHandle*>(itemAt(GetViewportMousePosition()));
}

bool Canvas::IsItemTransformedByGizmo(const BaseRectItem* item) const
{
    return m_self->gizmo->IsTransforming(item);
}

// Snapping

std::optional<QPointF> Canvas::GetSnapOffset() const
{
    return m_self->snapManager->CalculateSnapOffset();
}

std::optional<ScaleSnapInfo> Canvas::GetScaleSnap(const QRectF& rect, Qt::Edges movingEdges) const
{
    return m_self->snapManager->CalculateScaleSnap(rect, movingEdges);
}

float Canvas::GetSnapDistance() const
{
    return m_self->snapManager->GetSnapDistance() / ViewScale();
}

void Canvas::SnapDroppedItemToGrid(BaseRectItem& item) const
{
    const double gridSize = hx::ui::PreferenceOr(Settings::Categories::INPUT, Settings::Input::SNAP_GRID_SIZE, 0.0);
    if (gridSize > 0)
        item.SnapTranslationToGrid(gridSize);
}

// A drag, from the press to the release

void Canvas::BeginGizmoDrag()
{
    // The press may just have selected a line, whose handles the drag has to find.
    FlushGizmoRefit();
    Gizmo* gizmo = m_self->gizmo;
    gizmo->Begin(m_self->pressScenePos);
    UpdateGizmoRect();
    if (!gizmo->IsTransformingLineItem())
        TryFillPropertiesOnSelection();
}

void Canvas::ContinueGizmoDrag(const QMouseEvent& move)
{
    Gizmo* gizmo = m_self->gizmo;
    if (std::exchange(m_self->dragDuplicateArmed, false))
        DuplicateDraggedItems();

    const bool snaps = gizmo->GetMode() == GizmoMode::Translate || gizmo->GetMode() == GizmoMode::Scale;
    m_self->snapManager->SetEnabled(snaps && HoldsSnapModifier(move));
    if (m_self->primaryButtonHeld && gizmo->HasTransformedItems())
        gizmo->ReceiveInput(mapToScene(move.position().toPoint()), mapToScene(m_self->lastPointerPos.toPoint()));
}

void Canvas::DuplicateDraggedItems()
{
    Gizmo* gizmo = m_self->gizmo;
    if (!gizmo->HasTransformedItems() || gizmo->IsDraggingControlPoint() || !GetCanvasItems<PortalItem>(true).isEmpty())
        return;

    // A line lets go of its items for the drag, and must hold them again before it is copied.
    gizmo->StoreItems({});
    // Left open until the drag ends: an undo of the move alone would leave the copies where the originals lie, unseen.
    UndoMacro::Begin(*m_self->undoStack, tr("Duplicate items"));
    m_self->duplicateMacroOpen = true;
    const ItemList copies = DuplicateSelection({0, 0});
    PutCopiesOverOriginals(copies);
    StoreSelection(copies);
    gizmo->StoreItems(copies);
}

// The paste puts the copies around the pointer. The drag moves them from where the originals lie, as it would have
// moved the originals: from around the pointer, the travel before the first move would count twice.
void Canvas::PutCopiesOverOriginals(const ItemList& copies)
{
    const QJsonObject copy = QJsonDocument::fromJson(QGuiApplication::clipboard()->text().toUtf8()).object();
    const QJsonObject center = copy[u"items_center"].toObject();
    const QPointF back = QPointF(center[u"x"].toDouble(), center[u"y"].toDouble()) - GetSceneMousePosition();
    if (back.isNull())
        return;
    const QTransform shift = QTransform::fromTranslate(back.x(), back.y());
    for (const QSharedPointer<BaseRectItem>& item :
         FilterOutCarriedMembers(FilterOutEdgesForLayout(LiveItems(copies)))) {
        PushCommand(new SetItemTransformCommand(this, item->GetUID(), item->sceneTransform(),
                                                item->sceneTransform() * shift, /*sceneTransform=*/true));
    }
}

void Canvas::FinishGizmoDrag()
{
    Gizmo* gizmo = m_self->gizmo;
    m_self->snapManager->Reset();
    if (gizmo->IsEngaged())
        RecordGizmoDrag();
    // One undo then takes the copies away, rather than leaving them hidden on top of what they copy. A drag of what
    // no copy takes (an edge without its items) made nothing, and leaves no step.
    if (std::exchange(m_self->duplicateMacroOpen, false))
        UndoMacro::EndStep(*m_self->undoStack);
}

bool Canvas::EndItemDrag()
{
    // A tool's own drag, as an eraser's, keeps its own step open.
    CanvasState* state = GetCurrentState();
    const bool ended = state && state->EndGesture();
    if (!std::exchange(m_self->primaryButtonHeld, false))
        return ended;
    m_self->dragDuplicateArmed = false;
    const bool dragged = m_self->gizmo->IsEngaged() || m_self->duplicateMacroOpen;
    FinishGizmoDrag();
    UpdateGizmoRect();
    return ended || dragged;
}

void Canvas::RecordGizmoDrag()
{
    Gizmo* gizmo = m_self->gizmo;

    const QList<BaseRectItem*> modified = gizmo->GetModifiedItems();
    if (modified.isEmpty()) {
        gizmo->RecordUndoCommand();
    } else {
        // The grid may take the item back to where it began, and then the step holds nothing.
        const UndoMacro step(m_self->undoStack, tr("Transform Items"));
        if (modified.size() == 1 && gizmo->EndsOnGrid() && !m_self->snapManager->IsEnabled())
            SnapDroppedItemToGrid(*modified.first());
        DropItemsIntoGroup(modified, GetSceneMousePosition());
        gizmo->RecordUndoCommand();
    }
    ResetGizmo();
    RestoreSelection();
}
