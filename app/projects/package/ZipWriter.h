#pragma once

#include <QByteArray>
#include <QString>

#include <list>

struct zip;
struct zip_source;

/// Collects the entries of a zip archive. Nothing is read or written before Finalize(), and an archive that is not
/// finalized leaves the disk as it was.
class ZipWriter
{
    Q_DISABLE_COPY_MOVE(ZipWriter)

public:
    explicit ZipWriter(const QString& path);
    ~ZipWriter();

    bool IsOpen() const { return m_archive != nullptr; }

    /// An entry replaces an earlier one of its name.
    bool AddBuffer(const QString& name, const QByteArray& bytes);
    /// Keeps the file's modification time.
    bool AddFile(const QString& name, const QString& path, bool compress);

    bool Finalize();

    /// Why the last operation on an open archive failed.
    QString GetError() const;

private:
    /// The entry's index, or -1. Takes over `source`, which may be null.
    qint64 Add(const QString& name, zip_source* source);

    zip* m_archive;
    /// The archive points into these until it is closed.
    std::list<QByteArray> m_buffers;
};
