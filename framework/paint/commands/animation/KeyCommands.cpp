/*
 * Carries out the undo steps for drawing keys, their holds and their position keys. The
 * constructors record the state before the step, so a command has to be built while the layer is
 * still unchanged; the moves are the exception and record position keys on redo. Apply() then
 * writes the state for its direction through the layer's raw setters and notifies.
 */
#include "framework/paint/commands/animation/PaintKeyHoldCommand.h"
#include "framework/paint/commands/animation/PaintKeyframeCommand.h"
#include "framework/paint/commands/animation/PaintKeyframeMovesCommand.h"
#include "framework/paint/commands/animation/PaintPositionKeyCommand.h"
#include "framework/paint/layers/PaintLayer.h"

#include <algorithm>

namespace hx::paint {

namespace {

/// Moves the drawing key and leaves both frames with the given position keys.
void MoveDrawingKey(PaintLayer& layer, int from, int to, std::optional<QPoint> fromPosition,
                    std::optional<QPoint> toPosition)
{
    // The snapshot is taken first because the next write leaves the source frame with nothing but
    // its position key.
    KeySnapshot key = layer.SnapshotKey(from);
    key.position = toPosition;
    layer.RestoreKeySnapshotRaw(from, {.position = fromPosition});
    layer.RestoreKeySnapshotRaw(to, key);
}

} // namespace

PaintKeyframeCommand::PaintKeyframeCommand(PaintCanvas* document, PaintLayer* layer, Action action, int frame)
    : PaintCommand(document)
    , m_layer(layer)
    , m_frame(frame)
    , m_before(layer ? layer->SnapshotKey(frame) : KeySnapshot())
{
    // For Remove, m_after stays an empty snapshot. Insert starts from m_before, so hold settings
    // already on the frame carry over.
    if (layer && action == Action::Insert) {
        m_after = m_before;
        m_after.drawing = layer->ContentAtFrame(frame);
        m_after.position = layer->PositionDeltaAtFrame(frame);
    }
}

PaintKeyframeCommand::PaintKeyframeCommand(PaintCanvas* document, PaintLayer* layer, int frame, const QImage& image,
                                           const QPoint& position, bool holdEnabled, int holdFrames)
    : PaintKeyframeCommand(document, layer, Action::Remove, frame)
{
    // The delegated Remove has recorded m_before and left m_after empty for this. The values are
    // positional and must follow the member order of KeySnapshot.
    m_after = {image, holdEnabled, holdFrames, position};
}

void PaintKeyframeCommand::Apply(Direction direction)
{
    if (!m_layer)
        return;
    m_layer->RestoreKeySnapshotRaw(m_frame, direction == Direction::Redo ? m_after : m_before);
    Notify();
}

PaintKeyHoldCommand::PaintKeyHoldCommand(PaintCanvas* document, PaintLayer* layer, int frame, bool enabled,
                                         int holdFrames)
    : PaintCommand(document)
    , m_layer(layer)
    , m_frame(frame)
    , m_before{layer && layer->HasHoldAt(frame), layer ? layer->HoldFramesAt(frame) : 0}
    , m_after{enabled, holdFrames}
{
}

void PaintKeyHoldCommand::Apply(Direction direction)
{
    // Without a key on the frame there is no hold to set, and no change is announced.
    if (!m_layer || !m_layer->HasKeyAt(m_frame))
        return;
    const Hold& hold = direction == Direction::Redo ? m_after : m_before;
    m_layer->SetKeyHoldRaw(m_frame, hold.enabled, hold.frames);
    Notify();
}

PaintKeyframeMovesCommand::PaintKeyframeMovesCommand(PaintCanvas* document, const QList<KeyMove>& moves)
    : PaintCommand(document)
{
    for (const KeyMove& move : moves) {
        if (move.layer)
            m_steps.append(Step{move});
    }
}

void PaintKeyframeMovesCommand::Step::Redo()
{
    // Read on each redo, just before the move, since an earlier step of the same command may have
    // changed these frames.
    sourcePosition = move.layer->SnapshotKey(move.from).position;
    targetPosition = move.layer->SnapshotKey(move.to).position;
    // The moved key brings its own position key. If it has none, one already on the target frame
    // stays there.
    MoveDrawingKey(*move.layer, move.from, move.to, std::nullopt, sourcePosition ? sourcePosition : targetPosition);
}

void PaintKeyframeMovesCommand::Step::Undo() const
{
    MoveDrawingKey(*move.layer, move.to, move.from, targetPosition, sourcePosition);
}

void PaintKeyframeMovesCommand::Apply(Direction direction)
{
    if (m_steps.isEmpty())
        return;
    // Undo runs backwards so that each key finds its old frame free: after 5 to 6 and 4 to 5, the
    // key on 5 must return to 4 before the one on 6 can return to 5.
    if (direction == Direction::Redo)
        std::ranges::for_each(m_steps, &Step::Redo);
    else
        std::ranges::for_each(m_steps.crbegin(), m_steps.crend(), &Step::Undo);
    Notify();
}

void PaintPositionKeyCommand::Apply(Direction direction)
{
    if (!m_layer)
        return;
    // Undo reverses the order of redo: the position key goes first, with the old one put back if
    // there was one, and then the drawing key that redo created.
    if (direction == Direction::Redo) {
        if (m_keyCreated)
            m_layer->EnsureShownKeyRaw(m_frame, m_holdMode);
        m_layer->SetPositionKeyRaw(m_frame, m_newPosition);
    } else {
        m_layer->RemovePositionKeyRaw(m_frame);
        if (m_hadPositionKey)
            m_layer->SetPositionKeyRaw(m_frame, m_oldPosition);
        if (m_keyCreated)
            m_layer->RemoveKeyRaw(m_frame);
    }
    Notify();
}

} // namespace hx::paint
