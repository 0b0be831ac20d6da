#include "app/canvas/Canvas.h"

#include "app/canvas/CanvasSelf.h"
#include "app/canvas/LiveItems.h"
#include "app/canvas/ViewportTransform.h"
#include "app/items/BaseRectItem.h"
#include "app/items/ItemJsonHelper.h"
#include "app/items/ItemRecordKeys.h"
#include "app/items/ItemType.h"
#include "app/items/undo/ItemUndoCommand.h"
#include "app/shell/PointConstraintInfo.h"

#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QSet>
#include <QUndoStack>

#include <functional>
#include <utility>

namespace {

bool IsGroupItem(const BaseRectItem* item)
{
    return item->type() == itemtype::kGroup;
}

/// Reverses the siblings of equal z among themselves and leaves the rest of the order. Of two such items the one added
/// later lies on top, so a file has to list the lower one first.
void ListTiesBottomFirst(QList<BaseRectItem*>& topmostFirst)
{
    using Pile = std::pair<const QGraphicsItem*, qreal>;
    const auto pileOf = [](const BaseRectItem* item) { return Pile(item->parentItem(), item->zValue()); };

    QHash<Pile, QList<BaseRectItem*>> piles;
    for (BaseRectItem* item : std::as_const(topmostFirst))
        piles[pileOf(item)].append(item);
    for (BaseRectItem*& slot : topmostFirst)
        slot = piles[pileOf(slot)].takeLast();
}

/// Lists each group after its members, as a group's record takes in only the members read before it, and keeps the
/// order of the items of one parent. Moving a group to the end instead would read it in above every item of its depth
/// that lay above it.
QList<BaseRectItem*> ListMembersBeforeTheirGroups(const QList<BaseRectItem*>& items)
{
    QSet<const QGraphicsItem*> listed;
    for (const BaseRectItem* item : items)
        listed.insert(item);
    QHash<const QGraphicsItem*, QList<BaseRectItem*>> members;
    QList<BaseRectItem*> outermost;
    for (BaseRectItem* item : items)
        (listed.contains(item->parentItem()) ? members[item->parentItem()] : outermost).append(item);

    QList<BaseRectItem*> ordered;
    ordered.reserve(items.size());
    const std::function<void(BaseRectItem*)> list = [&](BaseRectItem* item) {
        for (BaseRectItem* member : members.value(item))
            list(member);
        ordered.append(item);
    };
    for (BaseRectItem* item : std::as_const(outermost))
        list(item);
    return ordered;
}

/// What is to be written, in the order of the file. `boardItems` are the scene's board items, topmost first; `wanted`
/// the registered items asked for.
QList<BaseRectItem*> ItemsToWrite(QList<BaseRectItem*> boardItems, const Canvas& canvas, Canvas::ItemList wanted,
                                  bool selectedOnly)
{
    if (selectedOnly)
        Canvas::IncludeGroupedItems(&canvas, wanted);
    QSet<const BaseRectItem*> written;
    for (const QSharedPointer<BaseRectItem>& item : LiveItems(wanted)) {
        if (item->IsStorable() || IsGroupItem(item.data()))
            written.insert(item.data());
    }

    boardItems.removeIf([&](const BaseRectItem* item) { return !written.contains(item); });
    ListTiesBottomFirst(boardItems);
    return ListMembersBeforeTheirGroups(boardItems);
}

QJsonArray WriteRecords(const QList<BaseRectItem*>& items)
{
    QJsonArray records;
    for (BaseRectItem* item : items)
        records.append(item->Serialize(false));
    return records;
}

/// True for an edge that has a free end, or an end at an item that is not copied with it.
bool IsDanglingEdge(const ItemJsonHelper& record, const ItemJsonHelper::UidMap& copies)
{
    const auto isCopied = [&](const QString& end) { return copies.contains(QUuid(record.GetValue(end).toString())); };
    return record.GetType() == u"EdgeItem" && !(isCopied("fromItemUid") && isCopied("toItemUid"));
}

/// Frees the ends of a line that are pinned to items not copied with it: they would pull the copy back to the original.
void ReleasePinsLeftBehind(ItemJsonHelper& record, const ItemJsonHelper::UidMap& copies)
{
    if (record.GetType() != u"LineItem")
        return;
    using Pins = QMap<int, PointConstraintInfo>;
    Pins pins = PointConstraintInfo::fromJsonValueFromMap(record.GetValue("constraints"));
    pins.removeIf([&](Pins::iterator pin) { return !copies.contains(pin->itemUid); });
    record.SetValue("constraints", PointConstraintInfo::toJsonValueFromMap(pins));
}

/// Takes out of `items` what the copy leaves out, as the paste is to centre what it brings.
QJsonArray WriteCopies(QList<BaseRectItem*>& items)
{
    QList<ItemJsonHelper> records;
    ItemJsonHelper::UidMap copies;
    for (const BaseRectItem* item : std::as_const(items)) {
        const ItemJsonHelper& record = records.emplaceBack(item->Serialize(true));
        copies.insert(item->GetUID(), record.GetUID());
    }

    QJsonArray linked;
    QList<BaseRectItem*> copied;
    for (qsizetype i = 0; i < records.size(); ++i) {
        ItemJsonHelper& record = records[i];
        if (IsDanglingEdge(record, copies))
            continue;
        ReleasePinsLeftBehind(record, copies);
        record.ReplaceReferencedUUIDs(copies);
        linked.append(record.GetJsonObject());
        copied.append(items[i]);
    }
    items = copied;
    return linked;
}

} // namespace

