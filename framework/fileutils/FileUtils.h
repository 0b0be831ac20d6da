#pragma once

#include <QDir>
#include <QString>

namespace hx::fileutils {

/// Renames the file within its folder to `baseName` plus its old suffix, replacing a file of that name.
/// Returns the new path, or an empty text with both files untouched. A name with a path separator is refused.
QString RenameFileKeepExtension(const QString& path, const QString& baseName);

/// Opens an existing file or folder with its default application. GUI thread only.
void OpenFileWithAssociatedExternalApp(const QString& path);

/// Shows `dir` in the file browser, with `fileName` selected when one is given.
void OpenDirectoryInFileExplorer(const QDir& dir, const QString& fileName = {});

/// The folder of the command-line programs shipped with the application. It need not exist.
QDir GetPlatformBinPath();

} // namespace hx::fileutils
