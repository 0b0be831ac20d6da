#include "app/items/undo/SetItemTransformCommand.h"

#include "app/items/BaseRectItem.h"
#include "app/items/structure/ItemGroup.h"
#include <QCoreApplication>

#include <utility>

SetItemTransformCommand::SetItemTransformCommand(ItemHost* host, const QUuid& uid, const QTransform& oldTransform,
                                                 const QTransform& newTransform, bool sceneTransform,
                                                 const QRectF& oldRect, const QRectF& newRect, QUndoCommand* parent)
    : ItemValueCommand(host, QCoreApplication::translate("UndoCommand", "Transform Items"), uid,
                       {oldTransform, oldRect}, {newTransform, newRect}, parent)
    , m_sceneTransform(sceneTransform)
{
    // A size that the step does not change goes without it. Kept, it would be given back on every undo and redo: a new
    // video that took its file's size after a move was shrunk back to the size it had before its file told it.
    if (oldRect.isValid() && oldRect == newRect) {
        m_oldValue.rect = {};
        m_newValue.rect = {};
    }
    if (const BaseRectItem* item = FindItem(uid)) {
        const BaseRectItem::TransformState state = item->CaptureTransformState();
        m_oldValue.itemState = state.before;
        m_newValue.itemState = state.after;
        // The new placement's is taken once the step has been done and the groups have fitted themselves to it.
        if (item->sceneTransform() == oldTransform)
            m_oldValue.frame = FrameOf(*item);
        // Only from an item that stands where the step starts: a caller may have moved or resized it already.
        if (!parent && (sceneTransform ? item->sceneTransform() : item->GetItemTransform()) == oldTransform &&
            (!m_oldValue.rect.isValid() || item->rect() == m_oldValue.rect))
            m_standingBefore = StandingOf(*item);
    }
}

SetItemTransformCommand::Standing SetItemTransformCommand::StandingOf(const BaseRectItem& item)
{
    return {item.GetItemTransform(), item.sceneTransform(), item.rect(), FrameOf(item)};
}

void SetItemTransformCommand::redo()
{
    ItemValueCommand::redo();
    // A place that the item does not take, as an edge whose ends place it, leaves it exactly where it stood: a step of
    // it would undo nothing, and the stack does not keep it.
    if (const std::optional<Standing> before = std::exchange(m_standingBefore, std::nullopt)) {
        const BaseRectItem* item = FindItem(m_uid);
        if (item && m_oldValue.itemState == m_newValue.itemState && StandingOf(*item) == *before)
            setObsolete(true);
    }
}

std::optional<FramePlacements> SetItemTransformCommand::FrameOf(const BaseRectItem& item)
{
    const QGraphicsItem* outermost = &item;
    while (outermost->parentItem())
        outermost = outermost->parentItem();
    if (outermost == &item)
        return std::nullopt;
    FramePlacements frame;
    QList<const QGraphicsItem*> pending{outermost};
    while (!pending.isEmpty()) {
        const QGraphicsItem* next = pending.takeFirst();
        if (const auto* boardItem = dynamic_cast<const BaseRectItem*>(next))
            frame.append({boardItem->GetUID(), boardItem->GetItemTransform()});
        for (const QGraphicsItem* child : next->childItems())
            pending.append(child);
    }
    return frame;
}

void SetItemTransformCommand::RestoreFrame(const FramePlacements& frame) const
{
    // Outermost first: a group carries its members along.
    for (const auto& [uid, transform] : frame) {
        BaseRectItem* item = FindItem(uid);
        if (item && item->GetItemTransform() != transform && qFuzzyCompare(item->GetItemTransform(), transform))
            item->SetItemTransform(transform);
    }
}

bool SetItemTransformCommand::mergeWith(const QUndoCommand* other)
{
    const auto* newer = AsSameClass<SetItemTransformCommand>(other);
    if (!newer || newer->m_uid != m_uid || newer->m_sceneTransform != m_sceneTransform)
        return false;

    m_newValue.transform = newer->m_newValue.transform;
    m_newValue.itemState = newer->m_newValue.itemState;
    m_newValue.frame = newer->m_newValue.frame;
    // When only one of the two resizes the item, the merged step still has to.
    if (newer->m_newValue.rect.isValid())
        m_newValue.rect = newer->m_newValue.rect;
    if (!m_oldValue.rect.isValid())
        m_oldValue.rect = newer->m_oldValue.rect;
    DropIfUnchanged();
    return true;
}

void SetItemTransformCommand::Apply(BaseRectItem& item, const ItemPlacement& placement)
{
    if (placement.rect.isValid()) {
        item.SetWidth(static_cast<float>(placement.rect.width()));
        item.SetHeight(static_cast<float>(placement.rect.height()));
    }
    if (m_sceneTransform)
        item.SetSceneTransform(placement.transform);
    else
        item.SetItemTransform(placement.transform);
    item.RestoreTransformState(placement.itemState);
    if (m_sceneTransform) {
        // The groups around the item fit themselves to it now, as they will once the step is done, so that their
        // members can be given back what they had; fitted later, a group would work them out again.
        for (QGraphicsItem* parent = item.parentItem(); parent; parent = parent->parentItem()) {
            if (auto* group = qgraphicsitem_cast<ItemGroup*>(parent))
                group->FitToChildren();
        }
        if (placement.frame)
            RestoreFrame(*placement.frame);
        else if (&placement == &m_newValue)
            // Worked out once, through the groups' inverses; done again, the step gives back what it gave then.
            m_newValue.frame = FrameOf(item);
    }
    // An item that takes a scaling into its size, as a text does, works its new size out once. A redo gives back that
    // size and the place that went with it: worked out again from the size that an undo gave back, which is kept only
    // to a float, it would end elsewhere in the last bits.
    if (&placement == &m_newValue && m_oldValue.rect.isValid() && !m_newValue.rect.isValid()) {
        if (item.rect() != m_oldValue.rect) {
            m_newValue.rect = item.rect();
            m_newValue.transform = m_sceneTransform ? item.sceneTransform() : item.GetItemTransform();
        } else {
            // The step did not resize the item, so its size is none of the step's: given back by an undo, it would
            // undo a size that the item took later with no step, as a new video does from its file.
            m_oldValue.rect = {};
        }
    }
}