QJsonObject Canvas::Serialize(bool selectedOnly, bool newUids)
{
    // A query of the whole scene costs as much as writing a few hundred records: the whole board asks once.
    const QList<QGraphicsItem*> sceneItems = GetSceneItems(false);
    QList<BaseRectItem*> items =
        ItemsToWrite(ItemsOfType<BaseRectItem>(sceneItems), *this,
                     selectedOnly ? GetCanvasItems(true) : KeepRegisteredItems(sceneItems), selectedOnly);
    // The centre takes edges and lines where their items are now, also when no frame has come since those moved.
    SettleDependentBounds();
    QJsonArray records = newUids ? WriteCopies(items) : WriteRecords(items);
    QRectF bounds;
    for (const BaseRectItem* item : std::as_const(items)) {
        if (!IsGroupItem(item))
            bounds |= item->sceneBoundingRect();
    }

    if (!selectedOnly) {
        for (const QJsonValue& record : std::as_const(m_self->unreadableRecords))
            records.append(record);
    }
    return {
        {"items", records},
        {"items_center", QJsonObject{{"x", bounds.center().x()}, {"y", bounds.center().y()}}},
        {"viewport", GetCurrentViewTransform(QStringLiteral("viewport")).toJson()},
    };
}

void Canvas::KeepUnreadableRecord(const QJsonObject& record)
{
    m_self->unreadableRecords.append(record);
}

QSet<QUuid> Canvas::UnreadableRecordUids() const
{
    QSet<QUuid> uids;
    for (const QJsonValue record : std::as_const(m_self->unreadableRecords))
        uids.insert(ItemJsonHelper(record.toObject()).GetUID());
    uids.remove(QUuid());
    return uids;
}

QList<QString> Canvas::UnreadableRecordPaths() const
{
    QList<QString> paths;
    const std::function<void(const QJsonValue&)> collect = [&](const QJsonValue& value) {
        if (value.isArray()) {
            for (const QJsonValue element : value.toArray())
                collect(element);
            return;
        }
        if (!value.isObject())
            return;
        const QJsonObject object = value.toObject();
        if (const QJsonValue path = object.value(itemrecord::kValue);
            path.isString() && itemrecord::IsContentPathProperty(object.value(itemrecord::kName).toString()))
            paths.append(path.toString());
        for (auto member = object.begin(); member != object.end(); ++member) {
            if (member.value().isString() && itemrecord::IsContentPathProperty(member.key()))
                paths.append(member.value().toString());
            else
                collect(member.value());
        }
    };
    for (const QJsonValue record : std::as_const(m_self->unreadableRecords))
        collect(record);
    paths.removeAll(QString());
    return paths;
}

void Canvas::Deserialize(const QJsonObject& board)
{
    ClearBoard(false);
    m_self->unfinishedCopies.Forget();
    ViewportTransform position;
    position.fromJson(board[u"viewport"].toObject());
    SetViewTransform(position);
}

QList<QString> Canvas::PathsInUse() const
{
    QList<QString> paths;
    for (const BaseRectItem* item : GetCanvasItems<BaseRectItem>(false)) {
        for (const QLatin1String property : itemrecord::kContentPathProperties)
            paths.append(item->property(property.data()).toString());
    }
    paths += UnreadableRecordPaths();
    const QUndoStack& history = *GetUndoStack();
    for (int index = 0; index < history.count(); ++index)
        paths += ItemUndoCommand::RestorablePathsWithin(*history.command(index));
    return paths;
}

QSet<QString> Canvas::ContentFileNamesInUse() const
{
    QSet<QString> names;
    for (const QString& path : PathsInUse()) {
        if (!path.isEmpty())
            names.insert(QFileInfo(path).fileName().toLower());
    }
    return names;
}
