#include "framework/fileutils/FileUtils.h"

#include "framework/fileutils/AtomicFile.h"
#include "framework/platform/Desktop.h"
#include "framework/platform/Tools.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>

namespace hx::fileutils {
namespace {

/// The system leaves two names of one file as they are when asked to rename one onto the other, so the file goes by
/// way of a free name. If the target is still there, it is a second link and the file needs no other name; should the
/// last step fail, the file returns to its own name.
bool ReplaceSameFile(const QString& path, const QString& target, QString* error)
{
    const QFileInfo source(path);
    QString transit;
    do {
        transit = source.dir().filePath(
            QStringLiteral(".%1.renaming-%2").arg(source.fileName()).arg(QRandomGenerator::global()->generate()));
    } while (QFileInfo::exists(transit));

    if (!ReplaceFile(path, transit, error))
        return false;
    if (QFile link(transit); IsSameFile(transit, target)) {
        if (link.remove())
            return true;
        if (error)
            *error = link.errorString();
    } else if (ReplaceFile(transit, target, error)) {
        return true;
    }
    if (!ReplaceFile(transit, path))
        qWarning() << "File rename failed: the file was left as" << transit;
    return false;
}

} // namespace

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

    // Moving a link onto the file it points to would destroy that file. Otherwise the replacement is one system call,
    // which never removes the target first.
    const bool linksToTarget =
        source.isSymLink() && !target.isSymLink() && source.canonicalFilePath() == target.canonicalFilePath();
    QString error;
    if (!linksToTarget && (IsSameFile(path, target.filePath()) ? ReplaceSameFile(path, target.filePath(), &error)
                                                               : ReplaceFile(path, target.filePath(), &error)))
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

std::optional<QByteArray> ReadWholeFile(const QString& path, qint64 maxBytes, bool* tooLarge)
{
    if (tooLarge)
        *tooLarge = false;
    // Asked before opening: opening a pipe waits for a writer.
    const QFileInfo info(path);
    if (!info.isFile())
        return std::nullopt;
    if (info.size() > maxBytes) {
        if (tooLarge)
            *tooLarge = true;
        return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;

    // In pieces, since the file may have grown since it was looked at; the first no larger than the file was, since
    // a piece costs its whole size however little it holds.
    constexpr qint64 kPieceBytes = qint64{1} << 20;
    QByteArray content;
    content.reserve(qsizetype(std::min(info.size(), maxBytes)));
    while (!file.atEnd()) {
        const qint64 wanted = content.size() < info.size() ? info.size() - content.size() + 1 : kPieceBytes;
        const QByteArray piece = file.read(std::min({wanted, kPieceBytes, maxBytes - content.size() + 1}));
        if (piece.isEmpty())
            return file.error() == QFileDevice::NoError ? std::optional(content) : std::nullopt;
        content += piece;
        if (content.size() > maxBytes) {
            if (tooLarge)
                *tooLarge = true;
            return std::nullopt;
        }
    }
    return content;
}

QString WhyNotARegularFile(const QString& path)
{
    const QFileInfo info(path);
    if (info.isFile())
        return {};
    if (!info.exists())
        return QCoreApplication::translate("hx::fileutils", "The file does not exist.");
    return info.isDir() ? QCoreApplication::translate("hx::fileutils", "It is a folder, not a file.")
                        : QCoreApplication::translate("hx::fileutils", "It is not a regular file.");
}

QString RealPath(const QString& path)
{
    // The part that does not exist yet is kept as written, below the real place of the part that does.
    const QString absolute = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    for (QString existing = absolute; !existing.isEmpty();) {
        if (const QString real = QFileInfo(existing).canonicalFilePath(); !real.isEmpty())
            return QDir::cleanPath(real + absolute.mid(existing.size()));
        const QString parent = QFileInfo(existing).path();
        existing = parent == existing ? QString() : parent;
    }
    return absolute;
}

QString RelativePathInsideFolder(const QString& folder, const QString& path)
{
    return RealFolder(folder).RelativePathOf(path);
}

RealFolder::RealFolder(const QString& folder)
{
    if (folder.isEmpty())
        return;
    m_real = RealPath(folder);
    m_prefix = m_real.endsWith(u'/') ? m_real : m_real + u'/';
}

QString RealFolder::RelativePathOf(const QString& path) const
{
    if (m_real.isEmpty() || path.isEmpty())
        return {};
    const QString inner = RealPath(path);
    if (inner == m_real)
        return QStringLiteral(".");
    return inner.startsWith(m_prefix) ? inner.mid(m_prefix.size()) : QString();
}

bool IsPathInsideFolder(const QString& folder, const QString& path)
{
    return !RelativePathInsideFolder(folder, path).isEmpty();
}

bool IsSamePath(const QString& path, const QString& other)
{
    return path == other || IsSameFile(path, other);
}

} // namespace hx::fileutils
