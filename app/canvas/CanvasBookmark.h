#pragma once

#include <QJsonValue>
#include <QMetaType>
#include <QRectF>
#include <QString>
#include <QTransform>
#include <QUuid>

class QDebug;
class QGraphicsItem;
class QGraphicsView;

/// A view of a canvas to jump to: a search hit, a portal's far end, the place to return to after framing.
struct CanvasBookmark {
    QUuid id;
    QString name;
    QTransform transform;
    QRectF sceneRect;
    QString description;

    /// What `view` shows now.
    static CanvasBookmark fromView(const QGraphicsView* view, const QString& name, const QString& description = {});
    /// The item, with some room around it, filling `view` at its present size.
    static CanvasBookmark fromItem(const QGraphicsView* view, const QGraphicsItem* item, const QString& name,
                                   const QString& description = {});
    /// The zoom limits of a canvas do not apply.
    static void Apply(QGraphicsView* view, const CanvasBookmark& bookmark);

    static CanvasBookmark fromJsonValue(const QJsonValue& value);
    QJsonValue toJsonValue() const;
    operator QJsonValue() const { return toJsonValue(); }

    /// True without a name and a description.
    bool isEmpty() const { return name.isEmpty() && description.isEmpty(); }
    /// Empties everything but the id.
    void Reset();
};

QDebug operator<<(QDebug debug, const CanvasBookmark& bookmark);

Q_DECLARE_METATYPE(CanvasBookmark)
