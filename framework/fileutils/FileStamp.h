#pragma once

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

namespace hx::fileutils {

/// Tells one version of a file from the next without reading it. The default value is that of a missing file.
struct FileStamp {
    qint64 size = -1;
    qint64 modifiedMs = 0;

    static FileStamp Of(const QString& path)
    {
        const QFileInfo info(path);
        return info.exists() ? FileStamp{info.size(), info.lastModified().toMSecsSinceEpoch()} : FileStamp{};
    }

    /// Of the version that was opened, even if the path has been given to another since.
    static FileStamp OfOpenFile(const QFile& file)
    {
        return {file.size(), file.fileTime(QFile::FileModificationTime).toMSecsSinceEpoch()};
    }

    bool operator==(const FileStamp&) const = default;
};

} // namespace hx::fileutils
