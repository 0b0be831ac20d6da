/*
 * Places and draws a round grip on one control point of a line, picked by its index. The line is
 * held through a QPointer, so once it is deleted the lookups give null and UpdatePosition() leaves
 * the handle where it was.
 */
#include "app/canvas/gizmo/LineControlPointHandle.h"

#include "app/canvas/gizmo/Gizmo.h"
#include "app/items/BaseRectItem.h"
#include "app/items/interfaces/ILineItem.h"
#include "app/items/structure/ControlPointMarker.h"

#include <QBrush>
#include <QPen>

LineControlPointHandle::LineControlPointHandle(Gizmo* gizmo, BaseRectItem* line, int sizePx, int index)
    : BaseGizmoHandle(GizmoMode::Translate, {}, sizePx, gizmo)
    , m_line(line)
    , m_sizePx(sizePx)
    , m_index(index)
{
    setPen(Qt::NoPen);
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptHoverEvents(true);
}

LineControlPointHandle::~LineControlPointHandle() = default;

BaseRectItem* LineControlPointHandle::GetControlledItem() const
{
    return m_line;
}

ILineItem* LineControlPointHandle::GetControlledLine() const
{
    return dynamic_cast<ILineItem*>(m_line.data());
}

void LineControlPointHandle::UpdatePosition()
{
    const qreal size = ToSceneUnits(m_sizePx);
    // Centred on the handle's own origin, so that setPos() puts the middle of the grip on the
    // point: a size of 8 runs from -4 to 4.
    setRect(-size / 2, -size / 2, size, size);
    if (const ILineItem* line = GetControlledLine())
        setPos(line->GetControlPoint(m_index));
}

QPainterPath LineControlPointHandle::shape() const
{
    // Keeps the corners of the square rect from taking the pointer.
    QPainterPath circle;
    circle.addEllipse(rect());
    return circle;
}

void LineControlPointHandle::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* /*widget*/)
{
    if (GetGizmo()->IsOnScreen() && GetGizmo()->ShouldDraw())
        DrawControlPointMarker(painter, *option, rect().center(), brush().color(), rect().width());
}
