#pragma once

#include "app/items/BaseRectItem.h"
#include "app/items/interfaces/ILineItem.h"
#include "app/items/structure/EdgeCurve.h"
#include "app/items/structure/EdgeEndpoint.h"

#include <array>
#include <optional>

/// A curve between the sides of two items, which it follows wherever they go. Its item coordinates are scene
/// coordinates. End 0 is the "from" end, every other index the "to" end.
class EdgeItem : public BaseRectItem, public ILineItem
{
    Q_OBJECT
    Q_PROPERTY(QUuid fromItemUid READ GetFromItemUid WRITE SetFromItemUid)
    Q_PROPERTY(int fromSide READ GetFromSide WRITE SetFromSide)
    Q_PROPERTY(QUuid toItemUid READ GetToItemUid WRITE SetToItemUid)
    Q_PROPERTY(int toSide READ GetToSide WRITE SetToSide)
    Q_PROPERTY(QColor color READ GetColor WRITE SetColor)
    Q_PROPERTY(int direction READ GetDirection WRITE SetDirection)

public:
    enum { Type = itemtype::kEdge };

    explicit EdgeItem(const QUuid& uid = {}, QGraphicsItem* parent = nullptr);

    int type() const override { return Type; }

    // ---- Stored properties ----

    QUuid GetFromItemUid() const { return m_ends[0].itemUid; }
    void SetFromItemUid(const QUuid& uid);
    int GetFromSide() const { return m_ends[0].side; }
    void SetFromSide(int side);
    QUuid GetToItemUid() const { return m_ends[1].itemUid; }
    void SetToItemUid(const QUuid& uid);
    int GetToSide() const { return m_ends[1].side; }
    void SetToSide(int side);
    QColor GetColor() const { return m_color; }
    void SetColor(const QColor& color);
    /// An `edgeutils::EdgeDirection`.
    int GetDirection() const { return m_direction; }
    void SetDirection(int direction);
    int GetEffectiveDirection() const { return m_direction; }

    // ---- The ends ----

    EdgeEndpoint GetEndpoint(int index) const { return m_ends[Slot(index)]; }
    void ApplyEndpoint(int index, const EdgeEndpoint& endpoint);
    /// Refuses the item at the other end.
    bool SetEndpointAnchored(int index, const QUuid& uid, int side);
    /// The end with its point at the live position of its anchor.
    EdgeEndpoint ResolveEndpointForRead(int index) const;
    /// Both ends are anchored, and neither to an edge.
    bool IsFullyConnected() const;
    /// A free end leaves towards the other end.
    int EffectiveSide(int index) const;
    int GetNumControlPoints() const override { return 2; }
    QPointF GetControlPoint(int index) const override;

    // ---- Dragging an end (EdgeItemDragging.cpp) ----

    void SetControlPoint(int index, const QPointF& scenePoint) override;
    void SetControlPointUndoable(int index, const QPointF& oldPoint, const QPointF& newPoint) override;
    void StartedDraggingControlPoint(int index) override;
    /// Anchors the end to the anchor it snapped to, else to the item under it, else back where it was.
    void FinishedDraggingControlPoint(int index) override;
    /// While an end is dragged, the record holds it where the drag began: a free end is not stored, and a board
    /// that drops it loses the edge.
    QJsonObject Serialize(bool newUid = false) const override;
    void EndDraggingControlPoint(int index);
    void RestoreControlPointAfterCancel(int index);
    void UpdateDragSnap(int index, const QPointF& scenePoint);
    /// Either pointer may be null; `snap` is written only when there is a snap.
    void GetDragSnap(EdgeEndpoint* snap, bool* hasSnap) const;
    void ClearDragSnap();
    /// The item that an end dropped at this point attaches to, or null.
    BaseRectItem* FindTargetItemAt(const QPointF& scenePoint) const;

    // ---- Geometry. A snapped end is shown at the anchor it would attach to. ----

    QPointF DragPreviewPoint(int index) const;
    int DragPreviewSide(int index) const;
    QPainterPath GetGeometryPath() const;
    void MarkGeometryChanged();
    bool HasDependentBounds() const override { return true; }
    void SettleBounds() override;
    QRectF boundingRect() const override;
    QRectF GetFramedSceneRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    /// Whatever is asked for, the scene transform stays the identity, also inside a group.
    void SetItemTransform(const QTransform& transform) override;
    void UpdateConstraints() override { update(); }

protected:
    void OnItemSelectionChanged() override { update(); }
    void hoverMoveEvent(QGraphicsSceneHoverEvent* event) override;

private:
    struct Snap {
        int slot = 0;
        EdgeEndpoint endpoint;
        bool operator==(const Snap&) const = default;
    };

    static int Slot(int index) { return index == 0 ? 0 : 1; }
    /// Null for a free end, a missing item, and an edge, whose geometry could depend on this one's.
    const BaseRectItem* AnchoredItem(int index) const;
    EdgeCurve::End PreviewEnd(int index) const;
    EdgeCurve::Layout CurrentLayout() const;
    EdgeCurve& Curve() const;
    EdgeEndpoint ChooseDropEndpoint(int index) const;

    std::array<EdgeEndpoint, 2> m_ends;
    QColor m_color;
    int m_direction = 0;

    int m_dragIndex = -1;
    std::array<EdgeEndpoint, 2> m_dragStartEnds;
    std::optional<Snap> m_snap;

    mutable std::optional<EdgeCurve> m_curve;
};
