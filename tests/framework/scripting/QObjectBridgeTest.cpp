/*
 * These tests cover the links between QObjects, Qt signals and Luau, with the main concern being
 * who owns what and for how long. Constructors called in a script run C++ factories, and the
 * objects reach Luau as userdata that must notice when the object is deleted. A signal travels
 * through a proxy into a Luau function held by reference, and an error there ends as a Qt warning.
 * The remaining tests check that userdata runs C++ destructors and that references are copied,
 * moved and released correctly. Proxies and references are declared after the engine, so they go
 * before its state closes.
 */
#include "framework/scripting/QObjectBridge.h"
#include "framework/scripting/ExposableWidget.h"
#include "framework/scripting/LuaRef.h"
#include "framework/scripting/LuaSignalProxy.h"
#include "framework/scripting/LuaUserdata.h"
#include "framework/scripting/ScriptEngine.h"
#include "tests/framework/scripting/TestTypes.h"

#include "tests/support/Testing.h"

#include <QPointer>

#include <memory>

#include "lua.h"
#include "lualib.h"

namespace {

using namespace hx::scripting;

// Collects the warnings written while it lives.
class CapturedWarnings
{
public:
    // Qt hands back the handler it replaces, and the destructor reinstalls it. Two of these must
    // not live at once: the second would save Capture as the previous handler, and the original
    // would be lost.
    CapturedWarnings() { s_previous = qInstallMessageHandler(&Capture); }
    ~CapturedWarnings() { qInstallMessageHandler(s_previous); }
    // A copy's destructor would put the old handler back while the first object still expected to
    // capture.
    CapturedWarnings(const CapturedWarnings&) = delete;
    CapturedWarnings& operator=(const CapturedWarnings&) = delete;

