#include "app/scripting/api/ScriptApiInternal.h"

#include "app/board/canvas/BoardCanvas.h"
#include "app/items/BaseRectItem.h"
#include "app/items/content/ColorSwatchItem.h"
#include "app/items/content/ShapeItem.h"
#include "app/items/content/SvgItem.h"
#include "app/items/content/TextItem.h"
#include "app/items/content/todo/TodoItem.h"
#include "app/items/interfaces/IFileItem.h"
#include "app/items/link/WebLinkItem.h"
#include "app/items/media/GifItem.h"
#include "app/items/media/ImageItem.h"
#include "app/items/media/PdfItem.h"
#include "app/items/media/audio/AudioItem.h"
#include "app/items/media/video/VideoItem.h"
#include "app/items/structure/EdgeItem.h"
#include "app/items/structure/ItemGroup.h"
#include "app/items/structure/LineItem.h"
#include "app/items/structure/PortalItem.h"
#include "app/items/undo/BatchSetCurrentFrameCommand.h"
#include "app/items/undo/SetItemSizeCommand.h"
#include "app/items/undo/SetItemTransformCommand.h"
#include "app/items/undo/SetItemZValueCommand.h"
#include "app/items/undo/SetPropertyCommand.h"
#include "app/notes/NoteItem.h"
#include "app/scripting/ScriptingService.h"
#include "app/scripting/api/ScriptSetVisibleCommand.h"
#include "framework/scripting/LuaStack.h"
#include "framework/scripting/LuaValueConversion.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QMetaEnum>
#include <QMetaProperty>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "lua.h"
#include "lualib.h"

// What an item handle shows as its fields. A few names are computed from the item's geometry or mapped to another
// property; every other name reaches the item's Qt properties, so that new item properties need nothing here.

