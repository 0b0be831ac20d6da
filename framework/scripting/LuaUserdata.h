#pragma once

#include <new>
#include <type_traits>
#include <utility>

#include "lua.h"

/// Full userdata for the host's handles, and the sealing of the metatables they use. Luau calls no "__gc" of a
/// userdata: what a handle owns is released by a destructor that Luau runs when it collects the userdata. A per-tag
/// destructor serves all userdata of one tag, so handles of tag 0 (plain `lua_newuserdata`) use the per-object one
/// that `NewUserdata` installs.
namespace hx::scripting {

/// Userdata tags the engine keeps for itself; tag 0 and the per-object destructor userdata stay the host's.
enum class EUserdataTag : int {
    QPoint = 1,
    QColor = 2,
    QSize = 3,
    QRect = 4,
    QObject = 5,
};

/// Pushes a new full userdata that holds a `T` made from `args`, and returns it. Luau runs `~T` when it collects the
/// userdata, and when the state closes. Give it a metatable with `luaL_getmetatable` and `lua_setmetatable`.
template <typename T, typename... Args>
T* NewUserdata(lua_State* state, Args&&... args)
{
    static_assert(alignof(T) <= 8, "Luau aligns userdata to 8 bytes");
    static_assert(std::is_nothrow_move_constructible_v<T>);
    // Made first, so that neither a throwing constructor nor a failed allocation leaves Luau a destructor to run on
    // memory that holds no T.
    T value(std::forward<Args>(args)...);
    void* memory = lua_newuserdatadtor(state, sizeof(T), [](lua_State*, void* data) { static_cast<T*>(data)->~T(); });
    return new (memory) T(std::move(value));
}

/// Makes the table at `index` read-only, and every table reached through its values, so that no script can plant a
/// function in it that a later run, perhaps one allowed to change a board, would call. For the metatables of handles
/// and for class tables: seal each once it is filled in.
void SealTable(lua_State* state, int index);

/// Seals the metatable that `luaL_newmetatable` registered under `name`, as `SealTable` does. False when there is no
/// such metatable.
bool SealMetatable(lua_State* state, const char* name);

} // namespace hx::scripting
