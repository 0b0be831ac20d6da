#include "app/board/canvas/import/LargeImages.h"

#include "app/board/canvas/import/ImageStore.h"
#include "app/board/canvas/import/ImportRules.h"
#include "app/board/canvas/import/ImportRun.h"
#include "app/identifiers/Settings.h"
#include "app/projects/ContentFileUtils.h"
#include "framework/fileutils/FileUtils.h"
#include "framework/imagecache/UprightImages.h"
#include "framework/settings/UserPreferences.h"
#include "framework/ui/dialogs/ProgressDialog.h"

#include <QDebug>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QImageReader>
#include <QImageWriter>
#include <QMutex>
#include <QPointer>
#include <QSemaphore>
#include <QSet>
#include <QtConcurrentMap>

#include <algorithm>
#include <atomic>
#include <optional>

namespace {

constexpr int kDefaultMaxImageSidePx = 4096;
// For a reader that is told no allocation limit.
constexpr int kDefaultDecodeBudgetMb = 2048;
// A decoded picture, and the copy in another pixel format that smooth scaling makes of it.
constexpr qint64 kDecodedBytesPerPixel = 2 * 4;

/// A photograph's copy stays lossy: as a PNG it would be several times the size of the file it replaces.
enum class ECopyFormat { Png, Jpeg, WebP };

struct Downscale {
    /// Of the path in the paths given: the same file may come twice, and each gets a copy of its own.
    qsizetype index = 0;
    QString source;
    QString target;
    ECopyFormat format = ECopyFormat::Png;
};

/// For a source in the reader's `format`. A JPEG has no transparency to lose; the other lossy kinds may have, which a
/// WebP keeps and a JPEG would not. Any other kind, as a drawing or a screenshot is, keeps every pixel in a PNG.
ECopyFormat CopyFormatFor(const QByteArray& format)
{
    if (format == "jpeg")
        return ECopyFormat::Jpeg;
    static const QByteArrayList kLossyWithTransparency{"webp", "heic", "heif", "avif"};
    if (kLossyWithTransparency.contains(format) && QImageWriter::supportedImageFormats().contains("webp"))
        return ECopyFormat::WebP;
    return ECopyFormat::Png;
}

QString CopySuffix(ECopyFormat format)
{
    switch (format) {
    case ECopyFormat::Jpeg:
        return QStringLiteral(".jpg");
    case ECopyFormat::WebP:
        return QStringLiteral(".webp");
    case ECopyFormat::Png:
        break;
    }
    return QStringLiteral(".png");
}

/// Megabytes that the workers may hold in decoded pictures at once. Most readers decode a picture whole before it is
/// scaled, and a dozen large scans decoded side by side would take more memory than the machine has.
class DecodeBudget
{
public:
    DecodeBudget()
        : m_megabytes(QImageReader::allocationLimit() > 0 ? QImageReader::allocationLimit() : kDefaultDecodeBudgetMb)
        , m_free(m_megabytes)
    {
    }

