/*
 * Copies, pastes and deletes keys and sets their holds, changing the document through its undoable
 * calls. Copying stores image, position and hold with a frame offset from the earliest selected
 * key, and pasting adds those offsets to the current frame. Edits that can touch several keys work
 * from a local list inside one macro, so that row rebuilds do not disturb the loop and a single
 * undo reverts them together.
 */
#include "framework/paint/document/PaintCanvas.h"
#include "framework/paint/layers/Keyframe.h"
#include "framework/paint/layers/PaintLayer.h"
#include "framework/paint/timeline/TimelineWidget.h"
#include "framework/paint/timeline/TimelineWidgetParts.h"

#include <QUndoStack>

namespace hx::paint {

// Null without an editable document; the edits that may open a macro use this as their gate.
QUndoStack* TimelineWidget::EditStack() const
{
    return m_document && m_document->IsEditable() ? m_document->GetUndoStack() : nullptr;
}

void TimelineWidget::DeleteKeyAtCurrent()
{
    if (m_document && m_document->ActiveLayer())
        m_document->RemoveKeyUndoable(m_document->ActiveLayer(), m_document->CurrentFrame());
}

// Adds nothing and returns false when there is no key or its content is null, which lets
// CopyKeyAtCurrent move on to another layer. Where the frame has no position key, the layer's
// position delta there is stored instead.
bool TimelineWidget::CopyKey(const PaintLayer* layer, int frame, int frameOffset)
{
    const Keyframe* key = layer ? layer->KeyAt(frame) : nullptr;
    if (!key || key->Content().isNull())
        return false;
    const QPoint position =
        layer->HasPositionKeyAt(frame) ? layer->PositionKeyAt(frame) : layer->PositionDeltaAtFrame(frame);
    m_keyClipboard.append({layer->Id(), frameOffset, key->Content(), position, key->HoldEnabled(), key->HoldFrames()});
    return true;
}

void TimelineWidget::CopyKeyAtCurrent()
{
    m_keyClipboard.clear();
    if (!m_document)
        return;
    QList<KeyRef> live = LiveKeySelection();
    if (!live.isEmpty()) {
        std::stable_sort(live.begin(), live.end(), [](const KeyRef& a, const KeyRef& b) { return a.frame < b.frame; });
        // Selected frames 5, 8 and 12 are stored with offsets 0, 3 and 7; pasted at frame 20 they
        // land on 20, 23 and 27.
        const int base = live.first().frame;
        for (const KeyRef& key : live)
            CopyKey(key.layer, key.frame, key.frame - base);
        return;
    }
    const int frame = m_document->CurrentFrame();
    if (CopyKey(m_document->ActiveLayer(), frame, 0))
        return;
    for (const PaintLayer* layer : AllRowLayers()) {
        if (CopyKey(layer, frame, 0))
            return;
    }
}

void TimelineWidget::PasteKeyAtCurrent()
{
    QUndoStack* stack = EditStack();
    if (m_keyClipboard.isEmpty() || !stack)
        return;
    PaintLayer* fallback = m_document->ActiveLayer();
    const int base = m_document->CurrentFrame();
    // The pastes change the document, whose signals rebuild the rows; the clipboard itself stays as it is.
    const QList<ClipboardKey> clipboard = m_keyClipboard;
    const bool grouped = clipboard.size() > 1;
    if (grouped)
        stack->beginMacro(tr("Paste Keys"));
    for (const ClipboardKey& key : clipboard) {
        auto* target = qobject_cast<PaintLayer*>(m_document->LayerById(key.layerId));
        if (!target)
            target = fallback;
        // Keys past a locked length are dropped one by one: at frame 8 with a limit of 10, offset
        // 0 is pasted and offset 3, which would land on 11, is not.
        if (target && base + key.frameOffset <= FrameLimit())
            m_document->PasteKeyUndoable(target, base + key.frameOffset, key.image, key.position, key.holdEnabled,
                                         key.holdFrames);
    }
    if (grouped)
        stack->endMacro();
}

void TimelineWidget::DeleteKeysInRange()
{
    if (!m_document)
        return;
    const int first = std::min(PlaybackStart(), PlaybackEnd());
    const int last = std::max(PlaybackStart(), PlaybackEnd());
    QList<PaintLayer*> layers;
    for (const Row& row : m_rows) {
        if (row.track && row.track == m_document->ActiveTrack()) {
            layers = row.layers;
            break;
        }
    }
    // When no row yields layers for the active track, the active layer alone is searched.
    if (layers.isEmpty() && m_document->ActiveLayer())
        layers = {m_document->ActiveLayer()};
    QList<KeyRef> keys;
    for (PaintLayer* layer : layers) {
        for (int key : layer->KeyFrames()) {
            if (key >= first && key <= last)
                keys.append({layer, key});
        }
    }
    // One step, as deleting the selected keys is.
    QUndoStack* stack = EditStack();
    // Checked before beginMacro(), which would otherwise leave an empty step on the undo stack.
    if (keys.isEmpty() || !stack)
        return;
    stack->beginMacro(tr("Delete keys"));
    for (const KeyRef& key : keys)
        m_document->RemoveKeyUndoable(key.layer, key.frame);
    stack->endMacro();
    m_surface->update();
}

void TimelineWidget::ApplyKeyHold(int row, int frame, bool enabled, int holdFrames)
{
    QUndoStack* stack = EditStack();
    if (frame < 0 || !stack)
        return;
    const QList<KeyRef> keys = KeysAt(row, frame);
    if (keys.isEmpty())
        return;
    const bool grouped = keys.size() > 1;
    if (grouped)
        stack->beginMacro(tr("Key hold"));
    for (const KeyRef& key : keys)
        m_document->SetKeyHoldUndoable(key.layer, frame, enabled, holdFrames);
    if (grouped)
        stack->endMacro();
    m_surface->update();
}

} // namespace hx::paint
