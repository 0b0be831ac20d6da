#pragma once

struct lua_State;

namespace hx::scripting {

/// Owns one registry reference (`lua_ref`) to a Luau value, such as a callback a script handed over, and releases it
/// when it goes. A copy takes a reference of its own to the same value. It must go before its state is closed.
class LuaRef
{
public:
    LuaRef() = default;
    /// References the value at `index` of `state`'s stack; nil gives an empty reference.
    LuaRef(lua_State* state, int index);
    LuaRef(const LuaRef& other);
    LuaRef& operator=(const LuaRef& other);
    LuaRef(LuaRef&& other) noexcept;
    LuaRef& operator=(LuaRef&& other) noexcept;
    ~LuaRef();

    /// Takes over `ref`, a reference made with `lua_ref` on `state`, which this object then releases.
    [[nodiscard]] static LuaRef Adopt(lua_State* state, int ref);

    [[nodiscard]] lua_State* GetState() const { return m_state; }
    /// The registry reference; LUA_NOREF (-1) or LUA_REFNIL (0) when it holds nothing.
    [[nodiscard]] int GetRef() const { return m_ref; }
    /// Whether it holds a value other than nil.
    [[nodiscard]] bool IsValid() const;
    [[nodiscard]] bool IsFunction() const;
    /// Pushes the value, or nil when it holds none, onto `GetState()`.
    void Push() const;
    /// Pushes the value onto `state`, which must be `GetState()` or one of its threads.
    void Push(lua_State* state) const;
    /// Gives the reference up to the caller, who then releases it with `lua_unref`.
    [[nodiscard]] int Release();
    void Reset();

private:
    lua_State* m_state = nullptr;
    int m_ref = -1;
};

} // namespace hx::scripting
