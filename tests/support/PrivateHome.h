#pragma once

#include <QDir>
#include <QFile>

namespace test {

/// Points HOME, the XDG folders and TMPDIR at folders made inside `root`, so that nothing a process writes reaches the
/// user's own; the runtime folder is its owner's alone, as the XDG rules ask.
inline void PointHomeInto(const QDir& root)
{
    const struct {
        const char* variable;
        const char* folder;
    } folders[] = {
        {"HOME", "home"},
        {"CFFIXED_USER_HOME", "home"},
        {"XDG_CONFIG_HOME", "home/.config"},
        {"XDG_DATA_HOME", "home/.local/share"},
        {"XDG_STATE_HOME", "home/.local/state"},
        {"XDG_CACHE_HOME", "home/.cache"},
        {"XDG_RUNTIME_DIR", "run"},
        {"TMPDIR", "tmp"},
    };
    for (const auto& [variable, folder] : folders) {
        root.mkpath(folder);
        qputenv(variable, QFile::encodeName(root.filePath(folder)));
    }
    QFile::setPermissions(root.filePath("run"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

} // namespace test
