/*
 * Translates annotation settings to and from the JSON manifest. WriteSettings leaves out optional
 * members that hold their defaults, and ReadSettings fills the same defaults in, so the two must
 * change together. Position keys, key holds and tags go through a pair of list templates that rely
 * on one ToJson overload and one read function for each type. A bad list element is dropped by
 * itself, whereas an unknown version or a malformed canvas refuses the whole manifest.
 */
#include "app/items/annotation/AnnotationManifest.h"

#include <QJsonArray>

#include <algorithm>
#include <utility>

namespace annotationmanifest {
namespace {

using hx::paint::AnimationDirection;
using hx::paint::AnimationTag;

constexpr int kPlainVersion = 1;
// Written only when there are key holds; any other file keeps the plain version. Reading treats
// both versions alike.
constexpr int kKeyHoldsVersion = 2;

// Used in both directions. The first entry is also the name written for a direction that the table
// lacks.
constexpr std::pair<AnimationDirection, const char*> kDirectionNames[] = {
    {AnimationDirection::Forward, "forward"},
    {AnimationDirection::Reverse, "reverse"},
    {AnimationDirection::PingPong, "pingpong"},
};

QJsonObject ToJson(const AnnotationPositionKey& key)
{
    return {{kFrame, key.frame}, {"dx", key.delta.x()}, {"dy", key.delta.y()}};
}

std::optional<AnnotationPositionKey> ReadPositionKey(const QJsonObject& json)
{
    // A frame that is missing or not an integer becomes -1 and is refused along with negative
    // ones.
    const int frame = json[kFrame].toInt(-1);
    if (frame < 0)
        return std::nullopt;
    return AnnotationPositionKey{frame, {json["dx"].toInt(), json["dy"].toInt()}};
}

QJsonObject ToJson(const AnnotationKeyHold& key)
{
    return {{kFrame, key.frame}, {"enabled", key.enabled}, {"hold", key.hold}};
}

std::optional<AnnotationKeyHold> ReadKeyHold(const QJsonObject& json)
{
    const int frame = json[kFrame].toInt(-1);
    if (frame < 0)
        return std::nullopt;
    // Keeps the rule that a hold is never negative: a stored -3 is read as 0.
    return AnnotationKeyHold{frame, json["enabled"].toBool(), std::max(0, json["hold"].toInt())};
}

QJsonObject ToJson(const AnimationTag& tag)
{
    const char* directionName = kDirectionNames[0].second;
    for (const auto& [direction, name] : kDirectionNames) {
        if (direction == tag.direction)
            directionName = name;
    }
    // The ends are written in ascending order whatever order the tag has them in: a start of 9 and
    // an end of 4 give from 4 to 9.
    return {
        {"id", tag.id.toString(QUuid::WithoutBraces)}, {"name", tag.name},
        {"color", tag.color.name(QColor::HexArgb)},    {"from", std::min(tag.start, tag.end)},
        {"to", std::max(tag.start, tag.end)},          {"direction", directionName},
    };
}

std::optional<AnimationTag> ReadTag(const QJsonObject& json)
{
    AnimationTag tag;
    tag.name = json["name"].toString();
    // The name is the one member a tag cannot do without; the others have a fallback.
    if (tag.name.isEmpty())
        return std::nullopt;

    tag.id = QUuid::fromString(json["id"].toString());
    // A missing or unreadable id is replaced by a random one, so such a tag gets a different id at
    // each load until it is saved.
    if (tag.id.isNull())
        tag.id = QUuid::createUuid();
    // A colour that does not parse leaves the one a new tag starts with.
    if (const QColor color = QColor::fromString(json["color"].toString()); color.isValid())
        tag.color = color;
    // Clamping comes before the swap, so the range ends up ordered and not negative: from 12 to -5
    // becomes 12 and 0, then 0 to 12.
    tag.start = std::max(0, json["from"].toInt());
    tag.end = std::max(0, json["to"].toInt());
    if (tag.end < tag.start)
        std::swap(tag.start, tag.end);
    // An unknown name matches nothing and leaves the direction of a new tag.
    for (const auto& [direction, name] : kDirectionNames) {
        if (json["direction"].toString() == QLatin1String(name))
            tag.direction = direction;
    }
    return tag;
}

// The type of the values picks the ToJson overload, so a new kind of list needs its own overload
// above.
template <typename T>
void WriteListUnlessEmpty(QJsonObject& manifest, const QString& key, const QList<T>& values)
{
    QJsonArray array;
    for (const T& value : values)
        array.append(ToJson(value));
    if (!array.isEmpty())
        manifest[key] = array;
}

// T follows from the function passed in. A missing list reads as empty, and an element that is not
// an object reaches the function as an empty object, which each of the three refuses for its
// missing frame or name.
template <typename T>
QList<T> ReadList(const QJsonValue& json, std::optional<T> (*read)(const QJsonObject&))
{
    QList<T> values;
    const QJsonArray array = json.toArray();
    for (const auto& element : array) {
        if (const std::optional<T> value = read(element.toObject()))
            values.append(*value);
    }
    return values;
}

} // namespace

QJsonObject WriteSettings(const AnnotationFileData& data)
{
    QJsonObject manifest{
        {"version", data.keyHolds.isEmpty() ? kPlainVersion : kKeyHoldsVersion},
        {"item_uuid", data.itemUuid.toString(QUuid::WithoutBraces)},
        {"canvas", QJsonArray{data.canvasSize.width(), data.canvasSize.height()}},
        {"media_frame_count", data.mediaFrameCount},
        {"fps", data.fps},
    };
    if (data.holdsPrevious)
        manifest["hold"] = true;

    // Written as a whole as soon as one setting departs from its default. The opacity is compared
    // loosely, as a floating-point value may differ from 0.35 by rounding alone.
    const AnnotationGhostSettings& ghosts = data.ghosts;
    if (ghosts.enabled || ghosts.before > 0 || ghosts.after > 0 ||
        !qFuzzyCompare(ghosts.opacity, AnnotationGhostSettings().opacity)) {
        manifest["ghosts"] = QJsonObject{{"enabled", ghosts.enabled},
                                         {"before", ghosts.before},
                                         {"after", ghosts.after},
                                         {"opacity", ghosts.opacity}};
    }
    if (!data.layerOffset.isNull())
        manifest["offset"] = QJsonArray{data.layerOffset.x(), data.layerOffset.y()};

    WriteListUnlessEmpty(manifest, "positions", data.positionKeys);
    WriteListUnlessEmpty(manifest, "key_holds", data.keyHolds);
    WriteListUnlessEmpty(manifest, "tags", data.tags);
    return manifest;
}

std::optional<AnnotationFileData> ReadSettings(const QJsonObject& manifest)
{
    // A missing version reads as 0 and is refused, which also covers the empty object that stands
    // for a damaged manifest.
    const int version = manifest["version"].toInt();
    const QJsonArray canvas = manifest["canvas"].toArray();
    if ((version != kPlainVersion && version != kKeyHoldsVersion) || canvas.size() != 2)
        return std::nullopt;

    AnnotationFileData data;
    data.itemUuid = QUuid::fromString(manifest["item_uuid"].toString());
    data.canvasSize = {canvas[0].toInt(), canvas[1].toInt()};
    data.mediaFrameCount = manifest["media_frame_count"].toInt();
    // The fallback is the value that a new AnnotationFileData holds, 24 frames per second.
    data.fps = manifest["fps"].toDouble(data.fps);
    data.holdsPrevious = manifest["hold"].toBool();

    const QJsonObject ghosts = manifest["ghosts"].toObject();
    data.ghosts = {ghosts["enabled"].toBool(), ghosts["before"].toInt(), ghosts["after"].toInt(),
                   ghosts["opacity"].toDouble(data.ghosts.opacity)};
    // Anything but a pair of numbers in length leaves the offset at zero, the value for which the
    // writer omits it.
    if (const QJsonArray offset = manifest["offset"].toArray(); offset.size() == 2)
        data.layerOffset = {offset[0].toInt(), offset[1].toInt()};

    data.positionKeys = ReadList(manifest["positions"], ReadPositionKey);
    data.keyHolds = ReadList(manifest["key_holds"], ReadKeyHold);
    data.tags = ReadList(manifest["tags"], ReadTag);
    return data;
}

} // namespace annotationmanifest
