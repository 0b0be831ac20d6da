/*
 * Steps through the frames of one tag: forward, in reverse or to and fro. The tag's ends are
 * stored in full and bounded by the medium's length on each read, so all methods see the same
 * limits. The turn of a ping-pong is the only state that a step changes.
 */
#include "app/items/media/TagPlaybackRange.h"

#include <algorithm>

using hx::paint::AnimationDirection;
using hx::paint::AnimationTag;

void TagPlaybackRange::SetTag(const AnimationTag& tag)
{
    m_tagId = tag.id;
    m_startFrame = std::min(tag.start, tag.end);
    m_endFrame = std::max(tag.start, tag.end);
    m_direction = tag.direction;
    m_active = true;
    ResetPingPong();
}

void TagPlaybackRange::SetTagId(const QUuid& id)
{
    m_tagId = id;
    Deactivate();
}

void TagPlaybackRange::Deactivate()
{
    m_active = false;
    ResetPingPong();
}

void TagPlaybackRange::ClampTo(int frameCount)
{
    if (frameCount < 2 || frameCount == m_frameCount)
        return;
    const int start = StartFrame();
    const int end = EndFrame();
    m_frameCount = frameCount;
    // A new length that leaves the played frames alone does not disturb a ping-pong under way.
    if (StartFrame() != start || EndFrame() != end)
        ResetPingPong();
}

int TagPlaybackRange::Bounded(int frame) const
{
    return m_frameCount > 0 ? std::clamp(frame, 0, m_frameCount - 1) : frame;
}

int TagPlaybackRange::InitialFrame() const
{
    return m_direction == AnimationDirection::Reverse ? EndFrame() : StartFrame();
}

int TagPlaybackRange::NextFrame(int current)
{
    if (!m_active)
        return current;
    const int start = StartFrame();
    const int end = EndFrame();
    // Must precede the ping-pong, which would step out of a single frame. Tag 50 to 60 in a medium
    // of 20 frames is bounded to 19 at both ends and stays there.
    if (end <= start)
        return start;
    if (!Contains(current)) {
        ResetPingPong();
        return InitialFrame();
    }

    switch (m_direction) {
    case AnimationDirection::Forward:
        return current == end ? start : current + 1;
    case AnimationDirection::Reverse:
        return current == start ? end : current - 1;
    case AnimationDirection::PingPong:
        // Turns before stepping, so an end is not shown twice: 2 to 4 plays 2, 3, 4, 3, 2, 3.
        if (current == (m_pingPongForward ? end : start))
            m_pingPongForward = !m_pingPongForward;
        return m_pingPongForward ? current + 1 : current - 1;
    }
    return current;
}

bool FindAnimationTagById(const QList<AnimationTag>& tags, const QUuid& id, AnimationTag* out)
{
    const auto tag = std::ranges::find(tags, id, &AnimationTag::id);
    if (id.isNull() || tag == tags.end())
        return false;
    if (out)
        *out = *tag;
    return true;
}
