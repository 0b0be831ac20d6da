// Whether the user trusts a plug-in's exact content, and asking them.

#include "app/scripting/ScriptingService.h"

#include "app/scripting/ScriptingServiceSelf.h"
#include "app/scripting/input/ScriptInputDialog.h"
#include "framework/scripting/ScriptEngine.h"
#include "framework/settings/SettingsFile.h"
#include "framework/ui/dialogs/MessageBoxDialog.h"

#include <QSettings>

namespace tessary::scripting {
namespace {

/// The name and the permissions come from the plug-in's manifest: kept to one line each and to a length that fits,
/// they cannot draw a permission list of their own into the question, nor push one out of sight.
constexpr qsizetype kMaxShownChars = 120;
constexpr qsizetype kMaxShownPermissions = 32;

QString TrustKey(const QString& pluginId)
{
    return QStringLiteral("scripting/trusted/%1").arg(pluginId);
}

QString OneLine(const QString& text)
{
    QString line;
    for (const QChar character : text) {
        const QChar::Category category = character.category();
        const bool invisible = category == QChar::Other_Control || category == QChar::Other_Format ||
                               category == QChar::Separator_Line || category == QChar::Separator_Paragraph;
        line += invisible ? QChar(u' ') : character;
    }
    line = line.simplified();
    return line.size() > kMaxShownChars ? line.left(kMaxShownChars - 1) + QChar(0x2026) : line;
}

} // namespace

bool ScriptingService::IsPluginTrusted(const QString& pluginId, const QString& hash) const
{
    const QString stored = QSettings().value(TrustKey(pluginId)).toString();
    return !stored.isEmpty() && stored == hash;
}

bool ScriptingService::PromptPluginTrust(const QString& pluginId, const QString& name, const QStringList& permissions)
{
    Q_UNUSED(pluginId);
    QWidget* host = m_self->windowWidget;
    if (!m_self->promptTrust || !host)
        return false;

    QStringList shown;
    for (const QString& permission : permissions.mid(0, kMaxShownPermissions))
        shown << OneLine(permission);
    if (permissions.size() > kMaxShownPermissions)
        shown << tr("and %n more", nullptr, int(permissions.size() - kMaxShownPermissions));
    const QString permissionText = shown.isEmpty() ? tr("No additional permissions") : shown.join(u'\n');
    QString text = tr("Allow the script plugin \"%1\" to run?\n\nRequested permissions:\n%2\n\nOnly trust scripts you "
                      "understand. Scripts can modify the current board, but their changes are undoable.")
                       .arg(OneLine(name), permissionText);
    // A program outside that reloads the plug-ins brings the question up at a moment of its choosing: the user is told
    // who asks, as on a form.
    const ScriptRunContext* run = CurrentRun();
    if (const QString askedBy = ScriptInputDialog::AskedByText(run ? run->caller : ScriptCaller::Tessary);
        !askedBy.isEmpty())
        text = askedBy + QStringLiteral("\n\n") + text;

    // Plug-ins may be reloaded from a running script, whose time limit must not run out while the user reads; unless
    // an outside program asked for it, whose limit holds (the question then closes as Cancel).
    hx::scripting::ScriptEngine* engine = m_self->engine.get();
    const bool limitHolds = RemoteRunInProgress();
    const qint64 deadline = engine && !limitHolds ? engine->SuspendTimeout() : 0;
    // Asked even inside a script's call of an action, which opens no other box: nothing else can grant the trust, and
    // the run's limit bounds the question.
    const hx::platform::PromptRefusal::Lift asked;
    const auto answer = hx::ui::widgets::MessageBoxDialog::Question(
        host, tr("Trust Script Plugin"), text, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel);
    if (m_self->engine && !limitHolds)
        m_self->engine->ResumeTimeout(deadline);
    return answer == QMessageBox::Ok;
}

void ScriptingService::SetPluginTrusted(const QString& pluginId, const QString& hash)
{
    hx::ui::ChangeSettings([&](QSettings& settings) { settings.setValue(TrustKey(pluginId), hash); });
}

ScriptPluginManager* ScriptingService::PluginManager() const
{
    return m_self->pluginManager.get();
}

} // namespace tessary::scripting
