/*
 * Declares a reader that owns one libzip handle, from its construction until a successful Close()
 * or its destruction.
 */
#pragma once

#include "app/projects/package/zip/ZipModule.h"

struct zip;

/// The module's reader of an archive, over the zip library.
class ZipReader final : public ziparchive::IReader
{
    // A copy would hold the same handle, and both would discard it.
    Q_DISABLE_COPY_MOVE(ZipReader)

public:
    explicit ZipReader(const QString& path);
    ~ZipReader() override;

    bool IsOpen() const override { return m_archive != nullptr; }
    bool Close() override;

    QString GetError() const override { return m_error; }

    quint64 GetEntryCount() const override;
    std::optional<quint64> FindEntry(const char* name) const override;
    std::optional<QString> GetEntryName(quint64 index) const override;
    bool IsSymlinkEntry(quint64 index) const override;
    // Not const, because a failure is recorded in m_error.
    std::optional<quint64> GetEntrySize(quint64 index) override;

    ziparchive::ECopyResult CopyEntry(quint64 index, QIODevice& target) override;

private:
    // Null when opening failed or after a successful Close().
    zip* m_archive = nullptr;
    QString m_error;
};
