/*
 * Walks the folder tree into a map from path to modification time and compares that with the map
 * of the previous scan. SetRootDir() drops the old map, so its own Run() reports nothing and only
 * sets the baseline. Later runs report additions and modifications first, then deletions; a
 * renamed file counts as one of each.
 */
#include "framework/fileutils/FileChangeDetector.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

namespace hx::fileutils {

FileChangeDetector::FileChangeDetector(const QString& rootDir, const QSet<QString>& excludedNames, QObject* parent)
    : QObject(parent)
    , m_excludedNames(excludedNames)
{
    SetRootDir(rootDir);
}

void FileChangeDetector::SetRootDir(const QString& rootDir)
{
    m_rootDir = rootDir;
    m_snapshot.clear();
    m_hasBaseline = false;
    Run();
}

QSet<FileChangeDetector::Change> FileChangeDetector::Run()
{
    // QDir takes an empty path for the current directory, so it is ruled out first.
    if (m_rootDir.isEmpty() || !QDir(m_rootDir).exists())
        return {};

    Snapshot current;
    QSet<QString> openFolders;
    Scan(m_rootDir, current, openFolders);
    // Stored before any signal goes out, so a slot that calls Run() again compares with this scan
    // and does not get the same changes twice.
    const Snapshot previous = std::exchange(m_snapshot, current);
    // A folder that was empty at the last scan is a baseline too: files added to it are changes.
    if (!std::exchange(m_hasBaseline, true))
        return {};

    QSet<Change> changes;
    for (const auto& [path, modified] : std::as_const(current).asKeyValueRange()) {
        if (!previous.contains(path)) {
            changes.insert({path, Added});
            // Any difference counts, also an older time, as when a backup is put back.
            emit fileAdded(path);
        } else if (previous.value(path) != modified) {
            changes.insert({path, Modified});
            emit fileModified(path);
        }
    }
    for (const QString& path : previous.keys()) {
        if (!current.contains(path)) {
            changes.insert({path, Deleted});
            emit fileDeleted(path);
        }
    }
    return changes;
}

void FileChangeDetector::Scan(const QString& folder, Snapshot& snapshot, QSet<QString>& openFolders) const
{
    // A symbolic link may lead back to a folder that is being scanned.
    const QDir dir(folder);
    const QString canonicalPath = dir.canonicalPath();
    if (openFolders.contains(canonicalPath))
        return;

    openFolders.insert(canonicalPath);
    for (const QFileInfo& entry : dir.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::NoSort)) {
        if (m_excludedNames.contains(entry.fileName()))
            continue;
        if (entry.isDir())
            Scan(entry.absoluteFilePath(), snapshot, openFolders);
        else if (entry.isFile())
            snapshot.insert(entry.absoluteFilePath(), entry.lastModified().toSecsSinceEpoch());
    }
    // Only the folders on the way down to this one stay in the set, so a folder reached through
    // two separate links is listed under both paths.
    openFolders.remove(canonicalPath);
}

} // namespace hx::fileutils