namespace tessary::scripting::api_detail {

namespace {

template <typename Class>
bool Is(const BaseRectItem* item)
{
    return dynamic_cast<const Class*>(item) != nullptr;
}

struct TypeName {
    bool (*matches)(const BaseRectItem*);
    const char* name;
};

// GIF, video and PDF items are image items too, and an edge is a line: the first match wins.
constexpr TypeName kTypeNames[] = {
    {Is<GifItem>, "gif"},
    {Is<VideoItem>, "video"},
    {Is<PdfItem>, "pdf"},
    {Is<ImageItem>, "image"},
    {Is<AudioItem>, "audio"},
    {Is<TextItem>, "text"},
    {Is<NoteItem>, "note"},
    {Is<TodoItem>, "todo"},
    {Is<ItemGroup>, "group"},
    {Is<ShapeItem>, "shape"},
    {Is<ColorSwatchItem>, "color_swatch"},
    {Is<PortalItem>, "portal"},
    {Is<WebLinkItem>, "weblink"},
    {Is<EdgeItem>, "edge"},
    {Is<LineItem>, "line"},
    {Is<SvgItem>, "svg"},
};

void PushUidOrNil(lua_State* L, const QUuid& uid)
{
    if (uid.isNull())
        lua_pushnil(L);
    else
        PushUid(L, uid);
}

void PushStringList(lua_State* L, const QStringList& strings)
{
    hx::scripting::NewList(L, int(strings.size()));
    int index = 0;
    for (const QString& text : strings) {
        PushText(L, text);
        lua_rawseti(L, -2, ++index);
    }
}

QString LabelOf(const BaseRectItem& item)
{
    if (const auto* group = dynamic_cast<const ItemGroup*>(&item); group && !group->GetLabelText().isEmpty())
        return group->GetLabelText();
    return item.GetLabel();
}

const IFileItem* FileOf(const BaseRectItem* item)
{
    return dynamic_cast<const IFileItem*>(item);
}

using Reader = void (*)(lua_State* L, BaseRectItem& item);

// clang-format off
const std::unordered_map<std::string_view, Reader> kReaders = {
    {"uid", [](lua_State* L, BaseRectItem& item) { PushUid(L, item.GetUID()); }},
    {"type", [](lua_State* L, BaseRectItem& item) { PushText(L, FriendlyType(&item)); }},
    {"label", [](lua_State* L, BaseRectItem& item) { PushText(L, LabelOf(item)); }},
    {"caption", [](lua_State* L, BaseRectItem& item) { PushText(L, LabelOf(item)); }},
    {"tags", [](lua_State* L, BaseRectItem& item) { PushStringList(L, item.GetTags()); }},
    {"rating", [](lua_State* L, BaseRectItem& item) { lua_pushinteger(L, item.GetRating()); }},
    {"x", [](lua_State* L, BaseRectItem& item) { lua_pushnumber(L, item.scenePos().x()); }},
    {"y", [](lua_State* L, BaseRectItem& item) { lua_pushnumber(L, item.scenePos().y()); }},
    {"rotation", [](lua_State* L, BaseRectItem& item) { lua_pushnumber(L, SceneRotationDegrees(item)); }},
    {"scale", [](lua_State* L, BaseRectItem& item) { lua_pushnumber(L, SceneScaleFactor(item)); }},
    {"width", [](lua_State* L, BaseRectItem& item) { lua_pushnumber(L, item.GetWidth()); }},
    {"height", [](lua_State* L, BaseRectItem& item) { lua_pushnumber(L, item.GetHeight()); }},
    {"z", [](lua_State* L, BaseRectItem& item) { lua_pushnumber(L, item.GetZ()); }},
    {"opacity", [](lua_State* L, BaseRectItem& item) { lua_pushnumber(L, item.opacity()); }},
    {"locked", [](lua_State* L, BaseRectItem& item) { lua_pushboolean(L, item.IsLocked()); }},
    {"visible", [](lua_State* L, BaseRectItem& item) { lua_pushboolean(L, item.isVisible()); }},
    {"downloadURL", [](lua_State* L, BaseRectItem& item) { PushText(L, item.GetDownloadUrl()); }},
    {"downloadUrl", [](lua_State* L, BaseRectItem& item) { PushText(L, item.GetDownloadUrl()); }},
    {"filePath", [](lua_State* L, BaseRectItem& item) {
        if (const IFileItem* file = FileOf(&item))
            PushText(L, file->GetFilePath());
        else
            lua_pushnil(L);
    }},
    {"annotationPath", [](lua_State* L, BaseRectItem& item) {
        if (const auto* image = dynamic_cast<const ImageItem*>(&item))
            PushText(L, image->GetAnnotationPath());
        else
            lua_pushnil(L);
    }},
    {"children", [](lua_State* L, BaseRectItem& item) {
        const auto* group = dynamic_cast<const ItemGroup*>(&item);
        const QSet<QUuid> children = group ? group->GetChildrenIds() : QSet<QUuid>();
        if (!group) {
            lua_pushnil(L);
            return;
        }
        hx::scripting::NewList(L, int(children.size()));
        int index = 0;
        for (const QUuid& uid : children) {
            PushUid(L, uid);
            lua_rawseti(L, -2, ++index);
        }
    }},
    {"fromItem", [](lua_State* L, BaseRectItem& item) {
        const auto* edge = dynamic_cast<const EdgeItem*>(&item);
        PushUidOrNil(L, edge ? edge->GetFromItemUid() : QUuid());
    }},
    {"toItem", [](lua_State* L, BaseRectItem& item) {
        const auto* edge = dynamic_cast<const EdgeItem*>(&item);
        PushUidOrNil(L, edge ? edge->GetToItemUid() : QUuid());
    }},
};
// clang-format on

std::string_view ViewOf(QByteArrayView bytes)
{
    return {bytes.data(), size_t(bytes.size())};
}

QString TextOf(std::string_view name)
{
    return QString::fromUtf8(name.data(), qsizetype(name.size()));
}

/// The index of the Qt property `name` of `meta`, or -1. A look-up by name compares the names of every property of
/// the class and its bases, so each property found is remembered for its class. Scripts reach items on the GUI
/// thread only.
int PropertyIndex(const QMetaObject* meta, std::string_view name)
{
    // The look-up reads the name up to its first NUL, which would answer for a name that is no property.
    if (name.find('\0') != std::string_view::npos)
        return -1;
    using Key = std::pair<const QMetaObject*, QByteArray>;
    static QHash<Key, int> found;
    if (const auto known = found.constFind(Key(meta, QByteArray::fromRawData(name.data(), qsizetype(name.size()))));
        known != found.cend())
        return *known;
    // Only names the class has are kept, so that a script trying names cannot grow the table.
    Key key(meta, QByteArray(name.data(), qsizetype(name.size())));
    const int index = meta->indexOfProperty(key.second.constData());
    if (index >= 0)
        found.insert(std::move(key), index);
    return index;
}

// ---- Converting a Luau value for a write ----

double NumberField(lua_State* L, int index, const char* key, double fallback)
{
    lua_getfield(L, index, key);
    const double value = lua_isnumber(L, -1) ? lua_tonumber(L, -1) : fallback;
    lua_pop(L, 1);
    return value;
}

QVariant ColorFrom(lua_State* L, int index)
{
    if (!lua_istable(L, index))
        return LuaColor(L, index);
    const auto channel = [&](const char* key, double fallback) {
        // A channel out of range would make the colour invalid, which the item would keep and draw as black.
        const double value = NumberField(L, index, key, fallback);
        if (!(value >= 0 && value <= 255))
            Raise(L, QCoreApplication::translate("ScriptingApi",
                                                 "Colour channels r, g, b and a must be numbers from 0 to 255."));
        return int(value);
    };
    return QColor(channel("r", 0), channel("g", 0), channel("b", 0), channel("a", 255));
}

QVariant UidSetFrom(lua_State* L, int index)
{
    QSet<QUuid> uids;
    if (lua_istable(L, index)) {
        const int length = lua_objlen(L, index);
        for (int i = 1; i <= length; ++i) {
            lua_rawgeti(L, index, i);
            if (const int type = lua_type(L, -1); type == LUA_TSTRING || type == LUA_TNUMBER)
                uids.insert(QUuid(LuaString(L, -1)));
            lua_pop(L, 1);
        }
    }
    return QVariant::fromValue(uids);
}

QVariant RectFrom(lua_State* L, int index)
{
    if (!lua_istable(L, index))
        return {};
    return QRectF(NumberField(L, index, "x", 0), NumberField(L, index, "y", 0), NumberField(L, index, "width", 0),
                  NumberField(L, index, "height", 0));
}

QVariant SizeFrom(lua_State* L, int index)
{
    if (!lua_istable(L, index))
        return {};
    return QSizeF(NumberField(L, index, "width", 0), NumberField(L, index, "height", 0));
}

QVariant TransformFrom(lua_State* L, int index)
{
    if (!lua_istable(L, index))
        return {};
    return QTransform(NumberField(L, index, "m11", 1), NumberField(L, index, "m12", 0), NumberField(L, index, "m21", 0),
                      NumberField(L, index, "m22", 1), NumberField(L, index, "dx", 0), NumberField(L, index, "dy", 0));
}

/// One of the enumeration's names, or a whole number that is one of its values (for a set of flags, any combination
/// of them); an invalid value for anything else. A number the enumeration does not know would be kept, drawn as
/// something or nothing and written to the board file without a name.
QVariant EnumFrom(lua_State* L, int index, const QMetaProperty& property)
{
    const QMetaEnum enumeration = property.enumerator();
    bool known = false;
    int value = 0;
    if (lua_type(L, index) == LUA_TSTRING) {
        const QByteArray key = LuaString(L, index).toUtf8();
        value = enumeration.isFlag() ? enumeration.keysToValue(key.constData(), &known)
                                     : enumeration.keyToValue(key.constData(), &known);
    } else {
        const qint64 number = LuaCheckInteger(L, index);
        if (number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max()) {
            value = int(number);
            if (enumeration.isFlag()) {
                int all = 0;
                for (int i = 0; i < enumeration.keyCount(); ++i)
                    all |= enumeration.value(i);
                known = (value & ~all) == 0;
            } else {
                known = enumeration.valueToKey(value) != nullptr;
            }
        }
    }
    QVariant variant(value);
    if (!known || !variant.convert(property.metaType()))
        return {};
    return variant;
}

bool AllFinite(std::initializer_list<double> numbers)
{
    return std::all_of(numbers.begin(), numbers.end(), [](double number) { return std::isfinite(number); });
}

/// Raises for a number, or a point, size, rectangle or transform, with a part that is not finite: the board file
/// cannot keep it, and the item would not be placed again.
void RequireFinite(lua_State* L, const QString& name, const QVariant& value)
{
    bool finite = true;
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        if (!std::isfinite(value.toDouble()))
            Raise(L, QCoreApplication::translate("ScriptingApi", "Property '%1' must be a finite number.").arg(name));
        return;
    case QMetaType::QPointF:
        finite = AllFinite({value.toPointF().x(), value.toPointF().y()});
        break;
    case QMetaType::QSizeF:
        finite = AllFinite({value.toSizeF().width(), value.toSizeF().height()});
        break;
    case QMetaType::QRectF: {
        const QRectF rect = value.toRectF();
        finite = AllFinite({rect.x(), rect.y(), rect.width(), rect.height()});
        break;
    }
    case QMetaType::QTransform: {
        const auto t = value.value<QTransform>();
        finite = AllFinite({t.m11(), t.m12(), t.m13(), t.m21(), t.m22(), t.m23(), t.m31(), t.m32(), t.m33()});
        break;
    }
    default:
        break;
    }
    if (!finite)
        Raise(L, QCoreApplication::translate("ScriptingApi", "Property '%1' must hold finite numbers.").arg(name));
}

/// The names whose values go straight into the board file as numbers.
bool NeedsFiniteNumber(std::string_view name)
{
    static constexpr std::string_view kNames[] = {"x", "y", "width", "height", "z", "opacity", "itemOpacity"};
    return std::find(std::begin(kNames), std::end(kNames), name) != std::end(kNames);
}

/// The names whose values the item keeps as 32-bit floats, though their writers take a double.
bool KeptAsFloat(std::string_view name)
{
    static constexpr std::string_view kNames[] = {"width", "height", "z"};
    return std::find(std::begin(kNames), std::end(kNames), name) != std::end(kNames);
}

/// Raises when `kept`, the finite value `given` as the item keeps it, lost it: a number too large for a 32-bit float
/// would reach the board file as nothing at all, and a whole number too large for the item's integer would wrap round
/// into another.
void RequireKeptValue(lua_State* L, const QString& name, const QVariant& given, const QVariant& kept)
{
    bool lost = kept.typeId() == QMetaType::Float && !std::isfinite(kept.toFloat());
    if (given.typeId() == QMetaType::LongLong && kept.typeId() != QMetaType::LongLong) {
        bool whole = false;
        lost = lost || kept.toLongLong(&whole) != given.toLongLong() || !whole;
    }
    if (lost)
        Raise(L, QCoreApplication::translate("ScriptingApi", "Property '%1' is out of range.").arg(name));
}

// ---- Applying a converted value ----

using Writer = bool (*)(lua_State* L, ScriptingService* service, BoardCanvas* canvas, BaseRectItem& item,
                        const QVariant& value);

bool WriteSceneCoordinate(lua_State* L, ScriptingService* service, BoardCanvas* canvas, BaseRectItem& item,
                          double value, bool horizontal)
{
    const QTransform scene = item.sceneTransform();
    // An item in a group, or turned, is put where it is asked through the inverses of the transforms around it, and
    // so ends a rounding away. Asked again for the place it has, it would be moved by that rounding as a step of its
    // own, which changes nothing the user can see.
    const double current = horizontal ? scene.dx() : scene.dy();
    if (std::abs(value - current) <= 1e-9 * std::max({1.0, std::abs(value), std::abs(current)}))
        return true;
    const QTransform moved(scene.m11(), scene.m12(), scene.m21(), scene.m22(), horizontal ? value : scene.dx(),
                           horizontal ? scene.dy() : value);
    RequireHoldableSceneTransform(L, item, moved);
    EnsureSceneWritable(L, service, canvas);
    canvas->PushCommand(new SetItemTransformCommand(canvas, item.GetUID(), scene, moved, true, {}, {}));
    return true;
}

bool WriteSide(lua_State* L, ScriptingService* service, BoardCanvas* canvas, BaseRectItem& item, double value,
               bool width)
{
    // A side of 0 leaves an item that is neither drawn nor hit, and a negative one was silently made positive. Nor
    // does a side, as the item's scale draws it, go below the least of the handles, thinner than which an item can
    // hardly be seen or grabbed. Nor beyond the range of a place, which the far side would leave.
    const QSizeF size(item.GetWidth(), item.GetHeight());
    const QSizeF resized = width ? QSizeF(value, size.height()) : QSizeF(size.width(), value);
    if (!(value > 0) || value > BaseRectItem::kMaxPlace || !KeepsLeastDrawnSides(item, resized, item.sceneTransform()))
        Raise(L, QCoreApplication::translate("ScriptingApi", "Property '%1' is out of range.")
                     .arg(width ? QStringLiteral("width") : QStringLiteral("height")));
    if (resized == size)
        return true;
    EnsureSceneWritable(L, service, canvas);
    canvas->PushCommand(new SetItemSizeCommand(canvas, item.GetUID(), size, resized));
    return true;
}

const std::unordered_map<std::string_view, Writer> kWriters = {
    {"x", [](lua_State* L, ScriptingService* service, BoardCanvas* canvas, BaseRectItem& item,
             const QVariant& value) { return WriteSceneCoordinate(L, service, canvas, item, value.toDouble(), true); }},
    {"y",
     [](lua_State* L, ScriptingService* service, BoardCanvas* canvas, BaseRectItem& item, const QVariant& value) {
         return WriteSceneCoordinate(L, service, canvas, item, value.toDouble(), false);
     }},
    {"width", [](lua_State* L, ScriptingService* service, BoardCanvas* canvas, BaseRectItem& item,
                 const QVariant& value) { return WriteSide(L, service, canvas, item, value.toDouble(), true); }},
    {"height", [](lua_State* L, ScriptingService* service, BoardCanvas* canvas, BaseRectItem& item,
                  const QVariant& value) { return WriteSide(L, service, canvas, item, value.toDouble(), false); }},
    {"rotation",
     [](lua_State* L, ScriptingService* service, BoardCanvas* canvas, BaseRectItem& item, const QVariant& value) {
         const double target = RequireFiniteRotation(L, value.toDouble());
         const double change = NormalizeRotationDegrees(target - SceneRotationDegrees(item));
         RotateItemAbout(L, service, canvas, item, item.sceneBoundingRect().center(), change);
         return true;
     }},
    {"scale",
     [](lua_State* L, ScriptingService* service, BoardCanvas* canvas, BaseRectItem& item, const QVariant& value) {
         const double target = RequirePositiveScale(L, value.toDouble());
         const double current = SceneScaleFactor(item);
         if (!std::isfinite(current) || current <= 0)
             Raise(L, QCoreApplication::translate("ScriptingApi", "Item has an invalid scale."));
         ScaleItemAbout(L, service, canvas, item, item.sceneBoundingRect().center(), target / current);
         return true;
     }},
    {"z",
     [](lua_State* L, ScriptingService* service, BoardCanvas* canvas, BaseRectItem& item, const QVariant& value) {
         const auto z = float(item.BoundedStoredValue("zDepth", value).toDouble());
         if (!qFuzzyCompare(item.GetZ(), z)) {
             EnsureSceneWritable(L, service, canvas);
             canvas->PushCommand(new SetItemZValueCommand(canvas, item.GetUID(), item.GetZ(), z));
         }
         return true;
     }},
    {"visible",
     [](lua_State* L, ScriptingService* service, BoardCanvas* canvas, BaseRectItem& item, const QVariant& value) {
         const bool visible = value.toBool();
         if (visible != item.isVisible()) {
             EnsureSceneWritable(L, service, canvas);
             canvas->PushCommand(new ScriptSetVisibleCommand(canvas, item.GetUID(), item.isVisible(), visible));
         }
         return true;
     }},
};

/// `scriptName` is the name the script gave, for its errors.
bool WriteQtProperty(lua_State* L, ScriptingService* service, BoardCanvas* canvas, BaseRectItem& item,
                     std::string_view name, const QString& scriptName, QVariant value)
{
    const QMetaObject* meta = item.metaObject();
    const int index = PropertyIndex(meta, name);
    if (index < 0)
        return false;
    const QMetaProperty property = meta->property(index);
    if (!property.isWritable())
        return false;
    const QVariant given = value;
    if (value.metaType() != property.metaType() && !value.convert(property.metaType()))
        return false;
    RequireKeptValue(L, scriptName, given, value);
    value = item.BoundedStoredValue(property.name(), value);
    value.convert(property.metaType());
    const QVariant current = property.read(&item);
    if (value == current)
        return true;
    EnsureSceneWritable(L, service, canvas);
    // Another page takes the crop away, which an undo of the page alone would not give back.
    if (const auto* pdf = qobject_cast<const PdfItem*>(&item); pdf && name == "seekTime" && pdf->GetNumFrames() > 0) {
        BatchSetCurrentFrameCommand::Push(canvas, {{item.GetUID(), pdf->PageAtSeekPosition(value.toDouble())}});
        return true;
    }
    canvas->PushCommand(new SetPropertyCommand(canvas, item.GetUID(), TextOf(name), current, value));
    return true;
}

std::string_view PropertyName(std::string_view name)
{
    if (name == "caption")
        return "label";
    if (name == "downloadURL")
        return "downloadUrl";
    return name;
}

/// Writes a value already converted for the property `mapped`, the name that `PropertyName` gives for `name`.
bool WriteItemProperty(lua_State* L, ScriptingService* service, BoardCanvas* canvas, BaseRectItem& item,
                       std::string_view name, std::string_view mapped, const QVariant& value)
{
    CheckSceneWritable(L, service, canvas);
    RequireUserItem(L, item, false);
    if (NeedsFiniteNumber(mapped))
        RequireFinite(L, TextOf(name), value.toDouble());
    if (KeptAsFloat(mapped))
        RequireKeptValue(L, TextOf(name), value, QVariant(float(value.toDouble())));
    // Held to what Relink lets the user choose, a file of a kind that the item shows: any other, such as a document of
    // the user's, would be named by the board, and taken along into every package and project made of it.
    if (const IFileItem* file = FileOf(&item); file && (mapped == "filePath" || mapped == "svgPath")) {
        const QString path = value.toString();
        if (!path.isEmpty() && !file->SupportedExtensions().contains(QFileInfo(path).suffix(), Qt::CaseInsensitive))
            Raise(L, QCoreApplication::translate("ScriptingApi",
                                                 "Property '%1' must name a file of a kind this item shows.")
                         .arg(TextOf(name)));
    }
    // Refused as a rating or a size out of range is, rather than quietly made another opacity.
    if ((mapped == "opacity" || mapped == "itemOpacity") && !(value.toDouble() >= 0 && value.toDouble() <= 1))
        Raise(L, QCoreApplication::translate("ScriptingApi", "Property '%1' is out of range.").arg(TextOf(name)));
    // The whole placement at once, which the transform methods would refuse to reach step by step.
    if (mapped == "itemTransform" && value.typeId() == QMetaType::QTransform)
        RequireHoldableSceneTransform(L, item, value.value<QTransform>());
    if (mapped == "opacity")
        mapped = "itemOpacity";
    else if (mapped == "label" && dynamic_cast<const ItemGroup*>(&item))
        mapped = "labelText";

    if (const auto writer = kWriters.find(mapped); writer != kWriters.end())
        return writer->second(L, service, canvas, item, value);
    return WriteQtProperty(L, service, canvas, item, mapped, TextOf(name), value);
}

} // namespace

