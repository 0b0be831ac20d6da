#pragma once

#include "app/items/BaseRectItem.h"

/// A geometric figure in the item's pen and brush. The item only names the figure; a `ShapeRenderer` draws it.
class ShapeItem : public BaseRectItem
{
    Q_OBJECT
    Q_PROPERTY(QString currentShape READ GetCurrentShape WRITE SetCurrentShape)

public:
    enum { Type = itemtype::kShape };

    /// Sets the default style without applying it: see `ResetBorderAndBackgroundStyle`.
    explicit ShapeItem(const QUuid& uid = {}, QGraphicsItem* parent = nullptr);

    /// The record of a new shape in the default style, its top-left corner at `scenePos`.
    static QJsonObject CreateDataFromShapeId(const QUuid& uid, const QString& shapeId, const QPointF& scenePos);

    int type() const override { return Type; }

    /// An id that `ItemShapesFactory` does not know is kept, and nothing is drawn for it.
    QString GetCurrentShape() const { return m_shapeId; }
    void SetCurrentShape(const QString& shapeId);

    void UpdateItemFromMouseDragPositionsStarted(const QPointF& start, const QPointF& current) override;
    void UpdateItemFromMouseDragPositions(const QPointF& start, const QPointF& current) override;
    void UpdateItemFromMouseDragPositionsEnded(const QPointF& start, const QPointF& current) override;

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    QPainterPath shape() const override;

    QList<QByteArray> PropertiesChangedWith(QByteArrayView property) const override;

protected:
    void OnBackgroundColorWasSet() override;

private:
    QString m_shapeId;
};
