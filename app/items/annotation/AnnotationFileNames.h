#pragma once

#include <QString>

class QUuid;

/// How the names of the files that the annotation editor writes end: ".tsann".
QString AnnotationFileSuffix();

/// The name of the item's annotation file within the content folder.
QString AnnotationFileNameForItem(const QUuid& itemUuid);

/// Empty without a valid current project.
QString AnnotationAbsolutePathForItem(const QUuid& itemUuid);

/// Whether `path` names a file in the form the annotation editor writes: by its suffix, else by its first bytes.
bool IsAnnotationFile(const QString& path);
