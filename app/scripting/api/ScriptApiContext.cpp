#include "app/scripting/api/ScriptApiInternal.h"

#include "app/board/canvas/BoardCanvas.h"
#include "app/scripting/ScriptingService.h"
#include "framework/scripting/LuaUserdata.h"

#include <QUndoCommand>
#include <QUndoStack>

#include <typeinfo>
#include <utility>

#include "lua.h"
#include "lualib.h"

namespace tessary::scripting::api_detail {

namespace {

bool HoldsChanges(const QUndoCommand& command)
{
    // A macro that is still empty is a plain QUndoCommand without children; any other command changed something.
    if (command.childCount() == 0)
        return typeid(command) != typeid(QUndoCommand);
    for (int i = 0; i < command.childCount(); ++i) {
        if (HoldsChanges(*command.child(i)))
            return true;
    }
    return false;
}

} // namespace

ScriptingService* ServiceUp(lua_State* L)
{
    return static_cast<ScriptingService*>(lua_tolightuserdata(L, lua_upvalueindex(1)));
}

void PushFunction(lua_State* L, int (*fn)(lua_State*), const char* name, ScriptingService* service)
{
    lua_pushlightuserdatatagged(L, service, 0);
    lua_pushcclosurek(L, fn, name, 1, nullptr);
}

void SetFunction(lua_State* L, int tableIndex, const char* name, int (*fn)(lua_State*), ScriptingService* service)
{
    tableIndex = lua_absindex(L, tableIndex);
    PushFunction(L, fn, name, service);
    lua_setfield(L, tableIndex, name);
}

void SetFunctions(lua_State* L, ScriptingService* service, std::initializer_list<ApiFunction> functions)
{
    for (const ApiFunction& function : functions)
        SetFunction(L, -1, function.name, function.fn, service);
}

void RegisterMethodTable(lua_State* L, const char* registryKey, std::initializer_list<ApiFunction> methods)
{
    lua_createtable(L, 0, int(methods.size()));
    for (const ApiFunction& method : methods) {
        lua_pushcfunction(L, method.fn, method.name);
        lua_setfield(L, -2, method.name);
    }
    lua_setreadonly(L, -1, true);
    lua_setfield(L, LUA_REGISTRYINDEX, registryKey);
}

bool PushMethod(lua_State* L, const char* registryKey, int keyIndex)
{
    keyIndex = lua_absindex(L, keyIndex);
    lua_getfield(L, LUA_REGISTRYINDEX, registryKey);
    lua_pushvalue(L, keyIndex);
    lua_rawget(L, -2);
    lua_remove(L, -2);
    if (lua_isfunction(L, -1))
        return true;
    lua_pop(L, 1);
    return false;
}

void RegisterMetatable(lua_State* L, const char* name, int (*index)(lua_State*), int (*newindex)(lua_State*),
                       int (*tostring)(lua_State*))
{
    luaL_newmetatable(L, name);
    const std::pair<const char*, int (*)(lua_State*)> entries[] = {
        {"__index", index}, {"__newindex", newindex}, {"__tostring", tostring}};
    for (const auto& [key, fn] : entries) {
        if (fn) {
            lua_pushcfunction(L, fn, key);
            lua_setfield(L, -2, key);
        }
    }
    lua_pop(L, 1);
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
    if (!run || run->pluginId.isEmpty())
        luaL_error(L, "storage is only available to plugins");
    return run->pluginId;
}

bool IsWriteAllowed(ScriptingService* service)
{
    // A callback's context carries its owner's permission along with that of the run around it.
    const ScriptRunContext* run = service ? service->CurrentRun() : nullptr;
    return !run || run->allowSceneWrite;
}

void RequireWriteAllowed(lua_State* L, ScriptingService* service, const char* message)
{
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

void EnsureSceneWritable(lua_State* L, ScriptingService* service, BoardCanvas* canvas)
{
    CheckSceneWritable(L, service, canvas);
    if (service)
        service->PrepareSceneChange(canvas);
}

void Raise(lua_State* L, const QString& message)
{
    luaL_error(L, "%s", message.toUtf8().constData());
}

bool IsBoardDirty(const QUndoStack* stack)
{
    if (!stack)
        return false;
    // While a macro is composed the stack calls itself unclean, redo is off and the macro sits at the index.
    const bool composing = stack->count() > stack->index() && !stack->canRedo();
    if (!composing)
        return !stack->isClean();
    return stack->cleanIndex() != stack->index() || HoldsChanges(*stack->command(stack->index()));
}

} // namespace tessary::scripting::api_detail
