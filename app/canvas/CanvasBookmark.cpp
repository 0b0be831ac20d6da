/*
 * Turns what a view shows, or the frame around an item, into a transform plus a scene rect, and
 * sets both on a view again. The JSON form stores these two with their type names, and reading
 * checks the type that comes back.
 */
#include "app/canvas/CanvasBookmark.h"

#include "app/canvas/Canvas.h"
#include "app/items/Serialization.h"

#include <QDebug>
#include <QJsonObject>

#include <algorithm>

namespace {

constexpr QMarginsF kRoomAroundItem(50, 50, 50, 50); // Scene units.

QJsonObject ToTaggedValue(const QVariant& value)
{
    return {{"type", value.typeName()}, {"value", serialization::toJsonValue(value)}};
}

template <typename T>
T FromTaggedValue(const QJsonValue& tagged)
{
    const QVariant value = serialization::fromJsonValue(tagged);
    // Another type gives a default T: an identity transform, which Apply accepts, or a null rect.
    return value.metaType() == QMetaType::fromType<T>() ? value.value<T>() : T();
}

} // namespace

CanvasBookmark CanvasBookmark::fromView(const QGraphicsView* view, const QString& name, const QString& description)
{
    return {QUuid::createUuid(), name, view->transform(), view->sceneRect(), description};
}

CanvasBookmark CanvasBookmark::fromItem(const QGraphicsView* view, const QGraphicsItem* item, const QString& name,
                                        const QString& description)
{
    // A 100 x 40 item becomes 200 x 140. The margins also keep the divisors below above zero for
    // an item without extent.
    const QRectF framed = item->sceneBoundingRect() + kRoomAroundItem;
    const QSize room = view->viewport()->size();
    // The tighter side decides: 800 x 600 pixels over 200 x 140 gives min(4, 4.29) = 4.
    const auto scale = static_cast<float>(std::min(room.width() / framed.width(), room.height() / framed.height()));
    // Only the centre counts: a scene rect smaller than the viewport leaves QGraphicsView nothing
    // to scroll, so its alignment places it, centred by default.
    const QRectF position(framed.center() - QPointF(0.5, 0.5), QSizeF(1, 1));
    return {QUuid::createUuid(), name, QTransform::fromScale(scale, scale), position, description};
}

void CanvasBookmark::Apply(QGraphicsView* view, const CanvasBookmark& bookmark)
{
    // A view through such a matrix shows nothing and maps no point back to the board.
    if (!bookmark.transform.isInvertible()) {
        qWarning().nospace().noquote() << "Refused bookmark " << bookmark.name << ": its transform cannot be inverted";
        return;
    }
    if (auto* canvas = qobject_cast<Canvas*>(view)) {
        canvas->SetView(bookmark.transform, bookmark.sceneRect);
        return;
    }
    view->setTransform(bookmark.transform);
    view->setSceneRect(bookmark.sceneRect);
}

CanvasBookmark CanvasBookmark::fromJsonValue(const QJsonValue& value)
{
    // Missing keys do not fail: they leave a null id and empty strings.
    return {
        .id = QUuid::fromString(value[u"id"].toString()),
        .name = value[u"name"].toString(),
        .transform = FromTaggedValue<QTransform>(value[u"transform"]),
        .sceneRect = FromTaggedValue<QRectF>(value[u"sceneRect"]),
        .description = value[u"description"].toString(),
    };
}

QJsonValue CanvasBookmark::toJsonValue() const
{
    return QJsonObject{
        {"id", id.toString()},
        {"name", name},
        {"transform", ToTaggedValue(transform)},
        {"sceneRect", ToTaggedValue(sceneRect)},
        {"description", description},
    };
}

// The transform returns to identity, not to zeros, so it stays invertible for Apply.
void CanvasBookmark::Reset()
{
    *this = {id, {}, {}, {}, {}};
}

QDebug operator<<(QDebug debug, const CanvasBookmark& bookmark)
{
    debug << bookmark.toJsonValue();
    return debug;
}
