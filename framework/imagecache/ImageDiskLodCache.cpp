#include "framework/imagecache/ImageDiskLodCache.h"

#include "framework/imagecache/LodDiskTier.h"
#include "framework/imagecache/LodMemoryTier.h"
#include "framework/imagecache/UprightImages.h"
#include "framework/platform/Memory.h"

#include <QColorSpace>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QList>
#include <QMutex>
#include <QStandardPaths>
#include <QThread>
#include <QThreadPool>
#include <QTimer>

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <utility>

namespace hx {
namespace {

constexpr QLatin1String kCacheSubdir("ImageLodCache/v1");
/// Even for a small level, a photograph's whole file goes through the decoder: 135 ms for one of 24 megapixels, so a
/// board of thousands of them waits on how many decode at once.
constexpr int kMaxLoaderThreads = 8;
constexpr qint64 kMaxMemoryLimitBytes = qint64{10} << 30;
constexpr int kPhysicalMemoryShareDivisor = 4;
constexpr qint64 kFirstRetryDelayMs = 1000;
constexpr qint64 kMaxRetryDelayMs = 60'000;
/// Finished loads are handed over at most this often, so that a board's worth of them costs a few repaints.
constexpr int kArrivalBatchMs = 16;
/// Loaded pictures waiting for the GUI thread are held beside the memory budget. While one paint of a large board
/// takes seconds, they came to more than a gigabyte: past this the workers rest until the GUI thread has taken them.
constexpr qint64 kMaxArrivedBytes = qint64{256} << 20;
/// A zoom asks for a copy of each picture in view at each frame, at the picture's new size: once a requester asks again
/// at another size, the copies start only when none has been asked for again in this long. Those of requesters that
/// ask for the first time or at the size they had, as pictures whose levels have just loaded, start at the next turn
/// of the event loop: a load of thousands asks for new ones at every arrival, and held back by each of them, 37,700
/// copies waited until the whole board had loaded.
constexpr int kScaledCopyRestMs = 100;
/// The sizes that requesters last asked for are forgotten past this many, as though each asked for the first time.
constexpr qsizetype kMaxRememberedCopySizes = qsizetype{1} << 18;

QString CacheKeyAtLevel(const ImageDiskLodCache::Request& request, int level)
{
    // One call fills all the places, so a "%2" in the path stays as it is.
    return QStringLiteral("%1|%2|%3|%4|%5|%6")
        .arg(request.sourcePath, QString::number(request.sourceMtimeSecs), QString::number(level),
             QString::number(int{request.grayscale}), QString::number(request.pageIndex),
             QString::number(request.scaleKey));
}

QString EntryKey(const ImageDiskLodCache::Request& request, int level)
{
    const QString& key = request.levelKeys[level];
    return key.isEmpty() ? CacheKeyAtLevel(request, level) : key;
}

ImageDiskLodCache::Request RequestForPage(const QString& sourcePath, qint64 sourceMtimeSecs, bool grayscale,
                                          int pageIndex, int scaleKey)
{
    ImageDiskLodCache::Request request;
    request.sourcePath = sourcePath;
    request.sourceMtimeSecs = sourceMtimeSecs;
    request.grayscale = grayscale;
    request.pageIndex = pageIndex;
    request.scaleKey = scaleKey;
    return request;
}

/// The levels that can stand in for `level`: the nearest first, and the smaller image on a tie.
std::array<int, ImageDiskLodCache::kMaxLod + 1> FallbackOrder(int level)
{
    constexpr int kMaxLod = ImageDiskLodCache::kMaxLod;
    level = ImageDiskLodCache::ClampLod(level);
    std::array<int, kMaxLod + 1> order{};
    int next = 0;
    order[next++] = level;
    for (int distance = 1; next <= kMaxLod; ++distance) {
        if (level + distance <= kMaxLod)
            order[next++] = level + distance;
        if (level - distance >= 0)
            order[next++] = level - distance;
    }
    return order;
}

QSize LevelSize(QSize baseSize, int level)
{
    const int divisor = ImageDiskLodCache::LodScaleDivisor(level);
    return {qMax(1, baseSize.width() / divisor), qMax(1, baseSize.height() / divisor)};
}

/// Stored in each level's file: the key names the source's time only to the second, and a file rewritten within the
/// second it was shown in kept its old picture, also on disk and after a restart. Only the file carries it: in a level
/// kept in memory, its text cost each picture on the board about two hundred bytes more than its pixels.
constexpr QLatin1String kSourceStampKey("TessarySource");

/// Empty when the source cannot be found.
QString SourceStamp(const QString& sourcePath)
{
    const QFileInfo source(sourcePath);
    if (!source.exists())
        return {};
    return QStringLiteral("%1:%2").arg(source.size()).arg(source.lastModified().toMSecsSinceEpoch());
}

QImage BuildLevelFromSource(const ImageDiskLodCache::Request& request)
{
    // A pipe would hold this worker until a writer came, and the program's end with it.
    if (!QFileInfo(request.sourcePath).isFile())
        return {};
    QImageReader reader(request.sourcePath);
    // A file is measured by the reader that decodes it: one changed since the caller measured it would otherwise come
    // out with its new pixels at the size of the old picture.
    const QSize baseSize =
        request.renderFn && request.baseSize.isValid() ? request.baseSize : upright::ImageSize(reader);
    if (!baseSize.isValid())
        return {};

    const QSize size = LevelSize(baseSize, request.level);
    QImage decoded = request.renderFn ? request.renderFn(size) : upright::ReadImage(reader, size);
    return request.grayscale ? decoded.convertToFormat(QImage::Format_Grayscale8) : std::move(decoded);
}

/// Whether a level is worth a file of its own. The full size of a picture file is that file over again, and decodes
/// from it as quickly as from a copy, which would only double what a picture seen up close takes on disk.
bool IsWorthStoring(const ImageDiskLodCache::Request& request)
{
    return ImageDiskLodCache::ClampLod(request.level) > 0 || request.renderFn || request.grayscale;
}

/// Whether a stored level must be built again: its source changed after it was stored, or it was stored before levels
/// carried the stamp of their source (when palette pictures were dithered), or, since levels decoded from a file have
/// exactly their size, it has another size. A level whose source is gone is kept, having nothing to be built from;
/// renderings are trusted on size, as is every level of a source that cannot be measured now.
bool IsStaleLevel(const QImage& stored, const ImageDiskLodCache::Request& request)
{
    const QString current = SourceStamp(request.sourcePath);
    if (!current.isEmpty() && stored.text(kSourceStampKey) != current)
        return true;
    if (request.renderFn)
        return false;
    const QSize baseSize = request.baseSize.isValid() ? request.baseSize : upright::ImageSize(request.sourcePath);
    return baseSize.isValid() && stored.size() != LevelSize(baseSize, request.level);
}

/// A small level's pixels without what its file said beside them: a photo's comment or colour profile, or the stamp
/// that the cache stores in each level's file. The reader keeps them in blocks of their own, which the level and every
/// copy made from it kept alive: some 280 bytes for each photo of a board framed whole. Painting draws the pixels as
/// they are. A large level keeps them, which are little beside its pixels, rather than be copied whole.
QImage WithoutMetadata(QImage image)
{
    if (image.isNull() || image.sizeInBytes() >= platform::kLargeBlockBytes ||
        (image.textKeys().isEmpty() && !image.colorSpace().isValid()))
        return image;
    QImage bare(image.size(), image.format());
    if (bare.isNull())
        return image;
    bare.setColorTable(image.colorTable());
    bare.setDotsPerMeterX(image.dotsPerMeterX());
    bare.setDotsPerMeterY(image.dotsPerMeterY());
    bare.setDevicePixelRatio(image.devicePixelRatio());
    bare.setOffset(image.offset());
    const size_t rowBytes = size_t(std::min(image.bytesPerLine(), bare.bytesPerLine()));
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(bare.scanLine(y), image.constScanLine(y), rowBytes);
    return bare;
}

/// A level as memory keeps it. The pixels of a small level lie in the heap of the thread that made them: a loader's,
/// where its decodes came and went around them, so that each level held on to a page of the loader's heap that its
/// freed buffers had left with little else in use. A copy made here lies among the GUI thread's other lasting blocks,
/// and the loaders' heaps are left with nothing to keep. A large level has pages of its own wherever it was made.
QImage KeptOnGuiHeap(const QImage& image)
{
    return image.sizeInBytes() < platform::kLargeBlockBytes ? image.copy() : image;
}

} // namespace

/// Workers share only the disk tier with the GUI thread, so the rest needs no lock. Entries are known by their key.
struct ImageDiskLodCache::Self {
    struct Waiter {
        quintptr requester = 0;
        std::function<bool()> stillWanted;
        std::function<void()> onReady;

