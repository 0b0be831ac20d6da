/*
 * Hands QObject pointers to Luau as tagged userdata, each holding a QPointer, and lets scripts
 * make objects through factories kept by name. The factories sit in one process-wide map, while a
 * constructor is a global of a single state that knows just its type name. Pushing and reading
 * share one tag, which is checked before the memory is cast.
 */
#include "framework/scripting/QObjectBridge.h"

#include "framework/scripting/LuaUserdata.h"

#include <QDebug>
#include <QObject>
#include <QPointer>

#include <map>
#include <string>

#include "lualib.h"

namespace hx::scripting {

namespace {

constexpr int kQObjectTag = int(EUserdataTag::QObject);

std::map<std::string, QObjectFactory>& GetFactoryMap()
{
    static std::map<std::string, QObjectFactory> factories;
    return factories;
}

// Upvalue 1 is the type name, as a light userdata.
int QObjectConstructor(lua_State* state)
{
    const char* typeName = static_cast<const char*>(lua_tolightuserdata(state, lua_upvalueindex(1)));
    // Looked up at each call, so a factory registered again also serves constructors set earlier.
    const auto it = GetFactoryMap().find(typeName ? typeName : "");
    if (it == GetFactoryMap().end())
        luaL_error(state, "Unknown type: %s", typeName ? typeName : "");
    // An argument that is no QObject, or whose object is gone, gives a null parent and no error.
    QObject* parent = lua_gettop(state) >= 1 && !lua_isnil(state, 1) ? QObjectBridge::ToQObject(state, 1) : nullptr;
    QObject* object = it->second(parent);
    if (object)
        return QObjectBridge::PushQObject(state, object);
    lua_pushnil(state);
    return 1;
}

} // namespace

int QObjectBridge::PushQObject(lua_State* state, QObject* object)
{
    if (!state || !object)
        return 0;
    // One destructor for every object handle: it lets go of the guard, never of the object.
    if (!lua_getuserdatadtor(state, kQObjectTag)) {
        lua_setuserdatadtor(state, kQObjectTag,
                            [](lua_State*, void* data) { static_cast<QPointer<QObject>*>(data)->~QPointer(); });
    }
    void* memory = lua_newuserdatatagged(state, sizeof(QPointer<QObject>), kQObjectTag);
    // Luau hands out raw memory, so the guard must be constructed in place.
    new (memory) QPointer<QObject>(object);
    return 1;
}

// Checks the tag alone: a handle whose object was deleted still passes, and ToQObject then returns
// null.
bool QObjectBridge::IsQObject(lua_State* state, int index)
{
    return state && lua_touserdatatagged(state, index, kQObjectTag);
}

QObject* QObjectBridge::ToQObject(lua_State* state, int index)
{
    if (!IsQObject(state, index))
        return nullptr;
    return static_cast<QPointer<QObject>*>(lua_touserdatatagged(state, index, kQObjectTag))->data();
}

void QObjectBridge::RegisterFactory(const char* typeName, QObjectFactory factory)
{
    if (typeName)
        GetFactoryMap()[typeName] = std::move(factory);
}

void QObjectBridge::PushConstructor(lua_State* state, const char* typeName)
{
    if (!state || !typeName)
        return;
    // After SealEnvironment, lua_setglobal would raise an error, possibly outside any protected
    // call.
    if (lua_getreadonly(state, LUA_GLOBALSINDEX)) {
        qWarning() << "[Scripting] The globals are sealed; cannot add the constructor" << typeName;
        return;
    }
    lua_pushlightuserdata(state, const_cast<char*>(typeName));
    lua_pushcclosure(state, &QObjectConstructor, "QObjectConstructor", 1);
    lua_setglobal(state, typeName);
}

} // namespace hx::scripting