QString FriendlyType(const BaseRectItem* item)
{
    if (item) {
        for (const TypeName& type : kTypeNames) {
            if (type.matches(item))
                return QString::fromLatin1(type.name);
        }
    }
    return QStringLiteral("item");
}

bool PushGenericProperty(lua_State* L, const BaseRectItem* item, QByteArrayView name)
{
    const QMetaObject* meta = item->metaObject();
    const int index = PropertyIndex(meta, ViewOf(name));
    if (index < 0 || !meta->property(index).isReadable())
        return false;
    hx::scripting::PushQVariant(L, meta->property(index).read(item));
    return true;
}

bool PushItemProperty(lua_State* L, BaseRectItem* item, QByteArrayView name)
{
    if (const auto reader = kReaders.find(std::string_view(name.data(), size_t(name.size())));
        reader != kReaders.end()) {
        reader->second(L, *item);
        return true;
    }
    return PushGenericProperty(L, item, name);
}

QVariant LuaToVariantForType(lua_State* L, int index, const QMetaType& type)
{
    switch (type.id()) {
    case QMetaType::Bool:
        return bool(lua_toboolean(L, index));
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::Short:
    case QMetaType::ULong:
    case QMetaType::UShort:
        return qlonglong(LuaCheckInteger(L, index));
    case QMetaType::Double:
    case QMetaType::Float:
        return luaL_checknumber(L, index);
    case QMetaType::QString:
        return LuaString(L, index);
    case QMetaType::QStringList:
        return LuaStringList(L, index);
    case QMetaType::QByteArray:
        return LuaString(L, index).toUtf8();
    case QMetaType::QRectF:
        return RectFrom(L, index);
    case QMetaType::QSizeF:
        return SizeFrom(L, index);
    case QMetaType::QPointF:
        return LuaPoint(L, index, {});
    case QMetaType::QPoint:
        return LuaPoint(L, index, {}).toPoint();
    case QMetaType::QUuid:
        return QUuid(LuaString(L, index));
    case QMetaType::QJsonValue:
        return WholeValue(L, index, "cannot set a property to");
    case QMetaType::QJsonObject:
        return WholeValue(L, index, "cannot set a property to").toObject();
    case QMetaType::QJsonArray: {
        // A table keyed by names became an empty list without a word; an empty table is an empty list.
        const QJsonValue value = WholeValue(L, index, "cannot set a property to");
        if (!value.isArray() && !(value.isObject() && value.toObject().isEmpty()))
            Raise(L, QStringLiteral("cannot set a property that holds a list to a value that is no list"));
        return value.toArray();
    }
    case QMetaType::QColor:
        return ColorFrom(L, index);
    case QMetaType::QTransform:
        return TransformFrom(L, index);
    default:
        break;
    }
    if (qstrcmp(type.name(), "QSet<QUuid>") == 0)
        return UidSetFrom(L, index);
    QVariant value = hx::scripting::LuaToQVariant(L, index);
    if (!value.isValid() || !value.convert(type))
        return {};
    return value;
}

