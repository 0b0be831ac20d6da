#pragma once

#include <QString>

#include <optional>

class QIODevice;
struct zip;

/// Reads a zip archive without trusting it.
class ZipReader
{
    Q_DISABLE_COPY_MOVE(ZipReader)

public:
    enum class ECopyResult { Copied, ReadFailed, WriteFailed };

    explicit ZipReader(const QString& path);
    ~ZipReader();

    bool IsOpen() const { return m_archive != nullptr; }
    bool Close();

    /// Why the last operation failed, opening included.
    QString GetError() const { return m_error; }

    quint64 GetEntryCount() const;
    std::optional<quint64> FindEntry(const char* name) const;
    std::optional<QString> GetEntryName(quint64 index) const;
    bool IsSymlinkEntry(quint64 index) const;
    /// The uncompressed size, as the archive declares it.
    std::optional<quint64> GetEntrySize(quint64 index);

    /// Streams an entry into `target`. Never writes more than its declared size: an entry that holds more fails.
    ECopyResult CopyEntry(quint64 index, QIODevice& target);

private:
    zip* m_archive = nullptr;
    QString m_error;
};
