/*
 * Turns a signal emission into a protected Luau call. Each forward overload packs its arguments
 * into a list, and invokeCallback pushes the function and the list, calls, and puts the stack back
 * as it found it.
 */
#include "framework/scripting/LuaSignalProxy.h"

#include "framework/scripting/LuaValueConversion.h"

#include <QDebug>

#include "lua.h"

namespace hx::scripting {

LuaSignalProxy::LuaSignalProxy(lua_State* state, const LuaRef& callback, QObject* parent)
    : QObject(parent)
{
    if (!state)
        return;
    // Takes a reference of its own through the given state, which becomes the one that later calls
    // run on, even if the callback came from another thread of it.
    callback.Push(state);
    m_callback = LuaRef(state, -1);
    lua_pop(state, 1);
}

void LuaSignalProxy::forward()
{
    invokeCallback({});
}

void LuaSignalProxy::forward(const QVariant& a1)
{
    invokeCallback({a1});
}

void LuaSignalProxy::forward(const QVariant& a1, const QVariant& a2)
{
    invokeCallback({a1, a2});
}

void LuaSignalProxy::forward(const QVariant& a1, const QVariant& a2, const QVariant& a3)
{
    invokeCallback({a1, a2, a3});
}

void LuaSignalProxy::forward(const QVariant& a1, const QVariant& a2, const QVariant& a3, const QVariant& a4)
{
    invokeCallback({a1, a2, a3, a4});
}

void LuaSignalProxy::invokeCallback(const QVariantList& arguments)
{
    lua_State* state = m_callback.GetState();
    if (!state)
        return;
    const int top = lua_gettop(state);
    // One slot more than the arguments, for the function: four arguments need five.
    if (!lua_checkstack(state, int(arguments.size()) + 1))
        return;
    m_callback.Push();
    for (const QVariant& argument : arguments)
        PushQVariantToLua(state, argument);
    if (lua_pcall(state, int(arguments.size()), 0, 0) != 0) {
        const char* error = lua_tostring(state, -1);
        qWarning().noquote() << "Signal callback error:" << (error ? error : "");
    }
    // Also drops the error message that a failed call leaves behind.
    lua_settop(state, top);
}

} // namespace hx::scripting