    /// Waits until the picture's share is free. A picture above the whole budget takes all of it, and so decodes alone.
    int Take(const QSize& size)
    {
        const qint64 megabytes = (qint64(size.width()) * size.height() * kDecodedBytesPerPixel >> 20) + 1;
        const int share = int(std::clamp<qint64>(megabytes, 1, m_megabytes));
        m_free.acquire(share);
        return share;
    }
    void Give(int share) { m_free.release(share); }

private:
    const int m_megabytes;
    QSemaphore m_free;
};

QDebug DownscaleLog()
{
    return qDebug() << "[PreprocessLargeImages]";
}

/// The largest side that an imported picture keeps, or none when large images are not scaled.
std::optional<int> SizeLimitPx()
{
    using Settings::Categories::PERFORMANCE;
    if (!hx::ui::PreferenceOr(PERFORMANCE, Settings::Performance::AUTO_DOWNSCALE_LARGE_IMAGES, true))
        return std::nullopt;
    return hx::ui::PreferenceOr(PERFORMANCE, Settings::Performance::MAX_IMAGE_DOWNSCALE_SIZE, kDefaultMaxImageSidePx);
}

bool ExceedsLimit(const QSize& size, int maxSidePx)
{
    return size.width() > maxSidePx || size.height() > maxSidePx;
}

/// The work without targets yet, for those of `paths` that are among `images`.
/// Reads every file, and no preference: it may run on a worker.
QList<Downscale> SelectLargeImages(const QStringList& paths, const QStringList& images, const QDir& contentFolder,
                                   const contentfileutils::ContentStoragePolicy& policy, int maxSidePx)
{
    const QSet<QString> possible(images.begin(), images.end());
    const auto stored = [&](const QString& path) {
        if (hx::fileutils::IsPathInsideFolder(contentFolder.absolutePath(), path))
            return true;
        const std::optional<contentfileutils::EContentKind> kind = contentfileutils::ContentKindForFile(path);
        return kind && policy.ShouldCopy(*kind);
    };
    QList<Downscale> large;
    for (qsizetype index = 0; index < paths.size(); ++index) {
        const QString& path = paths[index];
        // A scaled copy would keep only the first frame of an animation.
        if (!possible.contains(path) || !stored(path) || contentfileutils::IsAnimatedImageFile(path))
            continue;
        QImageReader reader(path);
        const QSize size = reader.size();
        DownscaleLog() << "Checking:" << path << "Size:" << size;
        if (ExceedsLimit(size, maxSidePx)) {
            DownscaleLog() << "Needs resize:" << path;
            large.append({.index = index, .source = path, .target = {}, .format = CopyFormatFor(reader.format())});
        }
    }
    return large;
}

/// The names are all chosen beforehand, so that no two workers write the same file. A name that an item or an undo
/// step names is taken though its file is missing: a copy under it would show in that item as its own picture.
QList<Downscale> NameScaledCopies(const QList<Downscale>& sources, const QDir& contentFolder,
                                  const QSet<QString>& namesInUse)
{
    QSet<QString> taken = namesInUse;
    for (const QString& name :
         QDir(contentFolder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Unsorted))
        taken.insert(name.toLower());

    QList<Downscale> work;
    for (const Downscale& source : sources) {
        const QString base = QFileInfo(source.source).completeBaseName();
        const QString plainName = (base.isEmpty() ? QStringLiteral("image") : base) + CopySuffix(source.format);
        for (int number = 0; number <= contentfileutils::kMaxFileNameNumber; ++number) {
            const QString name = contentfileutils::FileNameWithSuffix(plainName, number);
            if (!taken.contains(name.toLower())) {
                taken.insert(name.toLower());
                work.append({.index = source.index,
                             .source = source.source,
                             .target = contentFolder.absoluteFilePath(name),
                             .format = source.format});
                break;
            }
        }
    }
    return work;
}

/// The copies that the workers have written, for a cancel to take away.
class WrittenCopies
{
public:
    void Add(const QString& path)
    {
        const QMutexLocker lock(&m_mutex);
        m_paths.append(path);
    }
    /// Once no worker runs.
    void RemoveAll()
    {
        for (const QString& path : std::as_const(m_paths)) {
            if (!QFile::remove(path))
                qWarning() << "Could not remove the scaled copy" << path;
        }
        m_paths.clear();
    }

private:
    QMutex m_mutex;
    QStringList m_paths;
};

/// Writes `scaled` to the work's target unless it would take more than `maxBytes` there.
EBoundedWrite WriteCopy(const Downscale& work, const QImage& scaled, qint64 maxBytes)
{
    switch (work.format) {
    case ECopyFormat::Jpeg:
        return WriteLossyWithin(scaled, work.target, "JPEG", maxBytes);
    case ECopyFormat::WebP:
        return WriteLossyWithin(scaled, work.target, "WEBP", maxBytes);
    case ECopyFormat::Png:
        break;
    }
    if (!WritePng(scaled, work.target))
        return EBoundedWrite::Failed;
    if (QFileInfo(work.target).size() <= maxBytes)
        return EBoundedWrite::Written;
    QFile::remove(work.target);
    return EBoundedWrite::TooLarge;
}

/// Runs on a worker thread. False when no copy was written.
bool WriteScaledCopy(const Downscale& work, int maxSidePx, DecodeBudget& budget, const std::atomic<bool>& cancelled,
                     WrittenCopies& written)
{
    const QSize size = hx::upright::ImageSize(work.source);
    if (!ExceedsLimit(size, maxSidePx))
        return false;
    const int share = budget.Take(size);
    // Scaled while decoding: a reader that can, as the one of JPEG can, never holds the whole picture.
    const QImage scaled =
        cancelled ? QImage()
                  : hx::upright::ReadImage(work.source, size.scaled(maxSidePx, maxSidePx, Qt::KeepAspectRatio));
    budget.Give(share);
    if (scaled.isNull())
        return false;
    // A copy that takes more room than its source saves nothing: the source is imported as it is.
    switch (WriteCopy(work, scaled, QFileInfo(work.source).size())) {
    case EBoundedWrite::Written:
        break;
    case EBoundedWrite::TooLarge:
        DownscaleLog() << "Kept the source, smaller than its scaled copy:" << work.source;
        return false;
    case EBoundedWrite::Failed:
        return false;
    }
    written.Add(work.target);
    DownscaleLog() << "Resized from" << size << "to" << scaled.size();
    return true;
}

/// False when the user gave up. No worker is running afterwards. Without a parent nobody is asked, and no event is
/// processed in the meantime. Within an import's run, its one progress dialog names this stage: a dialog of its own
/// would stand over the run's.
bool WaitForWorkers(QFuture<bool> future, int count, QWidget* parent, ImportRun* run, std::atomic<bool>& cancelled)
{
    if (run) {
        if (run->AwaitWorkers(QFuture<void>(future), QObject::tr("Resizing large images..."), count))
            return true;
        cancelled = true;
        future.cancel();
        future.waitForFinished();
        return false;
    }
    if (!parent) {
        future.waitForFinished();
        return true;
    }
    using hx::ui::widgets::ProgressDialog;
    const QPointer<ProgressDialog> dialog = new ProgressDialog(parent);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setLabelText(QObject::tr("Resizing large images..."));
    dialog->setCancelButtonText(QObject::tr("Cancel"));
    dialog->setRange(0, count);
    dialog->setValue(0);
    dialog->show();

    QEventLoop loop;
    QFutureWatcher<bool> watcher;
    QObject::connect(&watcher, &QFutureWatcherBase::progressValueChanged, dialog, &ProgressDialog::setValue);
    QObject::connect(&watcher, &QFutureWatcherBase::finished, &loop, &QEventLoop::quit);
    QObject::connect(dialog, &ProgressDialog::canceled, &loop, &QEventLoop::quit);
    QObject::connect(dialog, &QObject::destroyed, &loop, &QEventLoop::quit);
    watcher.setFuture(future);
    loop.exec();

    const bool completed = dialog && !dialog->wasCanceled() && future.isFinished();
    if (!completed) {
        cancelled = true;
        future.cancel();
        future.waitForFinished();
    }
    delete dialog;
    return completed;
}

} // namespace

