// The recent scripts, shared with the console and kept in the native settings store.

#include "app/scripting/ScriptingService.h"

#include "app/scripting/ScriptingServiceSelf.h"
#include "framework/fileutils/FileUtils.h"
#include "framework/settings/SettingsFile.h"

#include <QFileInfo>
#include <QSettings>

#include <algorithm>
#include <utility>

namespace tessary::scripting {
namespace {

// Keeps the list of recent scripts, newest first, without two names for one file and with at most
// ten entries. The methods that change it load the stored list first, then edit it in memory, save
// it and emit recentScriptsChanged(). While a RecentScriptsWriteHold lives, saving only leaves a
// mark, and the last hold to go writes once for all the changes.
constexpr int kMaxRecentScripts = 10;
const QString kRecentGroup = QStringLiteral("script_console_editor");
const QString kRecentKey = QStringLiteral("recent_scripts");

/// Whether `paths` holds another name of the file at `path`.
bool Lists(const QStringList& paths, const QString& path)
{
    return std::ranges::any_of(paths, [&](const QString& entry) { return hx::fileutils::IsSamePath(entry, path); });
}

/// Without empty entries and other names of a file listed before, at most ten.
QStringList Tidied(const QStringList& paths)
{
    QStringList tidied;
    for (const QString& path : paths) {
        // The earlier of two names stays, which is the more recently used one.
        if (!path.isEmpty() && !Lists(tidied, path))
            tidied << path;
    }
    // Cut after the filtering: twelve entries with one empty and one repeated still give ten.
    return tidied.mid(0, kMaxRecentScripts);
}

} // namespace

void ScriptingService::LoadRecentScripts()
{
    if (m_self->recentLoaded)
        return;
    // The store is read once per service; a later call must not replace changes held only in
    // memory.
    m_self->recentLoaded = true;
    QSettings settings;
    settings.beginGroup(kRecentGroup);
    m_self->recentScripts = Tidied(settings.value(kRecentKey).toStringList());
}

void ScriptingService::SaveRecentScripts()
{
    if (m_self->recentWriteHolds > 0) {
        // The signal is still emitted by the callers, so listeners see the change before it is
        // stored.
        m_self->recentChangedWhileHeld = true;
        return;
    }
    hx::ui::ChangeSettings([this](QSettings& settings) {
        settings.beginGroup(kRecentGroup);
        settings.setValue(kRecentKey, m_self->recentScripts);
        settings.endGroup();
    });
}

void ScriptingService::AddRecentScript(const QString& path)
{
    LoadRecentScripts();
    const QString normalized = NormalizeScriptPath(path);
    if (normalized.isEmpty())
        return;
    QStringList& recent = m_self->recentScripts;
    // Removing before prepending moves a known script to the front instead of listing it twice; a
    // new one makes a full list eleven long, and the last is cut.
    recent.removeIf([&](const QString& entry) { return hx::fileutils::IsSamePath(entry, normalized); });
    recent.prepend(normalized);
    recent = recent.mid(0, kMaxRecentScripts);
    SaveRecentScripts();
    emit recentScriptsChanged();
}

void ScriptingService::RemoveRecentScript(const QString& path)
{
    LoadRecentScripts();
    const QString normalized = NormalizeScriptPath(path);
    // The plain comparison also finds an entry exactly as it is listed, whatever its path resolves
    // to now.
    const qsizetype removed = m_self->recentScripts.removeIf(
        [&](const QString& entry) { return entry == path || hx::fileutils::IsSamePath(entry, normalized); });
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
    // canonicalFilePath() resolves links but is empty for a missing file, so such a path is only
    // made absolute.
    return info.exists() ? info.canonicalFilePath() : info.absoluteFilePath();
}

QStringList ScriptingService::RecentScripts() const
{
    // Does not load: the list is empty until LoadRecentScripts() has run.
    return m_self->recentScripts;
}

ScriptingService::RecentScriptsWriteHold::RecentScriptsWriteHold(ScriptingService* service)
    : m_service(service)
{
    if (m_service)
        ++m_service->m_self->recentWriteHolds;
}

ScriptingService::RecentScriptsWriteHold::~RecentScriptsWriteHold()
{
    // Holds nest: with two alive, the first to go lowers the count to 1 and writes nothing.
    if (!m_service || --m_service->m_self->recentWriteHolds > 0)
        return;
    if (std::exchange(m_service->m_self->recentChangedWhileHeld, false))
        m_service->SaveRecentScripts();
}

} // namespace tessary::scripting
