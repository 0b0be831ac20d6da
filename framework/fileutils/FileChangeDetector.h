#pragma once

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>

#include <utility>

namespace hx::fileutils {

/// Reports the files under a folder that were added, modified or deleted between two calls of Run().
/// Nothing is watched in between, and modification times count in whole seconds.
class FileChangeDetector : public QObject
{
    Q_OBJECT

public:
    enum FileChangeType { Modified, Added, Deleted };
    Q_ENUM(FileChangeType)

    /// An absolute file path and what happened to it.
    using Change = std::pair<QString, FileChangeType>;

    /// Files and folders called one of `excludedNames` are skipped at any depth. Takes the first snapshot.
    FileChangeDetector(const QString& rootDir, const QSet<QString>& excludedNames, QObject* parent = nullptr);

    /// Starts over with a new snapshot.
    void SetRootDir(const QString& rootDir);

    /// Compares the folder with the last snapshot and emits one signal for each change. A missing folder reports
    /// nothing and keeps the snapshot; the first scan of a folder only takes the snapshot.
    QSet<Change> Run();

signals:
    void fileAdded(const QString& filePath);
    void fileModified(const QString& filePath);
    void fileDeleted(const QString& filePath);

private:
    /// Modification time in seconds since the epoch, by absolute path.
    using Snapshot = QHash<QString, qint64>;

    void Scan(const QString& folder, Snapshot& snapshot, QSet<QString>& openFolders) const;

    QString m_rootDir;
    QSet<QString> m_excludedNames;
    Snapshot m_snapshot;
    /// Whether m_snapshot comes from a scan; an empty folder gives an empty snapshot that still counts.
    bool m_hasBaseline = false;
};

} // namespace hx::fileutils
