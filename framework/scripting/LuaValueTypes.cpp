/*
 * Gives Luau four Qt value types as tagged userdata with properties, methods, operators and a
 * global class table. Each type is described once, as data, by its Describe specialisation; the
 * shared templates read that description to check arguments, answer reads and writes, build the
 * tables and fill the type registry. A read goes to IndexValue, which tries methods before
 * properties; a write goes to NewIndexValue and on to a setter that changes the userdata in place,
 * while methods and operators push new values. The metatable of a tag is set before the class
 * table is published, so values that scripts construct have it from the start.
 */
#include "framework/scripting/LuaValueTypes.h"

#include "framework/scripting/LuaTypeRegistry.h"
#include "framework/scripting/LuaUserdata.h"

#include <QColor>
#include <QDebug>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>
#include <type_traits>

#include "lualib.h"

namespace hx::scripting {

namespace {

// One property of a value class: what Luau reads, and what it may write (no setter: read-only).
template <typename T>
struct ValueProperty {
    // The key that scripts use, and the name in error messages.
    const char* name;
    // Native type name for the registry; the actual conversion lies in `get` and `set`.
    const char* type;
    // Must push exactly one value, because IndexValue reports one result right after the call.
    void (*get)(lua_State* state, const T& value);
    // Reads the new value at `index` and raises a Luau error for one it refuses, before `value` is
    // touched.
    void (*set)(lua_State* state, T& value, int index) = nullptr;
};

// A function of a value class. Those with a `returnType` are described in the type registry.
struct ValueFunction {
    const char* name;
    lua_CFunction function;
    // Looked at for methods; RecordValueClass passes over those that leave it null.
    const char* returnType = nullptr;
    // Without the receiver: `adjusted` lists four parameters, while its function reads arguments 2
    // to 5.
    NamedTypeList params = {};
};

// All that the shared templates know about a type. Another type needs a specialisation of
// Describe, a tag of its own, and a place in RegisterAllValueTypes.
template <typename T>
struct ValueClass {
    const char* name;
    // Must differ from type to type, since ToValue casts on the strength of the tag alone.
    EUserdataTag tag;
    // Runs as "__call" of the class table, so it starts with ArgumentsOfCall.
    lua_CFunction constructor;
    // For the registry; the function above checks its arguments by itself, so the two have to be
    // changed together.
    QList<NamedTypeList> constructors;
    QList<ValueProperty<T>> properties;
    /// Called on values ("p:manhattanLength()").
    QList<ValueFunction> methods;
    /// Metamethods of the values ("__add", "__tostring").
    QList<ValueFunction> metamethods;
    /// Functions of the class table ("QColor.fromHsv").
    QList<ValueFunction> statics = {};
};

// Declared without a body, so a type that lacks a specialisation fails to link. The
// specialisations return a static object, which keeps references to it valid.
template <typename T>
const ValueClass<T>& Describe();

// Null for a value that is not userdata or has another tag. The cast holds as long as userdata of
// this tag are made by PushValue with the same T.
template <typename T>
T* ToValue(lua_State* state, int index)
{
    return static_cast<T*>(lua_touserdatatagged(state, index, int(Describe<T>().tag)));
}

// Refers to the userdata's own memory, so a setter that writes through it changes the script's
// value. The reference is good while the userdata stays reachable, as an argument on the stack is.
// The error call does not return, so the dereference never meets null.
template <typename T>
T& CheckValue(lua_State* state, int index)
{
    T* value = ToValue<T>(state, index);
    if (!value)
        luaL_typeerrorL(state, index, Describe<T>().name);
    return *value;
}

// Copies `value` into a new userdata that gets the metatable of its tag in the same step.
template <typename T>
void PushValue(lua_State* state, const T& value)
{
    static_assert(std::is_trivially_destructible_v<T>, "values are collected without a destructor");
    void* memory = lua_newuserdatataggedwithmetatable(state, sizeof(T), int(Describe<T>().tag));
    new (memory) T(value);
}

// A whole number that fits an int: a fraction is refused rather than cut off.
int CheckInt(lua_State* state, int index)
{
    const double number = luaL_checknumber(state, index);
    // The negated range test refuses NaN as well, and it comes ahead of the cast, which is
    // undefined for a double outside int. 3.0 passes; 2.5 and 2147483648 raise the error. A string
    // that reads as a number, such as "12", is taken, because luaL_checknumber converts it.
    if (!(number >= double(INT_MIN) && number <= double(INT_MAX)) || number != std::floor(number))
        luaL_argerrorL(state, index, "number has no integer representation");
    return int(number);
}

// Sums of coordinates are taken in 64 bits: a result that leaves the 32 bits of Qt's values is refused, never
// wrapped.
int FitInt(lua_State* state, qint64 value, const char* operation)
{
    // 2147483647 + 1 arrives as 2147483648 and raises an error that begins with `operation`.
    if (value < INT_MIN || value > INT_MAX)
        luaL_error(state, "%s: the result does not fit a 32-bit integer", operation);
    return int(value);
}

// A channel as a fraction; Qt would quietly make a colour out of the range an extended one.
float CheckFraction(lua_State* state, int index)
{
    const double number = luaL_checknumber(state, index);
    // Both ends are allowed. NaN fails the comparisons and is refused with the rest.
    if (!(number >= 0.0 && number <= 1.0))
        luaL_argerrorL(state, index, "value must be from 0.0 to 1.0");
    return float(number);
}

// Nothing is rounded or clamped: CheckInt refuses 127.5, and the range test refuses 256 and -1.
int CheckByte(lua_State* state, int index)
{
    const int value = CheckInt(state, index);
    if (value < 0 || value > 255)
        luaL_argerrorL(state, index, "value must be from 0 to 255");
    return value;
}

// Constructors are called on the class table, which Luau passes first; without it argument numbers are the
// script's own.
int ArgumentsOfCall(lua_State* state, const char* name, int low, int high)
{
    // For QPoint(3, 4) the stack goes from class table, 3, 4 to 3, 4, so that x is argument 1.
    // Call this once, before any argument is read; a second call would remove a real argument.
    lua_remove(state, 1);
    const int count = lua_gettop(state);
    // An explicit nil counts as an argument: QPoint(1, 2, nil) has three and is refused.
    if (count < low || count > high) {
        if (low == high)
            luaL_error(state, "%s expects %d arguments, got %d", name, low, count);
        luaL_error(state, "%s expects %d to %d arguments, got %d", name, low, high, count);
    }
    return count;
}

void PushText(lua_State* state, const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    lua_pushlstring(state, bytes.constData(), size_t(bytes.size()));
}

void PushBool(lua_State* state, bool value)
{
    lua_pushboolean(state, value);
}

// QPoint.

template <>
const ValueClass<QPoint>& Describe<QPoint>()
{
    // Built on first use and kept from then on. The lambdas capture nothing, which is what lets
    // them become plain function pointers.
    static const ValueClass<QPoint> description{
        .name = "QPoint",
        .tag = EUserdataTag::QPoint,
        .constructor =
            [](lua_State* L) {
                // Needed for the count check and for removing the class table, even though its
                // result is not used.
                ArgumentsOfCall(L, "QPoint", 2, 2);
                PushValue(L, QPoint(CheckInt(L, 1), CheckInt(L, 2)));
                return 1;
            },
        .constructors = {{{"x", "int"}, {"y", "int"}}},
        .properties =
            {
                {"x", "int", [](lua_State* L, const QPoint& p) { lua_pushinteger(L, p.x()); },
                 [](lua_State* L, QPoint& p, int i) { p.setX(CheckInt(L, i)); }},
                {"y", "int", [](lua_State* L, const QPoint& p) { lua_pushinteger(L, p.y()); },
                 [](lua_State* L, QPoint& p, int i) { p.setY(CheckInt(L, i)); }},
            },
        .methods =
            {
                {"manhattanLength",
                 [](lua_State* L) {
                     // qAbs of the smallest int and the sum of two large ones overflow an int.
                     const QPoint& p = CheckValue<QPoint>(L, 1);
                     // For (-2147483648, -2147483648) this gives 4294967296, which no int holds
                     // but a double holds exactly.
                     lua_pushnumber(L, double(std::llabs(p.x()) + std::llabs(p.y())));
                     return 1;
                 },
                 "int"},
            },
        .metamethods =
            {
                {"__add",
                 [](lua_State* L) {
                     // Luau calls "__add" when either operand has it, so both are checked: `p + 1`
                     // fails on argument 2, `1 + p` on argument 1.
                     const QPoint& a = CheckValue<QPoint>(L, 1);
                     const QPoint& b = CheckValue<QPoint>(L, 2);
                     // Widening one operand makes the whole sum 64-bit. Without it the int
                     // addition would overflow before FitInt could see the result.
                     PushValue(L, QPoint(FitInt(L, qint64(a.x()) + b.x(), "QPoint + QPoint"),
                                         FitInt(L, qint64(a.y()) + b.y(), "QPoint + QPoint")));
                     return 1;
                 }},
                {"__sub",
                 [](lua_State* L) {
                     const QPoint& a = CheckValue<QPoint>(L, 1);
                     const QPoint& b = CheckValue<QPoint>(L, 2);
                     // Widened for the same reason: 0 - (-2147483648) is one more than an int
                     // holds.
                     PushValue(L, QPoint(FitInt(L, qint64(a.x()) - b.x(), "QPoint - QPoint"),
                                         FitInt(L, qint64(a.y()) - b.y(), "QPoint - QPoint")));
                     return 1;
                 }},
                {"__tostring",
                 [](lua_State* L) {
                     const QPoint& p = CheckValue<QPoint>(L, 1);
                     PushText(L, QStringLiteral("QPoint(%1, %2)").arg(p.x()).arg(p.y()));
                     return 1;
                 }},
            },
    };
    return description;
}

// QColor.

template <>
const ValueClass<QColor>& Describe<QColor>()
{
    static const ValueClass<QColor> description{
        .name = "QColor",
        .tag = EUserdataTag::QColor,
        .constructor =
            [](lua_State* L) {
                const int count = ArgumentsOfCall(L, "QColor", 3, 4);
                // Alpha is read only when it was passed. QColor(255, 0, 0) is opaque red, with
                // alpha 255.
                const int alpha = count == 4 ? CheckByte(L, 4) : 255;
                PushValue(L, QColor(CheckByte(L, 1), CheckByte(L, 2), CheckByte(L, 3), alpha));
                return 1;
            },
        .constructors = {{{"r", "int"}, {"g", "int"}, {"b", "int"}},
                         {{"r", "int"}, {"g", "int"}, {"b", "int"}, {"a", "int"}}},
        .properties =
            {
                {"r", "int", [](lua_State* L, const QColor& c) { lua_pushinteger(L, c.red()); },
                 [](lua_State* L, QColor& c, int i) { c.setRed(CheckByte(L, i)); }},
                {"g", "int", [](lua_State* L, const QColor& c) { lua_pushinteger(L, c.green()); },
                 [](lua_State* L, QColor& c, int i) { c.setGreen(CheckByte(L, i)); }},
                {"b", "int", [](lua_State* L, const QColor& c) { lua_pushinteger(L, c.blue()); },
                 [](lua_State* L, QColor& c, int i) { c.setBlue(CheckByte(L, i)); }},
                {"a", "int", [](lua_State* L, const QColor& c) { lua_pushinteger(L, c.alpha()); },
                 [](lua_State* L, QColor& c, int i) { c.setAlpha(CheckByte(L, i)); }},
                {"redF", "double", [](lua_State* L, const QColor& c) { lua_pushnumber(L, c.redF()); },
                 [](lua_State* L, QColor& c, int i) { c.setRedF(CheckFraction(L, i)); }},
                {"greenF", "double", [](lua_State* L, const QColor& c) { lua_pushnumber(L, c.greenF()); },
                 [](lua_State* L, QColor& c, int i) { c.setGreenF(CheckFraction(L, i)); }},
                {"blueF", "double", [](lua_State* L, const QColor& c) { lua_pushnumber(L, c.blueF()); },
                 [](lua_State* L, QColor& c, int i) { c.setBlueF(CheckFraction(L, i)); }},
                {"alphaF", "double", [](lua_State* L, const QColor& c) { lua_pushnumber(L, c.alphaF()); },
                 [](lua_State* L, QColor& c, int i) { c.setAlphaF(CheckFraction(L, i)); }},
            },
        .methods =
            {
                {"hue",
                 [](lua_State* L) {
                     // Hue and saturation are those of HSV, while lightness belongs to HSL. A grey
                     // has no hue and gives -1.
                     lua_pushinteger(L, CheckValue<QColor>(L, 1).hue());
                     return 1;
                 },
                 "int"},
                {"saturation",
                 [](lua_State* L) {
                     lua_pushinteger(L, CheckValue<QColor>(L, 1).saturation());
                     return 1;
                 },
                 "int"},
                {"lightness",
                 [](lua_State* L) {
                     lua_pushinteger(L, CheckValue<QColor>(L, 1).lightness());
                     return 1;
                 },
                 "int"},
                {"toHsv",
                 [](lua_State* L) {
                     // A new value that holds the same colour in HSV form; the receiver keeps its
                     // own form. The r, g and b properties still work on it, as Qt converts when
                     // they are read.
                     PushValue(L, CheckValue<QColor>(L, 1).toHsv());
                     return 1;
                 },
                 "QColor"},
                {"toHsl",
                 [](lua_State* L) {
                     PushValue(L, CheckValue<QColor>(L, 1).toHsl());
                     return 1;
                 },
                 "QColor"},
            },
        .metamethods =
            {
                {"__tostring",
                 [](lua_State* L) {
                     const QColor& c = CheckValue<QColor>(L, 1);
                     // Prints the RGB channels also for a colour that is held as HSV or HSL.
                     PushText(L, QStringLiteral("QColor(%1, %2, %3, %4)")
                                     .arg(c.red())
                                     .arg(c.green())
                                     .arg(c.blue())
                                     .arg(c.alpha()));
                     return 1;
                 }},
            },
        .statics =
            {
                {"fromHsv",
                 [](lua_State* L) {
                     // Qt takes a hue of -1 (achromatic) to 359.
                     const int hue = CheckInt(L, 1);
                     // Tested here because Qt answers a hue out of range with an invalid colour,
                     // which the script would not notice.
                     luaL_argcheck(L, hue >= -1 && hue <= 359, 1, "hue must be from -1 to 359");
                     // Called with a dot, so no class table comes first and arguments count from
                     // 1. All four are required: without alpha, the check of argument 4 raises an
                     // error.
                     PushValue(L, QColor::fromHsv(hue, CheckByte(L, 2), CheckByte(L, 3), CheckByte(L, 4)));
                     return 1;
                 }},
                {"fromHsl",
                 [](lua_State* L) {
                     const int hue = CheckInt(L, 1);
                     luaL_argcheck(L, hue >= -1 && hue <= 359, 1, "hue must be from -1 to 359");
                     // The third number is a lightness here, not a value: (0, 255, 255, 255) is
                     // white, while the same numbers give pure red in fromHsv.
                     PushValue(L, QColor::fromHsl(hue, CheckByte(L, 2), CheckByte(L, 3), CheckByte(L, 4)));
                     return 1;
                 }},
            },
    };
    return description;
}

// QSize.

template <>
const ValueClass<QSize>& Describe<QSize>()
{
    static const ValueClass<QSize> description{
        .name = "QSize",
        .tag = EUserdataTag::QSize,
        .constructor =
            [](lua_State* L) {
                ArgumentsOfCall(L, "QSize", 2, 2);
                // Negative extents are let in; QSize(-1, 4) is a value whose isValid gives false.
                PushValue(L, QSize(CheckInt(L, 1), CheckInt(L, 2)));
                return 1;
            },
        .constructors = {{{"width", "int"}, {"height", "int"}}},
        .properties =
            {
                {"width", "int", [](lua_State* L, const QSize& s) { lua_pushinteger(L, s.width()); },
                 [](lua_State* L, QSize& s, int i) { s.setWidth(CheckInt(L, i)); }},
                {"height", "int", [](lua_State* L, const QSize& s) { lua_pushinteger(L, s.height()); },
                 [](lua_State* L, QSize& s, int i) { s.setHeight(CheckInt(L, i)); }},
            },
        .methods =
            {
                {"isValid",
                 [](lua_State* L) {
                     // The three tests differ at zero. QSize(0, 5) is valid, since neither extent
                     // is negative, and empty, since one of them is not positive, but not null,
                     // since that takes two zeros.
                     PushBool(L, CheckValue<QSize>(L, 1).isValid());
                     return 1;
                 },
                 "bool"},
                {"isEmpty",
                 [](lua_State* L) {
                     PushBool(L, CheckValue<QSize>(L, 1).isEmpty());
                     return 1;
                 },
                 "bool"},
                {"isNull",
                 [](lua_State* L) {
                     PushBool(L, CheckValue<QSize>(L, 1).isNull());
                     return 1;
                 },
                 "bool"},
            },
        .metamethods =
            {
                {"__add",
                 [](lua_State* L) {
                     const QSize& a = CheckValue<QSize>(L, 1);
                     const QSize& b = CheckValue<QSize>(L, 2);
                     // Checked for 32 bits alone, so a sum may well be negative, as a size made by
                     // the constructor may.
                     PushValue(L, QSize(FitInt(L, qint64(a.width()) + b.width(), "QSize + QSize"),
                                        FitInt(L, qint64(a.height()) + b.height(), "QSize + QSize")));
                     return 1;
                 }},
                {"__tostring",
                 [](lua_State* L) {
                     const QSize& s = CheckValue<QSize>(L, 1);
                     PushText(L, QStringLiteral("QSize(%1, %2)").arg(s.width()).arg(s.height()));
                     return 1;
                 }},
            },
    };
    return description;
}

// QRect.

// Qt keeps a rectangle as its edges and works out its extents, and its null test and its united and intersected
// step one past an edge, all in int. A rectangle is made only when its edges and extents stay clear of the ends of
// the 32 bits, so that none of that can overflow.
constexpr qint64 kRectLowest = qint64(INT_MIN) + 1;
constexpr qint64 kRectHighest = INT_MAX;

// Takes 64-bit edges, so that callers can pass sums which have not wrapped. The last two fields
// are width and height, with both edges inside the rectangle: left 10 and right 14 give 5. They
// need their own test: edges of -2000000000 and 2000000000 fit, but the width of 4000000001 does
// not.
bool RectFits(qint64 left, qint64 top, qint64 right, qint64 bottom)
{
    const qint64 fields[] = {left, top, right, bottom, right - left + 1, bottom - top + 1};
    for (const qint64 field : fields) {
        if (field < kRectLowest || field > kRectHighest)
            return false;
    }
    return true;
}

// Returns the number of results, so that a Luau function can end with it. The casts to int rest on
// the RectFits test before them.
int PushRect(lua_State* state, qint64 left, qint64 top, qint64 right, qint64 bottom, const char* operation)
{
    if (!RectFits(left, top, right, bottom))
        luaL_error(state, "%s: the rectangle's edges and extents must stay within 32-bit integers", operation);
    PushValue(state, QRect(QPoint(int(left), int(top)), QPoint(int(right), int(bottom))));
    return 1;
}

// For results that Qt worked out itself; widens the edges and applies the same test.
int PushRect(lua_State* state, const QRect& rect, const char* operation)
{
    return PushRect(state, rect.left(), rect.top(), rect.right(), rect.bottom(), operation);
}

// Changes the rectangle in place, or raises the error and leaves it as it was.
void SetRect(lua_State* state, QRect& rect, qint64 left, qint64 top, qint64 right, qint64 bottom, const char* what)
{
    if (!RectFits(left, top, right, bottom))
        luaL_error(state, "%s: the rectangle's edges and extents must stay within 32-bit integers", what);
    // The four edges are replaced together, so each setter also passes those it means to keep.
    rect = QRect(QPoint(int(left), int(top)), QPoint(int(right), int(bottom)));
}

template <>
const ValueClass<QRect>& Describe<QRect>()
{
    static const ValueClass<QRect> description{
        .name = "QRect",
        .tag = EUserdataTag::QRect,
        .constructor =
            [](lua_State* L) {
                ArgumentsOfCall(L, "QRect", 4, 4);
                // Kept in 64 bits, so that position plus extent is summed without overflow and
                // RectFits judges the true edge.
                const qint64 x = CheckInt(L, 1);
                const qint64 y = CheckInt(L, 2);
                // Turns extents into edges: QRect(10, 20, 5, 8) gets right 14 and bottom 27. A
                // width of 0 puts the right edge one before the left and is accepted.
                return PushRect(L, x, y, x + CheckInt(L, 3) - 1, y + CheckInt(L, 4) - 1, "QRect");
            },
        .constructors = {{{"x", "int"}, {"y", "int"}, {"width", "int"}, {"height", "int"}}},
        .properties =
            {
                {"x", "int", [](lua_State* L, const QRect& r) { lua_pushinteger(L, r.x()); },
                 [](lua_State* L, QRect& r, int i) {
                     // Moves the left edge and keeps the right one, so the width changes: with
                     // left 10 and right 14, setting x to 12 leaves a width of 3.
                     SetRect(L, r, CheckInt(L, i), r.top(), r.right(), r.bottom(), "QRect.x");
                 }},
                {"y", "int", [](lua_State* L, const QRect& r) { lua_pushinteger(L, r.y()); },
                 [](lua_State* L, QRect& r, int i) {
                     // Moves the top edge in the same way; the bottom stays and the height takes
                     // up the difference.
                     SetRect(L, r, r.left(), CheckInt(L, i), r.right(), r.bottom(), "QRect.y");
                 }},
                {"width", "int", [](lua_State* L, const QRect& r) { lua_pushinteger(L, r.width()); },
                 [](lua_State* L, QRect& r, int i) {
                     // Keeps the left edge and moves the right one: with left 10, a width of 7
                     // puts it at 16.
                     SetRect(L, r, r.left(), r.top(), qint64(r.left()) + CheckInt(L, i) - 1, r.bottom(), "QRect.width");
                 }},
                {"height", "int", [](lua_State* L, const QRect& r) { lua_pushinteger(L, r.height()); },
                 [](lua_State* L, QRect& r, int i) {
                     // Keeps the top edge and moves the bottom one.
                     SetRect(L, r, r.left(), r.top(), r.right(), qint64(r.top()) + CheckInt(L, i) - 1, "QRect.height");
                 }},
                {"left", "int", [](lua_State* L, const QRect& r) { lua_pushinteger(L, r.left()); }},
                {"top", "int", [](lua_State* L, const QRect& r) { lua_pushinteger(L, r.top()); }},
                {"right", "int", [](lua_State* L, const QRect& r) { lua_pushinteger(L, r.right()); }},
                {"bottom", "int", [](lua_State* L, const QRect& r) { lua_pushinteger(L, r.bottom()); }},
            },
        .methods =
            {
                {"isValid",
                 [](lua_State* L) {
                     // Valid means that left does not pass right, nor top bottom; isEmpty is the
                     // opposite, and isNull wants both extents to be 0. QRect(0, 0, 0, 5) has
                     // right edge -1, so it is not valid, is empty, and is not null.
                     PushBool(L, CheckValue<QRect>(L, 1).isValid());
                     return 1;
                 },
                 "bool"},
                {"isEmpty",
                 [](lua_State* L) {
                     PushBool(L, CheckValue<QRect>(L, 1).isEmpty());
                     return 1;
                 },
                 "bool"},
                {"isNull",
                 [](lua_State* L) {
                     PushBool(L, CheckValue<QRect>(L, 1).isNull());
                     return 1;
                 },
                 "bool"},
                {"adjusted",
                 [](lua_State* L) {
                     const QRect& r = CheckValue<QRect>(L, 1);
                     // The offsets are added to the edges, not to the extents, and start at
                     // argument 2, after the receiver. On QRect(10, 20, 5, 8), adjusted(1, 1, -1,
                     // -1) gives edges 11, 21, 13 and 26, a rectangle of 3 by 6.
                     return PushRect(L, qint64(r.left()) + CheckInt(L, 2), qint64(r.top()) + CheckInt(L, 3),
                                     qint64(r.right()) + CheckInt(L, 4), qint64(r.bottom()) + CheckInt(L, 5),
                                     "QRect.adjusted");
                 },
                 "QRect",
                 {{"dx1", "int"}, {"dy1", "int"}, {"dx2", "int"}, {"dy2", "int"}}},
                {"intersected",
                 [](lua_State* L) {
                     // Rectangles that do not overlap give Qt's null rectangle, with edges 0, 0,
                     // -1, -1. Its extents of 0 pass RectFits, so the script gets a value and no
                     // error.
                     return PushRect(L, CheckValue<QRect>(L, 1).intersected(CheckValue<QRect>(L, 2)),
                                     "QRect.intersected");
                 },
                 "QRect",
                 {{"other", "QRect"}}},
                {"united",
                 [](lua_State* L) {
                     // Two rectangles that fit can still span too much together, for example one
                     // near -2000000000 and one near 2000000000. PushRect then raises an error
                     // over the extent.
                     return PushRect(L, CheckValue<QRect>(L, 1).united(CheckValue<QRect>(L, 2)), "QRect.united");
                 },
                 "QRect",
                 {{"other", "QRect"}}},
            },
        .metamethods =
            {
                {"__tostring",
                 [](lua_State* L) {
                     const QRect& r = CheckValue<QRect>(L, 1);
                     PushText(
                         L,
                         QStringLiteral("QRect(%1, %2, %3, %4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()));
                     return 1;
                 }},
            },
    };
    return description;
}

// Shared by every class.

template <typename T>
const ValueProperty<T>* FindProperty(lua_State* state, int keyIndex)
{
    // lua_tostring would turn a number key into a string in place, so other types are turned away
    // first.
    if (lua_type(state, keyIndex) != LUA_TSTRING)
        return nullptr;
    const char* key = lua_tostring(state, keyIndex);
    for (const ValueProperty<T>& property : Describe<T>().properties) {
        if (std::strcmp(property.name, key) == 0)
            return &property;
    }
    return nullptr;
}

// Upvalue 1 is the table of the class's methods.
template <typename T>
int IndexValue(lua_State* state)
{
    const T& value = CheckValue<T>(state, 1);
    if (lua_type(state, 2) == LUA_TSTRING) {
        // A copy, since lua_rawget replaces the key it is given and the original is still wanted
        // for the property search.
        lua_pushvalue(state, 2);
        // A method found is already on top of the stack and becomes the result. A method therefore
        // hides a property of the same name.
        if (lua_rawget(state, lua_upvalueindex(1)) != LUA_TNIL)
            return 1;
        lua_pop(state, 1);
    }
    // Reading an unknown name gives nil, while writing one raises an error in NewIndexValue.
    if (const ValueProperty<T>* property = FindProperty<T>(state, 2))
        property->get(state, value);
    else
        lua_pushnil(state);
    return 1;
}

template <typename T>
int NewIndexValue(lua_State* state)
{
    T& value = CheckValue<T>(state, 1);
    const ValueProperty<T>* property = FindProperty<T>(state, 2);
    // Method names end here too, so a script cannot replace a method on a value. The key may be of
    // any type, and luaL_tolstring makes text of it for the message.
    if (!property)
        luaL_error(state, "%s has no property '%s'", Describe<T>().name, luaL_tolstring(state, 2, nullptr));
    // Met by the left, top, right and bottom of a QRect, which are changed through x, y, width and
    // height.
    if (!property->set)
        luaL_error(state, "property '%s' of %s is read-only", property->name, Describe<T>().name);
    // "__newindex" receives the value, the key and the new value, hence index 3.
    property->set(state, value, 3);
    return 0;
}

// Fills the table on top of the stack, which must not be read-only yet. An empty list leaves it as
// it is.
void SetFunctions(lua_State* state, const QList<ValueFunction>& functions)
{
    for (const ValueFunction& function : functions) {
        lua_pushcfunction(state, function.function, function.name);
        lua_setfield(state, -2, function.name);
    }
}

// Works in two halves: the metatable of the tag, made once per state, and the global class table,
// made anew on each call. Leaves the stack as it found it.
template <typename T>
void RegisterValueClass(lua_State* state)
{
    const ValueClass<T>& description = Describe<T>();
    const int tag = int(description.tag);
    // Covers the deepest point below, where the metatable, a methods table and a function lie on
    // the stack together.
    lua_checkstack(state, 4);

    // Luau keeps one metatable per tag for good; the state may already have it.
    lua_getuserdatametatable(state, tag);
    const bool hasMetatable = lua_istable(state, -1);
    lua_pop(state, 1);
    if (!hasMetatable) {
        // The 4 stands for "__index", "__newindex", "__type" and "__metatable", which are added
        // beside the described metamethods.
        lua_createtable(state, 0, int(description.metamethods.size()) + 4);
        lua_createtable(state, 0, int(description.methods.size()));
        SetFunctions(state, description.methods);
        lua_setreadonly(state, -1, true);
        // Takes the methods table off the stack and binds it as upvalue 1, where IndexValue looks
        // for it.
        lua_pushcclosure(state, &IndexValue<T>, "__index", 1);
        lua_setfield(state, -2, "__index");
        lua_pushcfunction(state, &NewIndexValue<T>, "__newindex");
        lua_setfield(state, -2, "__newindex");
        SetFunctions(state, description.metamethods);
        lua_pushstring(state, description.name);
        // With this, typeof gives scripts the class name rather than "userdata".
        lua_setfield(state, -2, "__type");
        lua_pushboolean(state, false);
        // getmetatable gives a script this false and not the table itself.
        lua_setfield(state, -2, "__metatable");
        // Sealed once the last field is in, because writing to a read-only table raises an error.
        lua_setreadonly(state, -1, true);
        lua_setuserdatametatable(state, tag);
    }

    // Setting a global would raise an error in a read-only table, so this warns and returns.
    // Register the types before the globals are sealed. The metatable is in place by now, so
    // values that the host pushes still work.
    if (lua_getreadonly(state, LUA_GLOBALSINDEX)) {
        qWarning() << "[Scripting] The globals are sealed; cannot bind" << description.name;
        return;
    }
    lua_createtable(state, 0, int(description.statics.size()));
    SetFunctions(state, description.statics);
    lua_createtable(state, 0, 2);
    lua_pushcfunction(state, description.constructor, description.name);
    // Makes the class table callable, so that a script writes QPoint(3, 4).
    lua_setfield(state, -2, "__call");
    lua_pushboolean(state, false);
    lua_setfield(state, -2, "__metatable");
    lua_setreadonly(state, -1, true);
    // Has to come before the class table is sealed: Luau refuses to change the metatable of a
    // read-only table.
    lua_setmetatable(state, -2);
    lua_setreadonly(state, -1, true);
    lua_setglobal(state, description.name);
}

// Describes the class from the same tables that bind it, so property and method names agree with
// what scripts find. Metamethods and statics are not recorded.
template <typename T>
void RecordValueClass(LuaTypeRegistry* registry)
{
    const ValueClass<T>& description = Describe<T>();
    NamedTypeList properties;
    for (const ValueProperty<T>& property : description.properties)
        properties.append(NamedType(property.name, property.type));
    QList<ValueMethodInfo> methods;
    for (const ValueFunction& method : description.methods) {
        if (method.returnType)
            methods.append({method.name, method.params, method.returnType});
    }
    const QString name = QString::fromUtf8(description.name);
    // Luau name and native name are the same for these classes.
    registry->RegisterValueType(name, name, properties, methods, description.constructors);
}

} // namespace

// Binds this one type without recording it in a registry, as do the three functions that follow.
void RegisterQPointType(lua_State* state)
{
    RegisterValueClass<QPoint>(state);
}

void RegisterQColorType(lua_State* state)
{
    RegisterValueClass<QColor>(state);
}

void RegisterQSizeType(lua_State* state)
{
    RegisterValueClass<QSize>(state);
}

void RegisterQRectType(lua_State* state)
{
    RegisterValueClass<QRect>(state);
}

void RegisterAllValueTypes(lua_State* state, LuaTypeRegistry* registry)
{
    RegisterQPointType(state);
    RegisterQColorType(state);
    RegisterQSizeType(state);
    RegisterQRectType(state);
    // A null registry is allowed: the types are then bound but not described.
    if (registry) {
        RecordValueClass<QPoint>(registry);
        RecordValueClass<QColor>(registry);
        RecordValueClass<QSize>(registry);
        RecordValueClass<QRect>(registry);
    }
}

} // namespace hx::scripting