        bool Declines() const { return stillWanted && !stillWanted(); }
    };

    struct PendingLoad {
        Request request;
        QString key;
        /// Read on the GUI thread when the load is asked for; the file's path in it is made by the worker, as a full
        /// queue drops many loads before they start.
        QString cacheDir;
        /// When it was queued, for the oldest to be found.
        quint64 order = 0;
    };

    /// The loads that wait for a loader, by level, each level's oldest first: the next is found without looking at
    /// the others, where a scan of the whole queue for each load started held every loader back.
    class PendingLoads
    {
    public:
        qsizetype Size() const { return m_size; }
        void Append(PendingLoad load)
        {
            load.order = m_nextOrder++;
            m_byLevel[ClampLod(load.request.level)].append(std::move(load));
            ++m_size;
        }
        /// Not empty.
        PendingLoad TakeOldest()
        {
            QList<PendingLoad>* oldest = nullptr;
            for (QList<PendingLoad>& level : m_byLevel) {
                ++m_examined;
                if (!level.isEmpty() && (!oldest || level.constFirst().order < oldest->constFirst().order))
                    oldest = &level;
            }
            --m_size;
            PendingLoad load = oldest->takeFirst();
            ForgetIfEmpty(*oldest);
            return load;
        }
        /// The coarsest first, as it is quick and gives a picture something to show, and of those the latest asked
        /// for, as what the view has come to.
        bool TakeNext(PendingLoad& load)
        {
            for (auto level = m_byLevel.rbegin(); level != m_byLevel.rend(); ++level) {
                ++m_examined;
                if (!level->isEmpty()) {
                    load = level->takeLast();
                    ForgetIfEmpty(*level);
                    --m_size;
                    return true;
                }
            }
            return false;
        }
        void Clear()
        {
            for (QList<PendingLoad>& level : m_byLevel)
                level = {};
            m_size = 0;
        }
        void SetCacheDir(const QString& folder)
        {
            for (QList<PendingLoad>& level : m_byLevel) {
                for (PendingLoad& load : level)
                    load.cacheDir = folder;
            }
        }
        quint64 Examined() const { return m_examined; }

