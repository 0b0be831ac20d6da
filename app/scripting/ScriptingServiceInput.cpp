// Input forms that running scripts show.

#include "app/scripting/ScriptingService.h"

#include "app/scripting/ScriptingServiceSelf.h"
#include "app/scripting/input/ScriptInputDialog.h"
#include "framework/scripting/ScriptEngine.h"

#include <QScopeGuard>
#include <QThread>
#include <QTimer>

namespace tessary::scripting {

namespace {

/// How often an open form looks whether its run was asked to stop.
constexpr int kInterruptCheckMs = 100;

} // namespace

QVariantMap ScriptingService::PromptInputForm(const ScriptInputForm& form, bool* ok)
{
    if (ok)
        *ok = false;
    QWidget* host = m_self->windowWidget;
    if (!host || QThread::currentThread() != host->thread())
        return {};

    if (!m_self->inputDialog)
        m_self->inputDialog = new ScriptInputDialog(host);
    // A prompt that arrives while the dialog is open, from a callback or a server's script, must not take over the
    // form the user is filling in: it gets a dialog of its own for this once.
    const bool busy = m_self->inputDialog->isVisible();
    const QPointer<ScriptInputDialog> dialog = busy ? new ScriptInputDialog(host) : m_self->inputDialog.data();
    const auto dropSpare = qScopeGuard([&] {
        if (busy)
            delete dialog.data();
    });
    // The innermost run is the one that asks: a plug-in action that a server's script triggered asks in its own words.
    const ScriptRunContext* run = CurrentRun();
    dialog->SetForm(form, run ? run->caller : ScriptCaller::Tessary);

    // The user may take longer than the script's time limit; the script gets at least a second after the dialog. Not
    // an outside program's: its client waits for the answer, and the program for the run to end.
    hx::scripting::ScriptEngine* engine = m_self->engine.get();
    const bool limitHolds = RemoteRunInProgress();
    const qint64 deadline = engine && !limitHolds ? engine->SuspendTimeout() : 0;
    // A run stopped meanwhile, by a cancel or by a client that gave up on its call, wants no answer any more: its form
    // closes as Cancel would, instead of asking the user for values that would go nowhere.
    QTimer interruptCheck;
    interruptCheck.setInterval(kInterruptCheckMs);
    connect(&interruptCheck, &QTimer::timeout, dialog, [this, dialog, limitHolds] {
        hx::scripting::ScriptEngine* running = m_self->engine.get();
        if (dialog && running && (limitHolds ? running->StopDue() : running->InterruptRequested()))
            dialog->reject();
    });
    interruptCheck.start();
    const int result = dialog->exec();
    interruptCheck.stop();
    if (m_self->engine && !limitHolds)
        m_self->engine->ResumeTimeout(deadline);

    if (!dialog || result != QDialog::Accepted || !dialog->WasAccepted())
        return {};
    if (ok)
        *ok = true;
    return dialog->Values();
}

} // namespace tessary::scripting
