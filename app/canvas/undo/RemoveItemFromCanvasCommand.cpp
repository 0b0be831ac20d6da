#include "app/canvas/undo/RemoveItemFromCanvasCommand.h"

#include "app/canvas/Canvas.h"
#include "app/items/BaseRectItem.h"

RemoveItemFromCanvasCommand::RemoveItemFromCanvasCommand(Canvas* canvas, const QUuid& uid)
    : CanvasUndoCommand(canvas, QStringLiteral("Remove Item"))
    , m_uid(uid)
{
}

void RemoveItemFromCanvasCommand::undo()
{
    if (!m_record)
        return;
    if (const QSharedPointer<BaseRectItem> item = GetCanvas()->CreateItem(*m_record)) {
        item->SetUID(m_uid);
        GetCanvas()->AddItem(item);
    }
}

void RemoveItemFromCanvasCommand::redo()
{
    BaseRectItem* item = RequireItem(m_uid);
    if (!item)
        return;
    if (!m_record)
        m_record = item->Serialize(false);
    GetCanvas()->RemoveItem(m_uid);
}
