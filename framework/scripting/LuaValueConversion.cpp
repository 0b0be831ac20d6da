/*
 * Carries values both ways between a Luau stack and Qt's JSON and variant types. On the way out,
 * one LuaToJsonConverter per call walks the tables recursively under limits that all levels share,
 * and the variant form is made from its JSON result. On the way in, the push functions recurse
 * through containers and store each element in the table just below it on the stack. Both
 * directions meet in a weak registry table of lists: NewList enters a table there, and the
 * converter looks an empty table up in it to choose between an array and an object.
 */
#include "framework/scripting/LuaValueConversion.h"

#include "framework/scripting/LuaStack.h"
#include <QColor>
#include <QJsonArray>
#include <QJsonObject>
#include <QLocale>
#include <QPoint>
#include <QRectF>
#include <QSet>
#include <QSizeF>
#include <QStringList>
#include <QTransform>
#include <QUuid>

#include <climits>
#include <cmath>
#include <map>

#include "lua.h"
#include "lualib.h"

namespace hx::scripting {

namespace {

// Slots one level of a walk or a push needs: a key, a value, and the table being filled.
constexpr int kConversionSlotsPerLevel = 3;

// Tests the type first, because lua_tolstring would turn a number into a string in place, and a
// key changed that way would break a running lua_next. Anything but a string gives a null QString.
QString LuaStringAt(lua_State* state, int index)
{
    size_t length = 0;
    const char* text = lua_type(state, index) == LUA_TSTRING ? lua_tolstring(state, index, &length) : nullptr;
    return text ? QString::fromUtf8(text, qsizetype(length)) : QString();
}

// A key 1 or more that is a whole number within 32 bits: a candidate index of an array.
bool WholeKey(double number, int* key)
{
    // The negated range test also refuses NaN, which fails both comparisons, and it keeps the cast
    // below within an int. 3.0 gives 3; 0, -1 and 2.5 are refused.
    if (!(number >= 1 && number <= double(INT_MAX)) || number != std::floor(number))
        return false;
    *key = int(number);
    return true;
}

// The lists the host made, held weakly by the registry, so that each goes with its last use.
constexpr const char* kListsKey = "hx.scripting.lists";

// Leaves the table on top of the stack, and makes and stores it when the state has none yet. Takes
// up to three slots while it builds.
void PushListsTable(lua_State* state)
{
    lua_getfield(state, LUA_REGISTRYINDEX, kListsKey);
    if (lua_istable(state, -1))
        return;
    lua_pop(state, 1);
    lua_createtable(state, 0, 0);
    lua_createtable(state, 0, 1);
    // Weak keys: an entry does not keep its list alive, and its value is a plain boolean that
    // refers to nothing.
    lua_pushstring(state, "k");
    lua_setfield(state, -2, "__mode");
    lua_setmetatable(state, -2);
    lua_pushvalue(state, -1);
    lua_setfield(state, LUA_REGISTRYINDEX, kListsKey);
}

// Uses three slots of the stack.
bool IsList(lua_State* state, int index)
{
    index = AbsoluteIndex(state, index);
    lua_getfield(state, LUA_REGISTRYINDEX, kListsKey);
    // No list was made in this state so far. The question creates nothing; only PushListsTable
    // does.
    if (!lua_istable(state, -1)) {
        lua_pop(state, 1);
        return false;
    }
    lua_pushvalue(state, index);
    // Puts the mark, or nil for an unknown table, in place of the key, so two slots are left to
    // pop.
    lua_rawget(state, -2);
    const bool list = lua_toboolean(state, -1);
    lua_pop(state, 2);
    return list;
}

// One walk over one value. Budget, visited tables and cuts run on through all levels, so a second
// conversion needs a new converter: with an old one, tables met before would read as cycles.
class LuaToJsonConverter
{
public:
    // The budget starts at 1 or more, since with 0 even an empty table would read "<truncated>".
    LuaToJsonConverter(lua_State* state, int maxItems)
        : m_state(state)
        , m_budget(qMax(1, maxItems))
    {
    }

    const JsonConversionCut& Cut() const { return m_cut; }

