#pragma once

#include <QJsonValue>
#include <QVariant>

/// Property values as JSON, shared by item records, board files and bookmarks.
namespace serialization {

/// The bare JSON form of `value`, chosen by its exact type. Enumerations become integers, types with a registered
/// converter to `QJsonValue` take that form, and a type without a JSON form gives null.
QJsonValue toJsonValue(const QVariant& value);

/// The value described by {"type": Qt type name, "value": bare form}. Colours, uids, geometry, string lists and arrays
/// come back as those types, with malformed members read as zero, but for a colour's alpha (opaque) and the members of
/// a transform (the identity's); any other name gives the `QJsonValue` itself.
QVariant fromJsonValue(const QJsonValue& tagged);

} // namespace serialization
