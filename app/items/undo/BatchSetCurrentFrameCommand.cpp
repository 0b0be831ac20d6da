#include "app/items/undo/BatchSetCurrentFrameCommand.h"

#include "app/items/BaseRectItem.h"
#include "app/items/interfaces/IMediaPlayback.h"

#include <QCoreApplication>
#include <algorithm>

BatchSetCurrentFrameCommand::BatchSetCurrentFrameCommand(ItemHost* host, const Frames& oldFrames,
                                                         const Frames& newFrames, QUndoCommand* parent)
    : ItemUndoCommand(host, QCoreApplication::translate("UndoCommand", "Set Current Frame"), parent)
    , m_oldFrames(oldFrames)
    , m_newFrames(newFrames)
{
}

bool BatchSetCurrentFrameCommand::mergeWith(const QUndoCommand* other)
{
    const auto* newer = AsSameClass<BatchSetCurrentFrameCommand>(other);
    if (!newer || newer->m_oldFrames.size() != m_oldFrames.size())
        return false;
    const auto isInNewer = [newer](const QUuid& uid) { return newer->m_oldFrames.contains(uid); };
    if (!std::all_of(m_oldFrames.keyBegin(), m_oldFrames.keyEnd(), isInNewer))
        return false;
    m_newFrames = newer->m_newFrames;
    return true;
}

void BatchSetCurrentFrameCommand::Apply(const Frames& frames)
{
    for (const auto& [uid, frame] : frames.asKeyValueRange()) {
        if (auto* media = dynamic_cast<IMediaPlayback*>(RequireItem(uid)))
            media->JumpToFrame(frame);
    }
}
