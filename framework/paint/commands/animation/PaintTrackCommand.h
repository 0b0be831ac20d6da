#pragma once

#include "framework/paint/commands/PaintCommand.h"

#include <QUuid>

namespace hx::paint {

class PaintTrack;

/// Adds or removes the track at `index`, or puts a layer on it or takes one off.
class PaintTrackCommand : public PaintCommand
{
public:
    enum class Action { Add, Remove, AssignLayer, UnassignLayer };

    PaintTrackCommand(PaintCanvas* document, PaintTrack* track, Action action, int index, const QUuid& layerId)
        : PaintCommand(document)
        , m_track(track)
        , m_action(action)
        , m_index(index)
        , m_layerId(layerId)
    {
    }

private:
    void Apply(Direction direction) override;

    PaintTrack* const m_track;
    const Action m_action;
    const int m_index;
    const QUuid m_layerId;
};

} // namespace hx::paint
