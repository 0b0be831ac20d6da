#pragma once

#include <QDir>
#include <QHash>
#include <QList>
#include <QString>

#include <functional>

/// Files of identical content, by cleaned absolute path.
struct DuplicateFileGroup {
    QString keeper;
    QList<QString> duplicates;
    /// Of each file, in bytes.
    qint64 size = 0;
};

/// Finds files of identical content below a folder. It deletes nothing.
class DuplicateFinder
{
public:
    /// Called after each file is read; returns false to cancel.
    using Progress = std::function<bool(int hashed, int total, const QString& fileName)>;

    /// Skips hidden and empty files, links, and the top-level folders named in `excludedFolders`.
    /// A cancelled scan finds nothing.
    static QList<DuplicateFileGroup> FindDuplicates(const QDir& folder, const QList<QString>& excludedFolders = {},
                                                    const Progress& progress = {});

    /// MD5 of the whole file; empty when it cannot be read.
    static QString HashFileContent(const QString& path);

    /// Compares every byte: confirm with it just before deleting a duplicate.
    static bool HaveSameContent(const QString& a, const QString& b);

    /// The path of the highest priority (0 when absent), then the oldest file, then the first in path order.
    static QString PickKeeper(const QList<QString>& paths, const QHash<QString, int>& priorities = {});
};
