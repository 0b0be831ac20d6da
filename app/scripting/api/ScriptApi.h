#pragma once

struct lua_State;

namespace tessary::scripting {

class ScriptingService;

/// Builds the global table "tessary" that scripts see, bound to `service`, and the metatables of its handles. Call it
/// once on the engine's main state, before the engine seals its environment. False, doing nothing, for a null
/// argument.
bool RegisterScriptApi(ScriptingService* service, lua_State* L);

} // namespace tessary::scripting
