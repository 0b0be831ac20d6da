#pragma once

#include "lua.h"

namespace hx::scripting {

/// The absolute form of a stack index. Unlike `lua_absindex`, which stops the program on an index past the top of the
/// stack, a positive index is taken as it is: an argument that a call left out reads as none, and the check that
/// wants it raises an error that names it.
inline int AbsoluteIndex(lua_State* state, int index)
{
    return index > 0 || index <= LUA_REGISTRYINDEX ? index : lua_gettop(state) + index + 1;
}

} // namespace hx::scripting
