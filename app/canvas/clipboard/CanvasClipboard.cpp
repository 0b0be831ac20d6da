#include "app/canvas/Canvas.h"

#include "app/canvas/CanvasSelf.h"
#include "app/canvas/LiveItems.h"
#include "app/canvas/undo/AddItemToCanvasCommand.h"
#include "app/canvas/undo/UndoMacro.h"
#include "app/items/ItemJsonHelper.h"
#include "app/items/structure/ItemGroup.h"
#include "app/items/structure/PortalItem.h"
#include "app/items/undo/SetItemPropertyCommand.h"

#include <QClipboard>
#include <QDebug>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QUndoStack>

#include <algorithm>
#include <cmath>
#include <typeinfo>
#include <utility>

namespace {

constexpr QPointF kPartnerPortalOffset(40, 40); // Scene units from the pasted portal's top right corner.

/// A pasted group must not take in items that were not pasted with it.
void DropMembersLeftBehind(ItemJsonHelper& record, const ItemJsonHelper::UidMap& renewed)
{
    if (record.GetType() != u"ItemGroup")
        return;
    const QJsonArray members = record.GetValue("childrenIds").toArray();
    QJsonArray kept;
    for (const QJsonValue member : members) {
        if (renewed.contains(QUuid::fromString(member.toString())))
            kept.append(member);
    }
    record.SetValue("childrenIds", kept);
}

/// Gives fresh uids to the records that ask for them, and points the records' references at those. A record whose uid
/// is in use on `canvas`, or by an earlier record of the paste, gets one unasked: it would replace the item that has
/// it.
QList<ItemJsonHelper> MakeUnique(const QJsonArray& copied, const Canvas& canvas)
{
    QList<ItemJsonHelper> records;
    ItemJsonHelper::UidMap renewed;
    QSet<QUuid> pastedUids;
    for (const QJsonValue json : copied) {
        ItemJsonHelper& record = records.emplaceBack(json.toObject());
        const QUuid oldUid = record.GetUID();
        if (record.NeedReplaceUUID() || canvas.GetItemByUuid(oldUid)) {
            // References to a repeated uid keep naming the first record of it.
            const QUuid newUid = QUuid::createUuid();
            if (!renewed.contains(oldUid))
                renewed.insert(oldUid, newUid);
            record.SetUID(newUid);
        } else if (pastedUids.contains(oldUid)) {
            record.SetUID(QUuid::createUuid());
        }
        pastedUids.insert(record.GetUID());
    }
    for (ItemJsonHelper& record : records) {
        DropMembersLeftBehind(record, renewed);
        record.ReplaceReferencedUUIDs(renewed);
    }
    return records;
}

/// Null when the record gives no item.
QWeakPointer<BaseRectItem> PasteRecord(Canvas* canvas, const QUuid& uid, const QJsonObject& record)
{
    canvas->PushCommand(new AddItemToCanvasCommand(canvas, uid, record, /*select=*/false));
    return canvas->GetItemByUuid(uid);
}

Canvas::ItemList PasteRecords(Canvas* canvas, QList<ItemJsonHelper> records, const QPointF& offset)
{
    Canvas::ItemList pasted;
    for (ItemJsonHelper& record : records) {
        // A far-off centre must not move an item out of what numbers hold: it would be saved without a place.
        const QTransform moved = record.GetTransform() * QTransform::fromTranslate(offset.x(), offset.y());
        if (std::isfinite(moved.dx()) && std::isfinite(moved.dy()))
            record.SetTransform(moved);
        const QUuid uid = record.GetUID();
        if (const auto item = PasteRecord(canvas, uid.isNull() ? QUuid::createUuid() : uid, record.GetJsonObject())) {
            pasted.append(item);
        } else {
            qDebug("Failed to create item from clipboard data:");
            qDebug() << record.GetJsonObject();
        }
    }
    return pasted;
}

/// A group that took in none of the pasted items would stay on the board as an empty frame, which a board opened from
/// its file leaves out; it goes again in the same step, with the edges to it. Returns what stays.
Canvas::ItemList LeaveOutEmptyGroups(Canvas* canvas, const Canvas::ItemList& pasted)
{
    QList<QUuid> empty;
    for (const QSharedPointer<BaseRectItem>& item : LiveItems(pasted)) {
        const auto* group = qobject_cast<const ItemGroup*>(item.data());
        const QSet<QUuid> members = group ? group->GetChildrenIds() : QSet<QUuid>();
        if (group &&
            std::ranges::none_of(members, [canvas](const QUuid& uid) { return !canvas->GetItemByUuid(uid).isNull(); }))
            empty.append(group->GetUID());
    }
    if (empty.isEmpty())
        return pasted;
    canvas->PushItemRemovals(empty);
    Canvas::ItemList kept;
    for (const QSharedPointer<BaseRectItem>& item : LiveItems(pasted)) {
        if (canvas->GetItemByUuid(item->GetUID()))
            kept.append(item);
    }
    return kept;
}

/// Gives each portal whose partner is not on this board a new one, and returns those.
Canvas::ItemList AddMissingPortalPartners(Canvas* canvas, const Canvas::ItemList& pasted)
{
    Canvas::ItemList partners;
    for (const QSharedPointer<BaseRectItem>& item : LiveItems(pasted)) {
        const auto* portal = qobject_cast<const PortalItem*>(item.data());
        const QUuid oldLink = portal ? portal->GetLinkedPortalUid() : QUuid();
        // A link to itself or to an item that is no portal leads nowhere either.
        if (oldLink.isNull() || portal->HasValidLink())
            continue;

        const QUuid uid = QUuid::createUuid();
        const auto variant = portal->GetVariant() == PortalItem::PortalVariantB ? PortalItem::PortalVariantA
                                                                                : PortalItem::PortalVariantB;
        const QPointF position = portal->sceneBoundingRect().topRight() + kPartnerPortalOffset;
        partners.append(PasteRecord(canvas, uid, PortalItem::CreateJsonData(uid, portal->GetUID(), variant, position)));
        canvas->PushCommand(
            new SetItemPropertyCommand(canvas, portal->GetUID(), QStringLiteral("linkedItemUid"), oldLink, uid));
    }
    return partners;
}

/// A cut takes the partners of the cut portals along, so the copy must hold them too: a paste would otherwise give each
/// portal a new partner, and the old one would be lost.
void SelectPartnersOfCutPortals(Canvas* canvas)
{
    QList<QUuid> selection;
    Canvas::ItemList cut = canvas->GetCanvasItems(true);
    for (const QSharedPointer<BaseRectItem>& item : LiveItems(cut))
        selection.append(item->GetUID());
    Canvas::IncludeGroupedItems(canvas, cut);
    bool added = false;
    for (const QSharedPointer<BaseRectItem>& item : LiveItems(cut)) {
        const auto* portal = qobject_cast<const PortalItem*>(item.data());
        const PortalItem* partner = portal ? portal->GetPairedPortal() : nullptr;
        if (partner && !selection.contains(partner->GetUID())) {
            selection.append(partner->GetUID());
            added = true;
        }
    }
    if (added)
        canvas->ReplaceSelectionWith(selection);
}

/// A paste that made nothing leaves no step to undo: drops the empty macro that it closed at `index`, or the one whose
/// items all went again within it (`tookAllBack`). The stack deletes an obsolete command when asked to undo it, without
/// undoing anything. Inside a macro of the caller's, an empty one does no harm.
void DropEmptyStep(QUndoStack& stack, int index, bool tookAllBack)
{
    const bool composing = stack.index() != stack.count();
    if (composing || stack.index() != index + 1)
        return;
    auto* step = const_cast<QUndoCommand*>(stack.command(index));
    // A macro is a plain command; any other class changed something.
    if (!step || (step->childCount() > 0 && !tookAllBack) || typeid(*step) != typeid(QUndoCommand))
        return;
    step->setObsolete(true);
    stack.undo();
}

} // namespace

