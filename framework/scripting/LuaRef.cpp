/*
 * Keeps Luau values alive through registry references, each owned by one LuaRef. Copying pushes
 * the value and takes a second reference, while moving hands over the number and empties the
 * source. Every release by the class itself goes through Reset, which leaves the registry alone
 * once the engine has given up its state.
 */
#include "framework/scripting/LuaRef.h"

#include "framework/scripting/ScriptEngine.h"

#include "lua.h"

namespace hx::scripting {

namespace {

// While an engine closes its state, the destructors of userdata may still drop references into it; the registry
// is going anyway, and touching it then would read freed memory.
bool IsStateClosing(lua_State* state)
{
    const ScriptEngine* engine = ScriptEngine::FromLua(state);
    return engine && !engine->state();
}

} // namespace

LuaRef::LuaRef(lua_State* state, int index)
    : m_state(state)
    , m_ref(state ? lua_ref(state, index) : LUA_NOREF)
{
}

LuaRef LuaRef::Adopt(lua_State* state, int ref)
{
    LuaRef adopted;
    adopted.m_state = state;
    adopted.m_ref = state ? ref : LUA_NOREF;
    return adopted;
}

LuaRef::LuaRef(const LuaRef& other)
    : m_state(other.m_state)
{
    if (other.IsValid()) {
        other.Push();
        m_ref = lua_ref(m_state, -1);
        lua_pop(m_state, 1);
    }
}

LuaRef& LuaRef::operator=(const LuaRef& other)
{
    if (this != &other) {
        // The new reference exists before the move assignment drops the old one.
        LuaRef copy(other);
        *this = std::move(copy);
    }
    return *this;
}

LuaRef::LuaRef(LuaRef&& other) noexcept
    : m_state(other.m_state)
    , m_ref(other.m_ref)
{
    other.m_state = nullptr;
    other.m_ref = LUA_NOREF;
}

LuaRef& LuaRef::operator=(LuaRef&& other) noexcept
{
    if (this != &other) {
        Reset();
        m_state = other.m_state;
        m_ref = other.m_ref;
        other.m_state = nullptr;
        other.m_ref = LUA_NOREF;
    }
    return *this;
}

LuaRef::~LuaRef()
{
    Reset();
}

bool LuaRef::IsValid() const
{
    // Real references start at 1, above LUA_REFNIL (0) and LUA_NOREF (-1).
    return m_state && m_ref > LUA_REFNIL;
}

bool LuaRef::IsFunction() const
{
    if (!IsValid())
        return false;
    Push();
    const bool isFunction = lua_isfunction(m_state, -1);
    lua_pop(m_state, 1);
    return isFunction;
}

void LuaRef::Push() const
{
    Push(m_state);
}

void LuaRef::Push(lua_State* state) const
{
    if (!state)
        return;
    // The registry is shared by the threads of one state, so a reference made on one can be read
    // on another.
    if (IsValid())
        lua_getref(state, m_ref);
    else
        lua_pushnil(state);
}

int LuaRef::Release()
{
    const int ref = m_ref;
    m_state = nullptr;
    m_ref = LUA_NOREF;
    return ref;
}

void LuaRef::Reset()
{
    if (IsValid() && !IsStateClosing(m_state))
        lua_unref(m_state, m_ref);
    m_state = nullptr;
    m_ref = LUA_NOREF;
}

} // namespace hx::scripting
