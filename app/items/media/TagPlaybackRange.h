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
    /// Keeps the range within a medium of this length. Fewer than two frames count as an unknown length.
    void ClampTo(int frameCount);

    bool IsActive() const { return m_active; }
    QUuid TagId() const { return m_tagId; }
    int StartFrame() const { return m_startFrame; }
    int EndFrame() const { return m_endFrame; }
    hx::paint::AnimationDirection Direction() const { return m_direction; }
    bool Contains(int frame) const { return frame >= m_startFrame && frame <= m_endFrame; }

    int InitialFrame() const;
    /// Not const, because a ping-pong range turns around here. An inactive range gives `current` back.
    int NextFrame(int current);

private:
    bool m_active = false;
    QUuid m_tagId;
    int m_startFrame = 0;
    int m_endFrame = 0;
    hx::paint::AnimationDirection m_direction = hx::paint::AnimationDirection::Forward;
    bool m_pingPongForward = true;
};

/// Copies the first tag with this id to `out`, which may be null. A null id finds nothing.
bool FindAnimationTagById(const QList<hx::paint::AnimationTag>& tags, const QUuid& id, hx::paint::AnimationTag* out);
