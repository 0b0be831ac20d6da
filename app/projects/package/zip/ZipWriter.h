#pragma once

#include "app/projects/package/zip/ZipModule.h"

#include <QByteArray>

#include <list>

struct zip;
struct zip_source;

/// The module's writer of an archive, over the zip library.
class ZipWriter final : public ziparchive::IWriter
{
    Q_DISABLE_COPY_MOVE(ZipWriter)

public:
    explicit ZipWriter(const QString& path);
    ~ZipWriter() override;

    bool IsOpen() const override { return m_archive != nullptr; }

    bool AddBuffer(const QString& name, const QByteArray& bytes) override;
    bool AddFile(const QString& name, const QString& path, bool compress) override;

    bool Finalize() override;

    QString GetError() const override;

private:
    /// The entry's index, or -1. Takes over `source`, which may be null.
    qint64 Add(const QString& name, zip_source* source);

    zip* m_archive;
    /// The archive points into these until it is closed.
    std::list<QByteArray> m_buffers;
};
