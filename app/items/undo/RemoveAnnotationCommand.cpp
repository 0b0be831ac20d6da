#include "app/items/undo/RemoveAnnotationCommand.h"

#include "app/items/media/ImageItem.h"
#include "app/items/undo/SetItemPropertyCommand.h"
#include "app/projects/ContentFileUtils.h"
#include "app/projects/Project.h"
#include "framework/fileutils/AtomicFile.h"
#include "framework/fileutils/FileUtils.h"
#include "framework/platform/Platform.h"

#include <QFile>
#include <QFileInfo>

namespace {

constexpr char kAnnotationSuffix[] = "tsann";

bool MayDeleteAnnotationFile(const QString& path)
{
    const Project* project = Project::GetCurrent();
    if (project && project->IsValid() && contentfileutils::HasContentFolder(project->GetContentFolder()) &&
        hx::fileutils::IsPathInsideFolder(project->GetContentFolder().absolutePath(), path))
        return true;
    return QFileInfo(path).suffix().compare(QLatin1String(kAnnotationSuffix), Qt::CaseInsensitive) == 0;
}

/// Whether the file is gone: a trash or a removal may fail, or leave it where it was.
bool DeleteAnnotationFile(const QString& path)
{
    if (hx::platform::SupportsMoveToTrash())
        (void)hx::platform::MoveToTrash(path);
    else
        (void)QFile::remove(path);
    return !QFileInfo::exists(path);
}

} // namespace

RemoveAnnotationCommand::RemoveAnnotationCommand(ItemHost* host, const ImageItem& image, const QString& unnamedFile)
    : ItemUndoCommand(host, {})
    , m_file(image.GetAnnotationPath().isEmpty() ? unnamedFile : image.ResolvedAnnotationPath())
{
    new SetItemPropertyCommand(host, image.GetUID(), QStringLiteral("annotationPath"), image.GetAnnotationPath(),
                               QString(), this);
    setText(child(0)->text());
    if (!m_file.isEmpty() && !MayDeleteAnnotationFile(m_file))
        m_file.clear();
}

void RemoveAnnotationCommand::redo()
{
    QUndoCommand::redo();
    if (m_file.isEmpty())
        return;
    m_bytes.reset();
    if (!QFileInfo::exists(m_file))
        return;
    // Read again at every redo: the editor may have saved the drawing since. A file that could not be kept for the
    // undo, or that would not go, stays named: the item keeps its drawing, and the step is dropped from the history.
    QFile file(m_file);
    if (file.open(QIODevice::ReadOnly))
        m_bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        m_bytes.reset();
    file.close();
    if (!m_bytes || !DeleteAnnotationFile(m_file)) {
        m_bytes.reset();
        QUndoCommand::undo();
        setObsolete(true);
    }
}

bool RemoveAnnotationCommand::ChangesNothing() const
{
    // The redo keeps the file's bytes for the undo before it removes the file, and without them it keeps the item.
    if (m_file.isEmpty() || !QFileInfo::exists(m_file))
        return false;
    QFile file(m_file);
    return !file.open(QIODevice::ReadOnly);
}

void RemoveAnnotationCommand::undo()
{
    if (m_bytes && !QFileInfo::exists(m_file))
        (void)hx::fileutils::WriteFileAtomically(m_file, *m_bytes);
    QUndoCommand::undo();
}
