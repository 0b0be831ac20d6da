#pragma once

#include <QByteArray>
#include <QDir>
#include <QString>

#include <optional>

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

/// The whole content of the file at `path`, read only when it is a regular file of at most `maxBytes`: a device such as
/// /dev/zero or a pipe never ends, or never begins, and would take all memory or wait for good. Nothing when it cannot
/// be read or is not such a file; `tooLarge`, when given, tells whether it was too large.
std::optional<QByteArray> ReadWholeFile(const QString& path, qint64 maxBytes, bool* tooLarge = nullptr);
/// Why `path` is no regular file to read, as a sentence for the user: missing, a folder, or such as a pipe or a device.
/// Empty for a regular file. Found without opening the path, which for a pipe would wait for a writer.
QString WhyNotARegularFile(const QString& path);

// Paths

/// Where `path` really is: links resolved, also those on the way to a file that does not exist yet; else the clean
/// absolute path.
QString RealPath(const QString& path);

/// Whether `path` lies inside `folder`, which is inside itself. By real locations, so that a link inside that leads
/// out is outside; names count whole, and case-sensitively on every platform.
bool IsPathInsideFolder(const QString& folder, const QString& path);
/// `path` relative to `folder` when it lies inside, "." for the folder itself; else empty.
QString RelativePathInsideFolder(const QString& folder, const QString& path);

/// A folder looked up once, for `RelativePathInsideFolder` of many paths: a board's files, say, at every save.
class RealFolder
{
public:
    explicit RealFolder(const QString& folder);

    QString RelativePathOf(const QString& path) const;

private:
    QString m_real; ///< Empty for an empty folder, which holds nothing.
    QString m_prefix;
};

/// Whether two paths name one file: the same text, or two names that the file system leads to one existing file (links,
/// and names that differ only in case on a disk that ignores case). So letter case counts where the disk counts it.
bool IsSamePath(const QString& path, const QString& other);

} // namespace hx::fileutils
