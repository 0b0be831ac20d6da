/*
 * Provides what the bindings share: closures that carry the service, registry values keyed by
 * address, type checks for userdata, the metatables of handles, the write checks and the raising
 * of errors. A function stored by SetFunctions gets its service back through ServiceUp, while a
 * handle's metamethod finds its methods and metatable in the upvalues that RegisterMetatable gave
 * it. A change to a board first passes CheckSceneWritable and then goes through BeginSceneChange;
 * EnsureSceneWritable does both in that order.
 */
#include "app/scripting/api/ScriptApiInternal.h"

#include "app/board/canvas/BoardCanvas.h"
#include "app/items/BaseRectItem.h"
#include "app/scripting/ScriptingService.h"
#include "framework/scripting/LuaStack.h"
#include "framework/scripting/LuaUserdata.h"

#include <QUndoStack>

#include <utility>

#include "lua.h"
#include "lualib.h"

namespace tessary::scripting::api_detail {

ScriptingService* ServiceUp(lua_State* L)
{
    // Works only in a closure made by PushFunction. The metamethods of RegisterMetatable hold the
    // method table in this slot and the methods have no upvalues, so both would get null here.
    return static_cast<ScriptingService*>(lua_tolightuserdata(L, lua_upvalueindex(1)));
}

void PushFunction(lua_State* L, int (*fn)(lua_State*), const char* name, ScriptingService* service)
{
    // The closure keeps the bare pointer and does not keep the service alive, so the service has
    // to outlive every call of the function.
    lua_pushlightuserdatatagged(L, service, 0);
    lua_pushcclosurek(L, fn, name, 1, nullptr);
}

void SetFunction(lua_State* L, int tableIndex, const char* name, int (*fn)(lua_State*), ScriptingService* service)
{
    // PushFunction puts the closure on top, after which the -1 that SetFunctions passes would name
    // the closure instead of the table.
    tableIndex = hx::scripting::AbsoluteIndex(L, tableIndex);
    PushFunction(L, fn, name, service);
    lua_setfield(L, tableIndex, name);
}

void SetFunctions(lua_State* L, ScriptingService* service, std::initializer_list<ApiFunction> functions)
{
    for (const ApiFunction& function : functions)
        SetFunction(L, -1, function.name, function.fn, service);
}

void PushRegistryValue(lua_State* L, const void* key)
{
    // The key is the address and not the text: another array with the same characters finds
    // nothing. Callers therefore pass the shared constants, such as kItemMetatable.
    lua_pushlightuserdata(L, const_cast<void*>(key));
    lua_rawget(L, LUA_REGISTRYINDEX);
}

void SetRegistryValue(lua_State* L, const void* key)
{
    lua_pushlightuserdata(L, const_cast<void*>(key));
    // Puts the key below the value, the order in which lua_rawset expects them.
    lua_insert(L, -2);
    lua_rawset(L, LUA_REGISTRYINDEX);
}

void* TestUserdata(lua_State* L, int index, const char* metatable)
{
    index = hx::scripting::AbsoluteIndex(L, index);
    void* data = lua_touserdata(L, index);
    // lua_getmetatable pushes nothing when the value has no metatable, so the pop below belongs
    // only to the branch where two tables were pushed.
    if (data && lua_getmetatable(L, index)) {
        PushRegistryValue(L, metatable);
        const bool matches = lua_rawequal(L, -1, -2);
        lua_pop(L, 2);
        if (matches)
            return data;
    }
    return nullptr;
}

void* CheckUserdata(lua_State* L, int index, const char* metatable)
{
    if (void* data = TestUserdata(L, index, metatable))
        return data;
    luaL_typeerror(L, hx::scripting::AbsoluteIndex(L, index), metatable);
}

bool PushMethod(lua_State* L, int keyIndex)
{
    // lua_rawget replaces the key on top with what it finds, so it works on a copy and the
    // caller's key stays. When no method is found the stack is as before, and the caller can go on
    // to try the key as something else.
    lua_pushvalue(L, keyIndex);
    lua_rawget(L, lua_upvalueindex(1));
    if (lua_isfunction(L, -1))
        return true;
    lua_pop(L, 1);
    return false;
}

void* CheckSelf(lua_State* L, const char* metatable)
{
    void* data = lua_touserdata(L, 1);
    if (data && lua_getmetatable(L, 1)) {
        // The metatable is the closure's second upvalue, which saves the registry lookup that
        // TestUserdata makes.
        const bool matches = lua_rawequal(L, -1, lua_upvalueindex(2));
        lua_pop(L, 1);
        if (matches)
            return data;
    }
    luaL_typeerror(L, 1, metatable);
}

void RegisterMetatable(lua_State* L, const char* name, const Metamethods& metamethods,
                       std::span<const ApiFunction> methods)
{
    luaL_newmetatable(L, name);
    // luaL_newmetatable files the table under its name. This copy files it under the name's
    // address too, where TestUserdata looks, and the original stays on the stack to take its
    // fields.
    lua_pushvalue(L, -1);
    SetRegistryValue(L, name);

    lua_createtable(L, 0, int(methods.size()));
    for (const ApiFunction& method : methods) {
        lua_pushcfunction(L, method.fn, method.name);
        lua_setfield(L, -2, method.name);
    }
    lua_setreadonly(L, -1, true);

    // Each metamethod holds the methods and the metatable itself, which it needs on every use of a handle.
    const std::pair<const char*, LuaFunction> entries[] = {{"__index", metamethods.index},
                                                           {"__newindex", metamethods.newindex},
                                                           {"__tostring", metamethods.tostring},
                                                           {"__namecall", metamethods.namecall}};
    for (const auto& [key, fn] : entries) {
        if (!fn)
            continue;
        lua_pushvalue(L, -1);
        // The stack now holds the metatable, the methods and the copy of the methods, so the
        // metatable is at -3. The two copies become upvalues 1 and 2, the slots that PushMethod
        // and CheckSelf read, and changing their order would break both.
        lua_pushvalue(L, -3);
        lua_pushcclosurek(L, fn, key, 2, nullptr);
        lua_setfield(L, -3, key);
    }
    lua_pop(L, 2);
    // A script that reached the metatable could otherwise swap a metamethod for later runs.
    hx::scripting::SealMetatable(L, name);
}

BoardCanvas* RequireActiveCanvas(lua_State* L, ScriptingService* service)
{
    BoardCanvas* canvas = service ? service->ActiveCanvas() : nullptr;
    if (!canvas)
        luaL_error(L, "No active board");
    return canvas;
}

QUndoStack* ActiveUndoStack(lua_State* L, ScriptingService* service)
{
    return RequireActiveCanvas(L, service)->GetUndoStack();
}

QString CurrentPluginId(lua_State* L, ScriptingService* service)
{
    const ScriptRunContext* run = service ? service->CurrentRun() : nullptr;
    // No service, no current run and a run with an empty id all end in the same error, so the id
    // returned is never empty.
    if (!run || run->pluginId.isEmpty())
        luaL_error(L, "storage is only available to plugins");
    return run->pluginId;
}

bool IsWriteAllowed(ScriptingService* service)
{
    // A callback's context carries its owner's permission along with that of the run around it.
    const ScriptRunContext* run = service ? service->CurrentRun() : nullptr;
    // Outside a run there is no permission to consult, so the answer is yes, and a null service
    // gives the same.
    return !run || run->allowSceneWrite;
}

void RequireWriteAllowed(lua_State* L, ScriptingService* service, const char* message)
{
    // The message goes in as an argument, so a percent sign in it is not read as a format.
    if (!IsWriteAllowed(service))
        luaL_error(L, "%s", message);
}

void CheckSceneWritable(lua_State* L, ScriptingService* service, BoardCanvas* canvas)
{
    if (!canvas)
        luaL_error(L, "No active board");
    if (canvas->IsReadOnly())
        luaL_error(L, "Board is read-only");
    RequireWriteAllowed(L, service, "Script is not allowed to modify the board");
}

void RequireUserItem(lua_State* L, const BaseRectItem& item, bool deleting)
{
    // Such an item stands for work under way, which owns it and takes it away again; no undo step can keep it.
    if (!item.IsDeletableByUser())
        luaL_error(L, deleting ? "Item cannot be deleted" : "Item cannot be changed");
}

void EnsureSceneWritable(lua_State* L, ScriptingService* service, BoardCanvas* canvas)
{
    // A refusal raises here, before any change is prepared, so a script without the permission
    // opens no undo step.
    CheckSceneWritable(L, service, canvas);
    BeginSceneChange(service, canvas);
}

void BeginSceneChange(ScriptingService* service, BoardCanvas* canvas)
{
    if (!service)
        return;
    service->PrepareSceneChange(canvas);
    // The window counts only the changes of the board shown, and a script's handle reaches the others too.
    if (canvas != service->ActiveCanvas())
        MarkBoardModified(service, canvas);
}

void Raise(lua_State* L, const QString& message)
{
    // Pushed with its length, where luaL_error() would end the message at a NUL of a name the script gave.
    const QByteArray utf8 = message.toUtf8();
    // Puts the position of the calling code in front, as luaL_error does, for example "main:12: ".
    // Where no position is known this pushes an empty string, so there are still two values to
    // join.
    luaL_where(L, 1);
    lua_pushlstring(L, utf8.constData(), size_t(utf8.size()));
    lua_concat(L, 2);
    lua_error(L);
}

} // namespace tessary::scripting::api_detail
