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

/// A failure is not reported: the reference goes all the same.
void DeleteAnnotationFile(const QString& path)
{
    if (hx::platform::SupportsMoveToTrash())
        (void)hx::platform::MoveToTrash(path);
    else
        QFile::remove(path);
}

} // namespace

RemoveAnnotationCommand::RemoveAnnotationCommand(ItemHost* host, const ImageItem& image, const QString& unnamedFile)
    : m_file(image.GetAnnotationPath().isEmpty() ? unnamedFile : image.ResolvedAnnotationPath())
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
    // Read again at every redo: the editor may have saved the drawing since.
    QFile file(m_file);
    m_bytes.reset();
    if (file.open(QIODevice::ReadOnly))
        m_bytes = file.readAll();
    file.close();
    DeleteAnnotationFile(m_file);
}

void RemoveAnnotationCommand::undo()
{
    if (m_bytes && !QFileInfo::exists(m_file))
        (void)hx::fileutils::WriteFileAtomically(m_file, *m_bytes);
    QUndoCommand::undo();
}
