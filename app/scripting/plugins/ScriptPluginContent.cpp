#include "app/scripting/plugins/ScriptPluginContent.h"

#include "framework/fileutils/FileUtils.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace tessary::scripting {
namespace {

constexpr qint64 kReadChunkBytes = 64 * 1024;

bool IsCoveredName(const QString& fileName)
{
    const QString name = fileName.toLower();
    return name.endsWith(QLatin1String(".luau")) || name.endsWith(QLatin1String(".lua")) ||
           name.endsWith(QLatin1String(".json"));
}

/// Files of the covered kinds at any depth below `folder`. Hidden entries are left out, and links to folders are not
/// followed, which also keeps a link loop from running on for ever.
void CollectFiles(const QString& folder, QStringList* files)
{
    const QFileInfoList entries = QDir(folder).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        if (entry.isDir()) {
            if (!entry.isSymLink())
                CollectFiles(entry.filePath(), files);
        } else if (entry.isFile() && IsCoveredName(entry.fileName())) {
            *files << entry.filePath();
        }
    }
}

} // namespace

bool ScriptPluginContent::Covers(const QString& canonicalPath, const QByteArray& bytes) const
{
    const auto found = files.constFind(canonicalPath);
    return found != files.cend() && *found == QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

ScriptPluginContent ScanPluginContent(const QString& folder, const QByteArray& manifest)
{
    const QString root = QDir::cleanPath(folder);
    QStringList paths;
    CollectFiles(root, &paths);
    std::sort(paths.begin(), paths.end());

    ScriptPluginContent content;
    QCryptographicHash digest(QCryptographicHash::Sha256);
    digest.addData(QCryptographicHash::hash(manifest, QCryptographicHash::Sha256));
    for (const QString& path : std::as_const(paths)) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        // Read in pieces: a plug-in folder may hold a data file larger than memory would like.
        QCryptographicHash own(QCryptographicHash::Sha256);
        bool complete = true;
        while (!file.atEnd()) {
            const QByteArray chunk = file.read(kReadChunkBytes);
            if (chunk.isEmpty()) {
                complete = false;
                break;
            }
            own.addData(chunk);
        }
        const QByteArray fileDigest = own.result();
        // Each file enters by its name and the digest of its bytes, so that no byte can move from one file to
        // another, nor a file be renamed, without the digest changing.
        digest.addData(QDir(root).relativeFilePath(path).toUtf8());
        digest.addData(QByteArrayView("\0", 1));
        digest.addData(fileDigest);
        const QString canonical = QFileInfo(path).canonicalFilePath();
        if (complete && !canonical.isEmpty())
            content.files.insert(canonical, fileDigest);
    }
    content.hash = QString::fromLatin1(digest.result().toHex());
    return content;
}

QString ComputePluginHash(const QString& folder, const QByteArray& manifest)
{
    return ScanPluginContent(folder, manifest).hash;
}

QString ContainedFilePath(const QString& folder, const QString& path)
{
    const QFileInfo info(path);
    return info.isFile() && hx::fileutils::IsPathInsideFolder(folder, path) ? info.canonicalFilePath() : QString();
}

} // namespace tessary::scripting
