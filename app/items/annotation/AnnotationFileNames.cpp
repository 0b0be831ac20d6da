#include "app/items/annotation/AnnotationFileNames.h"

#include "app/projects/Project.h"

#include <QUuid>

QString AnnotationFileNameForItem(const QUuid& itemUuid)
{
    return itemUuid.toString(QUuid::WithoutBraces) + ".tsann";
}

QString AnnotationAbsolutePathForItem(const QUuid& itemUuid)
{
    const Project* project = Project::GetCurrent();
    return project->IsValid() ? project->GetContentFolder().absoluteFilePath(AnnotationFileNameForItem(itemUuid))
                              : QString();
}
