#pragma once

struct lua_State;

namespace hx::scripting {

class LuaTypeRegistry;

/// Binds QPoint, QColor, QSize and QRect as Luau classes of the same global names, each value a userdata with its
/// own copy, and records them in `registry` when it is not null. Each class table and metatable is read-only.
void RegisterAllValueTypes(lua_State* state, LuaTypeRegistry* registry);

void RegisterQPointType(lua_State* state);
void RegisterQColorType(lua_State* state);
void RegisterQSizeType(lua_State* state);
void RegisterQRectType(lua_State* state);

} // namespace hx::scripting
