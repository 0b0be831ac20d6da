/*
 * Gives undo commands their shared tools: finding items by uid, keeping side effects and playhead
 * places, and handling the file paths held in a history. Commands look items up anew instead of
 * keeping pointers, since an item may be removed and created again between undo and redo. The path
 * functions walk nested commands and nested JSON records by recursion. One set collects the paths
 * that a step could bring back, the other replaces them when content has moved.
 */
#include "app/items/undo/ItemUndoCommand.h"

#include "app/items/BaseRectItem.h"
#include "app/items/ItemHost.h"
#include "app/items/ItemRecordKeys.h"
#include "app/items/interfaces/IMediaPlayback.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QUndoStack>
#include <QVariant>

#include <algorithm>

ItemUndoCommand::ItemUndoCommand(ItemHost* host, const QString& text, QUndoCommand* parent)
    : QUndoCommand(text, parent)
    , m_host(host)
{
}

BaseRectItem* ItemUndoCommand::FindItem(const QUuid& uid) const
{
    // The strong reference ends with this statement, so the pointer is for use at once and not for
    // keeping. It is null when the item is gone.
    return m_host->GetItemByUuid(uid).lock().data();
}

ItemUndoCommand::PropertyValues ItemUndoCommand::SideEffectsOf(const BaseRectItem& item,
                                                               const QList<QByteArray>& written)
{
    PropertyValues values;
    for (const QByteArray& property : written) {
        for (const QByteArray& changed : item.PropertiesChangedWith(property)) {
            // Properties that the command writes have their old values elsewhere, and one that two
            // written properties both change is noted once.
            const bool known = written.contains(changed) ||
                               std::ranges::any_of(values, [&](const auto& value) { return value.first == changed; });
            if (!known)
                values.append({changed, item.property(changed.constData())});
        }
    }
    return values;
}

void ItemUndoCommand::Restore(BaseRectItem& item, const PropertyValues& values)
{
    for (const auto& [property, value] : values)
        item.setProperty(property.constData(), value);
}

bool ItemUndoCommand::MovesByItself(const BaseRectItem& item, QByteArrayView property)
{
    // These are the properties that playback changes without any command, and only on items that
    // play media.
    return dynamic_cast<const IMediaPlayback*>(&item) && (property == "seekTime" || property == "positionMs");
}

QVariant ItemUndoCommand::PlayheadPlace(const BaseRectItem& item, QByteArrayView property)
{
    const auto* media = dynamic_cast<const IMediaPlayback*>(&item);
    // An invalid variant means that there is no place to keep; GoToPlayheadPlace() ignores it.
    return media && MovesByItself(item, property) ? media->SaveFrameView() : QVariant();
}

void ItemUndoCommand::GoToPlayheadPlace(BaseRectItem& item, const QVariant& place)
{
    if (auto* media = dynamic_cast<IMediaPlayback*>(&item); media && place.isValid())
        media->RestoreFrameView(place);
}

BaseRectItem* ItemUndoCommand::RequireItem(const QUuid& uid)
{
    BaseRectItem* item = FindItem(uid);
    // QUndoStack deletes an obsolete command once its undo or redo returns, so a step whose item
    // is gone does not stay in the history.
    if (!item)
        setObsolete(true);
    return item;
}

QList<QString> ItemUndoCommand::RestorablePathsWithin(const QUndoCommand& command, const QSet<QUuid>& except)
{
    QList<QString> paths;
    // A plain QUndoCommand, such as a macro, has no paths of its own, but its children may, so the
    // walk goes on either way.
    if (const auto* edit = dynamic_cast<const ItemUndoCommand*>(&command))
        paths = edit->RestorablePaths(except);
    for (int index = 0; index < command.childCount(); ++index)
        paths += RestorablePathsWithin(*command.child(index), except);
    return paths;
}

namespace {

void RewriteRestorablePathsWithin(QUndoCommand& command, const ItemUndoCommand::PathRewrite& rewrite)
{
    if (auto* edit = dynamic_cast<ItemUndoCommand*>(&command))
        edit->RewriteRestorablePaths(rewrite);
    for (int index = 0; index < command.childCount(); ++index)
        // QUndoCommand gives its children as const only; a rewrite changes nothing of what it keeps itself.
        RewriteRestorablePathsWithin(const_cast<QUndoCommand&>(*command.child(index)), rewrite);
}

} // namespace

void ItemUndoCommand::RewriteRestorablePathsIn(QUndoStack& history, const PathRewrite& rewrite)
{
    // The count includes undone commands, whose paths a redo would need.
    for (int index = 0; index < history.count(); ++index)
        // The same for the stack's commands.
        RewriteRestorablePathsWithin(const_cast<QUndoCommand&>(*history.command(index)), rewrite);
}

QJsonValue ItemUndoCommand::RewrittenRecordPaths(const QJsonValue& record, const PathRewrite& rewrite)
{
    if (record.isArray()) {
        QJsonArray entries = record.toArray();
        // QJsonValueRef writes through to the array, which is a copy; the caller's record stays as
        // it was and the changed one is returned.
        for (QJsonValueRef entry : entries)
            entry = RewrittenRecordPaths(entry, rewrite);
        return entries;
    }
    if (!record.isObject())
        return record;
    QJsonObject object = record.toObject();
    for (auto member = object.begin(); member != object.end(); ++member) {
        if (member->isArray() || member->isObject())
            *member = RewrittenRecordPaths(*member, rewrite);
    }
    // An object counts as a path entry when its name is that of a content path property and its
    // value is a string. An empty answer from the rewrite keeps the old path.
    if (const QJsonValue value = object.value(itemrecord::kValue);
        value.isString() && itemrecord::IsContentPathProperty(object.value(itemrecord::kName).toString())) {
        if (const QString path = rewrite(value.toString()); !path.isEmpty())
            object[itemrecord::kValue] = path;
    }
    return object;
}

void ItemUndoCommand::RewritePropertyPath(QStringView property, QVariant& value, const PathRewrite& rewrite)
{
    // Values that cannot become a string are left alone, and so is a path for which the rewrite
    // gives nothing.
    if (!itemrecord::IsContentPathProperty(property) || !value.canConvert<QString>())
        return;
    if (const QString path = rewrite(value.toString()); !path.isEmpty())
        value = path;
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
    // Only the properties array of an excepted record is skipped. If a group is excepted but its
    // member is not, the walk still reaches the member's record and collects its paths.
    for (auto member = object.begin(); member != object.end(); ++member) {
        if (excepted && member.key() == itemrecord::kProperties)
            continue;
        if (member->isArray() || member->isObject())
            CollectRecordPaths(*member, paths, except);
    }
}

QUuid ItemUndoCommand::RecordUid(const QJsonObject& record)
{
    // A record has its uid as an entry in its properties array, not as a member, hence the search.
    // Without such an entry the result is a null uid.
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