    // The handler is a plain function without an object, so the list is static. It outlives each
    // capture and has to be cleared before counting.
    static inline QStringList s_warnings;

private:
    static void Capture(QtMsgType type, const QMessageLogContext&, const QString& message)
    {
        // Other kinds of message are dropped during a capture, not passed on to the previous
        // handler.
        if (type == QtWarningMsg)
            s_warnings.append(message);
    }
    static inline QtMessageHandler s_previous = nullptr;
};

TEST(QObjectBridge, InstallsAConstructorForARegisteredType)
{
    ScriptEngine engine;
    // Holds the widgets made without a parent, which nothing else would delete.
    std::vector<std::unique_ptr<QObject>> made;
    engine.RegisterType(
        "ExposableWidget",
        [](lua_State*, LuaTypeRegistry* registry) {
            registry->Register(&ExposableWidget::staticMetaObject, "ExposableWidget");
        },
        [&](QObject* parent) {
            auto* widget = new ExposableWidget(parent);
            // A widget with a parent is deleted by that parent. Since owner is destroyed before
            // made, listing it here too would delete it twice.
            if (!parent)
                made.emplace_back(widget);
            return widget;
        });
    ASSERT_NE(
        engine.ExportTypeDefinitions().indexOf("declare ExposableWidget: ((parent: QObject?) -> ExposableWidget)"), -1);

    QObject owner;
    // The push leaves the object on the stack, and lua_setglobal takes it off again.
    ASSERT_TRUE(engine.PushQObject(&owner));
    lua_setglobal(engine.state(), "owner");
    const ScriptResult result = engine.Execute(R"(
        local a, b, c = ExposableWidget(), ExposableWidget(nil), ExposableWidget(owner)
        return typeof(a), b ~= nil, typeof(c), ExposableWidget(42) ~= nil
    )");
    ASSERT_TRUE(result.ok) << result.error.message.toStdString();
    // Of the four calls, the one given owner goes to its children and the other three end up here.
    EXPECT_EQ(made.size(), 3u) << "nil, no argument and a value that is no object all give no parent";
    EXPECT_EQ(owner.children().size(), 1);
    EXPECT_EQ(result.value.toArray().at(0).toString(), "userdata");
    EXPECT_FALSE(engine.PushQObject(nullptr));
}

TEST(QObjectBridge, ReportsTypesWithoutAFactory)
{
    ScriptEngine engine;
    // This sets the global Phantom itself, as the script can call it at once. The missing factory
    // shows only when the constructor is called.
    QObjectBridge::PushConstructor(engine.state(), "Phantom");
    EXPECT_TRUE(engine.Execute("return Phantom()").error.message.endsWith("Unknown type: Phantom"));

    // A type may come without a registration callback, and a factory that returns null gives the
    // script nil instead of an error.
    engine.RegisterType("Nothing", nullptr, [](QObject*) -> QObject* { return nullptr; });
    const ScriptResult result = engine.Execute("return Nothing() == nil");
    EXPECT_TRUE(result.value.toBool());
}

TEST(QObjectBridge, ReadsObjectsBackAndForgetsDeletedOnes)
{
    ScriptEngine engine;
    lua_State* L = engine.state();
    auto object = std::make_unique<QObject>();
    ASSERT_EQ(QObjectBridge::PushQObject(L, object.get()), 1);
    EXPECT_TRUE(QObjectBridge::IsQObject(L, -1));
    EXPECT_EQ(QObjectBridge::ToQObject(L, -1), object.get());
    // The userdata stays on the stack while its object is deleted, so the next read proves that it
    // yields null and not a dangling pointer.
    object.reset();
    EXPECT_EQ(QObjectBridge::ToQObject(L, -1), nullptr);
    lua_pop(L, 1);
    lua_pushstring(L, "text");
    EXPECT_FALSE(QObjectBridge::IsQObject(L, -1));
    EXPECT_EQ(QObjectBridge::ToQObject(L, -1), nullptr);
    lua_pop(L, 1);
}

TEST(LuaSignalProxy, CallsTheLuauFunctionWithTheSignalsArguments)
{
    ScriptEngine engine;
    lua_State* L = engine.state();
    int ref = -1;
    // The function stores its arguments in the global seen, where the test can read them after the
    // signal. The list sent as b is no plain value and has to arrive as nil.
    ASSERT_TRUE(engine.Execute("return function(a, b) seen = {a, b == nil} end", {}, &ref).ok);
    // Adopt takes over the reference that Execute made, so there is no lua_unref here.
    const LuaRef callback = LuaRef::Adopt(L, ref);
    const int top = lua_gettop(L);

    test::SignalSender sender;
    LuaSignalProxy proxy(L, callback);
    // forward is overloaded by its number of arguments, so the two-argument form must be named.
    // Sender and proxy live in one thread, so the call has finished when emit returns.
    QObject::connect(&sender, &test::SignalSender::pair, &proxy,
                     qOverload<const QVariant&, const QVariant&>(&LuaSignalProxy::forward));
    emit sender.pair(QVariant(7), QVariant(QVariantList{1}));
    lua_getglobal(L, "seen");
    lua_rawgeti(L, -1, 1);
    lua_rawgeti(L, -2, 2);
    EXPECT_EQ(lua_tonumber(L, -2), 7);
    EXPECT_TRUE(lua_toboolean(L, -1));
    lua_settop(L, top);
}

TEST(LuaSignalProxy, TurnsAnErrorOfTheFunctionIntoOneWarning)
{
    ScriptEngine engine;
    lua_State* L = engine.state();
    int ref = -1;
    ASSERT_TRUE(engine.Execute("return function() error('broken') end", {}, &ref).ok);
    LuaSignalProxy proxy(L, LuaRef::Adopt(L, ref));
    const int top = lua_gettop(L);

    const CapturedWarnings warnings;
    CapturedWarnings::s_warnings.clear();
    proxy.forward();
    // An assertion that stops the test is needed here, because the next lines read the first
    // warning.
    ASSERT_EQ(CapturedWarnings::s_warnings.size(), 1);
    EXPECT_TRUE(CapturedWarnings::s_warnings[0].startsWith("Signal callback error:"));
    EXPECT_TRUE(CapturedWarnings::s_warnings[0].contains("broken"));
    // The error value must be popped as well, or each failing signal would leave the stack one
    // higher.
    EXPECT_EQ(lua_gettop(L), top);
}

TEST(ExposableWidget, GreetsAddsAndSignalsChanges)
{
    ExposableWidget widget;
    EXPECT_EQ(widget.objectName(), "TestObjectName");
    EXPECT_EQ(widget.greet("Hello"), "Hello, default!");
    EXPECT_EQ(widget.add(2, 3), 5);
    // The spies see one signal each for two calls: 42 and "default" are the starting values, and
    // setting an unchanged value emits nothing.
    QSignalSpy values(&widget, &ExposableWidget::valueChanged);
    QSignalSpy labels(&widget, &ExposableWidget::labelChanged);
    widget.setValue(42);
    widget.setValue(7);
    widget.setLabel("default");
    widget.setLabel("new");
    ASSERT_EQ(values.size(), 1);
    EXPECT_EQ(values[0][0].toInt(), 7);
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels[0][0].toString(), "new");
}

