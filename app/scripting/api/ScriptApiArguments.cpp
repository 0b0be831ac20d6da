/*
 * Turns values on the Luau stack into the Qt values the bindings work with, and pushes texts and
 * uids back. The readers differ in strictness: those for strings, whole numbers and colours raise
 * on a value they cannot use, while those for points and string lists fall back or skip. The uid
 * readers take text as well as item handles, so a script can name an item either way. A raised
 * error leaves the calling binding at once, so what a reader returns can be used without a further
 * test for that error.
 */
#include "app/scripting/api/ScriptApiInternal.h"

#include "app/board/canvas/BoardCanvas.h"
#include "app/items/BaseRectItem.h"
#include "framework/scripting/LuaStack.h"
#include "framework/scripting/LuaValueConversion.h"

#include <QColor>
#include <QCoreApplication>

#include <cmath>

#include "lua.h"
#include "lualib.h"

namespace tessary::scripting::api_detail {

namespace {

// The largest magnitude below which every double is a whole number that a 64-bit integer holds.
constexpr double kIntegerLimit = 9007199254740992.0; // 2^53

/// The text of the string or number at `index`, without turning a number on the stack into a string.
QString TextAt(lua_State* L, int index)
{
    // lua_tolstring rewrites a number in its own slot, so it is given a copy. The bytes reach the
    // QString before the pop lets go of that copy.
    lua_pushvalue(L, index);
    size_t length = 0;
    const char* text = lua_tolstring(L, -1, &length);
    const QString result = QString::fromUtf8(text, qsizetype(length));
    lua_pop(L, 1);
    return result;
}

bool IsTextOrNumber(lua_State* L, int index)
{
    const int type = lua_type(L, index);
    return type == LUA_TSTRING || type == LUA_TNUMBER;
}

} // namespace

QString LuaString(lua_State* L, int index)
{
    size_t length = 0;
    // A number passes too, and its stack slot holds a string afterwards. Reading by length keeps a
    // NUL inside the text.
    const char* text = luaL_checklstring(L, index, &length);
    return QString::fromUtf8(text, qsizetype(length));
}

QString LuaOptionalString(lua_State* L, int index, const QString& fallback)
{
    // Only a missing or nil argument takes the fallback; a value of a wrong type, such as a table,
    // still raises.
    return lua_isnoneornil(L, index) ? fallback : LuaString(L, index);
}

double LuaOptionalNumber(lua_State* L, int index, double fallback)
{
    // A numeric string counts as a number here: "1.5" gives 1.5, while other text raises.
    return lua_isnoneornil(L, index) ? fallback : luaL_checknumber(L, index);
}

qint64 LuaCheckInteger(lua_State* L, int index)
{
    // luaL_checkinteger would cut a fraction off, and a rating of 2.5 is a mistake worth telling.
    const double value = luaL_checknumber(L, index);
    // 3.0 equals its truncation and passes as 3, while 2.5 becomes 2 and is refused. NaN differs
    // even from itself and fails the first test; infinity equals its truncation and fails the
    // second. What is left fits the cast below.
    if (std::trunc(value) != value || std::abs(value) > kIntegerLimit)
        luaL_argerror(L, index, "number has no integer representation");
    return qint64(value);
}

QPointF LuaPoint(lua_State* L, int index, const QPointF& fallback)
{
    if (!lua_istable(L, index))
        return fallback;
    // Each coordinate is replaced on its own: a table with only x = 5 and a fallback of (1, 2)
    // give (5, 2). lua_isnumber also accepts a numeric string.
    QPointF point = fallback;
    lua_getfield(L, index, "x");
    if (lua_isnumber(L, -1))
        point.setX(lua_tonumber(L, -1));
    lua_pop(L, 1);
    lua_getfield(L, index, "y");
    if (lua_isnumber(L, -1))
        point.setY(lua_tonumber(L, -1));
    lua_pop(L, 1);
    return point;
}

QJsonValue WholeValue(lua_State* L, int index, const char* refusal)
{
    hx::scripting::JsonConversionCut cut;
    QJsonValue value = hx::scripting::LuaToJsonValue(L, index, hx::scripting::kDefaultJsonMaxDepth,
                                                     hx::scripting::kDefaultJsonMaxItems, &cut);
    // The conversion notes in cut what it dropped or changed, so the value may be returned only
    // once all three flags are clear. They are tested in turn: a value both too large and too deep
    // is refused for its size.
    if (cut.items)
        luaL_error(L, "%s a value of more than %d table entries", refusal, hx::scripting::kDefaultJsonMaxItems);
    if (cut.depth)
        luaL_error(L, "%s a value nested more than %d tables deep", refusal, hx::scripting::kDefaultJsonMaxDepth);
    if (cut.altered)
        luaL_error(L,
                   "%s a value that would not read back as it is: a function, userdata, a table met twice, a number "
                   "that is not finite, or a table whose keys are neither all strings nor exactly 1 to n",
                   refusal);
    return value;
}

void AppendTags(QStringList& tags, const QStringList& added)
{
    // The test runs against the growing list, so repeats within added are dropped as well: "a"
    // with "b", "b", "a" and an empty text added becomes "a", "b". The comparison is
    // case-sensitive.
    for (const QString& tag : added) {
        if (!tag.isEmpty() && !tags.contains(tag))
            tags.append(tag);
    }
}

QPointF LuaFinitePoint(lua_State* L, int index, const QPointF& fallback)
{
    // A position that is not finite would reach the board file, where no item can be placed again.
    const QPointF point = LuaPoint(L, index, fallback);
    // The fallback is tested as well, since the point may consist of it in whole or in part.
    if (!std::isfinite(point.x()) || !std::isfinite(point.y()))
        Raise(L, QCoreApplication::translate("ScriptingApi", "Target position must be finite."));
    if (!BaseRectItem::IsPlaceOnBoard(point))
        RaiseOutOfRange(L);
    return point;
}

QColor LuaColor(lua_State* L, int index)
{
    const QString name = LuaString(L, index);
    // In an eight-digit code the alpha comes first: "#80ff0000" is a red of about half opacity.
    const QColor color(name);
    if (!color.isValid())
        Raise(L, QCoreApplication::translate("ScriptingApi", "'%1' is not a colour.").arg(name));
    return color;
}

QUuid LuaUidAt(lua_State* L, int index)
{
    // Absolute, so that the error names this value even when a check pushes others first.
    index = hx::scripting::AbsoluteIndex(L, index);
    // A uid left out is a mistake in the call, where a nil given names nothing.
    if (lua_isnone(L, index))
        luaL_typeerror(L, index, "string");
    // Text that does not parse as a uid gives the null QUuid instead of an error, so callers have
    // to expect null.
    if (IsTextOrNumber(L, index))
        return QUuid(TextAt(L, index));
    if (lua_type(L, index) == LUA_TUSERDATA)
        return CheckItem(L, index)->itemUid;
    return {};
}

QList<QUuid> LuaUidList(lua_State* L, int index)
{
    const int type = lua_type(L, index);
    if (type == LUA_TSTRING || type == LUA_TUSERDATA)
        return {LuaUidAt(L, index)};
    if (type != LUA_TTABLE)
        return {};

    // Each element is pushed above the table, so a relative index such as -1 would name the
    // element instead of the table inside the loop.
    index = hx::scripting::AbsoluteIndex(L, index);
    const int length = lua_objlen(L, index);
    QList<QUuid> uids;
    uids.reserve(length);
    for (int i = 1; i <= length; ++i) {
        lua_rawgeti(L, index, i);
        QUuid uid;
        if (lua_type(L, -1) != LUA_TUSERDATA) {
            uid = LuaUidAt(L, -1);
        } else if (const auto* item = static_cast<const ItemHandle*>(TestUserdata(L, -1, kItemMetatable))) {
            uid = item->itemUid;
        } else {
            // The element sits above the arguments, so the error names the list's own argument and the position.
            const QByteArray reason = QByteArray(kItemMetatable) + " expected at index " + QByteArray::number(i) +
                                      ", got " + luaL_typename(L, -1);
            luaL_argerror(L, index, reason.constData());
        }
        lua_pop(L, 1);
        // Nil, booleans and text that is no uid were read as null and drop out here, so the result
        // can be shorter than the table.
        if (!uid.isNull())
            uids.append(uid);
    }
    return uids;
}

QStringList LuaStringList(lua_State* L, int index)
{
    const int type = lua_type(L, index);
    if (type == LUA_TSTRING)
        return {TextAt(L, index)};
    if (type != LUA_TTABLE)
        return {};

    index = hx::scripting::AbsoluteIndex(L, index);
    const int length = lua_objlen(L, index);
    QStringList strings;
    strings.reserve(length);
    for (int i = 1; i <= length; ++i) {
        lua_rawgeti(L, index, i);
        // Elements of other types are skipped without an error: "a", true and 3 give the two
        // strings "a" and "3".
        if (IsTextOrNumber(L, -1))
            strings.append(TextAt(L, -1));
        lua_pop(L, 1);
    }
    return strings;
}

QList<QWeakPointer<BaseRectItem>> ExistingItems(BoardCanvas* canvas, const QList<QUuid>& uids)
{
    return canvas ? canvas->GetItemsByUuids(uids) : QList<QWeakPointer<BaseRectItem>>();
}

QList<QUuid> SelectedUids(BoardCanvas* canvas)
{
    QList<QUuid> uids;
    if (!canvas)
        return uids;
    for (const QWeakPointer<BaseRectItem>& weak : canvas->GetCanvasItems(true)) {
        // An item that has gone since the list was made is left out, and the strong reference
        // keeps a live one in place while its uid is read.
        if (const QSharedPointer<BaseRectItem> item = weak.toStrongRef())
            uids.append(item->GetUID());
    }
    return uids;
}

void PushText(lua_State* L, const QString& text)
{
    // The named array keeps the bytes alive until lua_pushlstring has copied them. Passing the
    // length keeps a NUL inside the text.
    const QByteArray utf8 = text.toUtf8();
    lua_pushlstring(L, utf8.constData(), size_t(utf8.size()));
}

void PushUid(lua_State* L, const QUuid& uid)
{
    const QByteArray text = uid.toByteArray(QUuid::WithoutBraces);
    lua_pushlstring(L, text.constData(), size_t(text.size()));
}

} // namespace tessary::scripting::api_detail
