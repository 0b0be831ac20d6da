/*
 * Changes the keyframes of layers and the hold mode through commands on the undo stack. The
 * methods check their arguments and PrepareEdit(), then push one command, or none if there is
 * nothing to do. MoveKeyUndoable and ExtendKeyUndoable are short forms of MoveKeysUndoable and
 * SetKeyHoldUndoable. PrepareEdit() can cancel a stroke and with it a key that the stroke made, so
 * keys are looked up after it.
 */
#include "framework/paint/document/PaintCanvas.h"

#include "framework/paint/commands/animation/PaintHoldModeCommand.h"
#include "framework/paint/commands/animation/PaintKeyHoldCommand.h"
#include "framework/paint/commands/animation/PaintKeyframeCommand.h"
#include "framework/paint/commands/animation/PaintKeyframeMovesCommand.h"
#include "framework/paint/layers/PaintLayer.h"

#include <QHash>
#include <QUndoStack>

#include <algorithm>
#include <utility>

namespace hx::paint {

namespace {

/// The moves that can be made, in an order in which the keys of a run make way for each other.
QList<KeyMove> FeasibleMoves(QList<KeyMove> moves)
{
    moves.removeIf(
        [](const KeyMove& move) { return !move.layer || move.from < 0 || move.to < 0 || move.from == move.to; });
    // Forward moves come first, from the highest frame down, then backward ones from the lowest
    // up. Keys 3 and 4 moved on by one run as 4 to 5, then 3 to 4; the other order would find
    // frame 4 taken.
    std::ranges::stable_sort(moves, {}, [](const KeyMove& move) {
        const bool backwards = move.to < move.from;
        return std::pair(backwards, backwards ? move.from : -move.from);
    });

    QHash<PaintLayer*, QList<int>> keyFrames;
    QList<KeyMove> feasible;
    // Plays the moves through on a copy of each layer's key frames. A move is dropped if its
    // target is taken at that point or its source has no key, as with a second move of the same
    // key. Swapping 3 and 4 drops both, because each target is still occupied.
    for (const KeyMove& move : std::as_const(moves)) {
        if (!keyFrames.contains(move.layer))
            keyFrames.insert(move.layer, move.layer->KeyFrames());
        QList<int>& frames = keyFrames[move.layer];
        if (!frames.contains(move.to) && frames.removeOne(move.from)) {
            frames.append(move.to);
            feasible.append(move);
        }
    }
    return feasible;
}

} // namespace

void PaintCanvas::SetHoldModeUndoable(FrameHoldMode mode)
{
    if (mode != m_holdMode && PrepareEdit())
        m_undoStack->push(new PaintHoldModeCommand(this, m_holdMode, mode));
}

void PaintCanvas::InsertKeyUndoable(PaintLayer* layer, int frame)
{
    // HasKeyAt comes after PrepareEdit, which may take away a key that an open stroke had put on
    // this very frame.
    if (layer && frame >= 0 && HasAnimation() && PrepareEdit() && !layer->HasKeyAt(frame))
        m_undoStack->push(new PaintKeyframeCommand(this, layer, PaintKeyframeCommand::Action::Insert, frame));
}

void PaintCanvas::RemoveKeyUndoable(PaintLayer* layer, int frame)
{
    if (layer && frame >= 0 && PrepareEdit() && layer->HasKeyAt(frame))
        m_undoStack->push(new PaintKeyframeCommand(this, layer, PaintKeyframeCommand::Action::Remove, frame));
}

void PaintCanvas::ExtendKeyUndoable(PaintLayer* layer, int keyFrame, int targetFrame)
{
    // The hold counts the frames after the key: key 10 extended to frame 14 holds for 4.
    if (keyFrame >= 0 && keyFrame < targetFrame)
        SetKeyHoldUndoable(layer, keyFrame, true, targetFrame - keyFrame);
}

void PaintCanvas::SetKeyHoldUndoable(PaintLayer* layer, int frame, bool enabled, int holdFrames)
{
    if (!layer || frame < 0 || !HasAnimation() || !PrepareEdit() || !layer->HasKeyAt(frame))
        return;
    // A hold ends before the next key: with keys at 10 and 15 it is cut to 4 frames, 11 to 14. A
    // negative `next` means that no key follows, and the length stays as asked.
    if (const int next = layer->NextKeyFrame(frame); next >= 0)
        holdFrames = std::min(holdFrames, next - frame - 1);
    m_undoStack->push(new PaintKeyHoldCommand(this, layer, frame, enabled, holdFrames));
}

bool PaintCanvas::MoveKeyUndoable(PaintLayer* layer, int from, int to)
{
    return MoveKeysUndoable({KeyMove{layer, from, to}});
}

// Makes the moves that are possible as one undo step and skips the rest. `accepted` gets those
// made, in the order they run, and is left untouched when the result is false.
bool PaintCanvas::MoveKeysUndoable(const QList<KeyMove>& moves, QList<KeyMove>* accepted)
{
    if (!HasAnimation() || !PrepareEdit())
        return false;
    const QList<KeyMove> feasible = FeasibleMoves(moves);
    if (feasible.isEmpty())
        return false;
    m_undoStack->push(new PaintKeyframeMovesCommand(this, feasible));
    if (accepted)
        *accepted = feasible;
    return true;
}

void PaintCanvas::PasteKeyUndoable(PaintLayer* layer, int frame, const QImage& image, const QPoint& offset,
                                   bool holdEnabled, int holdFrames)
{
    // The image may be that of a key which an open stroke created, and which goes when the stroke is cancelled.
    const QImage drawing = image; // NOLINT(performance-unnecessary-copy-initialization)
    if (layer && frame >= 0 && !drawing.isNull() && HasAnimation() && PrepareEdit())
        m_undoStack->push(new PaintKeyframeCommand(this, layer, frame, drawing, offset, holdEnabled, holdFrames));
}

} // namespace hx::paint
