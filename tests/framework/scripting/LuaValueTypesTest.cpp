/*
 * Scripts here build, change and combine the Qt value types bound into Luau, and the tests compare
 * the outcome with Qt's own arithmetic. Each table of cases runs its sources one after another in
 * a single engine and checks either the returned values as JSON or a fragment of the error
 * message. The cases cover ordinary use, wrong use, and results that do not fit a 32-bit integer.
 * The last test binds the types to bare Luau states, with and without a type registry to record
 * them.
 */
#include "framework/scripting/LuaValueTypes.h"
#include "framework/scripting/LuaTypeRegistry.h"
#include "framework/scripting/ScriptEngine.h"

#include "tests/framework/scripting/ScriptTesting.h"
#include "tests/support/Testing.h"

#include <QJsonArray>
#include <QJsonDocument>

#include "lua.h"
#include "lualib.h"

namespace {

using namespace hx::scripting;

TEST(LuaValueTypes, ComputeWithTheirQtValues)
{
    ScriptEngine engine;
    // A QRect's right edge is x + width - 1, so ten wide from 0 ends at 9. Setting x to 5 keeps
    // that edge and leaves a width of 9 - 5 + 1 = 5, whereas setting width to 4 moves the edge to
    // 3. Then adjusted(1, 2, 3, 4) on the 4 by 10 rectangle gives 4 + 3 - 1 = 6 by 10 + 4 - 2 =
    // 12. A grey has no hue and reports -1, two equal points do not compare equal with ==, and
    // reading an unknown property gives nil.
    const struct {
        const char* source;
        const char* json;
    } cases[] = {
        {"local a, b = QPoint(1, 2), QPoint(3, 4) local c = a + b return tostring(c), tostring(a), tostring(b - a)",
         R"j(["QPoint(4, 6)","QPoint(1, 2)","QPoint(2, 2)"])j"},
        {"local p = QPoint(-3, 4) p.y = 1 return p.x, p.y, p:manhattanLength()", "[-3,1,4]"},
        {"local c = QColor(255, 0, 0) return c.a, c.alphaF, c.r, tostring(c)",
         R"j([255,1,255,"QColor(255, 0, 0, 255)"])j"},
        {"local c = QColor(0, 0, 255, 128) c.redF = 1 return c.r, c:hue(), c:saturation(), c:lightness(), "
         "tostring(c:toHsv())",
         R"j([255,300,255,128,"QColor(255, 0, 255, 128)"])j"},
        {"return tostring(QColor.fromHsv(120, 255, 255, 255)), QColor.fromHsl(0, 0, 0, 7).a, QColor(9, 9, 9):hue()",
         R"j(["QColor(0, 255, 0, 255)",7,-1])j"},
        {"local s = QSize(2, 3) + QSize(4, 5) "
         "return tostring(s), s:isValid(), QSize(0, 5):isEmpty(), QSize(0, 0):isNull()",
         R"j(["QSize(6, 8)",true,true,true])j"},
        {"local r = QRect(0, 0, 10, 10) local right, bottom = r.right, r.bottom r.x = 5 "
         "return right, bottom, r.right, r.width",
         "[9,9,9,5]"},
        {"local r = QRect(0, 0, 10, 10) r.width = 4 return r.left, r.top, r.right, tostring(r:adjusted(1, 2, 3, 4))",
         R"j([0,0,3,"QRect(1, 2, 6, 12)"])j"},
        {"local a, b = QRect(0, 0, 4, 4), QRect(2, 2, 4, 4) return tostring(a:intersected(b)), tostring(a:united(b)), "
         "QRect(0, 0, 0, 0):isNull(), QRect(5, 5, -2, 1):isValid()",
         R"j(["QRect(2, 2, 2, 2)","QRect(0, 0, 6, 6)",true,false])j"},
        {"return QPoint(1, 1) == QPoint(1, 1), typeof(QPoint(1, 1)), QPoint(1, 1).nothing", "[false,\"QPoint\",null]"},
    };
    // The sources keep their values in locals, so nothing passes from one case to the next in the
    // shared engine.
    for (const auto& [source, json] : cases) {
        const ScriptResult result = engine.Execute(source);
        EXPECT_TRUE(result.ok) << source << "\n" << result.error.message.toStdString();
        EXPECT_EQ(test::JsonText(result.value), json) << source;
    }
}

TEST(LuaValueTypes, RefuseWrongUseWithAScriptError)
{
    ScriptEngine engine;
    // A rectangle is changed through x and width, while left and bottom can only be read. QSize
    // has + but no -, which ends in an arithmetic error. Writing an unknown property fails
    // although reading one gives nil, and a method called with a dot instead of a colon lacks its
    // object.
    const struct {
        const char* source;
        const char* error;
    } cases[] = {
        {"local r = QRect(0, 0, 1, 1) r.left = 2", "read-only"},
        {"local r = QRect(0, 0, 1, 1) r.bottom = 2", "read-only"},
        {"return QSize(1, 1) - QSize(1, 1)", "arithmetic"},
        {"return QPoint(1)", "QPoint expects 2 arguments"},
        {"return QPoint(1.5, 2)", "integer"},
        {"return QPoint('a', 2)", "number expected"},
        {"return QColor(256, 0, 0)", "0 to 255"},
        {"return QColor(1, 2)", "QColor expects 3 to 4 arguments"},
        {"return QColor.fromHsv(400, 0, 0, 0)", "hue"},
        {"local p = QPoint(1, 2) p.z = 1", "no property 'z'"},
        {"return QRect(0, 0, 1, 1):intersected(QPoint(1, 1))", "QRect expected"},
        {"return QPoint(1, 2).manhattanLength()", "QPoint expected"},
    };
    for (const auto& [source, error] : cases) {
        const ScriptResult result = engine.Execute(source);
        EXPECT_FALSE(result.ok) << source;
        EXPECT_TRUE(result.error.message.contains(error)) << source << "\n" << result.error.message.toStdString();
    }
}

// Qt's values compute in int: a script reaching past it gets an error, never a wrapped value.
TEST(LuaValueTypes, RefuseResultsBeyond32BitIntegers)
{
    ScriptEngine engine;
    // The arguments fit in 32 bits, but what follows from them does not: a rectangle from 2^30
    // with width 2^30 + 1 ends at 2^31, one past the largest int. Moving x to -2^31 + 1 while the
    // right edge stays at 0 would need a width of 2^31. The two colour cases test fractions
    // instead; NaN belongs there because it is neither below 0 nor above 1, so a check for those
    // two alone would let it through.
    const char* refused[] = {
        "return QRect(2^30, 0, 2^30 + 1, 1)",
        "return QRect(0, -2^31, 1, -1)",
        "local r = QRect(2^30, 0, 1, 1) r.width = 2^30 + 1",
        "local r = QRect(-2^31 + 1, 0, 1, 1) r.height = -2^31",
        "local r = QRect(0, 0, 1, 1) r.x = -2^31 + 1",
        "return QRect(0, 0, 10, 10):adjusted(0, 0, 2^31 - 1, 0)",
        "return QRect(0, 0, 10, 10):adjusted(-2^31, 0, 0, 0)",
        "return QRect(-2^31 + 1, 0, 1, 1):united(QRect(2^31 - 2, 0, 1, 1))",
        "return QPoint(2^31 - 1, 0) + QPoint(1, 0)",
        "return QPoint(0, -2^31) - QPoint(0, 1)",
        "return QSize(2^31 - 1, 0) + QSize(1, 0)",
        "local c = QColor(0, 0, 0) c.alphaF = 0/0",
        "local c = QColor(0, 0, 0) c.redF = 2",
    };
    for (const char* source : refused) {
        const ScriptResult result = engine.Execute(source);
        EXPECT_FALSE(result.ok) << source;
        // Integer results are refused with the first text, colour fractions with the second.
        EXPECT_TRUE(result.error.message.contains("32-bit") || result.error.message.contains("0.0 to 1.0"))
            << source << "\n"
            << result.error.message.toStdString();
    }

    // Up to the ends of the range every value holds, and a refused write leaves the value as it was.
    const ScriptResult kept =
        engine.Execute("local r = QRect(2^30, 0, 2^30, 1) pcall(function() r.width = 2^30 + 1 end) "
                       "return r.right, r.width, tostring(QPoint(-2^31, 0) + QPoint(2^31 - 1, 2^31 - 1)), "
                       "QPoint(-2^31, 2^31 - 1):manhattanLength(), r:united(QRect(1, 0, 1, 1)).width");
    ASSERT_TRUE(kept.ok) << kept.error.message.toStdString();
    // The edge is 2^30 + 2^30 - 1 = 2147483647, and the width is still 2^30 after the refused
    // write. The Manhattan length, 2^31 + 2^31 - 1 = 4294967295, is more than an int holds and
    // must still come out whole. The union runs from 1 to 2147483647, which is the widest that
    // fits.
    EXPECT_EQ(test::JsonText(kept.value), "[2147483647,1073741824,\"QPoint(-1, 2147483647)\",4294967295,2147483647]");
}

TEST(LuaValueTypes, BindWithoutARegistryToo)
{
    lua_State* L = luaL_newstate();
    // The registry is optional: without one the globals must be bound all the same.
    RegisterAllValueTypes(L, nullptr);
    for (const char* name : {"QPoint", "QColor", "QSize", "QRect"}) {
        lua_getglobal(L, name);
        // The globals are tables rather than functions, which leaves room for members such as
        // QColor.fromHsv beside the constructor call.
        EXPECT_TRUE(lua_istable(L, -1)) << name;
        lua_pop(L, 1);
    }
    lua_close(L);

    LuaTypeRegistry registry;
    lua_State* recorded = luaL_newstate();
    RegisterAllValueTypes(recorded, &registry);
    // The state is closed before the registry is read, so what was recorded must not depend on the
    // state.
    lua_close(recorded);
    ASSERT_NE(registry.Find("QRect"), nullptr);
    // This count has to change along with the properties registered for QRect.
    EXPECT_EQ(registry.Find("QRect")->properties.size(), 8);
}

} // namespace
