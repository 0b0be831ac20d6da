#include "framework/paint/document/PaintCanvas.h"

#include "framework/paint/commands/animation/PaintTagCommand.h"
#include "framework/paint/commands/animation/PaintTrackCommand.h"
#include "framework/paint/document/InsertOrAppend.h"

#include <QUndoStack>

#include <algorithm>

namespace hx::paint {

namespace {

using TagAction = PaintTagCommand::Action;
using TrackAction = PaintTrackCommand::Action;

bool HasTag(const QList<AnimationTag>& tags, const QUuid& id)
{
    return std::ranges::find(tags, id, &AnimationTag::id) != tags.end();
}

/// Every tag is found, edited and removed by its id, so one that repeats the id of a stored tag gets a new one.
AnimationTag TagForStoring(const AnimationTag& tag, const QList<AnimationTag>& stored)
{
    AnimationTag normalized = NormalizeTag(tag);
    if (normalized.id.isNull() || HasTag(stored, normalized.id))
        normalized.id = QUuid::createUuid();
    return normalized;
}

} // namespace

qsizetype PaintCanvas::TagIndex(const QUuid& id) const
{
    const auto found = std::ranges::find(m_tags, id, &AnimationTag::id);
    return found == m_tags.end() ? -1 : found - m_tags.begin();
}

AnimationTag PaintCanvas::TagById(const QUuid& id) const
{
    return m_tags.value(TagIndex(id));
}

bool PaintCanvas::AddTagUndoable(const AnimationTag& tag)
{
    if (!PrepareEdit())
        return false;
    m_undoStack->push(new PaintTagCommand(this, TagAction::Add, TagForStoring(tag, m_tags), int(m_tags.size()), {}));
    return true;
}

bool PaintCanvas::UpdateTagUndoable(const AnimationTag& tag)
{
    if (TagIndex(tag.id) < 0 || !PrepareEdit())
        return false;
    m_undoStack->push(new PaintTagCommand(this, TagAction::Update, NormalizeTag(tag), -1, TagById(tag.id)));
    return true;
}

bool PaintCanvas::RemoveTagUndoable(const QUuid& id)
{
    if (TagIndex(id) < 0 || !PrepareEdit())
        return false;
    m_undoStack->push(new PaintTagCommand(this, TagAction::Remove, TagById(id), int(TagIndex(id)), {}));
    return true;
}

void PaintCanvas::SetTagsRaw(const QList<AnimationTag>& tags)
{
    m_tags.clear();
    for (const AnimationTag& tag : tags)
        m_tags.append(TagForStoring(tag, m_tags));
    emit changed();
}

void PaintCanvas::InsertTagRaw(const AnimationTag& tag, int index)
{
    InsertOrAppend(m_tags, index, tag);
}

void PaintCanvas::ReplaceTagRaw(const AnimationTag& tag)
{
    if (const qsizetype index = TagIndex(tag.id); index >= 0)
        m_tags[index] = tag;
}

void PaintCanvas::RemoveTagRaw(const QUuid& id)
{
    m_tags.removeIf([id](const AnimationTag& tag) { return tag.id == id; });
}

PaintTrack* PaintCanvas::AddTrackUndoable(const QString& name, PaintTrackType type)
{
    if (!PrepareEdit())
        return nullptr;
    auto* track = new PaintTrack(name, type, this);
    m_undoStack->push(new PaintTrackCommand(this, track, TrackAction::Add, -1, {}));
    return track;
}

void PaintCanvas::RemoveTrackUndoable(PaintTrack* track)
{
    if (m_tracks.contains(track) && PrepareEdit())
        m_undoStack->push(new PaintTrackCommand(this, track, TrackAction::Remove, int(m_tracks.indexOf(track)), {}));
}

void PaintCanvas::AssignLayerToTrackUndoable(PaintTrack* track, Layer* layer)
{
    if (track && layer && !track->Contains(layer->Id()) && PrepareEdit())
        m_undoStack->push(new PaintTrackCommand(this, track, TrackAction::AssignLayer, -1, layer->Id()));
}

void PaintCanvas::UnassignLayerFromTrackUndoable(PaintTrack* track, Layer* layer)
{
    if (track && layer && track->Contains(layer->Id()) && PrepareEdit())
        m_undoStack->push(new PaintTrackCommand(this, track, TrackAction::UnassignLayer, -1, layer->Id()));
}

void PaintCanvas::AddTrackRaw(PaintTrack* track, int index)
{
    if (!track)
        return;
    InsertOrAppend(m_tracks, index, track);
    if (!m_activeTrack)
        m_activeTrack = track;
    emit changed();
}

void PaintCanvas::RemoveTrackRaw(PaintTrack* track)
{
    if (!track)
        return;
    m_tracks.removeAll(track);
    if (m_activeTrack == track)
        m_activeTrack = m_tracks.value(0);
    emit changed();
}

} // namespace hx::paint
