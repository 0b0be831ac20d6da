#pragma once

#include "framework/imagecache/LodMemoryTier.h"

#include <QImage>
#include <QPixmap>
#include <QSharedPointer>
#include <QSize>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class QDeadlineTimer;

namespace hx {

/// Keeps downscaled copies of images (levels of detail) in memory and on disk, so that painting never waits for a
/// decode. Level 0 is full size and each further level halves the sides, down to 1/256: a picture shown a few dozen
/// pixels wide holds no more than that, however large its file.
/// Use it from the GUI thread; callbacks arrive there too.
class ImageDiskLodCache
{
public:
    static constexpr int kMaxLod = 8;
    /// Loads that wait for a loader at most: past it the oldest waits for room, out of the queue. The queue holds
    /// what loaders do while the GUI thread paints a frame, which on a board of 50,000 pictures framed whole takes
    /// half a second, and the loads dropped go back into it only between frames.
    static constexpr int kMaxQueuedLoads = 4096;
    using LevelKeys = std::array<QString, kMaxLod + 1>;

    /// One wanted level of one source.
    struct Request {
        QString sourcePath;
        /// Part of the key, so a changed file gets new entries.
        qint64 sourceMtimeSecs = 0;
        int level = 0;
        bool grayscale = false;
        qint64 pageIndex = 0;
        /// Tells renderings of one page at different scales apart.
        int scaleKey = 0;
        /// The size of level 0; read from the source file when invalid. A decoded file's levels take the size that
        /// the file has as it is read, so that pixels and size always come from one read.
        QSize baseSize;
        /// Produces the image at the given size, on a worker thread. When empty, the source file is decoded.
        std::function<QImage(QSize)> renderFn;
        /// MakeCacheKey() of each level, for callers that ask at every paint. Empty entries are computed.
        LevelKeys levelKeys;
        /// Identifies the asking object, which is then called back once however often it asks; 0 is anonymous.
        quintptr requester = 0;
        /// Asked just before the callback; empty means yes.
        std::function<bool()> stillWanted;
    };

    struct Stats {
        int memoryEntries = 0;
        qint64 memoryBytes = 0;
        /// Entries being loaded or queued.
        int inFlight = 0;
        /// Entries that somebody waits for.
        int waitingKeys = 0;
        quint64 generation = 0;
        /// Threads that load at once: as many loads run while the rest wait in the queue.
        int workers = 0;
        /// Entries whose load a full queue dropped, which wait for room in it.
        int waitingForRoom = 0;
        /// How often the default folder was asked of the system: once for each name that the program has had.
        int defaultDirLookups = 0;
        /// How often the queue has looked at a level of its loads to choose the next load or the oldest, all told:
        /// a few times for each load, however many wait.
        quint64 queuedLoadsExamined = 0;
    };

    /// The cache that the whole process shares.
    static ImageDiskLodCache& Get();

    ImageDiskLodCache();
    /// Waits for the running loads.
    ~ImageDiskLodCache();

    /// The wanted level when it is in memory. Otherwise the nearest level that is, or null, while the wanted one
    /// loads; `onReady` is called when that has finished or failed. A load that a full queue dropped waits for room in
    /// it, and asking again meanwhile queues nothing: it goes back into the queue once there is room, unless all who
    /// wait for it decline by then, and `onReady` is called when it has finished, as for any other. After a failure
    /// the entry is left alone for a while: a request meanwhile loads nothing, and its `onReady` is called once the
    /// load tried again when that while has passed has finished or failed.
    QSharedPointer<QPixmap> AcquireOrRequest(const Request& request, std::function<void()> onReady);
    /// The entry of `key` when it is in memory, counted as a use like a hit of AcquireOrRequest(): for callers that
    /// ask at every paint, which build a request only when this misses. `hint` tells FindAgain() where it was.
    /// The key may be given as its digest, which is what memory keeps.
    QSharedPointer<QPixmap> FindInMemory(const LodKeyDigest& key, LodMemoryHint* hint = nullptr);
    /// The entry that FindInMemory() found, without looking it up, and counted as a use. Null once any entry has come
    /// into memory or left it since: the caller then asks FindInMemory() again.
    QSharedPointer<QPixmap> FindAgain(const LodMemoryHint& hint);
    /// Whether the last load of `key` failed and none has succeeded since: its requester then has nothing to wait for.
    bool HasFailed(const QString& key) const;
    /// What AcquireOrRequest() gives on a miss, the nearest level in memory or an evicted copy, without loading the
    /// wanted level: for a requester that must not ask for it again.
    QSharedPointer<QPixmap> FindFallbackInMemory(const Request& request);
    /// Scales `level` smoothly to `size` on a loader and hands the copy to `onReady` on the GUI thread, in the GUI
    /// thread's heap, as levels are kept. A picture at rest draws such a copy at its size on screen: copied rather than
    /// scaled at every frame. Each requester's latest request counts. A requester that asks again at another size, as a
    /// zoom does at each frame, holds the copies back until none has asked again in a moment; the others start at the
    /// next turn of the event loop. `stillWanted` is asked before a copy starts and before `onReady`.
    /// Counted among the entries in flight from the request to its answer. When memory is emptied meanwhile, `onReady`
    /// is given a null pixmap.
    void RequestScaledCopy(quintptr requester, const QPixmap& level, QSize size, std::function<bool()> stillWanted,
                           std::function<void(QPixmap)> onReady);
    /// When memory last gave out the entry of `key`, on a clock that every find moves on; 0 when memory does not hold
    /// it. Not counted as a use.
    quint64 LevelLastUse(const LodKeyDigest& key) const;
    /// Lets the entry of `key` go from memory unless it has been found since LevelLastUse() gave `lastUse`: whoever
    /// found it since may still draw it. Its file stays; as a release, it changes MemoryReleases().
    void ReleaseLevelUnusedSince(const LodKeyDigest& key, quint64 lastUse);
    /// Changes whenever memory lets entries go on request rather than to make room for others, as when it is emptied or
    /// a finer level of a picture is released: whoever held back from asking for a level that memory let go must then
    /// ask again.
    quint64 MemoryReleases() const;

