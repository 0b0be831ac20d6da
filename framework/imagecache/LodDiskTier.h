#pragma once

#include <QDeadlineTimer>
#include <QImage>
#include <QMutex>
#include <QString>

#include <QHash>

#include <array>
#include <atomic>
#include <filesystem>
#include <memory>
#include <utility>

namespace hx {

/// The files of ImageDiskLodCache, kept under a byte budget by deleting those used longest ago. The folder may be
/// one that the user chose, so only files named as the cache names them are ever deleted.
/// Safe on any thread. Own it through a shared pointer: a running prune keeps it alive.
class LodDiskTier : public std::enable_shared_from_this<LodDiskTier>
{
public:
    /// The file of an entry, given the hash of its key.
    static QString PathFor(const QString& dir, const QString& keyHash);

    /// Null when the file is missing or damaged. Counts as a use of the file.
    QImage Read(const QString& path);
    /// An opaque image is stored as a JPEG file unless it must be `lossless`, any other as a PNG file. Every so often
    /// this starts a prune of the file's folder. A failure only costs a later decode, and is ignored. A `text` with a
    /// value is stored in the file beside the pixels, and reads back as the image's text.
    void Write(const QString& path, const QImage& image, bool lossless = false,
               const std::pair<QString, QString>& text = {});
    static void Clear(const QString& dir);
    /// For a new limit or folder, which the next write then holds to at once.
    void PruneAtNextWrite();

    /// 0 means no limit.
    std::atomic<qint64> byteLimit = qint64{10} << 30;

private:
    /// The 16 bytes that a file's name spells, kept in the index's own entries rather than in a block of their own,
    /// which took as much again for each file.
    struct FileKey {
        std::array<char, 16> bytes{};

        friend bool operator==(const FileKey&, const FileKey&) = default;
        friend size_t qHash(const FileKey& key, size_t seed = 0) noexcept
        {
            return qHashBits(key.bytes.data(), key.bytes.size(), seed);
        }
    };

    struct File {
        qint64 bytes = 0;
        std::filesystem::file_time_type used;
    };

    /// The index's name for the cache file at `path`.
    static FileKey IndexKey(const QString& path);
    void MaybePruneDiskCacheAsync(const QString& dir);
    void PruneDiskCacheNow(const QString& dir);
    /// Under the lock.
    void Remember(const QString& path, qint64 bytes);

    QMutex m_pruneMutex;
    // The files of one folder with their sizes and times of use, so that a prune need not list the folder: it is
    // listed once, then again at every round of pruning by time, to learn of files that another process wrote.
    QString m_indexedDir;
    /// By the 16 bytes that each file's name spells.
    QHash<FileKey, File> m_files;
    qint64 m_bytes = 0;
    bool m_indexStale = true;
    bool m_pruneRunning = false;
    int m_writesSincePrune = 0;
    /// Expired at first, so that the first write of a run prunes.
    QDeadlineTimer m_nextPrune;
};

} // namespace hx
