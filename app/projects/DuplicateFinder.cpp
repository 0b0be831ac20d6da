/*
 * Finds files of equal content in two passes. The first walks the folder and groups files by size
 * without reading them; the second reads only those that share a size and groups them by digest.
 * In each group of two or more, one file becomes the keeper and the others its duplicates. The
 * class holds no state, and the groups rest on the digest alone; comparing the bytes is a separate
 * call.
 */
#include "app/projects/DuplicateFinder.h"

#include "app/projects/ContentFileUtils.h"
#include "framework/fileutils/FileUtils.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <tuple>

namespace {

constexpr qint64 kDigestBlockBytes = qint64{1024} * 1024;

bool IsInExcludedFolder(const QDir& folder, const QString& path, const QList<QString>& excludedFolders)
{
    // Looks only at the first part of the relative path: excluding "Old" skips "Old/x/a.png" but
    // not "x/Old/a.png". For a file directly in the folder that part is its own name.
    return excludedFolders.contains(folder.relativeFilePath(path).section('/', 0, 0));
}

/// The files that have the size of another: no others need to be read.
QList<QString> FindFilesSharingASize(const QDir& folder, const QList<QString>& excludedFolders)
{
    QHash<qint64, QList<QString>> pathsBySize;
    QDirIterator files(folder.absolutePath(), QDir::Files | QDir::NoSymLinks, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = QDir::cleanPath(files.next());
        const qint64 size = files.fileInfo().size();
        // Empty files are left out, since they would all count as copies of one another.
        if (size > 0 && !IsInExcludedFolder(folder, path, excludedFolders) &&
            hx::fileutils::IsPathInsideFolder(folder.absolutePath(), path))
            pathsBySize[size].append(path);
    }

    QList<QString> candidates;
    for (const QList<QString>& paths : std::as_const(pathsBySize)) {
        if (paths.size() > 1)
            candidates += paths;
    }
    return candidates;
}

} // namespace

QList<DuplicateFileGroup> DuplicateFinder::FindDuplicates(const QDir& folder, const QList<QString>& excludedFolders,
                                                          const Progress& progress)
{
    const QList<QString> candidates = FindFilesSharingASize(folder, excludedFolders);

    QHash<QString, QList<QString>> pathsByDigest;
    int hashed = 0;
    for (const QString& path : candidates) {
        const QString digest = HashFileContent(path);
        // Asked after each read, so a cancel waits for the file in hand. The total counts the
        // candidates, not all files in the folder, and a file that could not be read counts as
        // done.
        if (progress && !progress(++hashed, int(candidates.size()), QFileInfo(path).fileName()))
            return {};
        // Unreadable files all give the same empty digest and would otherwise form a group.
        if (!digest.isEmpty())
            pathsByDigest[digest].append(path);
    }

    QList<DuplicateFileGroup> groups;
    for (QList<QString>& paths : pathsByDigest) {
        // Files of one size may still differ, which leaves a digest with a single path.
        if (paths.size() < 2)
            continue;
        const QString keeper = PickKeeper(paths);
        paths.removeOne(keeper);
        groups.append({keeper, paths, QFileInfo(keeper).size()});
    }
    return groups;
}

QString DuplicateFinder::HashFileContent(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};

    QCryptographicHash hash(QCryptographicHash::Md5);
    while (!file.atEnd()) {
        const QByteArray block = file.read(kDigestBlockBytes);
        // An empty block before the end means that the read failed. A digest of the part read so
        // far could match a file that is different.
        if (block.isEmpty())
            return {};
        hash.addData(block);
    }
    return QString::fromLatin1(hash.result().toHex());
}

bool DuplicateFinder::HaveSameContent(const QString& a, const QString& b)
{
    return contentfileutils::HaveSameBytes(a, b);
}

QString DuplicateFinder::PickKeeper(const QList<QString>& paths, const QHash<QString, int>& priorities)
{
    const auto rank = [&](const QString& path) {
        // The smallest rank wins, so the priority is negated: 5 and 2 become -5 and -2, and 5 is
        // preferred. It is widened first because the lowest int has no positive counterpart.
        // FindDuplicates() gives no priorities, so there age decides, then the path.
        return std::tuple(-qint64(priorities.value(path)), QFileInfo(path).lastModified().toMSecsSinceEpoch(), path);
    };
    const auto keeper = std::min_element(paths.begin(), paths.end(),
                                         [&](const QString& a, const QString& b) { return rank(a) < rank(b); });
    // An empty list has no keeper and gives an empty string.
    return keeper == paths.end() ? QString() : *keeper;
}
