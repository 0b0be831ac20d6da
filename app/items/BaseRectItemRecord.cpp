#include "app/items/BaseRectItem.h"
#include "app/items/ItemRecordKeys.h"
#include "app/items/Serialization.h"
#include "framework/math/Math.h"

#include <QDebug>
#include <QHash>
#include <QMetaEnum>
#include <QMetaProperty>
#include <QScopedValueRollback>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <map>
#include <optional>
#include <string_view>

namespace {

/// What is the same for the records of all items of one class.
struct RecordSchema {
    struct StoredProperty {
        QMetaProperty property;
        QJsonObject entry; ///< Complete but for the value, which is null.
        bool isUid = false;
    };

    /// Where the action and the value lie in every entry: filling them in place spares the search and the growth that
    /// inserting takes.
    qsizetype actionAt = 0;
    qsizetype valueAt = 0;

    QList<StoredProperty> stored;
    QHash<QString, QMetaProperty> byName;
};

RecordSchema BuildRecordSchema(const QMetaObject& metaObject)
{
    RecordSchema schema;
    for (int i = 0; i < metaObject.propertyCount(); ++i) {
        const QMetaProperty property = metaObject.property(i);
        const QLatin1String name(property.name());
        schema.byName.insert(name, property);
        if (!property.isStored() || name == QLatin1String("objectName"))
            continue;

        QJsonObject entry;
        entry.insert(itemrecord::kType, QLatin1String(property.typeName()));
        entry.insert(itemrecord::kName, name);
        entry.insert(itemrecord::kAction, itemrecord::kActionNone);
        entry.insert(itemrecord::kValue, QJsonValue::Null);
        schema.actionAt = std::distance(entry.constBegin(), entry.constFind(itemrecord::kAction));
        schema.valueAt = std::distance(entry.constBegin(), entry.constFind(itemrecord::kValue));
        schema.stored.append({property, entry, name == itemrecord::kUidProperty});
    }
    return schema;
}

const RecordSchema& RecordSchemaOf(const QObject& item)
{
    // Not a QHash: a setter may serialize an item of another class while a reference is held.
    static std::map<const QMetaObject*, RecordSchema> schemas;
    const auto [it, isNew] = schemas.try_emplace(item.metaObject());
    if (isNew)
        it->second = BuildRecordSchema(*item.metaObject());
    return it->second;
}

/// A record may hold any number, but an enumeration takes only the values that it names.
bool IsNamedValue(const QMetaEnum& enumeration, int value)
{
    if (!enumeration.isValid())
        return true;
    if (!enumeration.isFlag())
        return enumeration.valueToKey(value) != nullptr;
    bool ok = false;
    return value == 0 || (enumeration.keysToValue(enumeration.valueToKeys(value), &ok) == value && ok);
}

bool IsJsonNumber(const QVariant& value)
{
    return value.typeId() == QMetaType::QJsonValue && value.toJsonValue().isDouble();
}

/// Truncated toward zero: QJsonValue::toInt() reads any fraction as 0, and a stored int may come from a float.
std::optional<int> TruncatedInt(const QJsonValue& json)
{
    const double number = std::trunc(json.toDouble());
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(number);
}

/// The number a float or double property is given; none for other properties.
std::optional<double> StoredReal(const QMetaProperty& property, const QVariant& value)
{
    const int type = property.metaType().id();
    if (type != QMetaType::Float && type != QMetaType::Double)
        return std::nullopt;
    if (value.typeId() == QMetaType::QJsonValue)
        return value.toJsonValue().isDouble() ? std::optional(value.toJsonValue().toDouble()) : std::nullopt;
    bool isNumber = false;
    const double number = value.toDouble(&isNumber);
    return isNumber ? std::optional(number) : std::nullopt;
}

/// A float takes 1e300 as infinity, from which every place worked out with it comes out as NaN; and a side longer
/// than the board's range reaches beyond it.
bool IsRealItCanHold(const QMetaProperty& property, double number)
{
    if (!std::isfinite(number))
        return false;
    if (property.metaType().id() == QMetaType::Float && std::abs(number) > std::numeric_limits<float>::max())
        return false;
    const std::string_view name = property.name();
    return (name != "width" && name != "height") || std::abs(number) <= BaseRectItem::kMaxPlace;
}

/// The stored numbers that have a range, as a record, a paste or a script may give any number.
struct NumberRange {
    std::string_view name;
    double lowest;
    double highest;
};
constexpr NumberRange kNumberRanges[] = {
    {"zDepth", -BaseRectItem::kMaxZ, BaseRectItem::kMaxZ},
    {"rating", 0, BaseRectItem::kMaxRating},
};

bool WriteRecordValue(BaseRectItem& item, const QMetaProperty& property, QVariant value)
{
    // Such a matrix puts the item where nothing reaches it: not drawn, not hit, and written back so.
    if (value.typeId() == QMetaType::QTransform && !hx::math::CanInvert(value.value<QTransform>())) {
        qWarning().nospace().noquote() << "Refused property " << property.name()
                                       << ": its transform cannot be inverted";
        return false;
    }
    if (value.typeId() == QMetaType::QTransform) {
        // The program writes no projective matrix, which can put any part of the item at infinity, or beyond it.
        const QTransform transform = value.value<QTransform>();
        if (!transform.isAffine() || !BaseRectItem::IsPlaceOnBoard({transform.dx(), transform.dy()})) {
            qWarning().nospace().noquote()
                << "Refused property " << property.name() << ": it places the item beyond the range a board can hold";
            return false;
        }
    }
    if (const std::optional<double> number = StoredReal(property, value);
        number && !IsRealItCanHold(property, *number)) {
        qWarning().nospace().noquote() << "Refused property " << property.name() << ": " << *number
                                       << " is not a value the item can hold";
        return false;
    }
    // Only what the item can hold is bounded: a number beyond that is refused, not taken as the edge of the range.
    value = item.BoundedStoredValue(property.name(), value);
    if (!property.isEnumType()) {
        if (property.metaType().id() == QMetaType::Int && IsJsonNumber(value)) {
            const std::optional<int> number = TruncatedInt(value.toJsonValue());
            return number && property.write(&item, *number);
        }
        return property.write(&item, value);
    }

    // QMetaProperty::write() does not turn JSON into an enumeration, and takes a number it does not name.
    bool isNumber = false;
    int number = 0;
    if (value.typeId() == QMetaType::QJsonValue) {
        const QJsonValue json = value.toJsonValue();
        isNumber = json.isDouble();
        number = json.toInt();
    } else if (number = value.toInt(&isNumber); !isNumber) {
        // A name, which write() looks up.
        return property.write(&item, value);
    }
    return isNumber && IsNamedValue(property.enumerator(), number) && property.write(&item, number);
}

} // namespace

