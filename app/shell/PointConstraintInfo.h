#pragma once

#include <QJsonValue>
#include <QMap>
#include <QMetaType>
#include <QPointF>
#include <QUuid>

/// An end of a line that is attached to another item.
struct PointConstraintInfo {
    QUuid itemUid;                ///< Null while the end is free.
    QPointF ndcConstrainPosition; ///< From -1 to 1 across that item's bounding rectangle.

    bool operator==(const PointConstraintInfo&) const = default;

    QJsonValue toJsonValue() const;
    operator QJsonValue() const { return toJsonValue(); }
    /// Whatever is missing or malformed reads as null or zero.
    static PointConstraintInfo fromJsonValue(const QJsonValue& value);

    /// The constraints of one line, by the index of the end.
    static QJsonValue toJsonValueFromMap(const QMap<int, PointConstraintInfo>& constraints);
    static QMap<int, PointConstraintInfo> fromJsonValueFromMap(const QJsonValue& value);
};

Q_DECLARE_METATYPE(PointConstraintInfo)