    private:
        /// A list keeps the room of its largest size once it is empty: that of a whole board's pictures queued at once.
        static void ForgetIfEmpty(QList<PendingLoad>& level)
        {
            if (level.isEmpty())
                level = {};
        }

        std::array<QList<PendingLoad>, kMaxLod + 1> m_byLevel;
        qsizetype m_size = 0;
        quint64 m_nextOrder = 0;
        quint64 m_examined = 0;
    };

    struct Arrival {
        QString key;
        QImage image;
        QString sourcePath;
        quint64 generation = 0;
    };

    struct Failure {
        qint64 delayMs = 0;
        QDeadlineTimer retry;
        /// Those who asked during the pause, and what the last of them asked, for the load tried again after it.
        Request request;
        QList<Waiter> waiters;
    };

    struct ScaledCopy {
        QImage level;
        QSize size;
        std::function<bool()> stillWanted;
        std::function<void(QPixmap)> onReady;
    };
    struct CopyTask {
        ScaledCopy copy;
        quint64 generation = 0;
    };

    /// Under the queue's lock, and with a worker that counts as active. It makes the copies that wait, then the load if
    /// there is one, and goes on with whatever waits next.
    void StartWorker(std::optional<PendingLoad> load, quint64 loadGeneration);
    /// On a worker: scales the copy and hands it to the GUI thread.
    void MakeCopy(CopyTask task);
    /// Under the queue's lock.
    bool TakeNextPendingLoad(PendingLoad& load);
    /// Under the queue's lock: whether another load may start now.
    bool HasRoomForLoad() const { return activeLoads < pool.maxThreadCount() && arrivedBytes < kMaxArrivedBytes; }

    static void CallBack(const QList<Waiter>& waiters)
    {
        // Asked one by one: an earlier callback may have destroyed a later requester.
        for (const Waiter& waiter : waiters) {
            if (!waiter.Declines())
                waiter.onReady();
        }
    }

    /// The latest request counts: the earlier one may be that of a deleted object that had the same address.
    static void AddWaiter(QList<Waiter>& waiters, const Request& request, std::function<void()> onReady)
    {
        if (request.requester != 0)
            waiters.removeIf([&](const Waiter& waiter) { return waiter.requester == request.requester; });
        waiters.append({request.requester, request.stillWanted, std::move(onReady)});
    }

    /// Takes the dropped loads that the queue has room for, oldest first, back into flight, and returns them. A load
    /// whose waiters all decline is forgotten and takes no room.
    QList<PendingLoad> TakeDropped();

    LodMemoryTier memory;
    std::shared_ptr<LodDiskTier> disk = std::make_shared<LodDiskTier>();
    QString customCacheDir;

    /// The entries being loaded or queued, with those who wait for them.
    QHash<QString, QList<Waiter>> inFlight;
    struct DroppedLoad {
        PendingLoad load;
        QList<Waiter> waiters;
    };
    /// The entries whose load a full queue dropped, with those who wait for them. They go back into the queue as it
    /// gets room again, as many as it has room for and the longest waiting first, unless all who wait for them decline
    /// by then, and until then asking again queues nothing: a board of thousands of pictures asks for each at every
    /// paint, and each load queued again pushed out another. Their waiters are called once the load has ended, as
    /// those of any other load: told of the room instead, each asked again only at its next paint, and on a board of
    /// 50,000 pictures framed whole each few hundred loads waited for a paint of the whole board.
    QHash<QString, DroppedLoad> dropped;
    /// The keys of `dropped`, oldest first.
    QList<QString> droppedOrder;
    QHash<QString, Failure> failures;
    /// Ends the earliest pause after a failure that somebody waits out.
    QTimer retryTimer;