bool BaseRectItem::IsPlaceOnBoard(const QPointF& place)
{
    // Written so that NaN fails too.
    return std::abs(place.x()) <= kMaxPlace && std::abs(place.y()) <= kMaxPlace;
}

QJsonObject BaseRectItem::Serialize(bool newUid) const
{
    const RecordSchema& schema = RecordSchemaOf(*this);
    QJsonArray entries;
    for (const RecordSchema::StoredProperty& stored : schema.stored) {
        const bool renew = newUid && stored.isUid;
        QJsonObject entry = stored.entry;
        const QJsonObject::iterator first = entry.begin();
        if (renew)
            first[schema.actionAt] = itemrecord::kActionRenewUid;
        // A value without a JSON form takes its key along, as an insert of it would.
        first[schema.valueAt] =
            serialization::toJsonValue(renew ? QVariant(QUuid::createUuid()) : stored.property.read(this));
        entries.append(entry);
    }

    QJsonObject record;
    record.insert(itemrecord::kProperties, entries);
    record.insert(itemrecord::kType, QLatin1String(metaObject()->className()));
    return record;
}

void BaseRectItem::Deserialize(const QJsonObject& record, bool skipUid, bool skipTransform)
{
    const QScopedValueRollback deserializing(m_deserializing, true);
    const RecordSchema& schema = RecordSchemaOf(*this);
    const QJsonArray entries = record.value(itemrecord::kProperties).toArray();
    for (const QJsonValue entry : entries) {
        const QString name = entry[itemrecord::kName].toString();
        if ((skipUid && name == itemrecord::kUidProperty) || (skipTransform && name == itemrecord::kTransformProperty))
            continue;
        // A record sets only what records hold.
        const auto property = schema.byName.constFind(name);
        if (property == schema.byName.cend() || !property->isStored() || name == QLatin1String("objectName"))
            continue;

        const QVariant value = serialization::fromJsonValue(entry);
        if (!WriteRecordValue(*this, *property, value))
            qDebug().nospace().noquote() << "Failed to set property " << name << " to value " << value;
    }
}

QVariant BaseRectItem::BoundedStoredValue(const char* name, const QVariant& value) const
{
    const auto range = std::ranges::find(kNumberRanges, std::string_view(name), &NumberRange::name);
    if (range == std::end(kNumberRanges))
        return value;
    const bool isJson = value.typeId() == QMetaType::QJsonValue;
    bool isNumber = isJson && value.toJsonValue().isDouble();
    const double number = isJson ? value.toJsonValue().toDouble() : value.toDouble(&isNumber);
    if (!isNumber)
        return value;
    const double fallback = property(name).toDouble();
    const double bounded = hx::math::BoundedNumber(number, range->lowest, range->highest, fallback);
    return isJson ? QVariant(QJsonValue(bounded)) : QVariant(bounded);
}

bool BaseRectItem::HasAttribute(const QString& name) const
{
    return RecordSchemaOf(*this).byName.contains(name);
}

bool BaseRectItem::SetAttributeByName(const QString& name, const QVariant& value)
{
    const QMetaProperty property = RecordSchemaOf(*this).byName.value(name);
    return property.isValid() && WriteRecordValue(*this, property, value);
}
