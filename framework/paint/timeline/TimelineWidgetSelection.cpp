/*
 * Keeps the selected keys as pairs of layer and frame in m_selectedKeys, apart from the rows that
 * show them. A row can cover several layers, so the methods for a single diamond first expand it
 * into its keys with KeysAt. Keys can disappear while still listed; counting, moving and deleting
 * therefore work on LiveKeySelection, and PruneKeySelection removes the stale entries. Moves and
 * deletions go through the document's undoable calls.
 */
#include "framework/paint/document/PaintCanvas.h"
#include "framework/paint/layers/KeyMove.h"
#include "framework/paint/layers/PaintLayer.h"
#include "framework/paint/timeline/TimelineWidget.h"
#include "framework/paint/timeline/TimelineWidgetParts.h"

#include <QUndoStack>

namespace hx::paint {

void TimelineWidget::ClearKeySelection()
{
    if (m_selectedKeys.isEmpty())
        return;
    m_selectedKeys.clear();
    m_selectionAnchorRow = -1;
    m_selectionAnchorFrame = -1;
    m_surface->update();
}

bool TimelineWidget::IsKeySelected(const PaintLayer* layer, int frame) const
{
    if (!layer || frame < 0)
        return false;
    return std::any_of(m_selectedKeys.begin(), m_selectedKeys.end(),
                       [&](const KeyRef& key) { return key.layer == layer && key.frame == frame; });
}

int TimelineWidget::SelectedKeyCount() const
{
    return int(LiveKeySelection().size());
}

QList<TimelineWidget::KeyRef> TimelineWidget::KeysAt(int row, int frame) const
{
    QList<KeyRef> keys;
    if (!IsValidRow(row))
        return keys;
    for (PaintLayer* layer : m_rows[row].layers) {
        if (layer && layer->HasKeyAt(frame))
            keys.append({layer, frame});
    }
    return keys;
}

bool TimelineWidget::IsDiamondSelected(int row, int frame) const
{
    const QList<KeyRef> keys = KeysAt(row, frame);
    // The empty check is needed because all_of is true for no keys, which would mark bare cells as
    // selected.
    return !keys.isEmpty() &&
           std::all_of(keys.begin(), keys.end(), [&](const KeyRef& key) { return IsKeySelected(key.layer, frame); });
}

void TimelineWidget::SetKeySelectedAt(int row, int frame, bool selected)
{
    if (!IsValidRow(row))
        return;
    for (const KeyRef& key : KeysAt(row, frame)) {
        if (selected)
            AddKeyToSelection(key.layer, key.frame);
        else
            RemoveKeyFromSelection(key.layer, key.frame);
    }
    m_surface->update();
}

// Skips a key already listed, so that it is not counted or moved twice.
void TimelineWidget::AddKeyToSelection(PaintLayer* layer, int frame)
{
    if (layer && frame >= 0 && !IsKeySelected(layer, frame))
        m_selectedKeys.append({layer, frame});
}

void TimelineWidget::RemoveKeyFromSelection(const PaintLayer* layer, int frame)
{
    // Runs backwards so that a removal does not shift the entries still to be checked.
    for (qsizetype i = m_selectedKeys.size() - 1; i >= 0; --i) {
        if (m_selectedKeys[i].layer == layer && m_selectedKeys[i].frame == frame)
            m_selectedKeys.removeAt(i);
    }
}

QList<TimelineWidget::KeyRef> TimelineWidget::LiveKeySelection() const
{
    QList<KeyRef> live;
    for (const KeyRef& key : m_selectedKeys) {
        if (key.layer && key.layer->HasKeyAt(key.frame))
            live.append(key);
    }
    return live;
}

void TimelineWidget::SelectKeysInRect(int startFrame, int endFrame, int firstRow, int lastRow, bool additive)
{
    if (!additive)
        m_selectedKeys.clear();
    if (startFrame > endFrame)
        std::swap(startFrame, endFrame);
    if (firstRow > lastRow)
        std::swap(firstRow, lastRow);
    // Without rows last would be -1, and std::clamp needs a lower bound no greater than the upper.
    if (!m_rows.isEmpty()) {
        const int last = int(m_rows.size()) - 1;
        firstRow = std::clamp(firstRow, 0, last);
        lastRow = std::clamp(lastRow, 0, last);
        for (int row = firstRow; row <= lastRow; ++row) {
            for (PaintLayer* layer : m_rows[row].layers) {
                if (!layer)
                    continue;
                const QList<int> keys = layer->KeyFrames();
                // Relies on KeyFrames() being ascending. For keys 2, 5 and 9 and frames 4 to 9 it
                // starts at 5 and takes 5 and 9.
                for (auto it = std::lower_bound(keys.begin(), keys.end(), startFrame);
                     it != keys.end() && *it <= endFrame; ++it)
                    AddKeyToSelection(layer, *it);
            }
        }
    }
    m_surface->update();
}

void TimelineWidget::SelectKeysInRange(int startFrame, int endFrame)
{
    SelectKeysInRect(startFrame, endFrame, 0, int(m_rows.size()) - 1, false);
}

void TimelineWidget::SelectAllKeys()
{
    SelectKeysInRect(0, LastFrame(), 0, int(m_rows.size()) - 1, false);
}

// Shortens the shift for the selection as a whole, so the gaps between its keys survive. With the
// earliest key at 3, -5 becomes -3; with the latest at 95 and a limit of 100, +10 becomes +5.
int TimelineWidget::LimitSelectionShift(int delta) const
{
    const QList<KeyRef> live = LiveKeySelection();
    if (live.isEmpty())
        return delta;
    // minmax requires a non-empty list, hence the return above.
    const auto [earliest, latest] = std::ranges::minmax(live, {}, &KeyRef::frame);
    if (earliest.frame + delta < 0)
        return -earliest.frame;
    const int limit = FrameLimit();
    if (delta > 0 && latest.frame > limit - delta)
        return std::max(0, limit - latest.frame);
    return delta;
}

bool TimelineWidget::MoveSelectedKeys(int delta)
{
    if (!m_document || delta == 0)
        return false;
    const QList<KeyRef> live = LiveKeySelection();
    if (live.isEmpty())
        return false;
    delta = LimitSelectionShift(delta);
    if (delta == 0)
        return false;
    QList<KeyMove> moves;
    for (const KeyRef& key : live)
        moves.append({key.layer, key.frame, key.frame + delta});
    // The document reports the moves it made, and the selection follows those rather than the
    // request; a key without a match keeps its old frame.
    QList<KeyMove> applied;
    if (!m_document->MoveKeysUndoable(moves, &applied))
        return false;
    QList<KeyRef> moved;
    for (const KeyRef& key : live) {
        const auto match = std::find_if(applied.begin(), applied.end(), [&](const KeyMove& move) {
            return move.layer == key.layer && move.from == key.frame;
        });
        moved.append({key.layer, match == applied.end() ? key.frame : match->to});
    }
    ReplaceKeySelection(moved);
    return true;
}

// The anchor belonged to the old selection, so it is dropped with it.
void TimelineWidget::ReplaceKeySelection(const QList<KeyRef>& keys)
{
    m_selectedKeys = keys;
    m_selectionAnchorRow = -1;
    m_selectionAnchorFrame = -1;
    m_surface->update();
}

// Also drops keys whose layer no longer belongs to a row, which LiveKeySelection does not test.
// The null test comes first because the last one calls into the layer.
void TimelineWidget::PruneKeySelection()
{
    const QList<PaintLayer*> layers = AllRowLayers();
    m_selectedKeys.removeIf([&](const KeyRef& key) {
        return !key.layer || !layers.contains(key.layer) || !key.layer->HasKeyAt(key.frame);
    });
}

void TimelineWidget::DeleteSelectedKeys()
{
    const QList<KeyRef> live = LiveKeySelection();
    QUndoStack* stack = EditStack();
    if (live.isEmpty() || !stack)
        return;
    // The macro makes all deletions one undo step; it opens only once there is something to
    // delete, which avoids an empty entry.
    stack->beginMacro(tr("Delete keys"));
    for (const KeyRef& key : live)
        m_document->RemoveKeyUndoable(key.layer, key.frame);
    stack->endMacro();
    m_selectedKeys.clear();
    m_selectionAnchorRow = -1;
    m_selectionAnchorFrame = -1;
    m_surface->update();
}

} // namespace hx::paint
