#include "framework/imagecache/LodDiskTier.h"

#include "framework/fileutils/AtomicFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <QThreadPool>

namespace hx {
namespace {

constexpr QLatin1String kCacheExt("png");
constexpr int kPngCompression = 1;
constexpr int kWritesBetweenPrunes = 16;
constexpr qint64 kPruneIntervalMs = 60'000;

/// Oldest first.
QFileInfoList CacheFilesIn(const QString& dir)
{
    static const QRegularExpression cacheFileName(
        QRegularExpression::anchoredPattern(QStringLiteral("[0-9a-f]{32}\\.") + kCacheExt));
    QFileInfoList files = QDir(dir).entryInfoList(QDir::Files | QDir::NoSymLinks, QDir::Time | QDir::Reversed);
    files.removeIf([](const QFileInfo& file) { return !cacheFileName.match(file.fileName()).hasMatch(); });
    return files;
}

void TouchDiskFileBestEffort(const QString& path)
{
    if (QFile file(path); file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly))
        file.setFileTime(QDateTime::currentDateTimeUtc(), QFileDevice::FileModificationTime);
}

} // namespace

QString LodDiskTier::PathFor(const QString& dir, const QString& keyHash)
{
    return QDir(dir).filePath(keyHash + u'.' + kCacheExt);
}

QImage LodDiskTier::Read(const QString& path)
{
    QImage image = QFileInfo::exists(path) ? QImage(path) : QImage();
    if (!image.isNull())
        TouchDiskFileBestEffort(path);
    return image;
}

void LodDiskTier::Write(const QString& path, const QImage& image)
{
    const QString dir = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(dir))
        return;
    // Not the helper for users' files: that waits until the data is on the disk, which takes seconds when the disk is
    // busy, and the picture is shown only once it is stored. A file that a crash cuts short reads as damaged and is
    // built again; the rename still keeps readers from ever seeing half a file.
    QTemporaryFile file(QDir(dir).filePath(QStringLiteral(".partial-XXXXXX")));
    if (!file.open())
        return;
    QImageWriter writer(&file, "PNG");
    writer.setCompression(kPngCompression);
    if (!writer.write(image) || !file.flush())
        return;
    file.close();
    if (!fileutils::ReplaceFile(file.fileName(), path))
        return;
    file.setAutoRemove(false);
    MaybePruneDiskCacheAsync(dir);
}

void LodDiskTier::Clear(const QString& dir)
{
    for (const QFileInfo& file : CacheFilesIn(dir))
        QFile::remove(file.filePath());
}

void LodDiskTier::PruneAtNextWrite()
{
    const QMutexLocker lock(&m_pruneMutex);
    m_nextPrune = QDeadlineTimer();
}

void LodDiskTier::MaybePruneDiskCacheAsync(const QString& dir)
{
    const QMutexLocker lock(&m_pruneMutex);
    ++m_writesSincePrune;
    if (m_pruneRunning || (m_writesSincePrune < kWritesBetweenPrunes && !m_nextPrune.hasExpired()))
        return;

    // There is no global pool any more once the application is shutting down.
    QThreadPool* pool = QThreadPool::globalInstance();
    if (!pool)
        return;
    m_pruneRunning = true;
    m_writesSincePrune = 0;
    m_nextPrune.setRemainingTime(kPruneIntervalMs);
    pool->start([tier = shared_from_this(), dir] {
        tier->PruneDiskCacheNow(dir);
        const QMutexLocker finished(&tier->m_pruneMutex);
        tier->m_pruneRunning = false;
    });
}

void LodDiskTier::PruneDiskCacheNow(const QString& dir) const
{
    const qint64 limit = byteLimit;
    if (limit == 0)
        return;

    const QFileInfoList files = CacheFilesIn(dir);
    qint64 total = 0;
    for (const QFileInfo& file : files)
        total += file.size();
    for (auto file = files.begin(); file != files.end() && total > limit; ++file) {
        total -= file->size();
        QFile::remove(file->filePath());
    }
}

} // namespace hx
