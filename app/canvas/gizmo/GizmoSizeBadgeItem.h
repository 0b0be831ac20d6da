#pragma once

#include <QGraphicsSimpleTextItem>

/// The label under the gizmo that gives the size of the selection in scene units. It keeps its size on screen.
class GizmoSizeBadgeItem : public QGraphicsSimpleTextItem
{
public:
    explicit GizmoSizeBadgeItem(QGraphicsRectItem* gizmo);

    void UpdateColors();
    /// Takes the gizmo's size as its text, and hangs one line below it.
    void UpdatePosition();

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    QGraphicsRectItem* m_gizmo;
};
