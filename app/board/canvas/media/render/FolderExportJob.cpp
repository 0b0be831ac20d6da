#include "app/board/canvas/media/render/FolderExportJob.h"

#include "app/board/canvas/BoardCanvas.h"
#include "app/board/canvas/import/ImageStore.h"
#include "app/items/media/ImageItem.h"
#include "app/projects/ContentFileUtils.h"
#include "app/shell/Notifications.h"
#include "framework/fileutils/AtomicFile.h"
#include "framework/ui/dialogs/ProgressDialog.h"
#include "framework/ui/notifications/NotificationData.h"

#include <QDebug>
#include <QFileInfo>
#include <QImageReader>

namespace {

bool NeedsRender(const BaseRectItem* item)
{
    const auto* image = qobject_cast<const ImageItem*>(item);
    return !image || (image->type() == itemtype::kImage && QFileInfo(image->GetFilePath()).isFile() &&
                      QImageReader(image->GetFilePath()).canRead());
}

QFileInfo FileOfItem(const BaseRectItem* item)
{
    const auto* fileItem = dynamic_cast<const IFileItem*>(item);
    return fileItem ? QFileInfo(fileItem->GetFilePath()) : QFileInfo();
}

bool CopyForExport(const QString& source, const QString& target)
{
    QString error;
    if (hx::fileutils::CopyFileAtomically(source, target, &error))
        return true;
    qWarning() << "Could not export" << source << error;
    return false;
}

} // namespace

FolderExportJob::FolderExportJob(BoardCanvas* canvas, const QList<BaseRectItem*>& items, const QDir& folder)
    : RenderJob(canvas, BoardCanvas::tr("Exporting selection..."), int(items.size()))
    , m_items(items.begin(), items.end())
    , m_folder(folder)
    , m_boardFiles(canvas->FilesInUse())
{
    // In the content folder a name is kept even without its file.
    if (QFileInfo(folder.absolutePath()) == QFileInfo(canvas->WritableContentFolder().absolutePath()))
        m_contentNamesKept = canvas->ContentFileNamesInUse();
}

void FolderExportJob::Start(BoardCanvas* canvas, const QList<BaseRectItem*>& items, const QDir& folder)
{
    auto* job = new FolderExportJob(canvas, items, folder);
    GuardedItems rendered = job->m_items;
    rendered.removeIf([](const BaseRectItem* item) { return !NeedsRender(item); });
    job->Prepare(rendered, [job] { job->Export(0); });
}

void FolderExportJob::Export(int index)
{
    if (index == m_items.size()) {
        if (m_failures > 0)
            ReportFailures();
        return Finish();
    }
    m_dialog->setValue(index + 1);
    const auto exportNext = [this, index](bool written) {
        m_failures += written ? 0 : 1;
        Export(index + 1);
    };
    if (!m_items[index])
        return Queue([exportNext] { exportNext(true); }); // Deleted meanwhile: nothing is asked of it any more.

    const QFileInfo file = FileOfItem(m_items[index]);
    if (!NeedsRender(m_items[index]) && file.isFile()) {
        if (file == QFileInfo(m_folder, file.fileName()))
            return Queue([exportNext] { exportNext(true); });
        return RunTask(
            [source = file.filePath(), target = TargetPath(file.fileName())] { return CopyForExport(source, target); },
            exportNext);
    }

    const QString name = file.fileName().isEmpty() ? QUuid::createUuid().toString() : file.completeBaseName();
    RenderItem(m_items[index], [this, name, exportNext](const QImage& image) {
        RunTask([image, target = TargetPath(name + ".png")] { return !image.isNull() && WritePng(image, target); },
                exportNext);
    });
}

QString FolderExportJob::TargetPath(const QString& fileName)
{
    // QFileInfo compares through links, and ignores case where the file system does. Two items of one name (photos
    // of two folders, two cards of one sound) each keep a file.
    const QFileInfo target(m_folder, fileName);
    // A name kept for the board is taken even without its file: an item brought back would show what is written.
    const bool isTaken =
        m_contentNamesKept.contains(fileName.toLower()) ||
        (target.exists() && (m_boardFiles.contains(target) || m_namesWritten.contains(fileName.toLower())));
    const QString name =
        isTaken ? contentfileutils::UniqueContentFileName(m_folder, fileName, m_namesWritten | m_contentNamesKept)
                : fileName;
    m_namesWritten.insert(name.toLower());
    return m_folder.absoluteFilePath(name);
}

void FolderExportJob::ReportFailures() const
{
    // The folder may have gone or filled up; without a word the user would take the export for done.
    ShowNotification(m_canvas,
                     {
                         .id = QStringLiteral("export_selection_failed"),
                         .title = BoardCanvas::tr("Export incomplete"),
                         .message = BoardCanvas::tr("%n item(s) could not be written to \"%1\".", nullptr, m_failures)
                                        .arg(QDir::toNativeSeparators(m_folder.absolutePath())),
                         .role = hx::ui::ERole::DANGER,
                     });
}
