#pragma once

#include <QDeadlineTimer>
#include <QHash>
#include <QList>
#include <QPixmap>
#include <QSet>
#include <QSharedPointer>
#include <QString>

#include <list>

namespace hx {

/// A cache key as memory keeps it: a digest of its text, in place of the text itself. The text names the file, and a
/// picture's level kept by it cost each picture on a board a string of some two hundred bytes, which the digest, held
/// in the entry and by whoever looks the level up again, spares. Two keys have one digest only by a chance as remote
/// as that of two keys sharing a level's file on disk, which is named by a digest of the same length.
struct LodKeyDigest {
    quint64 first = 0;
    quint64 second = 0;

    LodKeyDigest() = default;
    /// Of the key's text; an empty key has the null digest. Not explicit, so that a key's text can be given wherever
    /// a digest is asked for: computing one costs about as much as building the text.
    LodKeyDigest(const QString& key); // NOLINT(google-explicit-constructor)

    bool IsNull() const { return first == 0 && second == 0; }
    friend bool operator==(const LodKeyDigest&, const LodKeyDigest&) = default;
};

inline size_t qHash(const LodKeyDigest& digest, size_t seed = 0)
{
    return qHashMulti(seed, digest.first, digest.second);
}

/// Where LodMemoryTier::Find() found an entry: it is found there again without a lookup while the tier holds the same
/// entries. Opaque to its holder.
struct LodMemoryHint {
    quint64 stamp = 0;
    const void* entry = nullptr;
};

/// The pixmaps that ImageDiskLodCache holds in memory, by cache key, within an entry and a byte budget. The last few
/// evicted ones linger as ghosts, which stand in while they load again; they count against the byte budget too.
class LodMemoryTier
{
public:
    /// Counts as a use of the entry. Ghosts are not found.
    QSharedPointer<QPixmap> Find(const LodKeyDigest& key, LodMemoryHint* hint = nullptr);
    /// Counts as a use, like Find(). Null once an entry has come into the tier or left it since the hint was taken.
    QSharedPointer<QPixmap> FindAgain(const LodMemoryHint& hint);
    QSharedPointer<QPixmap> FindGhost(const LodKeyDigest& key) const;
    /// When the entry of `key` was last found, on a clock of the tier's own that every find and every insertion moves
    /// on; 0 without an entry. Not a use.
    quint64 LastUse(const LodKeyDigest& key) const;
    /// Whether an entry or a ghost of this source is held: without one, no key of the source is found.
    bool HoldsSource(const QString& sourcePath) const;
    /// Whether the entry of `key`, of this source, is all that is held of the source, ghosts included: there is then
    /// nothing else of it to release.
    bool HoldsOnly(const QString& sourcePath, const LodKeyDigest& key) const;

    /// Evicts other entries as the budgets require.
    void Insert(const LodKeyDigest& key, const QSharedPointer<QPixmap>& pixmap, const QString& sourcePath);
    /// Drops the entry and its ghost.
    void Release(const LodKeyDigest& key);
    /// Drops the entry, as Release() does, unless it has been found since LastUse() gave `lastUse`.
    void ReleaseUnusedSince(const LodKeyDigest& key, quint64 lastUse);
    /// Drops every entry and ghost of these sources.
    void ReleaseSources(const QSet<QString>& sourcePaths);
    void Clear();

    qsizetype Count() const { return m_index.size(); }
    /// Of the entries; the ghosts' are on top.
    qint64 Bytes() const { return m_bytes; }
    /// How often the tier has let entries go other than to make room for others: emptied by Clear(), or an entry or
    /// ghost dropped by Release() or ReleaseSources().
    quint64 Releases() const { return m_releases; }

    // The budgets apply from the next insertion on.
    /// Beyond the pictures of the largest boards, which all show at once when the view frames them: the byte budget is
    /// what bounds memory.
    int entryLimit = 100'000;
    /// 0 means no limit.
    qint64 byteLimit = qint64{10} << 30;

private:
    struct Entry {
        LodKeyDigest key;
        QString sourcePath;
        QSharedPointer<QPixmap> pixmap;
        qint64 bytes = 0;
        /// On m_useClock.
        quint64 lastUse = 0;
        /// Until then, other entries are evicted first.
        QDeadlineTimer young;
        /// Where the entry is in the list, for a hint.
        std::list<Entry>::iterator position;
    };
    using Position = std::list<Entry>::iterator;

    /// Whether there was an entry or a ghost of `key` to drop.
    bool Drop(const LodKeyDigest& key);
    Position ChooseVictim();
    Entry Take(Position position);

    /// Most recently used first.
    std::list<Entry> m_entries;
    QHash<LodKeyDigest, Position> m_index;
    QHash<QString, int> m_entriesPerSource;
    qint64 m_bytes = 0;
    /// Oldest first.
    QList<Entry> m_ghosts;
    qint64 m_ghostBytes = 0;
    /// Changes whenever an entry comes or goes, which is what a hint must not have missed. No hint holds 0.
    quint64 m_stamp = 1;
    quint64 m_releases = 0;
    quint64 m_useClock = 0;
};

} // namespace hx
