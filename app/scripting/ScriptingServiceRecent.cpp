// The recent scripts, shared with the console and kept in the native settings store.

#include "app/scripting/ScriptingService.h"

#include "app/scripting/ScriptingServiceSelf.h"

#include <QFileInfo>
#include <QSettings>

namespace tessary::scripting {
namespace {

constexpr int kMaxRecentScripts = 10;
const QString kRecentGroup = QStringLiteral("script_console_editor");
const QString kRecentKey = QStringLiteral("recent_scripts");

/// Without empty entries and repeats (by case), at most ten.
QStringList Tidied(const QStringList& paths)
{
    QStringList tidied;
    for (const QString& path : paths) {
        if (!path.isEmpty() && !tidied.contains(path, Qt::CaseInsensitive))
            tidied << path;
    }
    return tidied.mid(0, kMaxRecentScripts);
}

} // namespace

void ScriptingService::LoadRecentScripts()
{
    if (m_self->recentLoaded)
        return;
    m_self->recentLoaded = true;
    QSettings settings;
    settings.beginGroup(kRecentGroup);
    m_self->recentScripts = Tidied(settings.value(kRecentKey).toStringList());
}

void ScriptingService::SaveRecentScripts()
{
    QSettings settings;
    settings.beginGroup(kRecentGroup);
    settings.setValue(kRecentKey, m_self->recentScripts);
    settings.endGroup();
    settings.sync();
}

void ScriptingService::AddRecentScript(const QString& path)
{
    LoadRecentScripts();
    const QString normalized = NormalizeScriptPath(path);
    if (normalized.isEmpty())
        return;
    QStringList& recent = m_self->recentScripts;
    recent.removeIf([&](const QString& entry) { return entry.compare(normalized, Qt::CaseInsensitive) == 0; });
    recent.prepend(normalized);
    recent = recent.mid(0, kMaxRecentScripts);
    SaveRecentScripts();
    emit recentScriptsChanged();
}

void ScriptingService::RemoveRecentScript(const QString& path)
{
    LoadRecentScripts();
    const QString normalized = NormalizeScriptPath(path);
    const qsizetype removed = m_self->recentScripts.removeIf([&](const QString& entry) {
        return entry.compare(normalized, Qt::CaseInsensitive) == 0 || entry.compare(path, Qt::CaseInsensitive) == 0;
    });
    if (removed == 0)
        return;
    SaveRecentScripts();
    emit recentScriptsChanged();
}

void ScriptingService::ClearRecentScripts()
{
    LoadRecentScripts();
    if (m_self->recentScripts.isEmpty())
        return;
    m_self->recentScripts.clear();
    SaveRecentScripts();
    emit recentScriptsChanged();
}

QString ScriptingService::NormalizeScriptPath(const QString& path)
{
    if (path.trimmed().isEmpty())
        return {};
    const QFileInfo info(path);
    return info.exists() ? info.canonicalFilePath() : info.absoluteFilePath();
}

QStringList ScriptingService::RecentScripts() const
{
    return m_self->recentScripts;
}

} // namespace tessary::scripting
