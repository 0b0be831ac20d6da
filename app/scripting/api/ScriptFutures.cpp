#include "app/scripting/api/ScriptApiInternal.h"
#include "app/scripting/api/ScriptFutureState.h"
#include "framework/scripting/LuaUserdata.h"
#include "framework/scripting/LuaValueConversion.h"
#include "framework/scripting/ScriptEngine.h"

#include <QEventLoop>
#include <QTimer>

#include "lua.h"
#include "lualib.h"

// The Luau side of "tessary.Future": waiting in a nested event loop, and callbacks for plug-in code.

namespace tessary::scripting {

namespace {

using namespace api_detail;
using FuturePointer = QSharedPointer<ScriptFutureState>;

constexpr int kAwaitTimeoutMs = 30000;
/// How often a wait looks whether its run is to stop.
constexpr int kStopCheckMs = 100;

int FutureAwait(lua_State* L)
{
    const FuturePointer state = CheckFuture(L, 1);
    if (!state) {
        lua_pushnil(L);
        return 1;
    }
    if (!state->IsDone()) {
        // The user works on meanwhile, in steps of their own.
        if (ScriptingService* service = state->Service())
            service->CloseUndoStepsForAWait();
        // The run's time limit goes on counting meanwhile, and the event loop may run other scripts' callbacks.
        QEventLoop loop;
        QTimer timeout;
        timeout.setSingleShot(true);
        QObject::connect(state.data(), &ScriptFutureState::finished, &loop, &QEventLoop::quit);
        QObject::connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
        timeout.start(kAwaitTimeoutMs);
        // A run that was cancelled or ran out of time stops now, not when the wait would have ended.
        hx::scripting::ScriptEngine* engine = hx::scripting::ScriptEngine::FromLua(L);
        QTimer stopCheck;
        QObject::connect(&stopCheck, &QTimer::timeout, &loop, [engine, &loop] {
            if (engine && engine->StopDue())
                loop.quit();
        });
        stopCheck.start(kStopCheckMs);
        loop.exec(QEventLoop::AllEvents);
        if (engine)
            engine->StopIfDue(L);
    }
    if (!state->IsDone())
        luaL_error(L, "Future await timed out");
    if (state->IsFailed())
        Raise(L, state->Error());
    hx::scripting::PushQVariant(L, state->Value());
    return 1;
}

/// A registry reference to the callback at index 2, after the checks that may refuse it.
int TakeCallback(lua_State* L, const FuturePointer& state)
{
    luaL_checktype(L, 2, LUA_TFUNCTION);
    ScriptingService* service = state ? state->Service() : nullptr;
    const ScriptRunContext* run = service ? service->CurrentRun() : nullptr;
    if (run && run->ephemeral)
        luaL_error(L, "future callbacks are only available to plugins");
    return lua_ref(L, 2);
}

/// Hands the callback at index 2 to `add` of the future's state, as the owner of the calling code; without a state
/// or a service to call it, it is let go at once.
int AddCallback(lua_State* L, void (ScriptFutureState::*add)(int, const ScriptCallbackOwner&))
{
    const FuturePointer state = CheckFuture(L, 1);
    const int ref = TakeCallback(L, state);
    if (ScriptingService* service = state ? state->Service() : nullptr)
        (state.data()->*add)(ref, service->CurrentCallbackOwner());
    else
        lua_unref(L, ref);
    return 0;
}

int FutureAndThen(lua_State* L)
{
    return AddCallback(L, &ScriptFutureState::AddThen);
}

int FutureCatch(lua_State* L)
{
    return AddCallback(L, &ScriptFutureState::AddCatch);
}

int FutureIsDone(lua_State* L)
{
    const FuturePointer state = CheckFuture(L, 1);
    lua_pushboolean(L, state && state->IsDone());
    return 1;
}

int FutureCancel(lua_State* L)
{
    if (const FuturePointer state = CheckFuture(L, 1); state && !state->IsDone())
        state->Cancel();
    return 0;
}

constexpr ApiFunction kMethods[] = {
    {"await", FutureAwait},   {"andThen", FutureAndThen}, {"catch", FutureCatch},
    {"isDone", FutureIsDone}, {"cancel", FutureCancel},
};

int FutureIndex(lua_State* L)
{
    CheckFuture(L, 1);
    // Only a name can be a method; a key of any other type is as unknown as a name that is none.
    const char* key = lua_type(L, 2) == LUA_TSTRING ? lua_tostring(L, 2) : nullptr;
    for (const ApiFunction& method : kMethods) {
        if (!key)
            break;
        if (qstrcmp(key, method.name) == 0) {
            lua_pushcfunction(L, method.fn, method.name);
            return 1;
        }
    }
    lua_pushnil(L);
    return 1;
}

int FutureToString(lua_State* L)
{
    const FuturePointer state = CheckFuture(L, 1);
    const char* status = !state ? "nil" : !state->IsDone() ? "pending" : state->IsFailed() ? "failed" : "done";
    lua_pushfstring(L, "Future(%s)", status);
    return 1;
}

} // namespace

void PushFuture(lua_State* L, const QSharedPointer<ScriptFutureState>& state)
{
    // Luau runs the destructor, which lets go of the state, when it collects the future.
    hx::scripting::NewUserdata<FuturePointer>(L, state);
    luaL_getmetatable(L, kFutureMetatable);
    const bool known = !lua_isnil(L, -1);
    lua_pop(L, 1);
    if (!known)
        RegisterMetatable(L, kFutureMetatable, {.index = FutureIndex, .tostring = FutureToString});
    PushRegistryValue(L, kFutureMetatable);
    lua_setmetatable(L, -2);
}

QSharedPointer<ScriptFutureState> FutureFromLua(lua_State* L, int index)
{
    return *static_cast<FuturePointer*>(CheckUserdata(L, index, kFutureMetatable));
}

namespace api_detail {

QSharedPointer<ScriptFutureState> CheckFuture(lua_State* L, int index)
{
    return FutureFromLua(L, index);
}

} // namespace api_detail

} // namespace tessary::scripting
