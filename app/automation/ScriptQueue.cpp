#include "app/automation/ScriptQueue.h"

#include "app/scripting/ScriptingService.h"

#include <QTimer>

namespace tessary::scripting {

ScriptQueue::ScriptQueue(ScriptingService* service, QObject* parent)
    : QObject(parent)
    , m_service(service)
{
    if (service)
        connect(service, &ScriptingService::runsEnded, this, &ScriptQueue::ScheduleRun);
}

bool ScriptQueue::IsBusy() const
{
    return m_service && m_service->CurrentRun();
}

void ScriptQueue::Run(std::function<void()> work)
{
    if (m_waiting.isEmpty() && !IsBusy()) {
        work();
        return;
    }
    m_waiting << std::move(work);
}

void ScriptQueue::ScheduleRun()
{
    // The run that ended is still on the stack: the next one starts on a later turn of the event loop.
    if (m_waiting.isEmpty() || m_scheduled)
        return;
    m_scheduled = true;
    QTimer::singleShot(0, this, &ScriptQueue::RunWaiting);
}

void ScriptQueue::RunWaiting()
{
    m_scheduled = false;
    // A script that waits in the work keeps the rest back until it has ended.
    while (!m_waiting.isEmpty() && !IsBusy())
        m_waiting.takeFirst()();
}

} // namespace tessary::scripting
