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
    if (!m_active || frameCount < 2 || (m_startFrame >= 0 && m_endFrame < frameCount))
        return;
    m_startFrame = std::clamp(m_startFrame, 0, frameCount - 1);
    m_endFrame = std::clamp(m_endFrame, 0, frameCount - 1);
    ResetPingPong();
}

int TagPlaybackRange::InitialFrame() const
{
    return m_direction == AnimationDirection::Reverse ? m_endFrame : m_startFrame;
}

int TagPlaybackRange::NextFrame(int current)
{
    if (!m_active)
        return current;
    if (m_endFrame <= m_startFrame)
        return m_startFrame;
    if (!Contains(current)) {
        ResetPingPong();
        return InitialFrame();
    }

    switch (m_direction) {
    case AnimationDirection::Forward:
        return current == m_endFrame ? m_startFrame : current + 1;
    case AnimationDirection::Reverse:
        return current == m_startFrame ? m_endFrame : current - 1;
    case AnimationDirection::PingPong:
        if (current == (m_pingPongForward ? m_endFrame : m_startFrame))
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
