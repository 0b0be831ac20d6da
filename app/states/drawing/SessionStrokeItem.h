#pragma once

#include "framework/drawing/DrawStroke.h"

#include <QGraphicsPathItem>
#include <QUuid>

/// All that is needed to show a stroke of a drawing session again.
struct SessionStroke {
    QUuid uid; ///< Null while the stroke is being drawn.
    QPointF position;
    hx::drawing::DrawStroke stroke; ///< Relative to the position.
    float z = 0;
};

class SessionStrokeOwner
{
public:
    virtual void OnStrokeItemDestroyed(const QUuid& uid, QGraphicsPathItem* item) = 0;

protected:
    ~SessionStrokeOwner() = default;
};

/// Shows one stroke until its session ends. It tells its owner when it goes, since its parent item may delete it.
class SessionStrokeItem : public QGraphicsPathItem
{
public:
    SessionStrokeItem(SessionStrokeOwner* owner, const SessionStroke& stroke, QGraphicsItem* parent);
    ~SessionStrokeItem() override;

    SessionStroke GetStroke() const;
    /// The ink alone, without what it encloses.
    QPainterPath shape() const override;

private:
    SessionStrokeOwner* m_owner;
    QUuid m_uid;
};
