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
    if (path == GetAnnotationPath())
        return;
    m_annotation = path.isEmpty() ? nullptr : std::make_unique<Annotation>(Annotation{.path = path});
    SetFrameDirty();
    OnAnnotationPathChanged();
    update();
}

QString ImageItem::ResolvedAnnotationPath() const
{
    if (!m_annotation)
        return {};
    // Scripts and pasted records may set any path, and what reads the file also cleans up beside it, and a paste
    // copies it: only a file in the content folder, or one in the annotation form, may serve.
    const Project* project = Project::GetCurrent();
    QString path = m_annotation->path;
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
        if (m_annotation)
            m_annotation->reader.reset();
        return nullptr;
    }
    std::shared_ptr<AnnotationFileReader>& reader = m_annotation->reader;
    if (reader && reader->FilePath() == path && !reader->IsSourceChanged())
        return reader.get();

    // A damaged manifest may be large; reading it again at every frame of a playing item would stall the board.
    const FileStamp stamp = FileStamp::Of(path);
    if (path == m_annotation->rejectedPath && stamp == m_annotation->rejectedStamp) {
        reader.reset();
        return nullptr;
    }
    // A board opens the annotations of all its pictures, and cleaning up beside each would list the folder each time.
    ItemHost* board = GetOwningCanvas();
    if (board)
        board->RemoveUnfinishedCopiesOfFile(path, AnnotationFileSuffix());
    Annotation& annotation = *m_annotation;
    annotation.reader = AnnotationFileReader::Open(path, board ? AnnotationFileReader::ELeftovers::Removed
                                                               : AnnotationFileReader::ELeftovers::Remove);
    annotation.rejectedPath = annotation.reader ? QString() : path;
    annotation.rejectedStamp = annotation.reader ? FileStamp() : stamp;
    return annotation.reader.get();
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
