#include "framework/fileutils/FileUtils.h"

#include "framework/fileutils/AtomicFile.h"
#include "framework/platform/Desktop.h"
#include "framework/platform/Tools.h"

#include <QDebug>
#include <QFileInfo>

namespace hx::fileutils {

QString RenameFileKeepExtension(const QString& path, const QString& baseName)
{
    const QFileInfo source(path);
    if (!source.exists())
        return {};
    if (baseName.contains(u'/') || baseName.contains(QDir::separator())) {
        qWarning() << "File rename failed:"
                   << "the name contains a path separator";
        return {};
    }

    const QFileInfo target(source.dir().filePath(baseName + u'.' + source.suffix()));
    if (target.absoluteFilePath() == source.absoluteFilePath())
        return target.filePath();

    // Moving a link onto the file it points to would destroy that file. A name that differs only in case needs no
    // care: the replacement is one system call, which never removes the target first.
    const bool linksToTarget =
        source.isSymLink() && !target.isSymLink() && source.canonicalFilePath() == target.canonicalFilePath();
    QString error;
    if (!linksToTarget && ReplaceFile(path, target.filePath(), &error))
        return target.filePath();

    if (target.exists())
        qWarning() << "Cannot overwrite destination file:" << target.filePath();
    else
        qWarning() << "File rename failed:" << error;
    return {};
}

void OpenFileWithAssociatedExternalApp(const QString& path)
{
    platform::OpenLocalPath(path);
}

void OpenDirectoryInFileExplorer(const QDir& dir, const QString& fileName)
{
    if (!dir.exists()) {
        qWarning() << "Directory does not exist:" << dir.absolutePath();
        return;
    }
    if (fileName.isEmpty() || !platform::RevealInFileBrowser(dir.absoluteFilePath(fileName)))
        platform::OpenLocalPath(dir.absolutePath());
}

QDir GetPlatformBinPath()
{
    return platform::BundledToolsFolder();
}

} // namespace hx::fileutils
