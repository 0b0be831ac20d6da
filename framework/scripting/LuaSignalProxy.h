#pragma once

#include "framework/scripting/LuaRef.h"

#include <QObject>
#include <QVariant>

namespace hx::scripting {

/// Forwards a Qt signal of up to four arguments to a Luau function: connect the signal to the `forward` overload
/// with its number of parameters. Booleans, integers, floating-point numbers and strings arrive as Luau values,
/// other arguments as nil; an error of the function becomes a warning. Connect it only to signals emitted on the
/// thread of its state, and destroy it before the state is closed.
class LuaSignalProxy : public QObject
{
    Q_OBJECT

public:
    LuaSignalProxy(lua_State* state, const LuaRef& callback, QObject* parent = nullptr);

    Q_INVOKABLE void forward();
    Q_INVOKABLE void forward(const QVariant& a1);
    Q_INVOKABLE void forward(const QVariant& a1, const QVariant& a2);
    Q_INVOKABLE void forward(const QVariant& a1, const QVariant& a2, const QVariant& a3);
    Q_INVOKABLE void forward(const QVariant& a1, const QVariant& a2, const QVariant& a3, const QVariant& a4);

    void invokeCallback(const QVariantList& arguments);

private:
    LuaRef m_callback;
};

} // namespace hx::scripting