void Canvas::CopySelectionToClipboard(bool cut)
{
    if (cut && !IsReadOnly())
        SelectPartnersOfCutPortals(this);
    const ItemList selection = GetCanvasItems(true);
    if (selection.isEmpty() || (cut && IsReadOnly()))
        return;

    ItemList cutItems;
    if (cut) {
        // The copy holds the members of copied groups, so they go too; otherwise a paste would double them.
        cutItems = selection;
        IncludeGroupedItems(this, cutItems);
        // What holds unsaved work of a leaving item hands it to the item before the copy is taken, not only before
        // the record that an undo brings it back from: the pasted item carries it too.
        for (const QSharedPointer<BaseRectItem>& item : LiveItems(cutItems))
            emit itemLeaving(item->GetUID());
    }
    // Not an override's form, which is for files: its paths would mean nothing on a board of another project.
    const QJsonObject copy = Canvas::Serialize(/*selectedOnly=*/true, /*newUids=*/true);
    QGuiApplication::clipboard()->setText(QString::fromUtf8(QJsonDocument(copy).toJson(QJsonDocument::Indented)));
    if (cut)
        RemoveItemsInOneStep(cutItems, tr("Cut"));
}

Canvas::ItemList Canvas::PasteFromClipboard(const QPointF& /*scenePos*/)
{
    if (IsReadOnly())
        return {};
    const QJsonObject copy = QJsonDocument::fromJson(QGuiApplication::clipboard()->text().toUtf8()).object();
    const QJsonArray records = copy[u"items"].toArray();
    if (records.isEmpty())
        return {};
    const QJsonValue center = copy[u"items_center"];
    const QPointF offset = GetSceneMousePosition() - QPointF(center[u"x"].toDouble(), center[u"y"].toDouble());

    ItemList pasted;
    bool leftOut = false;
    const int stepIndex = GetUndoStack()->index();
    {
        const UndoMacro step(GetUndoStack(), tr("Paste"));
        const ItemList made = PasteRecords(this, MakeUnique(PreparePastedRecords(records), *this), offset);
        pasted = LeaveOutEmptyGroups(this, made);
        leftOut = pasted.size() != made.size();
        pasted += AddMissingPortalPartners(this, pasted);
    }
    if (pasted.isEmpty())
        DropEmptyStep(*GetUndoStack(), stepIndex, leftOut);
    ReplaceSelectionWith(pasted);
    return pasted;
}

Canvas::ItemList Canvas::DuplicateSelection(const QPointF& scenePos)
{
    // With nothing to copy, the paste would bring in whatever the clipboard held before.
    if (scene()->selectedItems().isEmpty())
        return {};
    CopySelectionToClipboard(false);
    return PasteFromClipboard(scenePos);
}
