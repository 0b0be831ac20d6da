#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>

namespace tessary::scripting {

class ScriptingService;

/// Holds back work that runs scripts while a script is running. A script that waits (for a future, or for the user in
/// a form) lets the event loop run, and a script started then would run inside it: in its undo step, with its log and
/// under its deadline. GUI thread only.
class ScriptQueue : public QObject
{
    Q_OBJECT

public:
    /// `service` may be null: then nothing is ever held back.
    explicit ScriptQueue(ScriptingService* service, QObject* parent = nullptr);

    /// Runs `work` before returning when no script runs and nothing waits; otherwise keeps it, to run from the event
    /// loop once the scripts in progress have ended, after what was kept before it.
    void Run(std::function<void()> work);
    /// Forgets what waits.
    void Clear() { m_waiting.clear(); }
    bool IsBusy() const;

private:
    void RunWaiting();
    void ScheduleRun();

    QPointer<ScriptingService> m_service;
    QList<std::function<void()>> m_waiting;
    bool m_scheduled = false;
};

} // namespace tessary::scripting
