#include "framework/imagecache/LodDiskTier.h"

#include "framework/fileutils/AtomicFile.h"

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QTemporaryFile>
#include <QThreadPool>

#include <algorithm>
#include <vector>

namespace hx {
namespace {

/// A level is a JPEG file when it is opaque and a PNG file when it is not; the reader tells them apart by their
/// contents.
constexpr QLatin1String kCacheExt("lod");
/// Levels were once stored as PNG files without compression, under this suffix. They are never read again, and go at
/// the next prune.
constexpr QLatin1String kLegacyCacheExt("png");
/// A photograph's level of 2000 x 1500 takes some 0.6 MB, against 9 MB as a PNG file, and reads back in 15 ms.
constexpr int kJpegQuality = 85;
/// On the writer's scale of 0 to 100: lower values store the pixels as they are, higher ones take many times longer.
constexpr int kPngCompression = 20;
constexpr int kWritesBetweenPrunes = 16;
constexpr qint64 kPruneIntervalMs = 60'000;

bool MatchesCacheName(const QString& name, QLatin1String ext)
{
    return name.size() == 32 + 1 + ext.size() && name.endsWith(ext) && name[32] == u'.' &&
           std::all_of(name.cbegin(), name.cbegin() + 32,
                       [](QChar c) { return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f'); });
}

bool IsLegacyCacheFileName(const QString& name)
{
    return MatchesCacheName(name, kLegacyCacheExt);
}

bool IsCacheFileName(const QString& name)
{
    return MatchesCacheName(name, kCacheExt) || IsLegacyCacheFileName(name);
}

/// Whether any pixel lets what lies beneath show through.
bool IsTranslucent(const QImage& image)
{
    if (!image.hasAlphaChannel())
        return false;
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        if (std::any_of(line, line + argb.width(), [](QRgb pixel) { return qAlpha(pixel) != 255; }))
            return true;
    }
    return false;
}

QStringList CacheFilesIn(const QString& dir)
{
    QStringList files = QDir(dir).entryList(QDir::Files | QDir::NoSymLinks);
    files.removeIf([](const QString& name) { return !IsCacheFileName(name); });
    for (QString& name : files)
        name = QDir(dir).filePath(name);
    return files;
}

void TouchDiskFileBestEffort(const QString& path)
{
    if (QFile file(path); file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly))
        file.setFileTime(QDateTime::currentDateTimeUtc(), QFileDevice::FileModificationTime);
}

} // namespace

LodDiskTier::FileKey LodDiskTier::IndexKey(const QString& path)
{
    // The 16 bytes that its name spells, where its whole path took some 200 bytes for each file, on a board of 50,000
    // pictures 10 MB.
    const QByteArray bytes =
        QByteArray::fromHex(QStringView(path).right(32 + 1 + kCacheExt.size()).left(32).toLatin1());
    FileKey key;
    std::copy_n(bytes.cbegin(), std::min<qsizetype>(bytes.size(), qsizetype(key.bytes.size())), key.bytes.begin());
    return key;
}

QString LodDiskTier::PathFor(const QString& dir, const QString& keyHash)
{
    return QDir(dir).filePath(keyHash + u'.' + kCacheExt);
}

QImage LodDiskTier::Read(const QString& path)
{
    QImage image = QFileInfo::exists(path) ? QImage(path) : QImage();
    if (image.isNull())
        return image;
    TouchDiskFileBestEffort(path);
    const QMutexLocker lock(&m_pruneMutex);
    if (const auto file = m_files.find(IndexKey(path)); file != m_files.end())
        file->used = std::filesystem::file_time_type::clock::now();
    return image;
}

void LodDiskTier::Remember(const QString& path, qint64 bytes)
{
    File& file = m_files[IndexKey(path)];
    m_bytes += bytes - file.bytes;
    file = {bytes, std::filesystem::file_time_type::clock::now()};
}

void LodDiskTier::Write(const QString& path, const QImage& image, bool lossless,
                        const std::pair<QString, QString>& text)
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
    const bool png = lossless || IsTranslucent(image);
    QImageWriter writer(&file, png ? "PNG" : "JPEG");
    if (png)
        writer.setCompression(kPngCompression);
    else
        writer.setQuality(kJpegQuality);
    if (!text.second.isEmpty())
        writer.setText(text.first, text.second);
    if (!writer.write(image) || !file.flush())
        return;
    file.close();
    if (!fileutils::ReplaceFile(file.fileName(), path))
        return;
    file.setAutoRemove(false);
    {
        const QMutexLocker lock(&m_pruneMutex);
        if (dir == m_indexedDir && !m_indexStale)
            Remember(path, QFileInfo(path).size());
    }
    MaybePruneDiskCacheAsync(dir);
}

void LodDiskTier::Clear(const QString& dir)
{
    for (const QString& file : CacheFilesIn(dir))
        QFile::remove(file);
}

void LodDiskTier::PruneAtNextWrite()
{
    const QMutexLocker lock(&m_pruneMutex);
    m_nextPrune = QDeadlineTimer();
    m_indexStale = true;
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
    if (m_nextPrune.hasExpired() || dir != m_indexedDir)
        m_indexStale = true;
    m_nextPrune.setRemainingTime(kPruneIntervalMs);
    pool->start([tier = shared_from_this(), dir] {
        tier->PruneDiskCacheNow(dir);
        const QMutexLocker finished(&tier->m_pruneMutex);
        tier->m_pruneRunning = false;
    });
}

void LodDiskTier::PruneDiskCacheNow(const QString& dir)
{
    const qint64 limit = byteLimit;
    // Writers wait while the folder is listed, which is seldom, so that no file they write is missed.
    const QMutexLocker lock(&m_pruneMutex);
    if (m_indexStale || dir != m_indexedDir) {
        m_indexedDir = dir;
        m_files.clear();
        m_bytes = 0;
        m_indexStale = false;
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(dir.toStdU16String(), error)) {
            const QString path = QString::fromStdU16String(entry.path().u16string());
            if (!entry.is_regular_file(error) || entry.is_symlink(error) ||
                !IsCacheFileName(QFileInfo(path).fileName()))
                continue;
            if (IsLegacyCacheFileName(QFileInfo(path).fileName())) {
                QFile::remove(path);
                continue;
            }
            const auto size = entry.file_size(error);
            const auto used = entry.last_write_time(error);
            if (error)
                continue;
            m_files.insert(IndexKey(path), {qint64(size), used});
            m_bytes += qint64(size);
        }
    }
    if (limit == 0 || m_bytes <= limit)
        return;

    std::vector<std::pair<std::filesystem::file_time_type, FileKey>> byAge;
    byAge.reserve(m_files.size());
    for (auto file = m_files.cbegin(); file != m_files.cend(); ++file)
        byAge.emplace_back(file->used, file.key());
    std::ranges::sort(byAge, {}, &std::pair<std::filesystem::file_time_type, FileKey>::first);
    for (auto oldest = byAge.cbegin(); oldest != byAge.cend() && m_bytes > limit; ++oldest) {
        m_bytes -= m_files.take(oldest->second).bytes;
        const QByteArray name(oldest->second.bytes.data(), qsizetype(oldest->second.bytes.size()));
        QFile::remove(PathFor(dir, QString::fromLatin1(name.toHex())));
    }
}

} // namespace hx