    /// The default folder and the names of the program that it was made for.
    struct DefaultDir {
        QString organization;
        QString application;
        QString path;
    };
    DefaultDir defaultDir;
    int defaultDirLookups = 0;

    // A worker that finishes a load takes the next one itself rather than wait for the GUI thread, which may be busy
    // painting; what it loaded waits in `arrived` for the next batch.
    QMutex queueMutex;
    PendingLoads pending;
    QList<Arrival> arrived;
    qint64 arrivedBytes = 0;
    int activeLoads = 0;
    quint64 generation = 1;

    /// The copies asked for that have not started, by requester.
    QHash<quintptr, ScaledCopy> scaledCopies;
    /// The size of each requester's latest copy, started or not, which tells a zoom from a load.
    QHash<quintptr, QSize> copySizes;
    /// Those started, until their answer.
    int scalingCopies = 0;
    /// Those started that wait for a worker, under the queue's lock. A worker makes them before its next load: in the
    /// pool's own queue they waited for a worker to run out of loads, which while a board of thousands loads is at its
    /// end, and each kept its level in memory until then.
    QList<CopyTask> copies;
    QTimer scaledCopyTimer;

    QObject resultContext;
    QTimer arrivalTimer;
    /// Last, so that its workers have ended before the rest goes.
    QThreadPool pool;
};

ImageDiskLodCache& ImageDiskLodCache::Get()
{
    static ImageDiskLodCache instance;
    [[maybe_unused]] static const bool registered = [] {
        // Neither pixmaps nor decoders may outlive the application object.
        qAddPostRoutine([] {
            instance.ClearMemoryCache();
            instance.self->pool.waitForDone();
        });
        return true;
    }();
    return instance;
}

ImageDiskLodCache::ImageDiskLodCache()
    : self(std::make_unique<Self>())
{
    self->pool.setMaxThreadCount(qBound(1, QThread::idealThreadCount() / 2, kMaxLoaderThreads));
    self->memory.byteLimit = DefaultMemoryLimitBytes(platform::PhysicalMemoryBytes());
    self->arrivalTimer.setSingleShot(true);
    self->arrivalTimer.setInterval(kArrivalBatchMs);
    QObject::connect(&self->arrivalTimer, &QTimer::timeout, &self->resultContext, [this] { TakeArrivals(); });
    self->scaledCopyTimer.setSingleShot(true);
    QObject::connect(&self->scaledCopyTimer, &QTimer::timeout, &self->resultContext, [this] { StartScaledCopies(); });
    self->retryTimer.setSingleShot(true);
    // A coarse timer may end before the pause, which would then wait for another round.
    self->retryTimer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&self->retryTimer, &QTimer::timeout, &self->resultContext, [this] { RetryFailedLoads(); });
}

ImageDiskLodCache::~ImageDiskLodCache() = default;

QSharedPointer<QPixmap> ImageDiskLodCache::AcquireOrRequest(const Request& request, std::function<void()> onReady)
{
    if (request.sourcePath.isEmpty())
        return {};
    const QString key = EntryKey(request, ClampLod(request.level));
    if (QSharedPointer<QPixmap> hit = self->memory.Find(key))
        return hit;

    QSharedPointer<QPixmap> fallback = FindFallbackInMemory(request);
    ScheduleRequestIfNeeded(request, key, std::move(onReady));
    return fallback;
}

QSharedPointer<QPixmap> ImageDiskLodCache::FindInMemory(const LodKeyDigest& key, LodMemoryHint* hint)
{
    return self->memory.Find(key, hint);
}

QSharedPointer<QPixmap> ImageDiskLodCache::FindAgain(const LodMemoryHint& hint)
{
    return self->memory.FindAgain(hint);
}

QSharedPointer<QPixmap> ImageDiskLodCache::FindFallbackInMemory(const Request& request)
{
    // Pictures that wait for their first level ask at every paint: without a level of their source in memory there is
    // nothing to find, and the keys of all nine levels are not built.
    if (!self->memory.HoldsSource(request.sourcePath))
        return {};
    for (const int level : FallbackOrder(request.level)) {
        const LodKeyDigest key = EntryKey(request, level);
        if (QSharedPointer<QPixmap> pixmap = self->memory.Find(key))
            return pixmap;
        if (QSharedPointer<QPixmap> ghost = self->memory.FindGhost(key))
            return ghost;
    }
    return {};
}

