#include "app/items/undo/ItemUndoCommand.h"

#include "app/items/ItemHost.h"
#include "app/items/ItemRecordKeys.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QVariant>

ItemUndoCommand::ItemUndoCommand(ItemHost* host, const QString& text, QUndoCommand* parent)
    : QUndoCommand(text, parent)
    , m_host(host)
{
}

BaseRectItem* ItemUndoCommand::FindItem(const QUuid& uid) const
{
    return m_host->GetItemByUuid(uid).lock().data();
}

BaseRectItem* ItemUndoCommand::RequireItem(const QUuid& uid)
{
    BaseRectItem* item = FindItem(uid);
    if (!item)
        setObsolete(true);
    return item;
}

QList<QString> ItemUndoCommand::RestorablePathsWithin(const QUndoCommand& command)
{
    QList<QString> paths;
    if (const auto* edit = dynamic_cast<const ItemUndoCommand*>(&command))
        paths = edit->RestorablePaths();
    for (int index = 0; index < command.childCount(); ++index)
        paths += RestorablePathsWithin(*command.child(index));
    return paths;
}

void ItemUndoCommand::CollectRecordPaths(const QJsonValue& record, QList<QString>& paths)
{
    if (record.isArray()) {
        for (const QJsonValue& entry : record.toArray())
            CollectRecordPaths(entry, paths);
        return;
    }
    if (!record.isObject())
        return;
    const QJsonObject object = record.toObject();
    const QJsonValue value = object.value(itemrecord::kValue);
    if (value.isString() && itemrecord::IsContentPathProperty(object.value(itemrecord::kName).toString()))
        paths.append(value.toString());
    // A group's record holds those of its members.
    for (const QJsonValue& member : object)
        if (member.isArray() || member.isObject())
            CollectRecordPaths(member, paths);
}

void ItemUndoCommand::CollectPropertyPath(QStringView property, const QVariant& value, QList<QString>& paths)
{
    if (itemrecord::IsContentPathProperty(property) && value.canConvert<QString>())
        paths.append(value.toString());
}
