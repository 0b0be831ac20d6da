#pragma once

#include "app/scripting/ScriptingService.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QString>
#include <QVariant>

struct lua_State;

namespace tessary::scripting {

/// The shared state behind a script's future ("tessary.Future"): settled once, with a value or an error, by whatever
/// the future waits for. Shared pointers own it, never a QObject parent: every Luau future object, every completion
/// callback that will settle it and the code that made it. The Luau callbacks waiting on it belong to it until they
/// are called, and go with it when it never settles. GUI thread only.
class ScriptFutureState : public QObject
{
    Q_OBJECT

public:
    /// `service` calls and releases the callbacks; without one they are dropped.
    explicit ScriptFutureState(ScriptingService* service);
    ~ScriptFutureState() override;

    /// Runs the then-callbacks with the value, then emits finished(). Ignored once settled.
    void Resolve(const QVariant& value);
    /// Runs the catch-callbacks with the error text, then emits finished(). Ignored once settled.
    void Reject(const QString& error);
    /// Rejects with "cancelled". The work that would settle the future goes on; its outcome is ignored.
    void Cancel();

    /// Takes over `ref`, a registry reference to a function, which acts as `owner` when it is called. On a pending
    /// future it waits; on a resolved one it is called now; otherwise it is released.
    void AddThen(int ref, const ScriptCallbackOwner& owner = {});
    /// The same for the error of a rejected future.
    void AddCatch(int ref, const ScriptCallbackOwner& owner = {});

    bool IsDone() const { return m_done; }
    bool IsFailed() const { return m_failed; }
    QString Error() const { return m_error; }
    QVariant Value() const { return m_value; }
    /// Null once the service is gone.
    ScriptingService* Service() const { return m_service; }

signals:
    void finished();

private:
    struct Callback {
        int ref = -1;
        ScriptCallbackOwner owner;
    };

    void RunCallbacks(const QVariant& value, QList<Callback>& callbacks);
    void ReleaseRef(int ref) const;
    void ReleasePendingRefs();

    QPointer<ScriptingService> m_service;
    bool m_done = false;
    bool m_failed = false;
    QVariant m_value;
    QString m_error;
    QList<Callback> m_thenCallbacks;
    QList<Callback> m_catchCallbacks;
};

/// Pushes a Luau future that holds `state` onto `L`, which must be the stack of the calling code: a coroutine has a
/// stack of its own.
void PushFuture(lua_State* L, const QSharedPointer<ScriptFutureState>& state);
/// The state of the future at `index`; Luau's argument type error for any other value.
QSharedPointer<ScriptFutureState> FutureFromLua(lua_State* L, int index);

} // namespace tessary::scripting