    // Scalars come through at any depth; `depth` counts the levels of tables that may still be
    // opened. Leaves the stack as it was, which the table walk relies on to find its key again.
    QJsonValue LuaToJsonImpl(int index, int depth)
    {
        switch (lua_type(m_state, index)) {
        case LUA_TNONE:
        case LUA_TNIL:
            return QJsonValue::Null;
        case LUA_TBOOLEAN:
            return bool(lua_toboolean(m_state, index));
        case LUA_TNUMBER: {
            // JSON has no infinities and no NaN: its text gives null for them.
            const double number = lua_tonumber(m_state, index);
            m_cut.altered |= !std::isfinite(number);
            return number;
        }
        case LUA_TSTRING:
            return LuaStringAt(m_state, index);
        case LUA_TTABLE:
            return LuaTableToJson(index, depth);
        default:
            m_cut.altered = true;
            return Marker(lua_type(m_state, index));
        }
    }

private:
    static QString Marker(int type)
    {
        switch (type) {
        case LUA_TLIGHTUSERDATA:
        case LUA_TUSERDATA:
            return QStringLiteral("<userdata>");
        case LUA_TFUNCTION:
            return QStringLiteral("<function>");
        case LUA_TTHREAD:
            return QStringLiteral("<thread>");
        case LUA_TBUFFER:
            return QStringLiteral("<buffer>");
        default:
            return QStringLiteral("<unsupported>");
        }
    }

    // Reads the table in one pass. Entries under whole number keys are held apart for as long as
    // the table can still be an array, and the choice between array and object falls at the end,
    // when all keys are known.
    QJsonValue LuaTableToJson(int index, int depth)
    {
        index = AbsoluteIndex(m_state, index);
        const void* identity = lua_topointer(m_state, index);
        // Tables are not taken out of the set when their walk ends, so a table that is merely
        // shared counts as met again too: of {a = t, b = t}, one field holds t and the other the
        // marker.
        if (m_visited.contains(identity)) {
            m_cut.altered = true;
            return QStringLiteral("<cycle>");
        }
        m_visited.insert(identity);
        if (m_budget <= 0) {
            m_cut.items = true;
            return QStringLiteral("<truncated>");
        }
        if (depth <= 0 || !lua_checkstack(m_state, kConversionSlotsPerLevel)) {
            m_cut.depth = true;
            return QStringLiteral("<truncated>");
        }

        // Ordered by key, so that the array is filled from 1 to n whatever order lua_next gives.
        std::map<int, QJsonValue> arrayCandidates;
        QJsonObject object;
        bool canBeArray = true;
        bool hasNumberKey = false;
        int highestKey = 0;
        int arrayEntries = 0;
        lua_pushnil(m_state);
        while (lua_next(m_state, index) != 0) {
            // Tested before an entry is read, so a table that uses up the budget exactly stays
            // whole. With maxItems 3, three scalars bring the budget to 0 and pass; a fourth entry
            // finds 0, and the marker replaces the whole table, entries already read included. Key
            // and value are both popped, as no further lua_next will take the key.
            if (m_budget <= 0) {
                lua_pop(m_state, 2);
                m_cut.items = true;
                return QStringLiteral("<truncated>");
            }
            int wholeKey = 0;
            bool isWhole = false;
            QString keyText;
            switch (lua_type(m_state, -2)) {
            case LUA_TNUMBER:
                isWhole = WholeKey(lua_tonumber(m_state, -2), &wholeKey);
                if (isWhole) {
                    keyText = QString::number(wholeKey);
                } else {
                    canBeArray = false;
                    // Every digit it takes, so that two keys give two texts.
                    keyText = QString::number(lua_tonumber(m_state, -2), 'g', QLocale::FloatingPointShortest);
                }
                hasNumberKey = true;
                break;
            case LUA_TSTRING:
                canBeArray = false;
                keyText = LuaStringAt(m_state, -2);
                break;
            default:
                canBeArray = false;
                m_cut.altered = true;
                // Keys of this kind share one text, so the last one met keeps its value.
                keyText = QStringLiteral("<key>");
                break;
            }
            --m_budget;
            QJsonValue value = LuaToJsonImpl(-1, depth - 1);
            // Once some key has ruled the array out, later whole keys go straight into the object;
            // those met earlier wait in arrayCandidates and join it after the loop.
            if (canBeArray && isWhole) {
                arrayCandidates[wholeKey] = std::move(value);
                highestKey = qMax(highestKey, wholeKey);
                ++arrayEntries;
            } else {
                m_cut.altered |= object.contains(keyText);
                object.insert(keyText, value);
            }
            // Drops the value and keeps the key, from which lua_next goes on.
            lua_pop(m_state, 1);
        }

        // Only an empty table needs the mark; a filled list shows itself by its keys.
        if (object.isEmpty() && arrayCandidates.empty() && IsList(m_state, index))
            return QJsonArray();
        // Keys are distinct and at least 1, so as many entries as the highest key means 1 to n
        // without a gap. Keys 1, 2, 3 give 3 entries and highest key 3: an array. Keys 1 and 3
        // give 2 entries against 3: an object with "1" and "3".
        if (canBeArray && highestKey > 0 && arrayEntries == highestKey) {
            QJsonArray array;
            for (auto& [key, value] : arrayCandidates)
                array.append(value);
            return array;
        }
        // Number keys written as text come back as strings.
        m_cut.altered |= hasNumberKey;
        // Joined last, so a candidate replaces a string key of the same text, and the clash is
        // reported as altered.
        for (auto& [key, value] : arrayCandidates) {
            const QString text = QString::number(key);
            m_cut.altered |= object.contains(text);
            object.insert(text, value);
        }
        return object;
    }