void ImageDiskLodCache::RequestScaledCopy(quintptr requester, const QPixmap& level, QSize size,
                                          std::function<bool()> stillWanted, std::function<void(QPixmap)> onReady)
{
    if (level.isNull() || size.isEmpty())
        return;
    // The pixels are shared, not copied: the level stays as it is while the copy is made from it.
    self->scaledCopies.insert(requester, {level.toImage(), size, std::move(stillWanted), std::move(onReady)});
    if (self->copySizes.size() >= kMaxRememberedCopySizes && !self->copySizes.contains(requester))
        self->copySizes = {};
    const QSize before = std::exchange(self->copySizes[requester], size);
    if (before.isValid() && before != size)
        self->scaledCopyTimer.start(kScaledCopyRestMs);
    else if (!self->scaledCopyTimer.isActive())
        self->scaledCopyTimer.start(0);
}

void ImageDiskLodCache::StartScaledCopies()
{
    QHash<quintptr, Self::ScaledCopy> asked = std::exchange(self->scaledCopies, {});
    QList<Self::CopyTask> wanted;
    for (Self::ScaledCopy& copy : asked) {
        if (!copy.stillWanted || copy.stillWanted())
            wanted.append({std::move(copy), self->generation});
    }
    if (wanted.isEmpty())
        return;
    self->scalingCopies += int(wanted.size());
    const QMutexLocker lock(&self->queueMutex);
    self->copies.append(std::move(wanted));
    // Workers that run take them before their next loads; the idle ones start.
    const qsizetype idle = std::min<qsizetype>(self->pool.maxThreadCount() - self->activeLoads, self->copies.size());
    for (qsizetype started = 0; started < idle; ++started) {
        ++self->activeLoads;
        self->StartWorker(std::nullopt, self->generation);
    }
}

