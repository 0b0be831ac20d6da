/*
 * These tests pin down how Luau values become JSON and how JSON and Qt values become Luau values.
 * In one direction an expression runs in an engine, its result is held by reference, converted
 * under a depth and an item limit, and compared as JSON text. In the other direction a C++ value
 * is pushed onto the Luau stack and read back through the same conversion. Both directions share
 * the engine's one stack, so each helper restores its height. The tests also check the flags that
 * tell a caller whether a limit cut a value or the JSON differs from it.
 */
#include "framework/scripting/LuaValueConversion.h"
#include "framework/scripting/ScriptEngine.h"

#include "tests/framework/scripting/ScriptTesting.h"
#include "tests/support/Testing.h"

#include <QColor>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRectF>
#include <QTransform>
#include <QUuid>

#include "lua.h"
#include "lualib.h"

namespace {

using namespace hx::scripting;

// The JSON of what `expression` evaluates to, converted with the given limits.
QString Convert(ScriptEngine& engine, const char* expression, int maxDepth = 32, int maxItems = 10000,
                JsonConversionCut* cut = nullptr)
{
    int ref = -1;
    // A converted string carries JSON quotes, so the bare text <error> cannot be mistaken for the
    // result of an expression that ran.
    if (!engine.Execute(QString("return ") + expression, {}, &ref).ok)
        return "<error>";
    lua_State* L = engine.state();
    // The reference keeps the value alive after the run has ended. It takes both the pop and the
    // unref to let go of it: one clears the stack, the other the registry slot.
    lua_getref(L, ref);
    const QString json = test::JsonText(LuaToJsonValue(L, -1, maxDepth, maxItems, cut));
    lua_pop(L, 1);
    lua_unref(L, ref);
    return json;
}

// The JSON of the value a push left on the stack, which it pops; the stack must have grown by exactly one.
QString Pushed(lua_State* L, const std::function<void()>& push)
{
    const int top = lua_gettop(L);
    push();
    EXPECT_EQ(lua_gettop(L), top + 1);
    const QString json = test::JsonText(LuaToJsonValue(L, -1));
    // Going back to the saved height, instead of popping one value, keeps the stack right for
    // later cases even when a push left the wrong number of values.
    lua_settop(L, top);
    return json;
}

TEST(LuaValueConversion, TurnsTablesIntoArraysOrObjects)
{
    ScriptEngine engine;
    // Only keys running from 1 without a gap give an array: 1, 2, 4 gives an object with its keys
    // as text, and so does the empty table. The number 1 and the text '1' both become the key "1",
    // and there the number's entry wins.
    const struct {
        const char* expression;
        const char* json;
    } cases[] = {
        {"{'a', 'b', 'c'}", R"(["a","b","c"])"},
        {"{[1] = 'a', [2] = 'b', [4] = 'c'}", R"({"1":"a","2":"b","4":"c"})"},
        {"{}", "{}"},
        {"{[1] = 1, [2.5] = 2}", R"({"1":1,"2.5":2})"},
        {"{[0] = 'z', [-1] = 'm'}", R"({"-1":"m","0":"z"})"},
        {"{[true] = 1}", R"({"<key>":1})"},
        // Keys that are no list's were written with six digits, so that two of them could become one.
        {"{[1234567.5] = 'u', [1234567.25] = 'v'}", R"({"1234567.25":"v","1234567.5":"u"})"},
        {"{[3000000001] = 'p', [3000000002] = 'q'}", R"({"3000000001":"p","3000000002":"q"})"},
        {"{[1] = 'number', ['1'] = 'text'}", R"({"1":"number"})"},
        {"nil", "null"},
        {"1.5", "1.5"},
        {"print", "\"<function>\""},
        {"coroutine.create(print)", "\"<thread>\""},
        {"buffer.create(1)", "\"<buffer>\""},
        {"vector.create(1, 2, 3)", "\"<unsupported>\""},
        {"QPoint(1, 2)", "\"<userdata>\""},
    };
    for (const auto& [expression, json] : cases)
        EXPECT_EQ(Convert(engine, expression), json) << expression;
}

// A value cut by a limit once looked whole to a caller that sent it on: a server answered "<truncated>" as a success.
TEST(LuaValueConversion, TellsWhichLimitCutAValue)
{
    ScriptEngine engine;
    // Depth counts nested tables: {x = {1}} needs two levels and is cut at one, while {a = {b =
    // 1}} just fits in two. Exactly as many items as allowed is no cut either. The text
    // '<truncated>' and a cycle leave both flags false, so the flags, not the text, tell a real
    // cut.
    const struct {
        const char* expression;
        int maxDepth, maxItems;
        bool depth, items;
    } cases[] = {
        {"{x = {1}}", 1, 10, true, false},
        {"{1, 2, 3}", 32, 2, false, true},
        {"{{1, 2, 3}}", 32, 2, false, true},
        {"{1, 2}", 32, 2, false, false},
        {"{a = {b = 1}}", 2, 10, false, false},
        {"'<truncated>'", 1, 1, false, false},
        {"(function() local t = {} t.self = t return t end)()", 1, 1, false, false},
    };
    for (const auto& [expression, maxDepth, maxItems, depth, items] : cases) {
        // Each case gets its own cut, so that a flag set by an earlier case cannot pass for this
        // one's.
        JsonConversionCut cut;
        Convert(engine, expression, maxDepth, maxItems, &cut);
        EXPECT_EQ(cut.depth, depth) << expression;
        EXPECT_EQ(cut.items, items) << expression;
    }
}

// What would not read back as it was looked whole, and was stored so.
TEST(LuaValueConversion, TellsWhatWouldNotReadBackAsItWas)
{
    ScriptEngine engine;
    // A value counts as altered when its JSON has lost something: a hole turns the list's number
    // keys into text, 1/0 has no JSON number, and a table met a second time becomes a marker. The
    // text key '1' was text before, so it alters nothing.
    const struct {
        const char* expression;
        bool altered;
    } cases[] = {
        {"{1, nil, 3}", true},
        {"{1, 2, x = 3}", true},
        {"{[1] = 'num', ['1'] = 'str'}", true},
        {"{[2.5] = 1}", true},
        {"{[true] = 1}", true},
        {"{f = print}", true},
        {"(function() local s = {1} return {a = s, b = s} end)()", true},
        {"{n = 1/0}", true},
        {"{1, 2, 3}", false},
        {"{a = {b = 1}, ['1'] = 2}", false},
        {"{}", false},
        {"'<function>'", false},
    };
    for (const auto& [expression, altered] : cases) {
        JsonConversionCut cut;
        Convert(engine, expression, 32, 10000, &cut);
        EXPECT_EQ(cut.altered, altered) << expression;
        // The limits here are far above what the cases need, so this shows that altered is kept
        // apart from what Any() reports.
        EXPECT_FALSE(cut.Any()) << expression;
    }
}

TEST(LuaValueConversion, EndsCyclesAndStaysWithinItsLimits)
{
    ScriptEngine engine;
    EXPECT_EQ(Convert(engine, "(function() local t = {} t.self = t return t end)()"), R"({"self":"<cycle>"})");
    const QString shared = Convert(engine, "(function() local s = {1} return {a = s, b = s} end)()");
    // Luau promises no order for these keys, so either a or b may be reached first. Whichever
    // comes second gets the marker, although a shared table is no real cycle.
    EXPECT_TRUE(shared == R"({"a":[1],"b":"<cycle>"})" || shared == R"({"a":"<cycle>","b":[1]})")
        << shared.toStdString();
    EXPECT_EQ(Convert(engine, "{x = {1}}", 1), R"({"x":"<truncated>"})");
    EXPECT_EQ(Convert(engine, "{1, 2, 3}", 32, 2), "\"<truncated>\"");
    // The marker replaces only the table that is too long: the outer list has one item and stays a
    // list.
    EXPECT_EQ(Convert(engine, "{{1, 2, 3}}", 32, 2), R"(["<truncated>"])");
    EXPECT_EQ(Convert(engine, "{7}", 0, 0), "[7]") << "limits below one count as one";

    lua_State* L = engine.state();
    const int top = lua_gettop(L);
    // An index above the top refers to no value at all. It has to read as null, like a missing
    // state, and leave the stack height alone.
    EXPECT_EQ(test::JsonText(LuaToJsonValue(L, top + 5)), "null");
    EXPECT_EQ(test::JsonText(LuaToJsonValue(nullptr, 1)), "null");
    EXPECT_FALSE(LuaToQVariant(L, top + 5).isValid());
    EXPECT_EQ(lua_gettop(L), top);
}

TEST(LuaValueConversion, PushesJsonAndQtValuesAsOneLuauValue)
{
    ScriptEngine engine;
    lua_State* L = engine.state();

    const int top = lua_gettop(L);
    PushJsonValue(L, QJsonArray{1, QJsonValue::Null, 3});
    // Each read pushes a value and moves the array one place further down, hence -1, -2 and -3.
    // The null has to leave a hole at 2, so that the 3 keeps its index instead of moving up.
    lua_rawgeti(L, -1, 1);
    lua_rawgeti(L, -2, 2);
    lua_rawgeti(L, -3, 3);
    EXPECT_EQ(lua_tonumber(L, -3), 1);
    EXPECT_TRUE(lua_isnil(L, -2));
    EXPECT_EQ(lua_tonumber(L, -1), 3);
    lua_settop(L, top);

    const QUuid uid = QUuid::createUuid();
    const struct {
        QVariant value;
        QString json;
    } cases[] = {
        {QVariant(), "null"},
        {QVariant(qint64(5000000000)), "5000000000"},
        {QVariant(QColor(Qt::red)), "\"#ffff0000\""},
        {QVariant(uid), '"' + uid.toString(QUuid::WithoutBraces) + '"'},
        {QVariant(QRectF(1, 2, 3, 4)), R"({"height":4,"width":3,"x":1,"y":2})"},
        {QVariant(QPoint(5, 6)), R"({"x":5,"y":6})"},
        {QVariant(QTransform::fromTranslate(7, 8)), R"({"dx":7,"dy":8,"m11":1,"m12":0,"m21":0,"m22":1})"},
        {QVariant(QVariantMap{{"list", QVariantList{1, "two"}}, {"names", QStringList{"a"}}}),
         R"({"list":[1,"two"],"names":["a"]})"},
        {QVariant(QByteArray("raw")), "\"raw\""},
        {QVariant(QJsonObject{{"k", true}}), R"({"k":true})"},
        {QVariant(QDate(2024, 1, 2)), "\"2024-01-02\""},
    };
    for (const auto& [value, json] : cases)
        EXPECT_EQ(Pushed(L, [&] { PushQVariant(L, value); }), json) << json.toStdString();

    // Unsigned values past 2^63 turned negative; a signal's 5000000000 arrived as 705032704.
    const quint64 large = (quint64(1) << 63) + (quint64(1) << 20);
    // Doubles between 2^63 and 2^64 lie 2048 apart, and 2^63 + 2^20 is a multiple of that, so the
    // number survives exactly and can be compared with ==.
    for (const auto& push : {PushQVariant, PushQVariantToLua}) {
        push(L, QVariant(large));
        EXPECT_EQ(lua_tonumber(L, -1), double(large));
        // Cut to 32 bits, this would be 5000000000 - 4294967296 = 705032704.
        push(L, QVariant(qint64(5000000000)));
        EXPECT_EQ(lua_tonumber(L, -1), 5000000000.0);
        lua_settop(L, top);
    }
}

// A key with a NUL character in it was cut short at the NUL, so that it could take the place of another key.
TEST(LuaValueConversion, PushesKeysWholeWhateverCharactersTheyHold)
{
    ScriptEngine engine;
    lua_State* L = engine.state();
    // The key is joined from pieces because a plain C string would end at the NUL.
    const QString key = QStringLiteral("a") + QChar(0) + QStringLiteral("b");
    const QJsonObject object{{"a", 1}, {key, 2}};
    const QVariantMap map{{"a", 1}, {key, 2}};
    const QString expected = QString(R"({"a":1,"a\u0000b":2})");
    EXPECT_EQ(Pushed(L, [&] { PushJsonValue(L, object); }), expected);
    EXPECT_EQ(Pushed(L, [&] { PushQVariant(L, map); }), expected);
}

TEST(LuaValueConversion, GivesSignalArgumentsOnlyPlainValues)
{
    ScriptEngine engine;
    lua_State* L = engine.state();
    // Unlike PushQVariant, which turns a list into a table, this push gives nil for a list and
    // even for a short. It still pushes one value, so the arguments after it keep their positions.
    const struct {
        QVariant value;
        QString json;
    } cases[] = {
        {QVariant(true), "true"},
        {QVariant(2.5), "2.5"},
        {QVariant(QString("text")), "\"text\""},
        {QVariant::fromValue<short>(3), "null"},
        {QVariant(QVariantList{1}), "null"},
        {QVariant(), "null"},
    };
    for (const auto& [value, json] : cases)
        EXPECT_EQ(Pushed(L, [&] { PushQVariantToLua(L, value); }), json) << json.toStdString();
}

} // namespace
