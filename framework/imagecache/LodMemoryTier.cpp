/*
 * Keeps pixmaps in a list ordered by use, newest first, with an index from key digest to list
 * position so that a find costs one lookup and a move to the front. Inserting past the entry or
 * byte limit moves victims into a short list of ghosts, which can still stand in for a missing
 * level. A stamp changes whenever an entry joins or leaves the list, which tells holders of a hint
 * that its pointer may no longer be used. A separate counter moves on only for releases on
 * request, not for evictions.
 */
#include "framework/imagecache/LodMemoryTier.h"

#include <QCryptographicHash>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <utility>

namespace hx {
namespace {

// Entries younger than this are passed over as victims while the scan window holds an older one.
constexpr qint64 kMinEvictAgeMs = 2000;
constexpr int kEvictionScanWindow = 64;
constexpr int kGhostLimit = 50;
/// Ghosts take at most this share of the byte budget, which they share with the entries.
constexpr int kGhostBudgetDivisor = 16;
constexpr int kBytesPerPixel = 4;

// Widened to 64 bits before multiplying, so large sizes do not overflow: 2000 x 1500 gives
// 12,000,000 bytes.
qint64 EstimatePixmapBytes(const QPixmap& pixmap)
{
    return qint64{pixmap.width()} * pixmap.height() * kBytesPerPixel;
}

} // namespace

LodKeyDigest::LodKeyDigest(const QString& key)
{
    if (key.isEmpty())
        return;
    // Hashes the string's UTF-16 units in place, hence the length in bytes: two for each unit.
    const QByteArray digest = QCryptographicHash::hash(
        QByteArrayView(reinterpret_cast<const char*>(key.constData()), key.size() * qsizetype{sizeof(QChar)}),
        QCryptographicHash::Md5);
    static_assert(sizeof(first) + sizeof(second) == 16, "an MD5 digest");
    std::memcpy(&first, digest.constData(), sizeof(first));
    std::memcpy(&second, digest.constData() + sizeof(first), sizeof(second));
    // The null digest stands for no key.
    if (IsNull())
        second = 1;
}

QSharedPointer<QPixmap> LodMemoryTier::Find(const LodKeyDigest& key, LodMemoryHint* hint)
{
    const auto found = m_index.constFind(key);
    if (found == m_index.cend())
        return {};
    // Splicing relinks the node without moving it, so the positions in the index and the hints
    // given out for other entries stay valid.
    m_entries.splice(m_entries.begin(), m_entries, *found);
    m_entries.front().lastUse = ++m_useClock;
    if (hint)
        *hint = {m_stamp, &m_entries.front()};
    return m_entries.front().pixmap;
}

QSharedPointer<QPixmap> LodMemoryTier::FindAgain(const LodMemoryHint& hint)
{
    // With the same stamp, the entry has not left the list, and moving it to the front kept its position valid.
    if (hint.stamp != m_stamp)
        return {};
    // The pointer may be followed only after the stamp has matched, since the entry could have
    // been erased otherwise.
    const Position position = static_cast<const Entry*>(hint.entry)->position;
    m_entries.splice(m_entries.begin(), m_entries, position);
    position->lastUse = ++m_useClock;
    return position->pixmap;
}

quint64 LodMemoryTier::LastUse(const LodKeyDigest& key) const
{
    const auto found = m_index.constFind(key);
    return found != m_index.cend() ? (*found)->lastUse : 0;
}

QSharedPointer<QPixmap> LodMemoryTier::FindGhost(const LodKeyDigest& key) const
{
    const auto ghost = std::ranges::find(m_ghosts, key, &Entry::key);
    return ghost != m_ghosts.end() ? ghost->pixmap : nullptr;
}

bool LodMemoryTier::HoldsSource(const QString& sourcePath) const
{
    return m_entriesPerSource.contains(sourcePath) ||
           std::ranges::find(m_ghosts, sourcePath, &Entry::sourcePath) != m_ghosts.end();
}

// The key must belong to the source: its presence and the source's count of one are checked apart.
bool LodMemoryTier::HoldsOnly(const QString& sourcePath, const LodKeyDigest& key) const
{
    return m_entriesPerSource.value(sourcePath) == 1 && m_index.contains(key) &&
           std::ranges::find(m_ghosts, sourcePath, &Entry::sourcePath) == m_ghosts.end();
}

void LodMemoryTier::Insert(const LodKeyDigest& key, const QSharedPointer<QPixmap>& pixmap, const QString& sourcePath)
{
    if (!pixmap || pixmap->isNull())
        return;

    // Replacing an entry also drops its ghost, so no key is counted twice, and leaves the release
    // counter alone.
    Drop(key);
    m_entries.push_front(
        {key, sourcePath, pixmap, EstimatePixmapBytes(*pixmap), ++m_useClock, QDeadlineTimer(kMinEvictAgeMs), {}});
    // The entry's own position exists only once it is in the list; FindAgain() relies on it.
    m_entries.front().position = m_entries.begin();
    m_index.insert(key, m_entries.begin());
    ++m_stamp;
    m_bytes += m_entries.front().bytes;
    ++m_entriesPerSource[sourcePath];

    // A ghost that nobody draws holds its pixels as much as an entry does, so the two share the budget.
    while (!m_entries.empty() && (Count() > entryLimit || (byteLimit > 0 && m_bytes + m_ghostBytes > byteLimit))) {
        // A lone entry over the budget becomes a ghost itself, and the empty list then ends the
        // loop.
        m_ghosts.append(Take(ChooseVictim()));
        m_ghostBytes += m_ghosts.last().bytes;
        // The newest ghost stays in any case: a level larger than the share may have nothing else to stand in for it.
        while (m_ghosts.size() > kGhostLimit ||
               (m_ghosts.size() > 1 && byteLimit > 0 && m_ghostBytes > byteLimit / kGhostBudgetDivisor)) {
            // With a budget of 160 MB, ghosts beyond 10 MB go, oldest first.
            m_ghostBytes -= m_ghosts.first().bytes;
            m_ghosts.removeFirst();
        }
    }
}

void LodMemoryTier::Release(const LodKeyDigest& key)
{
    if (Drop(key))
        ++m_releases;
}

// Any find since then has raised the entry's clock value, so the comparison fails and the entry
// stays. Ghosts are not touched.
void LodMemoryTier::ReleaseUnusedSince(const LodKeyDigest& key, quint64 lastUse)
{
    if (const auto found = m_index.constFind(key); found != m_index.cend() && (*found)->lastUse == lastUse) {
        Take(*found);
        ++m_releases;
    }
}

void LodMemoryTier::ReleaseSources(const QSet<QString>& sourcePaths)
{
    bool dropped = false;
    for (auto entry = m_entries.begin(); entry != m_entries.end();) {
        // Taken first, because Take() erases the node.
        const Position next = std::next(entry);
        if (sourcePaths.contains(entry->sourcePath)) {
            Take(entry);
            dropped = true;
        }
        entry = next;
    }
    dropped |= m_ghosts.removeIf([&](const Entry& ghost) {
        if (!sourcePaths.contains(ghost.sourcePath))
            return false;
        m_ghostBytes -= ghost.bytes;
        return true;
    }) > 0;
    if (dropped)
        ++m_releases;
}

bool LodMemoryTier::Drop(const LodKeyDigest& key)
{
    bool dropped = false;
    if (const auto found = m_index.constFind(key); found != m_index.cend()) {
        Take(*found);
        dropped = true;
    }
    const qsizetype ghosts = m_ghosts.removeIf([&](const Entry& ghost) {
        if (ghost.key != key)
            return false;
        m_ghostBytes -= ghost.bytes;
        return true;
    });
    return ghosts > 0 || dropped;
}

void LodMemoryTier::Clear()
{
    // The use clock is not reset, so a value read earlier cannot match an entry inserted later.
    m_entries.clear();
    m_index.clear();
    m_entriesPerSource.clear();
    m_bytes = 0;
    m_ghosts.clear();
    m_ghostBytes = 0;
    ++m_stamp;
    ++m_releases;
}

// Walks from the least recently used end through at most 64 entries and stops at the first one
// past its minimum age whose source has another entry. When all those examined are young, the last
// in the list goes.
LodMemoryTier::Position LodMemoryTier::ChooseVictim()
{
    // The best victim is old, and its source keeps another level to paint with.
    Position victim = std::prev(m_entries.end());
    Position candidate = m_entries.end();
    for (int examined = 0; examined < kEvictionScanWindow && candidate != m_entries.begin(); ++examined) {
        --candidate;
        if (!candidate->young.hasExpired())
            continue;
        victim = candidate;
        if (m_entriesPerSource.value(victim->sourcePath) > 1)
            break;
    }
    return victim;
}

// Every removal of a single entry passes through here, which keeps the index, byte total and
// counts per source in step.
LodMemoryTier::Entry LodMemoryTier::Take(Position position)
{
    ++m_stamp;
    Entry entry = std::move(*position);
    m_entries.erase(position);
    m_index.remove(entry.key);
    m_bytes -= entry.bytes;
    // Counts of zero are removed, since HoldsSource() takes the presence of a source as proof of
    // an entry.
    if (--m_entriesPerSource[entry.sourcePath] <= 0)
        m_entriesPerSource.remove(entry.sourcePath);
    return entry;
}

} // namespace hx
