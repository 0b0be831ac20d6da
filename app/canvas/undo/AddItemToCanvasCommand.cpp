#include "app/canvas/undo/AddItemToCanvasCommand.h"

#include "app/canvas/Canvas.h"
#include "app/items/BaseRectItem.h"
#include "app/items/ItemJsonHelper.h"
#include "app/shell/factories/ItemFactory.h"

#include <QCoreApplication>
#include <QUndoStack>

#include <algorithm>
#include <utility>

AddItemToCanvasCommand::AddItemToCanvasCommand(Canvas* canvas, const QUuid& uid, const QJsonObject& record, bool select)
    : CanvasUndoCommand(canvas, QCoreApplication::translate("UndoCommand", "Add Item"))
{
    // An item may use its uid while it reads the rest of the record.
    ItemJsonHelper editor(record);
    editor.SetUID(uid);
    m_additions.append({uid, editor.GetJsonObject(), select});
}

AddItemToCanvasCommand* AddItemToCanvasCommand::ForItemsOnBoard(Canvas* canvas, const QList<QUuid>& uids)
{
    auto* command = new AddItemToCanvasCommand(canvas, {}, {}, /*select=*/false);
    command->m_additions.clear();
    // Undo takes each record from its item, so none is needed before.
    for (const QUuid& uid : uids)
        command->m_additions.append({.uid = uid, .record = {}, .select = false, .undone = false});
    command->m_madeAlready = true;
    return command;
}

bool AddItemToCanvasCommand::mergeWith(const QUndoCommand* other)
{
    // Outside a macro each addition stays a step of its own. The stack offers a merge outside a macro only with a
    // command it could undo, and while it composes a macro it can undo nothing.
    const auto* next = AsSameClass<AddItemToCanvasCommand>(other);
    if (!next || next->isObsolete() || GetCanvas()->GetUndoStack()->canUndo())
        return false;
    m_additions += next->m_additions;
    return true;
}

bool AddItemToCanvasCommand::ChangesNothing() const
{
    return !m_madeAlready && std::ranges::none_of(m_additions, [](const Addition& addition) {
        return addition.undone && ItemFactory::Get()->Creates(addition.record);
    });
}

void AddItemToCanvasCommand::undo()
{
    bool removed = false;
    for (Addition& addition : m_additions) {
        BaseRectItem* item = FindItem(addition.uid);
        addition.undone = item != nullptr;
        if (!item)
            continue;
        ItemJsonHelper record(GetCanvas()->RecordOfLeavingItem(*item));
        record.SetUID(addition.uid);
        addition.record = record.GetJsonObject();
        GetCanvas()->RemoveItem(addition.uid);
        removed = true;
    }
    if (!removed)
        setObsolete(true);
}

void AddItemToCanvasCommand::redo()
{
    if (std::exchange(m_madeAlready, false))
        return;
    bool added = false;
    for (const Addition& addition : std::as_const(m_additions)) {
        if (!addition.undone)
            continue;
        m_createdItem.clear();
        const QSharedPointer<BaseRectItem> item = GetCanvas()->CreateItem(addition.record);
        if (!item)
            continue;
        // For a record without a uid entry, whose item undo could not find otherwise.
        item->SetUID(addition.uid);
        m_createdItem = GetCanvas()->AddItem(item);
        ResumePlayback(*item, addition.record);
        if (addition.select)
            GetCanvas()->ReplaceSelectionWith(Canvas::ItemList{m_createdItem});
        added = true;
    }
    if (!added)
        setObsolete(true);
}

QList<QString> AddItemToCanvasCommand::RestorablePaths(const QSet<QUuid>& except) const
{
    QList<QString> paths;
    for (const Addition& addition : m_additions)
        CollectRecordPaths(addition.record, paths, except);
    return paths;
}

void AddItemToCanvasCommand::RewriteRestorablePaths(const PathRewrite& rewrite)
{
    for (Addition& addition : m_additions)
        addition.record = RewrittenRecordPaths(addition.record, rewrite).toObject();
}