bool SetItemProperty(lua_State* L, ScriptingService* service, BoardCanvas* canvas, BaseRectItem* item,
                     QByteArrayView given, int valueIndex)
{
    const std::string_view name = ViewOf(given);
    if (!item || name == "uid" || name == "type")
        return false;
    valueIndex = hx::scripting::AbsoluteIndex(L, valueIndex);
    const std::string_view mapped = PropertyName(name);
    QVariant value;
    if (mapped == "label") {
        value = LuaString(L, valueIndex);
    } else if (mapped == "tags") {
        // As addTags takes them: an empty or a repeated tag is none.
        QStringList tags;
        AppendTags(tags, LuaStringList(L, valueIndex));
        value = tags;
    } else if (mapped == "rating") {
        // As many stars as the rating editor shows, and as the MCP server's tool takes.
        const qint64 rating = LuaCheckInteger(L, valueIndex);
        if (rating < 0 || rating > BaseRectItem::kMaxRating)
            Raise(L, QCoreApplication::translate("ScriptingApi", "Property '%1' is out of range.").arg(TextOf(name)));
        value = qlonglong(rating);
    } else if (mapped == "locked" || mapped == "visible") {
        value = bool(lua_toboolean(L, valueIndex));
    } else if (kWriters.contains(mapped) || mapped == "opacity") {
        value = luaL_checknumber(L, valueIndex);
    } else {
        const QMetaObject* meta = item->metaObject();
        const int index = PropertyIndex(meta, mapped);
        if (index < 0 || !meta->property(index).isWritable())
            return false;
        const QMetaProperty property = meta->property(index);
        value = property.isEnumType() ? EnumFrom(L, valueIndex, property)
                                      : LuaToVariantForType(L, valueIndex, property.metaType());
        RequireFinite(L, TextOf(name), value);
    }
    if (!value.isValid() || !canvas)
        return false;
    return WriteItemProperty(L, service, canvas, *item, name, mapped, value);
}

