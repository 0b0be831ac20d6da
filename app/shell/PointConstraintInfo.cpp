/*
 * Converts line-end constraints to JSON and back, singly or as a map from end index to constraint.
 * Reading tolerates bad input instead of reporting it.
 */
#include "app/shell/PointConstraintInfo.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {

constexpr QLatin1String kItemUidMember("itemUid");
constexpr QLatin1String kPositionMember("ndcConstrainPosition");

} // namespace

QJsonValue PointConstraintInfo::toJsonValue() const
{
    // A free end is written too: its null uid becomes a string of zeros, which reads back as null.
    return QJsonObject{
        {kItemUidMember, itemUid.toString()},
        {kPositionMember, QJsonArray{ndcConstrainPosition.x(), ndcConstrainPosition.y()}},
    };
}

PointConstraintInfo PointConstraintInfo::fromJsonValue(const QJsonValue& value)
{
    const QJsonValue position = value[kPositionMember];
    return {QUuid::fromString(value[kItemUidMember].toString()), {position[0].toDouble(), position[1].toDouble()}};
}

QJsonValue PointConstraintInfo::toJsonValueFromMap(const QMap<int, PointConstraintInfo>& constraints)
{
    QJsonObject object;
    // JSON object keys are strings, so index 1 is stored under "1".
    for (auto it = constraints.begin(); it != constraints.end(); ++it)
        object.insert(QString::number(it.key()), it->toJsonValue());
    return object;
}

QMap<int, PointConstraintInfo> PointConstraintInfo::fromJsonValueFromMap(const QJsonValue& value)
{
    QMap<int, PointConstraintInfo> constraints;
    const QJsonObject object = value.toObject();
    for (auto it = object.begin(); it != object.end(); ++it) {
        bool isIndex = false;
        const int index = it.key().toInt(&isIndex);
        // A key that is no integer, such as "end", is skipped; otherwise it would land on index 0,
        // which toInt() returns on failure.
        if (isIndex)
            constraints.insert(index, fromJsonValue(it.value()));
    }
    return constraints;
}
