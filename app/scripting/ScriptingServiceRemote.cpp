// Runs that an outside program asked for: the servers cancel them from their own thread, their time limit holds
// whatever they wait in, and the user's own runs do not land inside them while they wait.

#include "app/scripting/ScriptingService.h"

#include "app/scripting/ScriptingServiceSelf.h"
#include "framework/scripting/ScriptEngine.h"

#include <QApplication>
#include <QDialog>
#include <QMutexLocker>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace tessary::scripting {
namespace {

/// How often a run that waits in a dialog looks whether it is to stop.
constexpr int kStopCheckMs = 100;
/// Dialogs over dialogs that one check closes, at most.
constexpr int kMaxClosedAtOnce = 16;
/// Runs waiting to start that are remembered, at most: a run that is dropped unstarted (its server stopped) leaves
/// its entry behind.
constexpr qsizetype kMaxExpectedRuns = 256;

/// The popup or modal window in front, unless it was there before the run.
QWidget* WindowInFront(const QWidget* before)
{
    QWidget* front = QApplication::activePopupWidget();
    if (!front)
        front = QApplication::activeModalWidget();
    return front == before ? nullptr : front;
}

} // namespace

ScriptingService::RemoteRunScope::RemoteRunScope(ScriptingService& service, const ScriptRunOptions& options)
    : m_self(*service.m_self)
    , m_active(options.caller != ScriptCaller::Tessary && m_self.runStack.isEmpty())
{
    if (!m_active)
        return;
    {
        // A cancel from now on is for this run, which keeps it (`Active`).
        const QMutexLocker lock(&m_self.remoteRunMutex);
        if (m_self.engine)
            m_self.engine->ClearInterrupt();
        m_self.remoteCaller = options.caller;
        m_self.remoteRunId = options.runId;
        QList<ScriptingService::Self::ExpectedRun>& expected = m_self.expectedRuns;
        const auto waited = std::find_if(expected.begin(), expected.end(), [&](const auto& run) {
            return run.caller == options.caller && run.runId == options.runId;
        });
        if (waited != expected.end()) {
            // Cancelled while it waited behind another script: it stops before its first statement.
            if (waited->cancelled && m_self.engine)
                m_self.engine->RequestInterrupt();
            expected.erase(waited);
        }
    }
    m_before = QApplication::activePopupWidget();
    if (!m_before)
        m_before = QApplication::activeModalWidget();
    m_check.setInterval(kStopCheckMs);
    QObject::connect(&m_check, &QTimer::timeout, [this] {
        if (m_self.engine && m_self.engine->StopDue()) {
            // Before the dialog goes: the run resumes at once, and would end before the watchdog armed the stop.
            m_self.engine->ArmIfStopDue();
            CloseWhatTheRunOpened();
        }
    });
    m_check.start();
}

ScriptingService::RemoteRunScope::~RemoteRunScope()
{
    if (!m_active)
        return;
    const QMutexLocker lock(&m_self.remoteRunMutex);
    m_self.remoteCaller = ScriptCaller::Tessary;
    m_self.remoteRunId.clear();
}

void ScriptingService::RemoteRunScope::CloseWhatTheRunOpened()
{
    // As Escape would: a question about unsaved changes keeps them.
    for (int i = 0; i < kMaxClosedAtOnce; ++i) {
        const QPointer<QWidget> front = WindowInFront(m_before);
        if (!front)
            return;
        if (auto* dialog = qobject_cast<QDialog*>(front.data()))
            dialog->reject();
        else
            front->close();
        if (front && front->isVisible())
            return;
    }
}

bool ScriptingService::InterruptRemoteRun(ScriptCaller caller, const QString& runId)
{
    // Under the lock that the run's end takes: the request cannot reach a run that starts after this one.
    const QMutexLocker lock(&m_self->remoteRunMutex);
    if (caller == ScriptCaller::Tessary)
        return false;
    bool waiting = false;
    if (!runId.isEmpty()) {
        for (ScriptingService::Self::ExpectedRun& run : m_self->expectedRuns) {
            if (run.caller == caller && run.runId == runId) {
                run.cancelled = true;
                waiting = true;
            }
        }
    }
    if (m_self->remoteCaller != caller || (!runId.isEmpty() && runId != m_self->remoteRunId))
        return waiting;
    if (m_self->engine)
        m_self->engine->RequestInterrupt();
    return true;
}

void ScriptingService::ExpectRemoteRun(ScriptCaller caller, const QString& runId)
{
    if (caller == ScriptCaller::Tessary || runId.isEmpty())
        return;
    const QMutexLocker lock(&m_self->remoteRunMutex);
    if (m_self->expectedRuns.size() == kMaxExpectedRuns)
        m_self->expectedRuns.removeFirst();
    m_self->expectedRuns.append({caller, runId});
}

bool ScriptingService::RemoteRunInProgress() const
{
    return std::any_of(m_self->runStack.cbegin(), m_self->runStack.cend(),
                       [](const ScriptRunContext* run) { return run->caller != ScriptCaller::Tessary; });
}

bool ScriptingService::InsideWaitingRemoteRun() const
{
    // The outside program's script may trigger a plug-in action itself; what the user starts comes from the event
    // loop of a dialog or a wait, deeper than the run in progress.
    return !m_self->runStack.isEmpty() && RemoteRunInProgress() &&
           QThread::currentThread()->loopLevel() > m_self->runStack.last()->loopLevel;
}

QString ScriptingService::LocalRunRefusal(const ScriptRunOptions& options) const
{
    if (options.caller != ScriptCaller::Tessary || !InsideWaitingRemoteRun())
        return {};
    return QStringLiteral("A script that an outside program asked for is still running: run this once it has ended");
}

} // namespace tessary::scripting
