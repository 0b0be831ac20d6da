/*
 * Builds a graphics item from a SessionStroke, gives an equal record back, and tells its owner
 * when it is destroyed.
 */
#include "app/states/drawing/SessionStrokeItem.h"

SessionStrokeItem::SessionStrokeItem(SessionStrokeOwner* owner, const SessionStroke& stroke, QGraphicsItem* parent)
    : QGraphicsPathItem(stroke.stroke.path, parent)
    , m_owner(owner)
    , m_uid(stroke.uid)
{
    setCacheMode(DeviceCoordinateCache);
    setPos(stroke.position);
    setBrush(stroke.stroke.brush);
    setPen(stroke.stroke.pen);
    setZValue(stroke.z);
}

SessionStrokeItem::~SessionStrokeItem()
{
    if (m_owner)
        m_owner->OnStrokeItemDestroyed(m_uid, this);
}

SessionStroke SessionStrokeItem::GetStroke() const
{
    return {m_uid, pos(), {path(), pen(), brush()}, float(zValue())};
}

QPainterPath SessionStrokeItem::shape() const
{
    // With a brush the filled area counts; without one only the pen's width does, so a width of 10
    // reaches 5 to each side.
    if (brush().style() != Qt::NoBrush)
        return QGraphicsPathItem::shape();
    return QPainterPathStroker(pen()).createStroke(path());
}
