#pragma once

#include <QDir>
#include <QString>

/// Names the folder that a board package is unpacked into.
namespace importfolder {

/// A single, non-empty path component that every file system takes, and that no file manager hides.
QString SanitizedProjectFolderName(const QString& boardName);

/// The first of "name", "name (2)", "name (3)" ... in `parent` that is missing or an empty folder. Creates nothing.
QDir MakeUniqueProjectDirectory(const QDir& parent, const QString& name);

} // namespace importfolder
