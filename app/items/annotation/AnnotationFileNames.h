#pragma once

#include <QString>

class QUuid;

/// The name of the item's annotation file within the content folder.
QString AnnotationFileNameForItem(const QUuid& itemUuid);

/// Empty without a valid current project.
QString AnnotationAbsolutePathForItem(const QUuid& itemUuid);