    // Releasing memory. Disk files stay, and a pixmap lives on for whoever still holds it.
    void ReleaseHigherResThan(const QString& sourcePath, qint64 sourceMtimeSecs, bool grayscale, int level,
                              int pageIndex = 0, int scaleKey = 0);
    void ReleaseHigherResThan(const LevelKeys& levelKeys, int level);
    /// Whether memory holds nothing of the source but the entry of `key`, evicted copies included: there is then no
    /// other level of it to release, and the keys of the others need not be built.
    bool HoldsOnly(const QString& sourcePath, const LodKeyDigest& key) const;
    void ReleaseAllLodsForPage(const QString& sourcePath, qint64 sourceMtimeSecs, bool grayscale, int pageIndex = 0,
                               int scaleKey = 0);
    /// Every level of these sources, as when the boards that showed them have closed.
    void ReleaseSources(const QSet<QString>& sourcePaths);
    /// Also forgets all requests and failures: loads under way insert nothing and call nobody.
    void ClearMemoryCache();
    /// Deletes the cache's own files, and nothing else that the folder holds.
    void ClearDiskCache();

    // Configuration

    /// The memory budget that a new cache starts with: 10 GiB, or a quarter of `physicalBytes` where that is less,
    /// so that a full cache leaves the machine room. Without a size, 10 GiB.
    static qint64 DefaultMemoryLimitBytes(std::optional<qint64> physicalBytes);
    void SetMemoryLruLimit(int entries);
    /// 0 means no limit.
    void SetMemoryLimitBytes(qint64 bytes);
    qint64 MemoryLimitBytes() const;
    /// 0 means no limit.
    void SetDiskLimitBytes(qint64 bytes);
    qint64 DiskLimitBytes() const;
    /// Empty restores the default location.
    void SetCustomCacheDir(const QString& dir);
    /// The custom folder, or else the system's cache folder for the program's names as they are now. The system is
    /// asked when the folder is first needed, and again only once those names have changed.
    QString DiskCacheDir() const;
    Stats GetStats() const;

    // Keys and paths
    static QString MakeCacheKey(const Request& request);
    static QString HashKeyToFileName(const QString& key);
    static int ClampLod(int level);
    /// 2 to the power of the clamped level: 1, 2, 4 ... 256.
    static int LodScaleDivisor(int level);
    QString DiskPathForKey(const QString& key) const;
    QString DiskPathForRequest(const Request& request) const;

private:
    Q_DISABLE_COPY_MOVE(ImageDiskLodCache)

    void ScheduleRequestIfNeeded(const Request& request, const QString& key, std::function<void()> onReady);
    void TakeArrivals();
    void FinishLoadOnGui(const QString& key, const QImage& image, const QString& sourcePath);
    void ReleaseLevelsBelow(const Request& request, int endLevel);
    void StartScaledCopies();
    /// Has the pauses after failures that somebody waits out end at `retry` at the latest.
    void ScheduleRetry(const QDeadlineTimer& retry);
    void RetryFailedLoads();

    struct Self;
    std::unique_ptr<Self> self;
};

} // namespace hx
