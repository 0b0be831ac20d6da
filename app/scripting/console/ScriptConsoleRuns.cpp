// Running a tab's code through the scripting service, what the output pane shows of a run, and the commands that hand
// a script to the service as a plug-in.

#include "app/scripting/console/ScriptConsoleWindow.h"

#include "app/scripting/ScriptingService.h"
#include "app/scripting/console/ScriptDocument.h"
#include "framework/codeeditor/CodeEditor.h"
#include "framework/ui/dialogs/MessageBoxDialog.h"
#include "framework/ui/notifications/ToastManager.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopedValueRollback>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QUuid>

namespace tessary::scripting {
namespace {

using hx::ui::widgets::MessageBoxDialog;

constexpr int kToastDurationMs = 5000;

ScriptOutputCategory CategoryOfLogLevel(int level)
{
    switch (level) {
    case int(hx::scripting::ScriptLogLevel::Warning):
        return ScriptOutputCategory::Warning;
    case int(hx::scripting::ScriptLogLevel::Error):
        return ScriptOutputCategory::Error;
    default:
        return ScriptOutputCategory::Info;
    }
}

} // namespace

bool ScriptConsoleWindow::RunActiveScript()
{
    if (!m_service || !m_editor)
        return false;
    QString source = m_editor->SelectedTextOrAll();
    if (source.trimmed().isEmpty())
        return false;
    // A run that waits in a form or for a future lets the event loop go on: a run started meanwhile would run inside
    // it, with its lines in the other's outcome, its changes in the other's undo step and the form behind the console.
    if (m_running) {
        AppendOutput(ScriptOutputCategory::Error,
                     tr("A script of the console is still running and may be waiting for you in a dialog: run this "
                        "once it has ended."),
                     {}, -1);
        return false;
    }
    const QScopedValueRollback running(m_running, true);
    // A selection runs where it stands: as many line breaks and blanks before it as the document has before its
    // start, so that errors, tracebacks and log lines name the document's own lines.
    if (const QTextCursor cursor = m_editor->textCursor(); cursor.hasSelection()) {
        const QTextBlock first = m_editor->document()->findBlock(cursor.selectionStart());
        source.prepend(QString(cursor.selectionStart() - first.position(), u' '));
        source.prepend(QString(first.blockNumber(), u'\n'));
    }

    const ScriptDocument* document = ActiveDocument();
    if (m_outputView)
        m_outputView->ClearOutput();

    // The name is the chunk name that error locations and log lines show, and what the undo step is called after.
    ScriptRunOptions options;
    if (document && document->HasFilePath())
        options.name = document->FilePath();
    else
        options.name = QStringLiteral("<%1>").arg(document ? document->DisplayTitle() : QStringLiteral("console"));
    options.ephemeral = true;
    options.allowSceneWrite = true;
    options.showConsoleOnError = false;

    const ScriptRunOutcome outcome = m_service->RunSource(source, options);
    ShowOutcome(outcome);
    return outcome.ok;
}

void ScriptConsoleWindow::OnRunClicked()
{
    RunActiveScript();
}

void ScriptConsoleWindow::ShowOutcome(const ScriptRunOutcome& outcome)
{
    if (!m_outputView)
        return;
    {
        const ScriptOutputView::Batch batch(*m_outputView);
        AppendOutput(ScriptOutputCategory::Separator, QStringLiteral("---"), {}, -1);
        for (const hx::scripting::ScriptLogEntry& entry : outcome.logs)
            AppendLog(int(entry.level), entry.message, entry.chunk, entry.line);
        AppendResult(outcome);
    }
    // An error written into a pane that was hidden or dragged shut would go unseen.
    if (!outcome.ok && !IsOutputVisible())
        SetOutputVisible(true);
    raise();
    activateWindow();
}

void ScriptConsoleWindow::AppendResult(const ScriptRunOutcome& outcome)
{
    if (!outcome.ok) {
        AppendOutput(ScriptOutputCategory::Error, tr("ERROR: %1").arg(outcome.error), {}, -1);
        if (!outcome.traceback.isEmpty())
            AppendOutput(ScriptOutputCategory::Traceback, outcome.traceback, {}, -1);
        else if (outcome.line > 0)
            AppendOutput(ScriptOutputCategory::Traceback, tr("At %1:%2").arg(outcome.chunk).arg(outcome.line), {}, -1);
        return;
    }

    const QJsonValue& value = outcome.value;
    if (value.isObject() || value.isArray()) {
        const QJsonDocument json = value.isObject() ? QJsonDocument(value.toObject()) : QJsonDocument(value.toArray());
        AppendOutput(ScriptOutputCategory::Result, QString::fromUtf8(json.toJson(QJsonDocument::Indented)), {}, -1);
    } else if (!value.isNull() && !value.isUndefined()) {
        AppendOutput(ScriptOutputCategory::Result, value.toVariant().toString(), {}, -1);
    }
    AppendOutput(ScriptOutputCategory::Timing, tr("Finished in %1 ms").arg(outcome.durationMs), {}, -1);
}

void ScriptConsoleWindow::AppendOutput(ScriptOutputCategory category, const QString& message, const QString& source,
                                       int line)
{
    if (m_outputView)
        m_outputView->AppendEntry(category, message, source, line);
}

void ScriptConsoleWindow::AppendLog(int level, const QString& message, const QString& source, int line)
{
    AppendOutput(CategoryOfLogLevel(level), message, source, line);
}

void ScriptConsoleWindow::OnClearClicked()
{
    if (m_outputView)
        m_outputView->ClearOutput();
}

QString ScriptConsoleWindow::OutputText() const
{
    return m_outputView ? m_outputView->OutputText() : QString();
}

void ScriptConsoleWindow::OnRegisterAsActionClicked()
{
    if (!m_service || !m_editor)
        return;
    const QString title = tr("Register as Action");
    const QString script = m_editor->SelectedTextOrAll();
    if (script.trimmed().isEmpty()) {
        MessageBoxDialog::Warning(this, title, tr("The script is empty. Write or select some code first."));
        return;
    }

    const auto [typed, button] = MessageBoxDialog::GetText(this, title, tr("Action name"), ActiveDocumentTitle());
    if (button != QMessageBox::Ok)
        return;
    const QString name = typed.trimmed();
    if (name.isEmpty()) {
        MessageBoxDialog::Warning(this, title, tr("Enter a name for the action."));
        return;
    }

    QString error;
    if (!m_service->RegisterScriptAction(name, script, QString(), &error)) {
        MessageBoxDialog::Error(this, title, error);
        return;
    }
    hx::ui::NotificationData toast;
    toast.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    toast.title = tr("Script action registered");
    toast.message = tr("\"%1\" is available in the Scripts menu.").arg(name);
    toast.durationMs = kToastDurationMs;
    toast.addToTray = false;
    hx::ui::widgets::ToastManager::Instance()->Show(this, toast);
}

void ScriptConsoleWindow::OnReloadScriptsClicked()
{
    if (m_service)
        m_service->ReloadPlugins();
}

} // namespace tessary::scripting
