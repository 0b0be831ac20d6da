/*
 * Moves media items between frames as one undoable step. Push() drops the items that need no move
 * and hands the rest to the host's history. From then on undo and redo mirror each other: each
 * first notes where the items are, for the other to return to, and then moves them. A saved view
 * is preferred to the bare frame index, which serves for the first move.
 */
#include "app/items/undo/BatchSetCurrentFrameCommand.h"

#include "app/items/BaseRectItem.h"
#include "app/items/ItemHost.h"
#include "app/items/interfaces/IMediaPlayback.h"
#include "framework/input/InputGesture.h"

#include <QCoreApplication>
#include <algorithm>
#include <utility>

namespace {

IMediaPlayback* MediaOf(BaseRectItem* item)
{
    return dynamic_cast<IMediaPlayback*>(item);
}

} // namespace

BatchSetCurrentFrameCommand::BatchSetCurrentFrameCommand(ItemHost* host, const Frames& oldFrames,
                                                         const Frames& newFrames, QUndoCommand* parent)
    : ItemUndoCommand(host, QCoreApplication::translate("UndoCommand", "Set Current Frame"), parent)
    , m_oldFrames(oldFrames)
    , m_newFrames(newFrames)
    , m_gesture(hx::input::GestureCount())
{
    // This runs before the first redo, while the items still show their old frames.
    for (const QUuid& uid : m_oldFrames.keys()) {
        if (const IMediaPlayback* media = MediaOf(FindItem(uid)))
            m_oldViews.insert(uid, media->SaveFrameView());
    }
}

void BatchSetCurrentFrameCommand::Push(ItemHost* host, const Frames& frames)
{
    Frames oldFrames;
    Frames newFrames;
    for (const auto& [uid, frame] : frames.asKeyValueRange()) {
        const IMediaPlayback* media = MediaOf(host->GetItemByUuid(uid).lock().data());
        if (media && media->GetCurrentFrame() != frame) {
            oldFrames.insert(uid, media->GetCurrentFrame());
            newFrames.insert(uid, frame);
        }
    }
    if (!newFrames.isEmpty())
        host->PushCommand(new BatchSetCurrentFrameCommand(host, oldFrames, newFrames));
}

bool BatchSetCurrentFrameCommand::mergeWith(const QUndoCommand* other)
{
    const auto* newer = AsSameClass<BatchSetCurrentFrameCommand>(other);
    if (!newer || newer->m_gesture != m_gesture || newer->m_oldFrames.size() != m_oldFrames.size())
        return false;
    // With equal sizes, finding each old uid in the newer step proves that both cover the same
    // items.
    const auto isInNewer = [newer](const QUuid& uid) { return newer->m_oldFrames.contains(uid); };
    if (!std::all_of(m_oldFrames.keyBegin(), m_oldFrames.keyEnd(), isInNewer))
        return false;
    // The old frames and views stay, so steps from 3 to 4 and from 4 to 5 become one from 3 to 5.
    m_newFrames = newer->m_newFrames;
    m_newViews = newer->m_newViews;
    return true;
}

void BatchSetCurrentFrameCommand::TakePlaces(Frames& frames, Views& views) const
{
    // keys() is a copy, which lets the loop write to the hash. An item that is gone keeps its
    // earlier entry.
    for (const QUuid& uid : frames.keys()) {
        const IMediaPlayback* media = MediaOf(FindItem(uid));
        if (!media)
            continue;
        frames.insert(uid, media->GetCurrentFrame());
        views.insert(uid, media->SaveFrameView());
    }
}

void BatchSetCurrentFrameCommand::Apply(const Frames& frames, const Views& views)
{
    for (const auto& [uid, frame] : frames.asKeyValueRange()) {
        IMediaPlayback* media = MediaOf(RequireItem(uid));
        if (!media)
            continue;
        // RestoreFrameView() brings back what SaveFrameView() held, which a frame index alone
        // cannot. Without a valid view the index has to do.
        if (const QVariant view = views.value(uid); view.isValid())
            media->RestoreFrameView(view);
        else
            media->JumpToFrame(frame);
    }
}

void BatchSetCurrentFrameCommand::undo()
{
    // An item that has played on since the change is given back by the redo where it had got to.
    TakePlaces(m_newFrames, m_newViews);
    Apply(m_oldFrames, m_oldViews);
}

void BatchSetCurrentFrameCommand::redo()
{
    // The first redo is the one that the push runs, and the constructor has already noted the old
    // places. Later ones follow an undo, after which the items may have played on.
    if (std::exchange(m_done, true))
        TakePlaces(m_oldFrames, m_oldViews);
    Apply(m_newFrames, m_newViews);
}