    lua_State* m_state;
    // Table entries that may still be read, over the whole walk.
    int m_budget;
    QSet<const void*> m_visited;
    JsonConversionCut m_cut;
};

/// Whole, a NUL character included: a key cut short at one could take the place of another.
void PushUtf8(lua_State* state, const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    lua_pushlstring(state, bytes.constData(), size_t(bytes.size()));
}

/// Read as signed or unsigned by its type: unsigned values past 2^63 would turn negative as signed ones.
double IntegerAsNumber(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::ULong:
    case QMetaType::UShort:
        return double(value.toULongLong());
    default:
        return double(value.toLongLong());
    }
}

// Expects the table on top of the stack; once the value is pushed, the table lies at -2.
void SetNumberField(lua_State* state, const char* name, double value)
{
    lua_pushnumber(state, value);
    lua_setfield(state, -2, name);
}

} // namespace

QJsonValue LuaToJsonValue(lua_State* state, int index, int maxDepth, int maxItems, JsonConversionCut* cut)
{
    if (!state)
        return QJsonValue::Null;
    LuaToJsonConverter converter(state, maxItems);
    // A depth of at least 1 lets the outermost table open. With exactly 1, tables inside it are
    // reached with depth 0 and read "<truncated>".
    QJsonValue value = converter.LuaToJsonImpl(index, qMax(1, maxDepth));
    if (cut) {
        cut->depth |= converter.Cut().depth;
        cut->items |= converter.Cut().items;
        cut->altered |= converter.Cut().altered;
    }
    return value;
}

QVariant LuaToQVariant(lua_State* state, int index, int maxDepth, int maxItems)
{
    // Qt's form of a JSON null is a valid variant that holds a null pointer; callers test nil by validity.
    const QJsonValue value = LuaToJsonValue(state, index, maxDepth, maxItems);
    return value.isNull() ? QVariant() : value.toVariant();
}

void NewList(lua_State* state, int size)
{
    lua_createtable(state, size, 0);
    // Three slots above the new list serve both steps below: building the lists table, and then
    // holding that table with a key and a value.
    lua_checkstack(state, 3);
    const int list = lua_gettop(state);
    PushListsTable(state);
    lua_pushvalue(state, list);
    lua_pushboolean(state, true);
    // The list itself is the key, so the mark belongs to this one table and not to its contents.
    lua_rawset(state, -3);
    lua_pop(state, 1);
}

void PushJsonValue(lua_State* state, const QJsonValue& value)
{
    if (!state)
        return;
    switch (value.type()) {
    case QJsonValue::Bool:
        lua_pushboolean(state, value.toBool());
        return;
    case QJsonValue::Double:
        lua_pushnumber(state, value.toDouble());
        return;
    case QJsonValue::String:
        PushUtf8(state, value.toString());
        return;
    case QJsonValue::Array: {
        const QJsonArray array = value.toArray();
        // Pushed before the stack is tested, so the caller gets its one value, an empty list, even
        // when there is no room for the elements.
        NewList(state, int(array.size()));
        // Beyond what the stack can hold, the rest stays out rather than overflowing it.
        if (!lua_checkstack(state, kConversionSlotsPerLevel))
            return;
        for (qsizetype i = 0; i < array.size(); ++i) {
            if (array.at(i).isNull() || array.at(i).isUndefined())
                continue;
            PushJsonValue(state, array.at(i));
            // Luau counts from 1. [5, null, 7] fills indexes 1 and 3; sent back as it is, that
            // table has a gap and becomes an object.
            lua_rawseti(state, -2, int(i + 1));
        }
        return;
    }
    case QJsonValue::Object: {
        const QJsonObject object = value.toObject();
        lua_createtable(state, 0, int(object.size()));
        if (!lua_checkstack(state, kConversionSlotsPerLevel))
            return;
        for (auto it = object.begin(); it != object.end(); ++it) {
            PushUtf8(state, it.key());
            PushJsonValue(state, it.value());
            // A null member pushes nil, and setting nil adds no key: {"a": null} arrives as an
            // empty table.
            lua_rawset(state, -3);
        }
        return;
    }
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        break;
    }
    lua_pushnil(state);
}

