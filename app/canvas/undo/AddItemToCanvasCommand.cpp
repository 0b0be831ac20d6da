#include "app/canvas/undo/AddItemToCanvasCommand.h"

#include "app/canvas/Canvas.h"
#include "app/items/BaseRectItem.h"
#include "app/items/ItemJsonHelper.h"

AddItemToCanvasCommand::AddItemToCanvasCommand(Canvas* canvas, const QUuid& uid, const QJsonObject& record, bool select)
    : CanvasUndoCommand(canvas, QStringLiteral("Add Item"))
    , m_select(select)
    , m_uid(uid)
{
    // An item may use its uid while it reads the rest of the record.
    ItemJsonHelper editor(record);
    editor.SetUID(uid);
    m_record = editor.GetJsonObject();
}

void AddItemToCanvasCommand::undo()
{
    GetCanvas()->RemoveItem(m_uid);
}

void AddItemToCanvasCommand::redo()
{
    const QSharedPointer<BaseRectItem> item = GetCanvas()->CreateItem(m_record);
    if (!item) {
        setObsolete(true);
        return;
    }
    // For a record without a uid entry, whose item undo could not find otherwise.
    item->SetUID(m_uid);
    m_createdItem = GetCanvas()->AddItem(item);
    if (m_select)
        GetCanvas()->ReplaceSelectionWith(Canvas::ItemList{m_createdItem});
}