bool SetItemPropertyVariant(lua_State* L, ScriptingService* service, BoardCanvas* canvas, BaseRectItem* item,
                            QByteArrayView name, const QVariant& value)
{
    if (!canvas || !item)
        return false;
    return WriteItemProperty(L, service, canvas, *item, ViewOf(name), PropertyName(ViewOf(name)), value);
}

void PushItemSnapshot(lua_State* L, BaseRectItem* item)
{
    static const char* const kFields[] = {"uid",   "type",  "label",  "tags", "rating",  "x",      "y",      "rotation",
                                          "scale", "width", "height", "z",    "opacity", "locked", "visible"};
    lua_createtable(L, 0, 24);
    for (const char* field : kFields) {
        kReaders.at(field)(L, *item);
        lua_setfield(L, -2, field);
    }
    PushText(L, item->GetSourceURL());
    lua_setfield(L, -2, "sourceURL");
    if (FileOf(item)) {
        kReaders.at("filePath")(L, *item);
        lua_setfield(L, -2, "filePath");
    }
    if (dynamic_cast<const ImageItem*>(item)) {
        kReaders.at("annotationPath")(L, *item);
        lua_setfield(L, -2, "annotationPath");
    }
}

void PushBoardSnapshot(lua_State* L, ScriptingService* service, BoardCanvas* canvas)
{
    const QUuid boardId = service->BoardId(canvas);
    lua_createtable(L, 0, 8);
    PushUid(L, boardId);
    lua_setfield(L, -2, "id");
    PushText(L, service->BoardTitle(boardId));
    lua_setfield(L, -2, "title");
    lua_pushboolean(L, canvas->IsReadOnly());
    lua_setfield(L, -2, "readOnly");
    lua_pushboolean(L, IsBoardDirty(service, canvas));
    lua_setfield(L, -2, "dirty");

    const QList<QWeakPointer<BaseRectItem>> items = canvas->GetCanvasItems(false);
    hx::scripting::NewList(L, int(items.size()));
    int index = 0;
    for (const QWeakPointer<BaseRectItem>& weak : items) {
        if (const QSharedPointer<BaseRectItem> item = weak.toStrongRef()) {
            PushItemSnapshot(L, item.data());
            lua_rawseti(L, -2, ++index);
        }
    }
    lua_setfield(L, -2, "items");
}

} // namespace tessary::scripting::api_detail
