/*
 * Settles a future once and hands its outcome to the Luau functions waiting on it. Callbacks added
 * while it is pending queue in one of two lists; Resolve() or Reject() runs the matching list
 * through the service and then emits finished(). Callbacks added later are called or released at
 * once. The service is held weakly, so each use checks it first.
 */
#include "app/scripting/api/ScriptFutureState.h"

#include "framework/scripting/ScriptEngine.h"

#include <utility>

#include "lua.h"

namespace tessary::scripting {

ScriptFutureState::ScriptFutureState(ScriptingService* service)
    : m_service(service)
{
}

ScriptFutureState::~ScriptFutureState()
{
    ReleasePendingRefs();
}

void ScriptFutureState::Resolve(const QVariant& value)
{
    if (m_done)
        return;
    // Set before the callbacks run: one that cancels this future is then ignored, and one that
    // adds another has it called at once instead of queued.
    m_done = true;
    m_failed = false;
    m_value = value;
    // The catch-callbacks stay queued, never called, until the destructor releases their
    // references.
    RunCallbacks(value, m_thenCallbacks);
    emit finished();
}

void ScriptFutureState::Reject(const QString& error)
{
    if (m_done)
        return;
    m_done = true;
    m_failed = true;
    m_error = error;
    RunCallbacks(error, m_catchCallbacks);
    emit finished();
}

void ScriptFutureState::Cancel()
{
    Reject(QStringLiteral("cancelled"));
}

void ScriptFutureState::AddThen(int ref, const ScriptCallbackOwner& owner)
{
    if (!m_done)
        m_thenCallbacks.append({ref, owner});
    else if (!m_failed && m_service)
        m_service->InvokeLuaFunction(ref, {m_value}, owner);
    else
        ReleaseRef(ref);
}

void ScriptFutureState::AddCatch(int ref, const ScriptCallbackOwner& owner)
{
    if (!m_done)
        m_catchCallbacks.append({ref, owner});
    else if (m_failed && m_service)
        m_service->InvokeLuaFunction(ref, {m_error}, owner);
    else
        ReleaseRef(ref);
}

void ScriptFutureState::RunCallbacks(const QVariant& value, QList<Callback>& callbacks)
{
    // A callback may add callbacks to this future, or settle another: walk a copy.
    const QList<Callback> pending = std::exchange(callbacks, {});
    // The engine is reached only through the service, so without it these references cannot be
    // released either.
    if (!m_service)
        return;
    for (const Callback& callback : pending)
        m_service->InvokeLuaFunction(callback.ref, {value}, callback.owner);
}

void ScriptFutureState::ReleaseRef(int ref) const
{
    const hx::scripting::ScriptEngine* engine = m_service ? m_service->Engine() : nullptr;
    if (engine && engine->state() && ref >= 0)
        lua_unref(engine->state(), ref);
}

void ScriptFutureState::ReleasePendingRefs()
{
    for (const QList<Callback>* callbacks : {&m_thenCallbacks, &m_catchCallbacks}) {
        for (const Callback& callback : *callbacks)
            ReleaseRef(callback.ref);
    }
    m_thenCallbacks.clear();
    m_catchCallbacks.clear();
}

// The service's own two calls on futures live with the future: they need its type, which the service's header only
// names.

QSharedPointer<ScriptFutureState> ScriptingService::CreateFuture()
{
    return QSharedPointer<ScriptFutureState>::create(this);
}

void ScriptingService::PushFuture(const QSharedPointer<ScriptFutureState>& future)
{
    // Pushes onto the engine's own state, so a coroutine needs the free function with its own
    // stack. Without an engine nothing is pushed.
    if (const hx::scripting::ScriptEngine* engine = Engine())
        tessary::scripting::PushFuture(engine->state(), future);
}

} // namespace tessary::scripting
