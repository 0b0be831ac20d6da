#pragma once

#include <functional>

class QObject;
struct lua_State;

namespace hx::scripting {

/// Makes a new object of a registered type under `parent` (which may be null); may return null.
using QObjectFactory = std::function<QObject*(QObject* parent)>;

/// `QObject` pointers in Luau, and the global constructor functions of the host's `QObject` types. Luau holds no
/// ownership: the object belongs to its parent or to the host, and a handle to an object that was deleted since
/// reads as null.
class QObjectBridge
{
public:
    /// Pushes `object` as a userdata of tag `EUserdataTag::QObject` and returns 1; pushes nothing for null and
    /// returns 0.
    static int PushQObject(lua_State* state, QObject* object);
    [[nodiscard]] static bool IsQObject(lua_State* state, int index);
    /// Null when the value is no `QObject` or its object is gone.
    [[nodiscard]] static QObject* ToQObject(lua_State* state, int index);

    /// Process-wide, shared by every engine; a name registered again replaces its factory.
    static void RegisterFactory(const char* typeName, QObjectFactory factory);
    /// Sets the global `typeName` to a function that makes an object through the factory of that name, with its
    /// first argument as parent. `typeName` must stay valid as long as the state lives.
    static void PushConstructor(lua_State* state, const char* typeName);
};

} // namespace hx::scripting
