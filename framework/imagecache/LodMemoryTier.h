#pragma once

#include <QDeadlineTimer>
#include <QHash>
#include <QList>
#include <QPixmap>
#include <QSharedPointer>
#include <QString>

#include <list>

namespace hx {

/// The pixmaps that ImageDiskLodCache holds in memory, by cache key, within an entry and a byte budget. The last few
/// evicted ones linger as ghosts, which stand in while they load again.
class LodMemoryTier
{
public:
    /// Counts as a use of the entry. Ghosts are not found.
    QSharedPointer<QPixmap> Find(const QString& key);
    QSharedPointer<QPixmap> FindGhost(const QString& key) const;

    /// Evicts other entries as the budgets require.
    void Insert(const QString& key, const QSharedPointer<QPixmap>& pixmap, const QString& sourcePath);
    /// Drops the entry and its ghost.
    void Release(const QString& key);
    void Clear();

    qsizetype Count() const { return m_index.size(); }
    qint64 Bytes() const { return m_bytes; }

    // The budgets apply from the next insertion on.
    int entryLimit = 10'000;
    /// 0 means no limit.
    qint64 byteLimit = qint64{10} << 30;

private:
    struct Entry {
        QString key;
        QString sourcePath;
        QSharedPointer<QPixmap> pixmap;
        qint64 bytes = 0;
        /// Until then, other entries are evicted first.
        QDeadlineTimer young;
    };
    using Position = std::list<Entry>::iterator;

    Position ChooseVictim();
    Entry Take(Position position);

    /// Most recently used first.
    std::list<Entry> m_entries;
    QHash<QString, Position> m_index;
    QHash<QString, int> m_entriesPerSource;
    qint64 m_bytes = 0;
    /// Oldest first.
    QList<Entry> m_ghosts;
};

} // namespace hx
