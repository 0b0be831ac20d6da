/*
 * Reads and rewrites the named entries in a record's properties array. A name may occur more than
 * once there: the uid is read from the first such entry and other values from the last, while a
 * write changes them all, so both ways of reading agree afterwards. To renew several records
 * together, call ReplaceUUID on each, gather the returned pairs into a map, and only then rewrite
 * the references with it.
 */
#include "app/items/ItemJsonHelper.h"

#include "app/items/ItemRecordKeys.h"
#include "app/items/Serialization.h"
#include "app/shell/PointConstraintInfo.h"

#include <QJsonArray>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

// Text that is no uid parses as null and is returned unchanged, as is a uid outside the map, so a
// reference to an item that was not renewed still names that item.
QJsonValue WithRenewedUid(const QJsonValue& value, const ItemJsonHelper::UidMap& map)
{
    const QUuid uid = QUuid::fromString(value.toString());
    return !uid.isNull() && map.contains(uid) ? QJsonValue(map.value(uid).toString()) : value;
}

QJsonValue WithRenewedMembers(const QJsonValue& value, const ItemJsonHelper::UidMap& map)
{
    const QJsonArray members = value.toArray();
    QJsonArray renewed;
    for (const auto& member : members)
        renewed.append(WithRenewedUid(member, map));
    return renewed;
}

QJsonValue WithRenewedConstraints(const QJsonValue& value, const ItemJsonHelper::UidMap& map)
{
    QMap<int, PointConstraintInfo> constraints = PointConstraintInfo::fromJsonValueFromMap(value);
    // The uid doubles as the default, so a constraint to an item outside the map keeps its target.
    for (PointConstraintInfo& constraint : constraints)
        constraint.itemUid = map.value(constraint.itemUid, constraint.itemUid);
    return PointConstraintInfo::toJsonValueFromMap(constraints);
}

/// Every stored property through which one item names another.
const struct {
    QLatin1String itemType;
    QLatin1String property;
    QJsonValue (*renew)(const QJsonValue&, const ItemJsonHelper::UidMap&);
} kUidReferences[] = {
    {"ItemGroup"_L1, "childrenIds"_L1, WithRenewedMembers},    {"PortalItem"_L1, "linkedItemUid"_L1, WithRenewedUid},
    {"EdgeItem"_L1, "fromItemUid"_L1, WithRenewedUid},         {"EdgeItem"_L1, "toItemUid"_L1, WithRenewedUid},
    {"LineItem"_L1, "constraints"_L1, WithRenewedConstraints},
};

bool IsEntryNamed(const QJsonValue& entry, const QString& name)
{
    return entry[itemrecord::kName].toString() == name;
}

} // namespace

ItemJsonHelper::ItemJsonHelper(const QJsonObject& record)
    : m_record(record)
{
}

QString ItemJsonHelper::GetType() const
{
    return m_record.value(itemrecord::kType).toString();
}

QJsonValue ItemJsonHelper::GetValue(const QString& name) const
{
    return LastEntry(name).value(itemrecord::kValue);
}

void ItemJsonHelper::SetValue(const QString& name, const QJsonValue& value)
{
    EditValues(name, [&value](const QJsonValue&) { return value; });
}

QUuid ItemJsonHelper::GetUID() const
{
    return QUuid::fromString(FirstEntry(itemrecord::kUidProperty).value(itemrecord::kValue).toString());
}

void ItemJsonHelper::SetUID(const QUuid& uid)
{
    SetValue(itemrecord::kUidProperty, uid.toString());
}

bool ItemJsonHelper::NeedReplaceUUID() const
{
    // A missing entry or action reads as 0, which does not ask for renewal.
    return FirstEntry(itemrecord::kUidProperty).value(itemrecord::kAction).toInt() == itemrecord::kActionRenewUid;
}

std::pair<QUuid, QUuid> ItemJsonHelper::ReplaceUUID()
{
    const QUuid oldUid = GetUID();
    // Two equal uids in the pair tell the caller that nothing was renewed.
    if (!NeedReplaceUUID())
        return {oldUid, oldUid};
    const QUuid newUid = QUuid::createUuid();
    SetUID(newUid);
    return {oldUid, newUid};
}

void ItemJsonHelper::ReplaceGroupUUIDs(const UidMap& map)
{
    if (GetType() == "ItemGroup"_L1)
        ReplaceReferencedUUIDs(map);
}

void ItemJsonHelper::ReplaceReferencedUUIDs(const UidMap& map)
{
    const QString type = GetType();
    // The loop runs on after a match because a type can have several rows: an EdgeItem matches
    // twice, once for each end.
    for (const auto& reference : kUidReferences) {
        if (type == reference.itemType)
            EditValues(reference.property, [&](const QJsonValue& value) { return reference.renew(value, map); });
    }
}

QTransform ItemJsonHelper::GetTransform(bool) const
{
    // The whole entry is passed on, since the reader is chosen by the type stored beside the
    // value. A missing entry gives the identity.
    return serialization::fromJsonValue(LastEntry(itemrecord::kTransformProperty)).value<QTransform>();
}

void ItemJsonHelper::SetTransform(const QTransform& transform, bool)
{
    SetValue(itemrecord::kTransformProperty, serialization::toJsonValue(transform));
}

QPointF ItemJsonHelper::GetPosition() const
{
    // Coordinates are narrowed to float, so 0.1 in the record comes back as about 0.1000000015. A
    // missing coordinate is 0.
    return {float(GetValue(u"xCoord"_s).toDouble()), float(GetValue(u"yCoord"_s).toDouble())};
}

void ItemJsonHelper::SetPosition(const QPointF& position)
{
    SetValue(u"xCoord"_s, position.x());
    SetValue(u"yCoord"_s, position.y());
}

QJsonObject ItemJsonHelper::FirstEntry(const QString& name) const
{
    const QJsonArray entries = m_record.value(itemrecord::kProperties).toArray();
    for (const QJsonValue entry : entries) {
        if (IsEntryNamed(entry, name))
            return entry.toObject();
    }
    return {};
}

QJsonObject ItemJsonHelper::LastEntry(const QString& name) const
{
    const QJsonArray entries = m_record.value(itemrecord::kProperties).toArray();
    for (qsizetype i = entries.size() - 1; i >= 0; --i) {
        if (IsEntryNamed(entries.at(i), name))
            return entries.at(i).toObject();
    }
    return {};
}

void ItemJsonHelper::EditValues(const QString& name, const std::function<QJsonValue(const QJsonValue&)>& edit)
{
    QJsonArray entries = m_record.value(itemrecord::kProperties).toArray();
    for (qsizetype i = 0; i < entries.size(); ++i) {
        if (!IsEntryNamed(entries.at(i), name))
            continue;
        // at() returns a copy, so the changed entry has to be put back with replace(). Type and
        // action stay as they were, so a renewed record still asks for a fresh uid the next time
        // it is copied.
        QJsonObject entry = entries.at(i).toObject();
        entry.insert(itemrecord::kValue, edit(entry.value(itemrecord::kValue)));
        entries.replace(i, entry);
    }
    m_record.insert(itemrecord::kProperties, entries);
}
