/*
 * Edits and queries a layer's timeline: drawing keys with optional holds, and position keys that
 * move the drawing, each kind kept in a map ordered by frame. The queries find neighbouring keys
 * with upperBound, and the Raw methods bump the content revision when they store or remove
 * something. A snapshot collects both kinds of key at one frame; restoring it puts back or removes
 * each kind through the same Raw methods.
 */
#include "framework/paint/layers/PaintLayer.h"

#include "framework/paint/layers/LayerImage.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace hx::paint {

namespace {

// Needs toFrame != fromFrame. Halves round away from zero: from (0, 0) at frame 10 to (5, -5) at
// frame 20, frame 15 gives (3, -3).
QPoint InterpolateDelta(int fromFrame, const QPoint& from, int toFrame, const QPoint& to, int frame)
{
    const double t = double(frame - fromFrame) / (toFrame - fromFrame);
    const auto mix = [t](int a, int b) { return int(std::lround(a + (b - a) * t)); };
    return {mix(from.x(), to.x()), mix(from.y(), to.y())};
}

} // namespace

int PaintLayer::NextKeyFrame(int frame) const
{
    const auto next = m_keys.upperBound(frame);
    return next == m_keys.end() ? -1 : next.key();
}

int PaintLayer::KeyFrameAtOrBefore(int frame) const
{
    const auto next = m_keys.upperBound(frame);
    return next == m_keys.begin() ? -1 : std::prev(next).key();
}

bool PaintLayer::HasHoldAt(int frame) const
{
    const Keyframe* key = KeyAt(frame);
    return key && key->HoldEnabled();
}

int PaintLayer::HoldFramesAt(int frame) const
{
    const Keyframe* key = KeyAt(frame);
    return key ? key->HoldFrames() : 0;
}

// Returns the last frame that the key covers, or -1 when it has no end. A key at 5 that holds 10
// frames, with the next key at 9, ends at min(15, 8) = 8.
int PaintLayer::EffectiveHoldEnd(int frame, FrameHoldMode mode) const
{
    const Keyframe* key = KeyAt(frame);
    if (!key)
        return frame;
    const int next = NextKeyFrame(frame);
    if (key->HoldEnabled()) {
        const int limit = next < 0 ? std::numeric_limits<int>::max() : next - 1;
        // Added in 64 bits, since a late frame plus a long hold can overflow an int.
        return int(std::min<qint64>(qint64(frame) + key->HoldFrames(), limit));
    }
    if (mode == FrameHoldMode::HoldExplicit)
        return frame;
    return next < 0 ? -1 : next - 1;
}

Keyframe* PaintLayer::EnsureKeyRaw(int frame)
{
    if (!HasKeyAt(frame))
        RestoreKeyRaw(frame, NearestPriorContent(frame));
    return KeyAt(frame);
}

Keyframe* PaintLayer::EnsureShownKeyRaw(int frame, FrameHoldMode mode)
{
    if (!HasKeyAt(frame))
        RestoreKeyRaw(frame, ContentForHold(frame, mode));
    return KeyAt(frame);
}

Keyframe* PaintLayer::EnsureBlankKeyRaw(int frame)
{
    if (!HasKeyAt(frame)) {
        const QImage& prior = NearestPriorContent(frame);
        RestoreKeyRaw(frame, TransparentImage(prior.isNull() ? m_size : prior.size()));
    }
    return KeyAt(frame);
}

void PaintLayer::RemoveKeyRaw(int frame)
{
    // take() gives null for a frame without a key, and then the revision stays as it is.
    if (const Keyframe* key = m_keys.take(frame)) {
        delete key;
        BumpContentRevision();
    }
}

void PaintLayer::RestoreKeyRaw(int frame, const QImage& image)
{
    // An existing key is changed in place, so pointers to it stay valid and its hold is kept.
    if (Keyframe* key = KeyAt(frame))
        key->m_content = ToLayerImage(image);
    else
        m_keys.insert(frame, new Keyframe(frame, ToLayerImage(image), this));
    BumpContentRevision();
}

// A negative count is compared as 0, so -3 on a key already at 0 changes nothing.
void PaintLayer::SetKeyHoldRaw(int frame, bool enabled, int holdFrames)
{
    Keyframe* key = KeyAt(frame);
    if (!key || (key->HoldEnabled() == enabled && key->HoldFrames() == std::max(0, holdFrames)))
        return;
    key->SetHoldEnabled(enabled);
    key->SetHoldFrames(holdFrames);
    BumpContentRevision();
}

QPoint PaintLayer::PositionDeltaAtFrame(int frame) const
{
    if (m_positionKeys.isEmpty())
        return {};
    const auto next = m_positionKeys.upperBound(frame);
    if (next == m_positionKeys.end())
        return m_positionKeys.last();
    if (next != m_positionKeys.begin()) {
        const auto previous = std::prev(next);
        return InterpolateDelta(previous.key(), *previous, next.key(), *next, frame);
    }
    // Before the first position key the delta grows from zero at the first drawing: with a drawing
    // at 2 and (8, 4) at 10, frame 6 gives (4, 2).
    if (m_keys.isEmpty() || frame <= m_keys.firstKey())
        return {};
    return InterpolateDelta(m_keys.firstKey(), {}, next.key(), *next, frame);
}

void PaintLayer::SetPositionKeyRaw(int frame, const QPoint& delta)
{
    if (frame < 0)
        return;
    m_positionKeys.insert(frame, delta);
    BumpContentRevision();
}

void PaintLayer::RemovePositionKeyRaw(int frame)
{
    if (m_positionKeys.remove(frame) > 0)
        BumpContentRevision();
}

KeySnapshot PaintLayer::SnapshotKey(int frame) const
{
    KeySnapshot snapshot{std::nullopt, HasHoldAt(frame), HoldFramesAt(frame), std::nullopt};
    if (const Keyframe* key = KeyAt(frame))
        snapshot.drawing = key->Content();
    if (HasPositionKeyAt(frame))
        snapshot.position = PositionKeyAt(frame);
    return snapshot;
}

void PaintLayer::RestoreKeySnapshotRaw(int frame, const KeySnapshot& snapshot)
{
    // The key must exist before its hold is set, as SetKeyHoldRaw() ignores a frame without one.
    if (snapshot.drawing) {
        RestoreKeyRaw(frame, *snapshot.drawing);
        SetKeyHoldRaw(frame, snapshot.holdEnabled, snapshot.holdFrames);
    } else {
        RemoveKeyRaw(frame);
    }
    if (snapshot.position)
        SetPositionKeyRaw(frame, *snapshot.position);
    else
        RemovePositionKeyRaw(frame);
}

} // namespace hx::paint
