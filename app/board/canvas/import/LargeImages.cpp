#include "app/board/canvas/import/LargeImages.h"

#include "app/board/canvas/import/ImageStore.h"
#include "app/board/canvas/import/ImportRules.h"
#include "app/identifiers/Settings.h"
#include "app/projects/ContentFileUtils.h"
#include "framework/imagecache/UprightImages.h"
#include "framework/settings/UserPreferences.h"
#include "framework/ui/dialogs/ProgressDialog.h"

#include <QDebug>
#include <QEventLoop>
#include <QFutureWatcher>
#include <QImageReader>
#include <QPointer>
#include <QtConcurrentMap>

namespace {

constexpr int kDefaultMaxImageSidePx = 4096;

struct Downscale {
    QString source;
    QString target;
};

QDebug DownscaleLog()
{
    return qDebug() << "[PreprocessLargeImages]";
}

bool ExceedsLimit(const QSize& size, int maxSidePx)
{
    return size.width() > maxSidePx || size.height() > maxSidePx;
}

QStringList SelectLargeImages(const QStringList& images, const QDir& contentFolder, int maxSidePx)
{
    QStringList large;
    for (const QString& path : images) {
        if (!contentfileutils::WillStoreFileInContentFolder(contentFolder, path))
            continue;
        const QSize size = QImageReader(path).size();
        DownscaleLog() << "Checking:" << path << "Size:" << size;
        if (ExceedsLimit(size, maxSidePx)) {
            DownscaleLog() << "Needs resize:" << path;
            large.append(path);
        }
    }
    return large;
}

/// The names are all chosen beforehand, so that no two workers write the same file.
QList<Downscale> NameScaledCopies(const QStringList& sources, const QDir& contentFolder)
{
    QSet<QString> taken;
    for (const QString& name :
         QDir(contentFolder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Unsorted))
        taken.insert(name.toLower());

    QList<Downscale> work;
    for (const QString& source : sources) {
        const QString base = QFileInfo(source).completeBaseName();
        const QString plainName = (base.isEmpty() ? QStringLiteral("image") : base) + QStringLiteral(".png");
        for (int number = 0; number <= contentfileutils::kMaxFileNameNumber; ++number) {
            const QString name = contentfileutils::FileNameWithSuffix(plainName, number);
            if (!taken.contains(name.toLower())) {
                taken.insert(name.toLower());
                work.append({source, contentFolder.absoluteFilePath(name)});
                break;
            }
        }
    }
    return work;
}

/// Runs on a worker thread. False when no copy was written.
bool WriteScaledCopy(const Downscale& work, int maxSidePx)
{
    const QImage image = hx::upright::ReadImage(work.source);
    if (!ExceedsLimit(image.size(), maxSidePx))
        return false;
    const QImage scaled = image.scaled(maxSidePx, maxSidePx, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (!WritePng(scaled, work.target))
        return false;
    DownscaleLog() << "Resized from" << image.size() << "to" << scaled.size();
    return true;
}

/// False when the user gave up. No worker is running afterwards.
bool WaitBehindProgressDialog(QFuture<bool> future, int count, QWidget* parent)
{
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
        future.cancel();
        future.waitForFinished();
    }
    delete dialog;
    return completed;
}

} // namespace

ImagePreprocessResult PreprocessLargeImagesParallel(const QStringList& paths, const QDir& contentFolder,
                                                    QWidget* dialogParent)
{
    using Settings::Categories::PERFORMANCE;
    const QStringList images = importrules::PossibleImages(paths);
    DownscaleLog() << "Starting with" << images.size() << "images";
    if (!hx::ui::PreferenceOr(PERFORMANCE, Settings::Performance::AUTO_DOWNSCALE_LARGE_IMAGES, true) ||
        !contentfileutils::HasContentFolder(contentFolder)) {
        DownscaleLog() << "Auto downscale disabled";
        return {paths};
    }
    const int maxSidePx =
        hx::ui::PreferenceOr(PERFORMANCE, Settings::Performance::MAX_IMAGE_DOWNSCALE_SIZE, kDefaultMaxImageSidePx);
    DownscaleLog() << "MAX_DIMENSION:" << maxSidePx;

    const QStringList large = SelectLargeImages(images, contentFolder, maxSidePx);
    const QList<Downscale> work = large.isEmpty() ? QList<Downscale>() : NameScaledCopies(large, contentFolder);
    if (work.isEmpty()) {
        DownscaleLog() << "No images need resizing";
        return {paths};
    }

    DownscaleLog() << "Resizing" << work.size() << "images in parallel";
    contentFolder.mkpath(QStringLiteral("."));
    const QFuture<bool> written =
        QtConcurrent::mapped(work, [maxSidePx](const Downscale& one) { return WriteScaledCopy(one, maxSidePx); });
    if (!WaitBehindProgressDialog(written, int(work.size()), dialogParent)) {
        DownscaleLog() << "Cancelled by user";
        return {.paths = {}, .cancelled = true};
    }

    QHash<QString, QString> copies;
    for (int index = 0; index < work.size(); ++index) {
        if (written.resultAt(index))
            copies.insert(work[index].source, work[index].target);
    }
    DownscaleLog() << "Completed. Processed" << copies.size() << "images";
    ImagePreprocessResult result;
    for (const QString& path : paths)
        result.paths.append(copies.value(path, path));
    return result;
}
