/*
 * Gives a line its bounds, its clickable band and its picture, including the hints shown while the
 * pointer works on it. Sizes in pixels are divided by the view scale, and by the item's own scale
 * where item coordinates are needed, so they look the same at any zoom. Painting draws the line
 * first, then end markers on hover, then outlines around the items its moving ends would be pinned
 * to.
 */
#include "app/items/ItemHost.h"
#include "app/items/structure/ArrowHeads.h"
#include "app/items/structure/Connector.h"
#include "app/items/structure/ControlPointMarker.h"
#include "app/items/structure/LineItem.h"
#include "framework/input/InputManager.h"
#include "framework/ui/theme/ThemeManager.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPathStroker>
#include <QStyleOptionGraphicsItem>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kLineWidthPx = 2;
constexpr qreal kPinTargetOutlinePx = 2;
constexpr qreal kLineMovedThreshold = 1;

} // namespace

float LineItem::CalculateInteractionThickness() const
{
    return connector::kReachPx / GetViewScale() / std::max(GetScale(), kMinViewScale);
}

QRectF LineItem::boundingRect() const
{
    // The margin is kept until SettleBounds announces a change and clears it, because the scene
    // must not see bounds that shift unannounced. Truncation spares small zoom steps: 12.7 and
    // 12.2 both give 12.
    if (!m_boundsMargin)
        m_boundsMargin = std::trunc(CalculateInteractionThickness());
    const qreal margin = *m_boundsMargin;
    return QRectF(m_points[0], m_points[1]).normalized().adjusted(-margin, -margin, margin, margin);
}

QRectF LineItem::GetFramedSceneRect() const
{
    return mapRectToScene(GetFramedRect());
}

QRectF LineItem::GetFramedRect() const
{
    return QRectF(m_points[0], m_points[1]).normalized();
}

QPainterPath LineItem::shape() const
{
    QPainterPath segment(m_points[0]);
    segment.lineTo(m_points[1]);
    QPainterPathStroker stroker;
    stroker.setWidth(CalculateInteractionThickness());
    return stroker.createStroke(segment);
}

void LineItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget*)
{
    const float scale = GetViewScale() * std::max(GetScale(), kMinViewScale);
    arrowheads::DrawLine(painter, {m_points[0], m_points[1]}, m_leftHead, m_rightHead, kLineWidthPx, scale, m_color);
    DrawLabel(painter);
    // The helpers below use the canvas unchecked, so this test must come before them.
    if (!option || !GetOwningCanvas())
        return;

    if (option->state.testFlag(QStyle::State_MouseOver) && !option->state.testFlag(QStyle::State_Selected))
        DrawEndMarkers(painter, *option);

    if (m_beingDrawn || IsBeingMovedByPointer(*option)) {
        OutlineTarget(painter, 0);
        OutlineTarget(painter, 1);
    } else if (m_endDrag) {
        OutlineTarget(painter, m_endDrag->index);
    }
}

void LineItem::DrawEndMarkers(QPainter* painter, const QStyleOptionGraphicsItem& option) const
{
    const QPointF pointer = GetOwningCanvas()->GetSceneMousePosition();
    for (int index = 0; index < GetNumControlPoints(); ++index) {
        // Each end gets its own copy, since only the end near the pointer may count as hovered.
        // The distance is in scene units, hence no division by the item's scale.
        QStyleOptionGraphicsItem endOption = option;
        endOption.state.setFlag(QStyle::State_MouseOver, (GetControlPoint(index) - pointer).manhattanLength() <
                                                             connector::kReachPx / GetViewScale());
        DrawControlPointMarker(painter, endOption, m_points[index], Qt::blue, CalculateInteractionThickness());
    }
}

bool LineItem::IsBeingMovedByPointer(const QStyleOptionGraphicsItem& option) const
{
    // Both flags must be set. A drag of one end is left to paint, which then outlines that end's
    // target alone.
    if (m_endDrag || !option.state.testFlags(QStyle::State_Selected | QStyle::State_MouseOver))
        return false;
    const QPointer<hx::input::InputManager> input = hx::input::InputManager::Get();
    const ItemHost* canvas = GetOwningCanvas();
    return QGuiApplication::mouseButtons().testFlag(input ? input->selectButton : Qt::LeftButton) &&
           (canvas->GetSceneMousePosition() - canvas->GetMousePressScenePos()).manhattanLength() > kLineMovedThreshold;
}

void LineItem::OutlineTarget(QPainter* painter, int index) const
{
    // The same search pins an end on release, so the outline shows what a drop here would find.
    const BaseRectItem* target = FindTargetAt(GetControlPoint(index));
    if (!target)
        return;
    QPainterPathStroker stroker;
    stroker.setWidth(kPinTargetOutlinePx / GetViewScale());
    QPainterPath outline = stroker.createStroke(mapFromItem(target, target->shape()));
    // The stroke overlaps itself, and the default odd-even rule would leave holes there.
    outline.setFillRule(Qt::WindingFill);
    painter->fillPath(outline, hx::ui::ThemeColor(hx::ui::PRIMARY));
}

void LineItem::hoverMoveEvent(QGraphicsSceneHoverEvent* event)
{
    BaseRectItem::hoverMoveEvent(event);
    // The markers depend on where the pointer is within the line, so each move needs a repaint.
    update();
}
