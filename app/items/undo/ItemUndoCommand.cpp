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

QList<QString> ItemUndoCommand::RestorablePathsWithin(const QUndoCommand& command, const QSet<QUuid>& except)
{
    QList<QString> paths;
    if (const auto* edit = dynamic_cast<const ItemUndoCommand*>(&command))
        paths = edit->RestorablePaths(except);
    for (int index = 0; index < command.childCount(); ++index)
        paths += RestorablePathsWithin(*command.child(index), except);
    return paths;
}

void ItemUndoCommand::CollectRecordPaths(const QJsonValue& record, QList<QString>& paths, const QSet<QUuid>& except)
{
    if (record.isArray()) {
        for (const QJsonValue& entry : record.toArray())
            CollectRecordPaths(entry, paths, except);
        return;
    }
    if (!record.isObject())
        return;
    const QJsonObject object = record.toObject();
    const QJsonValue value = object.value(itemrecord::kValue);
    if (value.isString() && itemrecord::IsContentPathProperty(object.value(itemrecord::kName).toString()))
        paths.append(value.toString());
    // The entries of an item's own properties are left out with the item; a group's members are records of their own.
    const bool excepted = !except.isEmpty() && except.contains(RecordUid(object));
    for (auto member = object.begin(); member != object.end(); ++member) {
        if (excepted && member.key() == itemrecord::kProperties)
            continue;
        if (member->isArray() || member->isObject())
            CollectRecordPaths(*member, paths, except);
    }
}

QUuid ItemUndoCommand::RecordUid(const QJsonObject& record)
{
    for (const QJsonValue& property : record.value(itemrecord::kProperties).toArray()) {
        if (property[itemrecord::kName].toString() == QLatin1String("uid"))
            return QUuid(property[itemrecord::kValue].toString());
    }
    return {};
}

void ItemUndoCommand::CollectPropertyPath(QStringView property, const QVariant& value, QList<QString>& paths)
{
    if (itemrecord::IsContentPathProperty(property) && value.canConvert<QString>())
        paths.append(value.toString());
}
