/*
 * A drag qualifies when one or more local files have a supported audio suffix.
 */
#include "app/board/canvas/drop/AudioDragAndDropHandler.h"

#include "app/board/canvas/import/ImportRules.h"
#include "app/media/SupportedFormats.h"

bool AudioDragAndDropHandler::Accepts(const QMimeData& data) const
{
    return !importrules::LocalFilesWithSuffix(data, GetSupportedAudioFormats()).isEmpty();
}
