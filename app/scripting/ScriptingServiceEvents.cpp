// Script event subscriptions and the calls of Luau callbacks: events, deferred calls, delays, future continuations.

#include "app/scripting/ScriptingService.h"

#include "app/scripting/ScriptingServiceSelf.h"
#include "framework/scripting/LuaValueConversion.h"
#include "framework/scripting/ScriptEngine.h"

#include <QDebug>
#include <QThread>
#include <QTimer>

#include <lua.h>

namespace tessary::scripting {
namespace {

/// A name the glue chunk below reads the callback's arguments from.
QByteArray ArgumentName(qsizetype index)
{
    return "__callback_argument_" + QByteArray::number(index + 1);
}

/// Calls the callback with its arguments. It runs as a chunk of its own so that the engine applies a run's limits.
QString CallbackChunk(qsizetype argumentCount)
{
    QStringList arguments;
    for (qsizetype index = 0; index < argumentCount; ++index)
        arguments << QString::fromLatin1(ArgumentName(index));
    return QStringLiteral("__callback(%1)").arg(arguments.join(QStringLiteral(", ")));
}

} // namespace

void ScriptingService::EventSubscription::Dispatch(const QVariantList& arguments)
{
    if (!service || callbackRef == -1)
        return;
    const ScriptCallbackOwner owner{pluginId};
    if (!once) {
        hx::scripting::ScriptEngine* engine = service->Engine();
        if (!engine)
            return;
        // The subscription keeps its own reference for the next event; the call releases this one.
        lua_getref(engine->state(), callbackRef);
        const int reference = lua_ref(engine->state(), -1);
        lua_pop(engine->state(), 1);
        service->InvokeLuaFunction(reference, arguments, owner);
        return;
    }

    const int reference = std::exchange(callbackRef, -1);
    // Not removed right here: this handler runs inside the subscription's own connection.
    QTimer::singleShot(0, service,
                       [service = service, subscriptionId = id] { service->RemoveEventSubscription(subscriptionId); });
    service->InvokeLuaFunction(reference, arguments, owner);
}

int ScriptingService::AddEventSubscription(const QString& eventName, int callbackRef, bool once)
{
    const auto refuse = [&] {
        if (m_self->engine && callbackRef > 0)
            lua_unref(m_self->engine->state(), callbackRef);
        return 0;
    };
    if (!m_self->window)
        return refuse();

    auto* subscription = new EventSubscription(this);
    subscription->id = m_self->nextSubscriptionId++;
    subscription->eventName = eventName;
    subscription->pluginId = CurrentCallbackOwner().pluginId;
    subscription->callbackRef = callbackRef;
    subscription->once = once;
    if (!ConnectWindowEvent(m_self->window, subscription)) {
        subscription->callbackRef = -1;
        subscription->deleteLater();
        return refuse();
    }
    m_self->subscriptions.insert(subscription->id, subscription);
    return subscription->id;
}

bool ScriptingService::RemoveEventSubscription(int id)
{
    EventSubscription* subscription = m_self->subscriptions.take(id);
    if (!subscription)
        return false;
    for (const QMetaObject::Connection& connection : std::as_const(subscription->connections))
        disconnect(connection);
    if (subscription->callbackRef != -1 && m_self->engine) {
        lua_unref(m_self->engine->state(), subscription->callbackRef);
        subscription->callbackRef = -1;
    }
    subscription->deleteLater();
    return true;
}

bool ScriptingService::RemoveOwnEventSubscription(int id, const QString& pluginId)
{
    const EventSubscription* subscription = m_self->subscriptions.value(id);
    return subscription && !pluginId.isEmpty() && subscription->pluginId == pluginId && RemoveEventSubscription(id);
}

void ScriptingService::ClearEventSubscriptions(const QString& pluginId)
{
    const QList<int> ids = m_self->subscriptions.keys();
    for (const int id : ids) {
        const EventSubscription* subscription = m_self->subscriptions.value(id);
        if (subscription && (pluginId.isEmpty() || subscription->pluginId == pluginId))
            RemoveEventSubscription(id);
    }
}

ScriptCallbackOwner ScriptingService::CurrentCallbackOwner() const
{
    const ScriptRunContext* frame = CurrentRun();
    return {frame ? frame->pluginId : QString()};
}

bool ScriptingService::PluginMayWrite(const QString& pluginId) const
{
    if (pluginId.isEmpty())
        return true;
    return m_self->pluginManager && m_self->pluginManager->HasPermission(pluginId, QStringLiteral("scene.write"));
}

void ScriptingService::InvokeLuaFunction(int reference, const QVariantList& arguments, const ScriptCallbackOwner& owner)
{
    if (reference == -1)
        return;
    if (QThread::currentThread() != thread()) {
        QMetaObject::invokeMethod(
            this, [this, reference, arguments, owner] { InvokeOnThisThread(reference, arguments, owner); },
            Qt::QueuedConnection);
        return;
    }
    InvokeOnThisThread(reference, arguments, owner);
}

void ScriptingService::InvokeOnThisThread(int reference, const QVariantList& arguments,
                                          const ScriptCallbackOwner& owner)
{
    hx::scripting::ScriptEngine* engine = m_self->engine.get();
    lua_State* state = engine ? engine->state() : nullptr;
    if (!state)
        return;
    if (InsideWaitingRemoteRun()) {
        if (m_self->heldCallbacks.isEmpty())
            connect(this, &ScriptingService::runsEnded, this, &ScriptingService::CallHeldCallbacks,
                    Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
        m_self->heldCallbacks.append({reference, arguments, owner});
        return;
    }

    // The callback and its arguments go into an environment of their own, and the reference is released at once:
    // the environment holds the function for the call.
    const int environment = engine->CreateEnvironment();
    const int top = lua_gettop(state);
    lua_getref(state, environment);
    lua_getref(state, reference);
    lua_setfield(state, -2, "__callback");
    for (qsizetype index = 0; index < arguments.size(); ++index) {
        hx::scripting::PushQVariant(state, arguments[index]);
        lua_setfield(state, -2, ArgumentName(index).constData());
    }
    lua_settop(state, top);
    lua_unref(state, reference);

    const ScriptRunContext* around = CurrentRun();
    ScriptRunContext frame;
    frame.service = this;
    frame.callback = true;
    frame.runId = around ? around->runId : QString();
    frame.pluginId = owner.pluginId;
    frame.name = QStringLiteral("callback");
    frame.ephemeral = false;
    frame.allowSceneWrite = (!around || around->allowSceneWrite) && PluginMayWrite(owner.pluginId);
    frame.environmentRef = environment;
    PushRun(&frame);

    // Inside a run the engine keeps that run's limits; from the event loop the callback gets a run's default ones,
    // so that one which never returns cannot hang the application.
    hx::scripting::ScriptExecutionOptions execution;
    execution.chunkName = frame.name;
    execution.timeoutMs = DefaultTimeoutMs();
    execution.environmentRef = environment;
    const hx::scripting::ScriptResult result = engine->Execute(CallbackChunk(arguments.size()), execution);

    CloseUndoSteps(frame);
    PopRun(&frame);
    engine->ReleaseEnvironment(environment);
    if (!result.ok) {
        const QString text = result.error.traceback.isEmpty() ? result.error.message : result.error.traceback;
        engine->AppendLog(hx::scripting::ScriptLogLevel::Error, QStringLiteral("Script callback error: %1").arg(text));
        // The log reaches only the run around the callback, if any, and the client that asked for that run: from the
        // event loop a plug-in's failing callback would be heard by nobody.
        if (!around)
            qWarning().noquote() << "[Scripting] Script callback error:" << owner.pluginId << text;
    }
}

void ScriptingService::CallHeldCallbacks()
{
    const QList<Self::HeldCallback> held = std::exchange(m_self->heldCallbacks, {});
    for (const Self::HeldCallback& callback : held)
        InvokeLuaFunction(callback.reference, callback.arguments, callback.owner);
}

void ScriptingService::ReleaseHeldCallbacks()
{
    const QList<Self::HeldCallback> held = std::exchange(m_self->heldCallbacks, {});
    if (!m_self->engine)
        return;
    for (const Self::HeldCallback& callback : held)
        lua_unref(m_self->engine->state(), callback.reference);
}

} // namespace tessary::scripting
