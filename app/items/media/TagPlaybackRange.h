#pragma once

#include "framework/paint/AnimationTag.h"

#include <QList>
#include <QUuid>

/// The animation tag that a GIF or video item plays, and the order in which its frames come.
class TagPlaybackRange
{
public:
    /// Activates the range. The tag's ends may be in either order.
    void SetTag(const hx::paint::AnimationTag& tag);
    /// Remembers the id of a tag that cannot be found; the range is inactive.
    void SetTagId(const QUuid& id);
    /// Keeps the id.
    void Deactivate();
    void Clear() { SetTagId({}); }
    void ResetPingPong() { m_pingPongForward = true; }
    /// Plays only what a medium of this length has of the tag; the tag's own frames are kept for a longer one, as a
    /// reload or an undo may bring back. Fewer than two frames count as an unknown length, which keeps the last bound.
    void ClampTo(int frameCount);

    bool IsActive() const { return m_active; }
    QUuid TagId() const { return m_tagId; }
    /// The frames played, within the medium.
    int StartFrame() const { return Bounded(m_startFrame); }
    int EndFrame() const { return Bounded(m_endFrame); }
    hx::paint::AnimationDirection Direction() const { return m_direction; }
    bool Contains(int frame) const { return frame >= StartFrame() && frame <= EndFrame(); }

    int InitialFrame() const;
    /// Not const, because a ping-pong range turns around here. An inactive range gives `current` back.
    int NextFrame(int current);

private:
    int Bounded(int frame) const;

    bool m_active = false;
    QUuid m_tagId;
    int m_startFrame = 0;
    int m_endFrame = 0;
    /// Of the medium; 0 while unknown.
    int m_frameCount = 0;
    hx::paint::AnimationDirection m_direction = hx::paint::AnimationDirection::Forward;
    bool m_pingPongForward = true;
};

/// Copies the first tag with this id to `out`, which may be null. A null id finds nothing.
bool FindAnimationTagById(const QList<hx::paint::AnimationTag>& tags, const QUuid& id, hx::paint::AnimationTag* out);
