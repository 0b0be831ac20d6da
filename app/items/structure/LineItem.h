#pragma once

#include "app/items/BaseRectItem.h"
#include "app/items/interfaces/ILineItem.h"
#include "app/shell/PointConstraintInfo.h"

#include <QHash>
#include <QMap>

#include <array>
#include <optional>

namespace hx::ui::components {
class Dropdown;
}
struct LineEnd;

/// A straight line with a head of choice at each end. An end can be pinned ("constrained") to a place on another item,
/// which it then follows. End 0 is the left end, every other index the right end.
class LineItem : public BaseRectItem, public ILineItem
{
    Q_OBJECT
    Q_PROPERTY(QPointF lhsPoint READ GetLhsPoint WRITE SetLhsPoint)
    Q_PROPERTY(QPointF rhsPoint READ GetRhsPoint WRITE SetRhsPoint)
    Q_PROPERTY(QColor color READ GetColor WRITE SetColor)
    Q_PROPERTY(QMap<int, PointConstraintInfo> constraints READ GetConstraints WRITE SetConstraints)
    Q_PROPERTY(LineItem::ArrowHeadType leftArrowHeadType READ GetLeftArrowHeadType WRITE SetLeftArrowHeadType)
    Q_PROPERTY(LineItem::ArrowHeadType rightArrowHeadType READ GetRightArrowHeadType WRITE SetRightArrowHeadType)

public:
    enum { Type = itemtype::kLine };
    /// Stored by number: append only.
    enum ArrowHeadType : int {
        ArrowHeadType_None,
        ArrowHeadType_Circle,
        ArrowHeadType_CircleFilled,
        ArrowHeadType_Diamond,
        ArrowHeadType_DiamondFilled,
        ArrowHeadType_Arrow,
        ArrowHeadType_Arrow_Opened,
        ArrowHeadType_ArrowFilled,
        ArrowHeadType_Bar,
        ArrowHeadType_CrowsFootOne,
        ArrowHeadType_CrowsFootMany,
        ArrowHeadType_CrowsFootOneOrMany,
    };
    Q_ENUM(ArrowHeadType)
    using Constraints = QMap<int, PointConstraintInfo>; ///< By end index.

    explicit LineItem(const QUuid& uid = {}, QGraphicsItem* parent = nullptr);

    int type() const override { return Type; }

    // ---- Stored properties; the two points are in item coordinates ----

    QPointF GetLhsPoint() const { return m_points[0]; }
    void SetLhsPoint(const QPointF& point) { SetEnd(0, point); }
    QPointF GetRhsPoint() const { return m_points[1]; }
    void SetRhsPoint(const QPointF& point) { SetEnd(1, point); }
    QColor GetColor() const { return m_color; }
    void SetColor(const QColor& color);
    Constraints GetConstraints() const { return m_constraints; }
    void SetConstraints(const Constraints& constraints) { m_constraints = constraints; }
    ArrowHeadType GetLeftArrowHeadType() const { return m_leftHead; }
    void SetLeftArrowHeadType(ArrowHeadType head);
    ArrowHeadType GetRightArrowHeadType() const { return m_rightHead; }
    void SetRightArrowHeadType(ArrowHeadType head);

    // ---- Pinned ends ----

    bool IsControlPointConstrained(int index) const { return m_constraints.contains(index); }
    PointConstraintInfo GetControlPointConstraintInfo(int index) const { return m_constraints.value(index); }
    bool SetConstraint(int index, const PointConstraintInfo& constraint);
    bool RemoveConstraint(int index) { return m_constraints.remove(index) > 0; }
    /// Whether an item other than a line lies under the end; if so, `info` pins the end to the topmost.
    bool CanConstrainControlPointToItem(int index, PointConstraintInfo& info) const;
    void UpdateConstraints() override;

    // ---- Dragging one end ----

    int GetNumControlPoints() const override { return 2; }
    QPointF GetControlPoint(int index) const override;
    void SetControlPoint(int index, const QPointF& scenePoint) override;
    void SetControlPointUndoable(int index, const QPointF& oldPoint, const QPointF& newPoint) override;
    void StartedDraggingControlPoint(int index) override;
    void FinishedDraggingControlPoint(int index) override;

    // ---- Drawing or moving the whole line, which lets go of its items and pins its ends where they come to rest ----

    void OnGizmoBegin() override;
    void OnGizmoEnd() override;
    TransformState CaptureTransformState() const override;
    void RestoreTransformState(const QVariant& state) override;
    void UpdateItemFromMouseDragPositionsStarted(const QPointF& start, const QPointF& current) override;
    void UpdateItemFromMouseDragPositions(const QPointF& start, const QPointF& current) override;
    void UpdateItemFromMouseDragPositionsEnded(const QPointF& start, const QPointF& current) override;

    // ---- Geometry and painting (LineItemPainting.cpp) ----

    bool HasDependentBounds() const override { return true; }
    void SettleBounds() override;
    QRectF boundingRect() const override;
    QRectF GetFramedSceneRect() const override;
    QRectF GetFramedRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    // ---- Choosing a head (ArrowHeads.cpp) ----

    /// One entry for each head, with the head's number as its data.
    static hx::ui::components::Dropdown* CreateHeadSelectionDropdown(QWidget* parent);
    static void TranslateHeadSelectionDropdown(hx::ui::components::Dropdown* dropdown);
    static QHash<ArrowHeadType, QString> GetArrowResourcesMap();

protected:
    void hoverMoveEvent(QGraphicsSceneHoverEvent* event) override;

private:
    struct EndDrag {
        int index = 0;
        QPointF startPoint;
        std::optional<PointConstraintInfo> releasedConstraint;
    };
    struct WholeMove {
        QTransform startTransform;
        Constraints releasedConstraints;
        bool isOnUndoStack = false;
    };

    bool IsDragging(int index) const { return m_endDrag && m_endDrag->index == index; }
    std::optional<PointConstraintInfo> FindConstraint(int index) const;
    bool CanPinTo(const BaseRectItem& item) const;
    /// The item that the constraint names; null when it is missing or no end can be pinned to it.
    const BaseRectItem* ConstraintTarget(const PointConstraintInfo& constraint) const;
    const BaseRectItem* FindTargetAt(const QPointF& scenePoint) const;
    /// What the ends are pinned to when the whole line is let go where it is now.
    Constraints ConstraintsAtRest() const;
    /// One undo step that takes the end from `before` to `after`.
    void PushEndCommand(int index, const LineEnd& before, const LineEnd& after);

    /// The width of the clickable band, in item coordinates.
    float CalculateInteractionThickness() const;
    /// An end in item coordinates; whether it moved.
    bool SetEnd(int index, const QPointF& point);
    void DrawEndMarkers(QPainter* painter, const QStyleOptionGraphicsItem& option) const;
    bool IsBeingMovedByPointer(const QStyleOptionGraphicsItem& option) const;
    void OutlineTarget(QPainter* painter, int index) const;

    std::array<QPointF, 2> m_points;
    /// What the bounds reach past the ends, as last given to the scene. It follows the view scale and the item's own
    /// scale, which change without telling the item first.
    mutable std::optional<qreal> m_boundsMargin;
    QColor m_color{Qt::white};
    Constraints m_constraints;
    ArrowHeadType m_leftHead = ArrowHeadType_None;
    ArrowHeadType m_rightHead = ArrowHeadType_ArrowFilled;

    std::optional<EndDrag> m_endDrag;
    std::optional<WholeMove> m_wholeMove;
    bool m_beingDrawn = false;
};
