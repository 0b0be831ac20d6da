#include "app/items/ItemHost.h"
#include "app/items/annotation/AnnotationFileNames.h"
#include "app/items/annotation/AnnotationFileReader.h"
#include "app/items/media/ImageItem.h"
#include "app/projects/Project.h"
#include "framework/fileutils/FileUtils.h"
#include "framework/ui/UiHelpers.h"

#include <QFileInfo>
#include <QPainter>

void ImageItem::SetAnnotationPath(const QString& path)
{
    if (path == m_annotationPath)
        return;
    m_annotationPath = path;
    m_annotationReader.reset();
    SetFrameDirty();
    OnAnnotationPathChanged();
    update();
}

QString ImageItem::ResolvedAnnotationPath() const
{
    if (m_annotationPath.isEmpty())
        return {};
    // Scripts and pasted records may set any path, and what reads the file also cleans up beside it, and a paste
    // copies it: only a file in the content folder, or one in the annotation form, may serve.
    const Project* project = Project::GetCurrent();
    QString path = m_annotationPath;
    bool inContentFolder = false;
    if (QDir::isRelativePath(path)) {
        if (!project->IsValid())
            return {};
        const QString clean = QDir::cleanPath(QDir::fromNativeSeparators(path));
        inContentFolder = clean != QLatin1String("..") && !clean.startsWith(QLatin1String("../"));
        path = project->GetContentFolder().absoluteFilePath(path);
    } else {
        inContentFolder =
            project->IsValid() && hx::fileutils::IsPathInsideFolder(project->GetContentFolder().absolutePath(), path);
    }
    if (!QFileInfo(path).isFile())
        return {};
    return inContentFolder || IsAnnotationFile(path) ? path : QString();
}

AnnotationFileReader* ImageItem::GetAnnotationReader() const
{
    using hx::fileutils::FileStamp;
    const QString path = ResolvedAnnotationPath();
    if (path.isEmpty()) {
        m_annotationReader.reset();
        return nullptr;
    }
    if (m_annotationReader && m_annotationReader->FilePath() == path && !m_annotationReader->IsSourceChanged())
        return m_annotationReader.get();

    // A damaged manifest may be large; reading it again at every frame of a playing item would stall the board.
    const FileStamp stamp = FileStamp::Of(path);
    if (path == m_rejectedAnnotationPath && stamp == m_rejectedAnnotationStamp) {
        m_annotationReader.reset();
        return nullptr;
    }
    // A board opens the annotations of all its pictures, and cleaning up beside each would list the folder each time.
    ItemHost* board = GetOwningCanvas();
    if (board)
        board->RemoveUnfinishedCopiesOfFile(path, AnnotationFileSuffix());
    m_annotationReader = AnnotationFileReader::Open(path, board ? AnnotationFileReader::ELeftovers::Removed
                                                                : AnnotationFileReader::ELeftovers::Remove);
    m_rejectedAnnotationPath = m_annotationReader ? QString() : path;
    m_rejectedAnnotationStamp = m_annotationReader ? FileStamp() : stamp;
    return m_annotationReader.get();
}

QList<hx::paint::AnimationTag> ImageItem::GetAnnotationTags() const
{
    const AnnotationFileReader* reader = GetAnnotationReader();
    return reader && reader->IsValid() ? reader->Tags() : QList<hx::paint::AnimationTag>();
}

void ImageItem::DrawAnnotationOverlay(QPainter* painter) const
{
    // Most pictures have none, and finding out from the path would build strings at every frame.
    if (!HasAnnotation())
        return;
    const AnnotationFileReader* reader = GetAnnotationReader();
    if (!reader || !reader->IsValid())
        return;
    const QImage image = reader->FrameImage(std::max(0, GetAnnotationFrame()));
    if (image.isNull())
        return;

    QRectF target = rect();
    if (IsCropped()) {
        hx::ui::DrawPicture(*painter, target, image, CalculateCropSourceRect(image.width(), image.height()));
        return;
    }
    if (AnnotationAspectFitted()) {
        target.setSize(QSizeF(image.size()).scaled(target.size(), Qt::KeepAspectRatio));
        target.moveCenter(rect().center());
    }
    painter->save();
    painter->setTransform(GetLocalZoomPanTr(), true);
    hx::ui::DrawPicture(*painter, target, image, image.rect());
    painter->restore();
}
