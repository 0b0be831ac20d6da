#pragma once

#include <QJsonValue>
#include <QVariant>

struct lua_State;

/// The one way values cross between Luau and the host. None of these raises a Luau error, and each leaves the stack
/// as it found it, except for the one value that a push function adds. Whatever JSON cannot hold becomes a marker
/// string: "<userdata>", "<function>", "<thread>", "<buffer>", "<unsupported>", "<cycle>" (a table met again) or
/// "<truncated>" (a table beyond `maxDepth`, or being walked when `maxItems` table entries in all were used up). A
/// table key that is neither a number nor a string is written "<key>".
namespace hx::scripting {

constexpr int kDefaultJsonMaxDepth = 32;
constexpr int kDefaultJsonMaxItems = 10000;

/// Which limits cut a converted value short: each cut table reads "<truncated>". A value that a script returns may
/// hold that text itself, so only this tells a cut value from a whole one.
struct JsonConversionCut {
    /// A table lay deeper than `maxDepth`, or deeper than the stack could follow.
    bool depth = false;
    /// The tables held more than `maxItems` entries in all.
    bool items = false;
    /// Not cut, but changed, so that the JSON does not read back as the value: a value that JSON cannot hold became a
    /// marker ("<cycle>" for a table met again), a number was not finite, or a table that is neither a list of 1 to n
    /// nor keyed by strings alone had its keys written as text (two keys of one text, as 1 and "1", keep one value).
    bool altered = false;

    /// Whether a limit cut the value; an altered value is whole.
    bool Any() const { return depth || items; }
};

/// A table whose keys are exactly 1 to n becomes an array, any other table an object, with whole number keys written
/// in decimal. An empty table is an object, unless `NewList` made it: a list stays an array when it is empty. JSON null
/// for a null state. `cut`, when given, gains the limits this value met; it is not cleared first.
[[nodiscard]] QJsonValue LuaToJsonValue(lua_State* state, int index, int maxDepth = kDefaultJsonMaxDepth,
                                        int maxItems = kDefaultJsonMaxItems, JsonConversionCut* cut = nullptr);

/// Qt's variant form of `LuaToJsonValue`; nil gives an invalid variant.
[[nodiscard]] QVariant LuaToQVariant(lua_State* state, int index, int maxDepth = kDefaultJsonMaxDepth,
                                     int maxItems = kDefaultJsonMaxItems);

/// Pushes a new table with room for `size` entries that leaves as a JSON array also while it is empty. Every list the
/// host hands to scripts is made so; scripts' own empty tables cannot tell a list from a map, and stay objects.
void NewList(lua_State* state, int size);

/// Pushes exactly one value (nothing for a null state). A null inside an array leaves a hole at its index; an array
/// comes as a list (`NewList`).
void PushJsonValue(lua_State* state, const QJsonValue& value);

/// Pushes exactly one value (nothing for a null state): numbers, strings, booleans, lists and maps as themselves,
/// points, sizes, rectangles and transforms as tables of their fields, a uid as its text without braces, a colour as
/// its "#AARRGGBB" name, the JSON types as `PushJsonValue` does, any other type as its `QVariant::toString()`.
void PushQVariant(lua_State* state, const QVariant& value);

/// The narrower form for arguments of Qt signals: booleans, integers and floating-point numbers as numbers, and
/// strings; every other type pushes nil.
void PushQVariantToLua(lua_State* state, const QVariant& value);

} // namespace hx::scripting
