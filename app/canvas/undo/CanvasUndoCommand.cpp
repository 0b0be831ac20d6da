/*
 * Gives canvas commands their canvas, and restarts playback in items made again from a record.
 */
#include "app/canvas/undo/CanvasUndoCommand.h"

#include "app/canvas/Canvas.h"
#include "app/items/BaseRectItem.h"
#include "app/items/ItemJsonHelper.h"
#include "app/items/interfaces/IMediaPlayback.h"

#include <QJsonObject>

CanvasUndoCommand::CanvasUndoCommand(Canvas* canvas, const QString& text, QUndoCommand* parent)
    : ItemUndoCommand(canvas, text, parent)
    , m_canvas(canvas)
{
}

void CanvasUndoCommand::ResumePlayback(BaseRectItem& item, const QJsonObject& record)
{
    // Null for an item that has no playback, which is then left alone whatever its record says.
    auto* media = dynamic_cast<IMediaPlayback*>(&item);
    if (media && !media->IsPlaying() && ItemJsonHelper(record).GetValue(QStringLiteral("playing")).toBool())
        media->Play();
}
