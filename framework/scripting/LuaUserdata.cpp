/*
 * Makes a table and the tables reached through its values read-only, going depth first and using
 * the tables' addresses to visit a shared or cyclic one once.
 */
#include "framework/scripting/LuaUserdata.h"

#include "framework/scripting/LuaStack.h"
#include <QSet>

#include "lualib.h"

namespace hx::scripting {

namespace {

void SealTableTree(lua_State* state, int index, QSet<const void*>* sealed)
{
    index = AbsoluteIndex(state, index);
    const void* identity = lua_topointer(state, index);
    if (sealed->contains(identity) || !lua_checkstack(state, 2))
        return;
    // Entered before the walk: a metatable whose "__index" is the metatable itself is found here
    // on the second visit and ends the recursion.
    sealed->insert(identity);
    lua_pushnil(state);
    while (lua_next(state, index) != 0) {
        if (lua_istable(state, -1))
            SealTableTree(state, -1, sealed);
        lua_pop(state, 1);
    }
    lua_setreadonly(state, index, true);
}

} // namespace

void SealTable(lua_State* state, int index)
{
    if (!state || !lua_istable(state, index))
        return;
    QSet<const void*> sealed;
    SealTableTree(state, index, &sealed);
}

bool SealMetatable(lua_State* state, const char* name)
{
    if (!state || !name)
        return false;
    luaL_getmetatable(state, name);
    const bool found = lua_istable(state, -1);
    SealTable(state, -1);
    lua_pop(state, 1);
    return found;
}

} // namespace hx::scripting