// Counts destructions through a pointer to the test's own counter, which must outlive every
// handle.
struct CountedHandle {
    explicit CountedHandle(int* count)
        : destroyed(count)
    {
    }
    // Clearing the source's pointer makes a moved handle count once, not once for each object it
    // passed through.
    CountedHandle(CountedHandle&& other) noexcept
        : destroyed(std::exchange(other.destroyed, nullptr))
    {
    }
    ~CountedHandle()
    {
        if (destroyed)
            ++*destroyed;
    }
    int* destroyed;
};

// Owns a reference into the same state that owns the handle, so its destructor runs while that
// state is closing.
struct CallbackHandle {
    LuaRef callback;
};

TEST(LuaUserdata, RunsEachHandlesDestructorAndSealsItsMetatable)
{
    // The counter is declared outside the block because the last handle is destroyed only when the
    // engine closes at its end.
    int destroyed = 0;
    {
        ScriptEngine engine;
        lua_State* L = engine.state();
        luaL_newmetatable(L, "test.Handle");
        lua_newtable(L);
        lua_setfield(L, -2, "__index");
        lua_pop(L, 1);
        // Sealing covers the metatable and its __index table, as the two planting attempts below
        // show. A name without a metatable gives false.
        EXPECT_TRUE(SealMetatable(L, "test.Handle"));
        EXPECT_FALSE(SealMetatable(L, "test.Missing"));

        NewUserdata<CountedHandle>(L, &destroyed);
        luaL_getmetatable(L, "test.Handle");
        lua_setmetatable(L, -2);
        lua_setglobal(L, "handle");
        // This handle has no metatable and still counts when collected, so the destructor does not
        // depend on one. The first is kept alive by the global, which makes the count 1 after the
        // collection and 2 after closing.
        NewUserdata<CountedHandle>(L, &destroyed);
        lua_pop(L, 1);
        lua_gc(L, LUA_GCCOLLECT, 0);
        EXPECT_EQ(destroyed, 1);

        for (const char* plant : {"getmetatable(handle).__call = print", "getmetatable(handle).__index.x = 1"})
            EXPECT_FALSE(engine.Execute(plant).ok) << plant;

        // A reference that a handle owns goes while the state closes.
        lua_getglobal(L, "print");
        NewUserdata<CallbackHandle>(L, CallbackHandle{LuaRef(L, -1)});
        lua_setglobal(L, "keeper");
        lua_pop(L, 1);
    }
    EXPECT_EQ(destroyed, 2);
}

TEST(LuaRef, OwnsItsReferenceAndCopiesIt)
{
    ScriptEngine engine;
    lua_State* L = engine.state();
    lua_pushstring(L, "held");
    // Taking a reference leaves the value on the stack, so it is popped separately.
    LuaRef first(L, -1);
    lua_pop(L, 1);
    LuaRef copy = first;
    EXPECT_TRUE(copy.IsValid());
    // The copy has a slot of its own, which is why resetting the first reference leaves it usable.
    EXPECT_NE(copy.GetRef(), first.GetRef());
    first.Reset();
    EXPECT_FALSE(first.IsValid());
    copy.Push();
    EXPECT_STREQ(lua_tostring(L, -1), "held");
    lua_pop(L, 1);
    EXPECT_FALSE(copy.IsFunction());

    lua_pushnil(L);
    const LuaRef empty(L, -1);
    lua_pop(L, 1);
    EXPECT_FALSE(empty.IsValid());
    // An empty reference still pushes one value, nil, so callers can pop the same number either
    // way.
    empty.Push();
    EXPECT_TRUE(lua_isnil(L, -1));
    lua_pop(L, 1);

    LuaRef moved = std::move(copy);
    EXPECT_TRUE(moved.IsValid());
    // Release hands the slot to the caller without freeing it, so the test has to unref it.
    const int released = moved.Release();
    EXPECT_FALSE(moved.IsValid());
    lua_unref(L, released);
}

} // namespace