void PushQVariant(lua_State* state, const QVariant& value)
{
    if (!state)
        return;
    // Covers the variant that Qt makes of a JSON null, which is valid but holds a null pointer.
    if (!value.isValid() || value.isNull()) {
        lua_pushnil(state);
        return;
    }
    switch (value.typeId()) {
    case QMetaType::Bool:
        lua_pushboolean(state, value.toBool());
        return;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::Short:
    case QMetaType::ULong:
    case QMetaType::UShort:
        lua_pushnumber(state, IntegerAsNumber(value));
        return;
    case QMetaType::Double:
    case QMetaType::Float:
        lua_pushnumber(state, value.toDouble());
        return;
    case QMetaType::QVariantMap:
    case QMetaType::QVariantHash: {
        const QVariantMap map = value.toMap();
        lua_createtable(state, 0, int(map.size()));
        if (!lua_checkstack(state, kConversionSlotsPerLevel))
            return;
        for (auto it = map.begin(); it != map.end(); ++it) {
            PushUtf8(state, it.key());
            PushQVariant(state, it.value());
            lua_rawset(state, -3);
        }
        return;
    }
    case QMetaType::QVariantList: {
        const QVariantList list = value.toList();
        NewList(state, int(list.size()));
        if (!lua_checkstack(state, kConversionSlotsPerLevel))
            return;
        for (qsizetype i = 0; i < list.size(); ++i) {
            PushQVariant(state, list.at(i));
            // An element that pushes nil leaves a hole, as a null in a JSON array does.
            lua_rawseti(state, -2, int(i + 1));
        }
        return;
    }
    case QMetaType::QString:
        PushUtf8(state, value.toString());
        return;
    case QMetaType::QStringList: {
        const QStringList list = value.toStringList();
        NewList(state, int(list.size()));
        if (!lua_checkstack(state, kConversionSlotsPerLevel))
            return;
        for (qsizetype i = 0; i < list.size(); ++i) {
            PushUtf8(state, list.at(i));
            lua_rawseti(state, -2, int(i + 1));
        }
        return;
    }
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        // The bytes go over unchanged, since a Luau string may hold any bytes and need not be
        // UTF-8.
        lua_pushlstring(state, bytes.constData(), size_t(bytes.size()));
        return;
    }
    case QMetaType::QRectF: {
        const QRectF rect = value.toRectF();
        lua_createtable(state, 0, 4);
        SetNumberField(state, "x", rect.x());
        SetNumberField(state, "y", rect.y());
        SetNumberField(state, "width", rect.width());
        SetNumberField(state, "height", rect.height());
        return;
    }
    case QMetaType::QSizeF: {
        const QSizeF size = value.toSizeF();
        lua_createtable(state, 0, 2);
        SetNumberField(state, "width", size.width());
        SetNumberField(state, "height", size.height());
        return;
    }
    case QMetaType::QPoint:
    case QMetaType::QPointF: {
        // An integer point passes through doubles here, which hold any 32-bit coordinate exactly.
        const QPointF point = value.toPointF();
        lua_createtable(state, 0, 2);
        SetNumberField(state, "x", point.x());
        SetNumberField(state, "y", point.y());
        return;
    }
    case QMetaType::QUuid:
        PushUtf8(state, value.toUuid().toString(QUuid::WithoutBraces));
        return;
    case QMetaType::QJsonValue:
        PushJsonValue(state, value.toJsonValue());
        return;
    case QMetaType::QJsonObject:
        PushJsonValue(state, value.toJsonObject());
        return;
    case QMetaType::QJsonArray:
        PushJsonValue(state, value.toJsonArray());
        return;
    case QMetaType::QColor:
        PushUtf8(state, value.value<QColor>().name(QColor::HexArgb));
        return;
    case QMetaType::QTransform: {
        // The six affine fields; the projective ones (m13, m23, m33) are not handed over.
        const QTransform transform = value.value<QTransform>();
        lua_createtable(state, 0, 6);
        SetNumberField(state, "m11", transform.m11());
        SetNumberField(state, "m12", transform.m12());
        SetNumberField(state, "m21", transform.m21());
        SetNumberField(state, "m22", transform.m22());
        SetNumberField(state, "dx", transform.dx());
        SetNumberField(state, "dy", transform.dy());
        return;
    }
    default:
        // A type that Qt cannot turn into text arrives as an empty string, not as nil.
        PushUtf8(state, value.toString());
        return;
    }
}

void PushQVariantToLua(lua_State* state, const QVariant& value)
{
    if (!state)
        return;
    switch (value.typeId()) {
    case QMetaType::Bool:
        lua_pushboolean(state, value.toBool());
        return;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
        // A Luau integer has 32 bits; a number holds every integer a signal sends up to 2^53 exactly.
        lua_pushnumber(state, IntegerAsNumber(value));
        return;
    case QMetaType::Double:
    case QMetaType::Float:
        lua_pushnumber(state, value.toDouble());
        return;
    case QMetaType::QString:
        PushUtf8(state, value.toString());
        return;
    default:
        // An invalid variant ends here too, so it needs no test of its own.
        lua_pushnil(state);
        return;
    }
}

} // namespace hx::scripting
