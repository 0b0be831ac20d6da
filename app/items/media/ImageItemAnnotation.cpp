#include "app/items/annotation/AnnotationFileReader.h"
#include "app/items/media/ImageItem.h"
#include "app/projects/Project.h"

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
    QString path = m_annotationPath;
    if (path.isEmpty())
        return {};
    if (QDir::isRelativePath(path)) {
        const Project* project = Project::GetCurrent();
        if (!project->IsValid())
            return {};
        path = project->GetContentFolder().absoluteFilePath(path);
    }
    return QFileInfo::exists(path) ? path : QString();
}

AnnotationFileReader* ImageItem::GetAnnotationReader() const
{
    const QString path = ResolvedAnnotationPath();
    if (path.isEmpty())
        m_annotationReader.reset();
    else if (!m_annotationReader || m_annotationReader->FilePath() != path || m_annotationReader->IsSourceChanged())
        m_annotationReader = AnnotationFileReader::Open(path);
    return m_annotationReader.get();
}

QList<hx::paint::AnimationTag> ImageItem::GetAnnotationTags() const
{
    const AnnotationFileReader* reader = GetAnnotationReader();
    return reader && reader->IsValid() ? reader->Tags() : QList<hx::paint::AnimationTag>();
}

void ImageItem::DrawAnnotationOverlay(QPainter* painter) const
{
    const AnnotationFileReader* reader = GetAnnotationReader();
    if (!reader || !reader->IsValid())
        return;
    const QImage image = reader->FrameImage(std::max(0, GetAnnotationFrame()));
    if (image.isNull())
        return;

    QRectF target = rect();
    if (IsCropped()) {
        painter->drawImage(target, image, CalculateCropSourceRect(image.width(), image.height()));
        return;
    }
    if (AnnotationAspectFitted()) {
        target.setSize(QSizeF(image.size()).scaled(target.size(), Qt::KeepAspectRatio));
        target.moveCenter(rect().center());
    }
    painter->save();
    painter->setTransform(GetLocalZoomPanTr(), true);
    painter->drawImage(target, image);
    painter->restore();
}
