#pragma once

#include "app/canvas/gizmo/GizmoMode.h"
#include "app/items/ItemType.h"
#include "app/items/undo/SetItemTransformCommand.h"

#include <QColor>
#include <QGraphicsRectItem>
#include <QHash>
#include <QList>
#include <QObject>
#include <QTransform>
#include <QWeakPointer>

#include <optional>

class BaseGizmoHandle;
class BaseRectItem;
class Canvas;
class CornerHandle;
class GizmoSizeBadgeItem;
class LineControlPointHandle;
class QUndoStack;

namespace hx::ui {
class UserPreferences;
}

/// The outline around the selection, through which the mouse moves, scales and rotates it. Around a single line it
/// shows a handle for each end instead. Its rectangle is in scene coordinates.
///
/// The canvas drives a drag: Begin() at the press, ReceiveInput() at each move, RecordUndoCommand() and ResetGizmo()
/// at the release. Each move places the items afresh from where they started, so nothing accumulates.
class Gizmo : public QObject, public QGraphicsRectItem
{
    Q_OBJECT
    Q_INTERFACES(QGraphicsItem)

public:
    enum { Type = itemtype::kGizmo };

    Gizmo(hx::ui::UserPreferences* preferences, QUndoStack* undoStack, QGraphicsItem* parent = nullptr);

    int type() const override { return Type; }
    Q_INVOKABLE Canvas* GetCanvas() const;

    // The outline and the handles (Gizmo.cpp)

    /// The handles are the gizmo's siblings, and belong to the scene from here on.
    void AddHandlesToScene();
    /// Surrounds `sceneRect`, or hides for a null one, and shows the handles that suit the selection.
    void Surround(const QRectF& sceneRect);
    /// Places the handles and the badge, which keep their size on screen.
    void UpdateHandles();
    /// False during a drag, while a text is edited and for a selection of nothing but edges.
    bool ShouldDraw() const;
    /// Whether the canvas paints its view: the board rendered into an image shows neither the gizmo nor its handles.
    bool IsOnScreen() const;
    void SetStandardHandlesVisible(bool visible);
    /// Where the badge with the selection's size shows in the view of `viewportTransform`; empty while it is hidden.
    QPolygonF SizeBadgeInView(const QTransform& viewportTransform) const;
    void SetColor(const QColor& color);
    void UpdateCursors();
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    // The handles on a line's control points (GizmoLineHandles.cpp)

    /// Adds them if the selection is one unlocked line.
    void TryAddLineControlpointHandles();
    /// Removes them unless their line is still the selection.
    void TryClearLineControlPointHandles();
    void RemoveLineControlPointHandles();
    bool AreLineControlPointsCreatedForItem(const BaseRectItem* item) const;
    LineControlPointHandle* GetLineControlPointHandleUnderMouse() const;
    bool IsTransformingLineItem() const { return !m_lineHandles.isEmpty(); }
    bool IsDraggingControlPoint() const { return m_draggedPoint != nullptr; }

    // The life of a drag (GizmoDrag.cpp)

    /// A scale or rotate handle announces its press with this, just before the canvas calls Begin().
    void SetActiveHandle(BaseGizmoHandle* handle);
    void Begin(const QPointF& scenePos);
    /// Makes these the items of the drag, except for the locked ones and those that a listed group carries.
    void StoreItems(const QList<QWeakPointer<BaseRectItem>>& items);
    /// For an item about to leave the canvas. It goes back to where the drag found it.
    void ForgetItem(BaseRectItem* item);
    /// After an undo or redo during the drag: the items that it changed go on from where it put them, so that the
    /// drag's own step starts there and the undone one stays undone.
    void TakeUpUndoneChanges();
    void RecordUndoCommand();
    void ResetGizmo();
    /// Ends the drag as if it had never begun: the items go back to where it found them, and no step is recorded.
    void CancelDrag();

    GizmoMode GetMode() const { return m_mode; }
    /// From a press until ResetGizmo(), whether or not anything moves.
    bool IsEngaged() const { return m_mode != GizmoMode::None || HasTransformedItems(); }
    /// Whether the drag is of a kind after which a single item snaps to the grid: all but those of an edge strip.
    bool EndsOnGrid() const;
    bool HasTransformedItems() const { return !m_items.isEmpty(); }
    bool IsTransforming(const QGraphicsItem* item) const { return m_starts.contains(item); }
    QList<BaseRectItem*> GetTransformedItems() const { return m_items; }
    /// Those that are no longer where they started.
    QList<BaseRectItem*> GetModifiedItems() const;
    QRectF GetTransformedItemsSceneRect() const;
    void FitRectToTransformedItems();

    // Following the pointer (GizmoInput.cpp)

    /// This position of the pointer and the one before, in the scene.
    void ReceiveInput(const QPointF& current, const QPointF& previous);
    /// The edges of the rectangle that the active handle moves.
    Qt::Edges GetActiveSnapEdges() const;
    QPointF GetTransformOriginForActiveHandle() const;

public slots:
    void UpdateGizmoThemeColor();
    void OnThemeModified();

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    /// An item as the drag found it.
    struct StartRecord {
        QRectF rect;
        float angleDegrees = 0;
        QTransform sceneTransform;
        QTransform placed;                    ///< Where the drag last put it.
        QTransform transform;                 ///< Its own transform, which puts it back exactly also inside a group.
        std::optional<FramePlacements> frame; ///< Its group's, for an undo to give back exactly.
    };

    // Gizmo.cpp
    void CreateHandles();
    void PlaceHandle(BaseGizmoHandle* handle) const;

    // GizmoLineHandles.cpp
    BaseRectItem* FindSoleSelectedLine() const;

    // GizmoDrag.cpp
    static StartRecord StartRecordOf(const BaseRectItem& item);
    void ReleaseItems();
    bool HasMoved(const BaseRectItem* item) const;

    // GizmoInput.cpp
    void DragControlPoint(const QPointF& travel);
    void PlaceItem(BaseRectItem& item, const QTransform& sceneTransform);
    void Translate(const QPointF& current, bool snap);
    void TranslateItems(const QPointF& offset);
    void Scale(const QPointF& current, bool snap);
    bool ScalesUniformly() const;
    void Rotate(const QPointF& current, bool snap);

    hx::ui::UserPreferences* m_preferences;
    QUndoStack* m_undoStack;
    mutable Canvas* m_canvas = nullptr;
    QColor m_color;

    QList<BaseGizmoHandle*> m_handles; ///< From the bottom up.
    QList<CornerHandle*> m_rotateHandles;
    QList<LineControlPointHandle*> m_lineHandles;
    GizmoSizeBadgeItem* m_sizeBadge;

    // The drag in progress
    GizmoMode m_mode = GizmoMode::None;
    BaseGizmoHandle* m_activeHandle = nullptr;
    LineControlPointHandle* m_draggedPoint = nullptr;
    QPointF m_pressPos;
    QRectF m_startRect;
    QPointF m_scaleOrigin;
    bool m_passedDragThreshold = false;
    /// The rotate cursors are drawn from an SVG for the theme's colour; a hidden gizmo draws them when it shows.
    bool m_cursorsStale = true;
    QList<BaseRectItem*> m_items;
    QHash<const QGraphicsItem*, StartRecord> m_starts;
};
