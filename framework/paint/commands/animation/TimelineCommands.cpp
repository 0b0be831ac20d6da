/*
 * Applies the timeline steps for hold mode, tags and tracks to the document. Adding and removing
 * are mirror images, so one comparison of direction and action picks the operation for both.
 */
#include "framework/paint/commands/animation/PaintHoldModeCommand.h"
#include "framework/paint/commands/animation/PaintTagCommand.h"
#include "framework/paint/commands/animation/PaintTrackCommand.h"
#include "framework/paint/document/PaintCanvas.h"

namespace hx::paint {

void PaintHoldModeCommand::Apply(Direction direction)
{
    if (Document())
        Document()->SetHoldMode(direction == Direction::Redo ? m_after : m_before);
}

void PaintTagCommand::Apply(Direction direction)
{
    if (!Document())
        return;
    // Undoing a Remove inserts: redo is false and so is the test for Add, so the two sides are
    // equal.
    const bool redo = direction == Direction::Redo;
    if (m_action == Action::Update)
        Document()->ReplaceTagRaw(redo ? m_tag : m_oldTag);
    else if (redo == (m_action == Action::Add))
        Document()->InsertTagRaw(m_tag, m_index);
    else
        Document()->RemoveTagRaw(m_tag.id);
    Notify();
}

void PaintTrackCommand::Apply(Direction direction)
{
    if (!Document() || !m_track)
        return;
    // True for redoing Add or AssignLayer and for undoing Remove or UnassignLayer.
    const bool adds = (direction == Direction::Redo) == (m_action == Action::Add || m_action == Action::AssignLayer);
    if (m_action == Action::Add || m_action == Action::Remove) {
        if (adds)
            Document()->AddTrackRaw(m_track, m_index);
        else
            Document()->RemoveTrackRaw(m_track);
    } else if (adds) {
        m_track->AddLayer(m_layerId);
    } else {
        m_track->RemoveLayer(m_layerId);
    }
    Notify();
}

} // namespace hx::paint
