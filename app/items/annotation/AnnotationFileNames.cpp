/*
 * Builds an item's annotation file name from its uid, places it in the current project's content
 * folder, and recognises such files on disk by suffix or leading bytes.
 */
#include "app/items/annotation/AnnotationFileNames.h"

#include "app/items/annotation/AnnotationManifest.h"
#include "app/projects/Project.h"

#include <QFile>
#include <QFileInfo>
#include <QUuid>

namespace {

constexpr char kAnnotationSuffix[] = "tsann";

} // namespace

QString AnnotationFileSuffix()
{
    return u'.' + QLatin1String(kAnnotationSuffix);
}

QString AnnotationFileNameForItem(const QUuid& itemUuid)
{
    return itemUuid.toString(QUuid::WithoutBraces) + AnnotationFileSuffix();
}

QString AnnotationAbsolutePathForItem(const QUuid& itemUuid)
{
    const Project* project = Project::GetCurrent();
    return project->IsValid() ? project->GetContentFolder().absoluteFilePath(AnnotationFileNameForItem(itemUuid))
                              : QString();
}

bool IsAnnotationFile(const QString& path)
{
    const QFileInfo info(path);
    // A pipe or folder stops here, before anything tries to open it.
    if (!info.isFile())
        return false;
    if (info.suffix().compare(QLatin1String(kAnnotationSuffix), Qt::CaseInsensitive) == 0)
        return true;
    QFile file(path);
    // A file shorter than the magic yields fewer bytes, so it compares as unequal and needs no
    // length check.
    return file.open(QIODevice::ReadOnly) &&
           file.read(annotationmanifest::kMagicBytes) == QByteArrayView(annotationmanifest::kMagic);
}
