/*
 * Places a figure by id, sizes it while the user drags it out, and leaves the drawing and hit area
 * to the renderer that ItemShapesFactory holds for that id. The renderer is looked up at each
 * paint and each shape query, so the item keeps no pointer to it. Setting the background colour
 * also sets the border colour, except while a record is being read.
 */
#include "app/items/content/ShapeItem.h"

#include "app/shell/factories/ItemShapesFactory.h"

#include <QPainter>

namespace {

constexpr qreal kShapeSize = 320;
constexpr int kShapeBorderWidthPx = 4;
constexpr float kShapeCornerRadius = 10;
constexpr QColor kShapeFill(255, 255, 255, 50);

} // namespace

ShapeItem::ShapeItem(const QUuid& uid, QGraphicsItem* parent)
    : BaseRectItem(uid, parent)
{
    setRect(0, 0, kShapeSize, kShapeSize);
    SetDoubleClickFocusEnabled(false);
    SetAllowsNonUniformScaling(true);

    SetDefaultBorderColor(Qt::white);
    SetDefaultBorderWidth(kShapeBorderWidthPx);
    SetDefaultBorderStyle(Qt::SolidLine);
    SetDefaultCornerRadius(kShapeCornerRadius);
    SetDefaultBackgroundColor(kShapeFill);
}

QJsonObject ShapeItem::CreateDataFromShapeId(const QUuid& uid, const QString& shapeId, const QPointF& scenePos)
{
    // A temporary item on no canvas, used to get a complete record. The defaults from the
    // constructor have to be applied before Serialize, or the record would lack the default style.
    ShapeItem item(uid);
    item.SetCurrentShape(shapeId);
    item.SetItemTransform(QTransform::fromTranslate(scenePos.x(), scenePos.y()));
    item.ResetBorderAndBackgroundStyle();
    return item.Serialize();
}

void ShapeItem::SetCurrentShape(const QString& shapeId)
{
    m_shapeId = shapeId;
    MarkPreviewDirty();
    update();
}

void ShapeItem::UpdateItemFromMouseDragPositionsStarted(const QPointF& start, const QPointF& current)
{
    UpdateItemFromMouseDragPositions(start, current);
}

// The position goes into the transform and the rectangle starts at the item's origin. A drag from
// (100, 80) to (40, 20) is normalized to a translation of (40, 20) and a size of 60 by 60. A mere
// click gives the default square of 320 with its corner at the click.
void ShapeItem::UpdateItemFromMouseDragPositions(const QPointF& start, const QPointF& current)
{
    const QRectF dragged = IsCreationClick(start, current) ? QRectF(start, QSizeF(kShapeSize, kShapeSize))
                                                           : QRectF(start, current).normalized();
    SetItemTransform(QTransform::fromTranslate(dragged.left(), dragged.top()));
    setRect({{}, dragged.size()});
}

void ShapeItem::UpdateItemFromMouseDragPositionsEnded(const QPointF& start, const QPointF& current)
{
    UpdateItemFromMouseDragPositions(start, current);
}

void ShapeItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    QPen outline = pen();
    outline.setCosmetic(true);
    // Qt draws a cosmetic pen of width 0 as a line one pixel wide, so no border at all needs
    // NoPen.
    painter->setPen(qFuzzyIsNull(outline.widthF()) ? QPen(Qt::NoPen) : outline);
    painter->setBrush(brush());
    if (const ShapeRenderer* renderer = ItemShapesFactory::Get()->GetRenderer(m_shapeId))
        renderer->Render(painter, option, widget, rect(), this);
    DrawLabel(painter);
}

QPainterPath ShapeItem::shape() const
{
    const ShapeRenderer* renderer = ItemShapesFactory::Get()->GetRenderer(m_shapeId);
    // Without a renderer the base class's shape is used, so an item with an unknown id still has
    // an area to hit.
    return renderer ? renderer->shape(this) : BaseRectItem::shape();
}

// Must agree with OnBackgroundColorWasSet, which changes the border colour along with the
// background.
QList<QByteArray> ShapeItem::PropertiesChangedWith(QByteArrayView property) const
{
    return property == "backgroundColor" ? QList<QByteArray>{"borderColor"} : QList<QByteArray>{};
}

void ShapeItem::OnBackgroundColorWasSet()
{
    // A record has its own border colour, and it is read first.
    if (IsDeserializing())
        return;
    // The border takes the fill's colour at full opacity: a fill of (255, 255, 255, 50) gives a
    // solid white border.
    QColor opaque = GetBackgroundColor();
    opaque.setAlpha(255);
    SetBorderColor(opaque);
}
