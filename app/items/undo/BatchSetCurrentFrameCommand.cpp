#include "app/items/undo/BatchSetCurrentFrameCommand.h"

#include "app/items/BaseRectItem.h"
#include "app/items/ItemHost.h"
#include "app/items/interfaces/IMediaPlayback.h"
#include "framework/input/InputGesture.h"

#include <QCoreApplication>
#include <algorithm>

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
    const auto isInNewer = [newer](const QUuid& uid) { return newer->m_oldFrames.contains(uid); };
    if (!std::all_of(m_oldFrames.keyBegin(), m_oldFrames.keyEnd(), isInNewer))
        return false;
    m_newFrames = newer->m_newFrames;
    m_newViews = newer->m_newViews;
    return true;
}

void BatchSetCurrentFrameCommand::undo()
{
    for (const auto& [uid, frame] : m_oldFrames.asKeyValueRange()) {
        IMediaPlayback* media = MediaOf(RequireItem(uid));
        if (!media)
            continue;
        if (const QVariant view = m_oldViews.value(uid); view.isValid())
            media->RestoreFrameView(view);
        else
            media->JumpToFrame(frame);
    }
}

void BatchSetCurrentFrameCommand::redo()
{
    const bool first = m_newViews.isEmpty();
    for (const auto& [uid, frame] : m_newFrames.asKeyValueRange()) {
        IMediaPlayback* media = MediaOf(RequireItem(uid));
        if (!media)
            continue;
        if (const QVariant view = m_newViews.value(uid); view.isValid()) {
            media->RestoreFrameView(view);
            continue;
        }
        media->JumpToFrame(frame);
        if (first)
            m_newViews.insert(uid, media->SaveFrameView());
    }
}