void ImageDiskLodCache::Self::MakeCopy(CopyTask task)
{
    QImage scaled = task.copy.level.scaled(task.copy.size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    task.copy.level = {};
    QMetaObject::invokeMethod(
        &resultContext,
        [this, copy = std::move(task.copy), generation = task.generation, scaled = std::move(scaled)] {
            --scalingCopies;
            if (copy.stillWanted && !copy.stillWanted())
                return;
            // Made from a level of before memory was emptied: the requester hears of none, and asks again.
            copy.onReady(generation == this->generation ? QPixmap::fromImage(KeptOnGuiHeap(scaled)) : QPixmap());
        },
        Qt::QueuedConnection);
}

quint64 ImageDiskLodCache::LevelLastUse(const LodKeyDigest& key) const
{
    return self->memory.LastUse(key);
}

void ImageDiskLodCache::ReleaseLevelUnusedSince(const LodKeyDigest& key, quint64 lastUse)
{
    self->memory.ReleaseUnusedSince(key, lastUse);
}

bool ImageDiskLodCache::HasFailed(const QString& key) const
{
    return self->failures.contains(key);
}

quint64 ImageDiskLodCache::MemoryReleases() const
{
    return self->memory.Releases();
}

void ImageDiskLodCache::ScheduleRequestIfNeeded(const Request& request, const QString& key,
                                                std::function<void()> onReady)
{
    // A failure calls back, and the requester repaints and asks again: without a pause that would never end. Who asks
    // meanwhile is called once the load tried again after the pause has ended: a file still being written when it
    // failed may be whole by then, and nothing else would ask for it again.
    if (const auto failed = self->failures.find(key); failed != self->failures.end() && !failed->retry.hasExpired()) {
        if (onReady) {
            failed->request = request;
            Self::AddWaiter(failed->waiters, request, std::move(onReady));
            ScheduleRetry(failed->retry);
        }
        return;
    }

    // A dropped load waits for room in the queue: queued again now, it would push out another.
    if (const auto waiting = self->dropped.find(key); waiting != self->dropped.end()) {
        if (onReady)
            Self::AddWaiter(waiting->waiters, request, std::move(onReady));
        return;
    }

    const bool isNew = !self->inFlight.contains(key);
    QList<Self::Waiter>& waiters = self->inFlight[key];
    if (onReady)
        Self::AddWaiter(waiters, request, std::move(onReady));
    if (!isNew)
        return;

    Self::PendingLoad load{request, key, DiskCacheDir()};
    // Its waiters ask, each with its own; held by each load waiting in the queue, it cost each of a board's pictures a
    // block of its own in the GUI thread's heap.
    load.request.stillWanted = {};
    std::optional<Self::PendingLoad> dropped;
    {
        const QMutexLocker lock(&self->queueMutex);
        if (self->HasRoomForLoad()) {
            ++self->activeLoads;
            self->StartWorker(std::move(load), self->generation);
            return;
        }
        self->pending.Append(std::move(load));
        if (self->pending.Size() > kMaxQueuedLoads)
            dropped = self->pending.TakeOldest();
    }
    if (dropped) {
        const QString droppedKey = dropped->key;
        self->dropped.insert(droppedKey, {std::move(*dropped), self->inFlight.take(droppedKey)});
        self->droppedOrder.append(droppedKey);
    }
}

QList<ImageDiskLodCache::Self::PendingLoad> ImageDiskLodCache::Self::TakeDropped()
{
    qsizetype room = 0;
    {
        const QMutexLocker lock(&queueMutex);
        room = kMaxQueuedLoads - pending.Size();
    }
    QList<PendingLoad> taken;
    while (room > 0 && !droppedOrder.isEmpty()) {
        DroppedLoad load = dropped.take(droppedOrder.takeFirst());
        if (std::ranges::all_of(load.waiters, &Waiter::Declines))
            continue;
        inFlight.insert(load.load.key, std::move(load.waiters));
        taken.append(std::move(load.load));
        --room;
    }
    // A hash keeps the buckets of its largest size once it is empty, and a list its room.
    if (dropped.isEmpty()) {
        dropped = {};
        droppedOrder = {};
    }
    return taken;
}

bool ImageDiskLodCache::Self::TakeNextPendingLoad(PendingLoad& load)
{
    return pending.TakeNext(load);
}

void ImageDiskLodCache::Self::StartWorker(std::optional<PendingLoad> first, quint64 loadGeneration)
{
    pool.start([this, load = std::move(first), loadGeneration]() mutable {
        for (;;) {
            if (load) {
                const QString diskPath = LodDiskTier::PathFor(load->cacheDir, HashKeyToFileName(load->key));
                QImage image = disk->Read(diskPath);
                if (image.isNull() || IsStaleLevel(image, load->request)) {
                    // Taken before the source is read: a source rewritten meanwhile leaves a level of the old picture,
                    // which must not pass as made from the new one.
                    const QString stamp = SourceStamp(load->request.sourcePath);
                    image = BuildLevelFromSource(load->request);
                    // Full size is stored without loss, as a picture seen up close shows every pixel of it.
                    if (!image.isNull() && IsWorthStoring(load->request))
                        disk->Write(diskPath, image, ClampLod(load->request.level) == 0, {kSourceStampKey, stamp});
                }

                image = WithoutMetadata(std::move(image));
                const QMutexLocker lock(&queueMutex);
                if (loadGeneration == generation) {
                    arrivedBytes += image.sizeInBytes();
                    arrived.append({load->key, std::move(image), load->request.sourcePath, loadGeneration});
                    if (arrived.size() == 1) {
                        QMetaObject::invokeMethod(
                            &resultContext,
                            [this] {
                                if (!arrivalTimer.isActive())
                                    arrivalTimer.start();
                            },
                            Qt::QueuedConnection);
                    }
                }
            }

            // A copy is quick beside a load, and lets the level it was made from go.
            std::optional<CopyTask> copy;
            {
                const QMutexLocker lock(&queueMutex);
                if (!copies.isEmpty()) {
                    copy = copies.takeFirst();
                    if (copies.isEmpty())
                        copies = {};
                    load.reset();
                } else {
                    loadGeneration = generation;
                    PendingLoad next;
                    if (arrivedBytes >= kMaxArrivedBytes || !TakeNextPendingLoad(next)) {
                        --activeLoads;
                        return;
                    }
                    load = std::move(next);
                }
            }
            if (copy)
                MakeCopy(std::move(*copy));
        }
    });
}

void ImageDiskLodCache::TakeArrivals()
{
    QList<Self::Arrival> arrivals;
    {
        const QMutexLocker lock(&self->queueMutex);
        arrivals.swap(self->arrived);
        self->arrivedBytes = 0;
        // Workers that rested while the arrivals waited start again.
        for (Self::PendingLoad load; self->HasRoomForLoad() && self->TakeNextPendingLoad(load);) {
            ++self->activeLoads;
            self->StartWorker(std::move(load), self->generation);
        }
    }
    // Asked one by one: a callback may clear the cache, after which the rest are stale.
    for (const Self::Arrival& arrival : std::as_const(arrivals)) {
        if (arrival.generation == self->generation)
            FinishLoadOnGui(arrival.key, arrival.image, arrival.sourcePath);
    }
    // Now that loads have ended there is room in the queue again, for as many of those dropped as it has room for; the
    // rest wait for the next arrivals. Where no load runs to bring any, the rest are looked at a moment later, so that
    // none is left waiting.
    QList<Self::PendingLoad> requeued = self->TakeDropped();
    const QMutexLocker lock(&self->queueMutex);
    for (Self::PendingLoad& load : requeued)
        self->pending.Append(std::move(load));
    for (Self::PendingLoad load; self->HasRoomForLoad() && self->TakeNextPendingLoad(load);) {
        ++self->activeLoads;
        self->StartWorker(std::move(load), self->generation);
    }
    if (!self->dropped.isEmpty() && !self->arrivalTimer.isActive() && self->activeLoads == 0)
        self->arrivalTimer.start();
}

void ImageDiskLodCache::FinishLoadOnGui(const QString& key, const QImage& image, const QString& sourcePath)
{
    const QList<Self::Waiter> waiters = self->inFlight.take(key);
    // A hash keeps the buckets of its largest size once it is empty: those of a whole board's pictures asked for at
    // once, held for good after they all came.
    if (self->inFlight.isEmpty())
        self->inFlight = {};
    if (image.isNull()) {
        Self::Failure& failure = self->failures[key];
        failure.delayMs = qBound(kFirstRetryDelayMs, failure.delayMs * 2, kMaxRetryDelayMs);
        failure.retry.setRemainingTime(failure.delayMs);
        Self::CallBack(waiters);
        return;
    }

    self->failures.remove(key);
    QList<Self::Waiter> kept = waiters;
    kept.removeIf([](const Self::Waiter& waiter) { return waiter.Declines(); });
    if (waiters.isEmpty() || !kept.isEmpty())
        self->memory.Insert(key, QSharedPointer<QPixmap>::create(QPixmap::fromImage(KeptOnGuiHeap(image))), sourcePath);
    for (const Self::Waiter& waiter : std::as_const(kept))
        waiter.onReady();
}

void ImageDiskLodCache::ScheduleRetry(const QDeadlineTimer& retry)
{
    const qint64 remainingMs = retry.remainingTime();
    if (!self->retryTimer.isActive() || self->retryTimer.remainingTime() > remainingMs)
        self->retryTimer.start(int(std::max<qint64>(0, remainingMs)));
}

void ImageDiskLodCache::RetryFailedLoads()
{
    QList<std::pair<QString, Self::Failure>> due;
    for (auto failed = self->failures.begin(); failed != self->failures.end(); ++failed) {
        if (failed->waiters.isEmpty())
            continue;
        if (failed->retry.hasExpired())
            due.append({failed.key(), std::exchange(*failed, {failed->delayMs, failed->retry, {}, {}})});
        else
            ScheduleRetry(failed->retry);
    }
    // Each asks again as it asked, and is called once that load has ended.
    for (auto& [key, failure] : due) {
        for (Self::Waiter& waiter : failure.waiters) {
            if (waiter.Declines())
                continue;
            Request request = failure.request;
            request.requester = waiter.requester;
            request.stillWanted = waiter.stillWanted;
            ScheduleRequestIfNeeded(request, key, std::move(waiter.onReady));
        }
    }
}

void ImageDiskLodCache::ReleaseHigherResThan(const QString& sourcePath, qint64 sourceMtimeSecs, bool grayscale,
                                             int level, int pageIndex, int scaleKey)
{
    ReleaseLevelsBelow(RequestForPage(sourcePath, sourceMtimeSecs, grayscale, pageIndex, scaleKey), ClampLod(level));
}

void ImageDiskLodCache::ReleaseHigherResThan(const LevelKeys& levelKeys, int level)
{
    for (int finer = 0; finer < ClampLod(level); ++finer) {
        if (!levelKeys[finer].isEmpty())
            self->memory.Release(levelKeys[finer]);
    }
}

bool ImageDiskLodCache::HoldsOnly(const QString& sourcePath, const LodKeyDigest& key) const
{
    return self->memory.HoldsOnly(sourcePath, key);
}

void ImageDiskLodCache::ReleaseAllLodsForPage(const QString& sourcePath, qint64 sourceMtimeSecs, bool grayscale,
                                              int pageIndex, int scaleKey)
{
    ReleaseLevelsBelow(RequestForPage(sourcePath, sourceMtimeSecs, grayscale, pageIndex, scaleKey), kMaxLod + 1);
}

void ImageDiskLodCache::ReleaseLevelsBelow(const Request& request, int endLevel)
{
    if (request.sourcePath.isEmpty())
        return;
    for (int level = 0; level < endLevel; ++level)
        self->memory.Release(EntryKey(request, level));
}

void ImageDiskLodCache::ReleaseSources(const QSet<QString>& sourcePaths)
{
    self->memory.ReleaseSources(sourcePaths);
}

void ImageDiskLodCache::ClearMemoryCache()
{
    {
        // The running loads go on to their end, and are then dropped; their workers stay counted until then.
        const QMutexLocker lock(&self->queueMutex);
        ++self->generation;
        self->pending.Clear();
        self->arrived.clear();
        self->arrivedBytes = 0;
    }
    self->memory.Clear();
    self->inFlight.clear();
    // Those who asked for copies hear of none, and may ask again.
    self->copySizes = {};
    for (const Self::ScaledCopy& copy : std::exchange(self->scaledCopies, {})) {
        if (!copy.stillWanted || copy.stillWanted())
            copy.onReady(QPixmap());
    }
    self->dropped.clear();
    self->droppedOrder.clear();
    self->failures.clear();
    self->retryTimer.stop();
}

void ImageDiskLodCache::ClearDiskCache()
{
    LodDiskTier::Clear(DiskCacheDir());
}

qint64 ImageDiskLodCache::DefaultMemoryLimitBytes(std::optional<qint64> physicalBytes)
{
    if (!physicalBytes || *physicalBytes <= 0)
        return kMaxMemoryLimitBytes;
    return std::clamp<qint64>(*physicalBytes / kPhysicalMemoryShareDivisor, 1, kMaxMemoryLimitBytes);
}

qint64 ImageDiskLodCache::MemoryLimitBytes() const
{
    return self->memory.byteLimit;
}

void ImageDiskLodCache::SetMemoryLruLimit(int entries)
{
    self->memory.entryLimit = qMax(0, entries);
}

void ImageDiskLodCache::SetMemoryLimitBytes(qint64 bytes)
{
    self->memory.byteLimit = qMax<qint64>(0, bytes);
}

void ImageDiskLodCache::SetDiskLimitBytes(qint64 bytes)
{
    self->disk->byteLimit = qMax<qint64>(0, bytes);
    self->disk->PruneAtNextWrite();
}

qint64 ImageDiskLodCache::DiskLimitBytes() const
{
    return self->disk->byteLimit;
}

void ImageDiskLodCache::SetCustomCacheDir(const QString& dir)
{
    // What is in memory is dropped so that it loads again, and so fills the new folder.
    if (std::exchange(self->customCacheDir, dir) != dir) {
        self->memory.Clear();
        self->disk->PruneAtNextWrite();
        // So do the loads that wait: stored in the old folder, they would bring it back after it is deleted, where no
        // prune looks again.
        const QString folder = DiskCacheDir();
        for (Self::DroppedLoad& waiting : self->dropped)
            waiting.load.cacheDir = folder;
        const QMutexLocker lock(&self->queueMutex);
        self->pending.SetCacheDir(folder);
    }
}

QString ImageDiskLodCache::DiskCacheDir() const
{
    if (!self->customCacheDir.isEmpty())
        return self->customCacheDir;
    // Every load queued needs the folder: asked of the system each time, it was a twentieth of the GUI thread's work
    // while thousands of pictures loaded. Its place follows the program's names, which a process may change.
    const QString organization = QCoreApplication::organizationName();
    const QString application = QCoreApplication::applicationName();
    Self::DefaultDir& known = self->defaultDir;
    if (known.path.isEmpty() || known.organization != organization || known.application != application) {
        QString root = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
        if (root.isEmpty())
            root = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
        known = {organization, application, QDir(root).filePath(kCacheSubdir)};
        ++self->defaultDirLookups;
    }
    return known.path;
}

ImageDiskLodCache::Stats ImageDiskLodCache::GetStats() const
{
    quint64 queuedLoadsExamined = 0;
    {
        const QMutexLocker lock(&self->queueMutex);
        queuedLoadsExamined = self->pending.Examined();
    }
    const auto waitedFor = std::count_if(self->inFlight.cbegin(), self->inFlight.cend(),
                                         [](const QList<Self::Waiter>& waiters) { return !waiters.isEmpty(); });
    return {
        .memoryEntries = static_cast<int>(self->memory.Count()),
        .memoryBytes = self->memory.Bytes(),
        .inFlight = static_cast<int>(self->inFlight.size() + self->scaledCopies.size()) + self->scalingCopies,
        .waitingKeys = static_cast<int>(waitedFor),
        .generation = self->generation,
        .workers = self->pool.maxThreadCount(),
        .waitingForRoom = static_cast<int>(self->dropped.size()),
        .defaultDirLookups = self->defaultDirLookups,
        .queuedLoadsExamined = queuedLoadsExamined,
    };
}

QString ImageDiskLodCache::MakeCacheKey(const Request& request)
{
    return CacheKeyAtLevel(request, ClampLod(request.level));
}

QString ImageDiskLodCache::HashKeyToFileName(const QString& key)
{
    return QString::fromLatin1(QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Md5).toHex());
}

int ImageDiskLodCache::ClampLod(int level)
{
    return qBound(0, level, kMaxLod);
}

int ImageDiskLodCache::LodScaleDivisor(int level)
{
    return 1 << ClampLod(level);
}

QString ImageDiskLodCache::DiskPathForKey(const QString& key) const
{
    return LodDiskTier::PathFor(DiskCacheDir(), HashKeyToFileName(key));
}

QString ImageDiskLodCache::DiskPathForRequest(const Request& request) const
{
    return DiskPathForKey(EntryKey(request, ClampLod(request.level)));
}

} // namespace hx