ImagePreprocessResult PreprocessLargeImagesParallel(const QStringList& paths, const QDir& contentFolder,
                                                    const QSet<QString>& namesInUse, QWidget* dialogParent,
                                                    ImportRun* run)
{
    const QStringList images = importrules::PossibleImages(paths);
    DownscaleLog() << "Starting with" << images.size() << "images";
    const std::optional<int> limit = SizeLimitPx();
    if (!limit || !contentfileutils::HasContentFolder(contentFolder)) {
        DownscaleLog() << "Auto downscale disabled";
        return {paths};
    }
    const int maxSidePx = *limit;
    DownscaleLog() << "MAX_DIMENSION:" << maxSidePx;

    const auto select = [paths, images, contentFolder, maxSidePx,
                         policy = contentfileutils::ContentStoragePolicyFromPreferences()] {
        return SelectLargeImages(paths, images, contentFolder, policy, maxSidePx);
    };
    const std::optional<QList<Downscale>> selected =
        run && paths.size() > kFilesCheckedInPlace ? run->OnWorker<QList<Downscale>>(select) : select();
    if (!selected)
        return {.paths = {}, .cancelled = true};
    const QList<Downscale>& large = *selected;
    const QList<Downscale> work =
        large.isEmpty() ? QList<Downscale>() : NameScaledCopies(large, contentFolder, namesInUse);
    if (work.isEmpty()) {
        DownscaleLog() << "No images need resizing";
        return {paths};
    }

    DownscaleLog() << "Resizing" << work.size() << "images in parallel";
    contentFolder.mkpath(QStringLiteral("."));
    // All three outlive the workers: the wait below returns only when none is running.
    DecodeBudget budget;
    std::atomic<bool> cancelled = false;
    WrittenCopies copiesWritten;
    const QFuture<bool> written = QtConcurrent::mapped(work, [&, maxSidePx](const Downscale& one) {
        return WriteScaledCopy(one, maxSidePx, budget, cancelled, copiesWritten);
    });
    if (!WaitForWorkers(written, int(work.size()), dialogParent, run, cancelled)) {
        DownscaleLog() << "Cancelled by user";
        // Nothing is imported, so no item would ever name them.
        copiesWritten.RemoveAll();
        return {.paths = {}, .cancelled = true};
    }

    ImagePreprocessResult result{paths};
    int processed = 0;
    for (int index = 0; index < work.size(); ++index) {
        if (written.resultAt(index)) {
            result.paths[work[index].index] = work[index].target;
            ++processed;
        }
    }
    DownscaleLog() << "Completed. Processed" << processed << "images";
    return result;
}

QImage ScaledToSizeLimit(const QImage& image)
{
    const std::optional<int> limit = SizeLimitPx();
    if (!limit || !ExceedsLimit(image.size(), *limit))
        return image;
    DownscaleLog() << "Resizing a picture in memory from" << image.size();
    return image.scaled(*limit, *limit, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}
