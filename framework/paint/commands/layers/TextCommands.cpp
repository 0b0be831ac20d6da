/*
 * Applies text edits and the rasterizing of text layers. Both constructors copy the layer's texts
 * beforehand, so they must run before the change. An edit also keeps the old pixels, while
 * rasterizing drops only the texts and needs no image to go back.
 */
#include "framework/paint/commands/layers/PaintRasterizeTextCommand.h"
#include "framework/paint/commands/layers/PaintTextLayerCommand.h"
#include "framework/paint/layers/TextLayer.h"

namespace hx::paint {

PaintTextLayerCommand::PaintTextLayerCommand(PaintCanvas* document, TextLayer* layer, int frame, bool perFrame,
                                             const TextContent& text)
    : PaintCommand(document)
    , m_layer(layer)
    , m_frame(frame)
    , m_perFrame(perFrame)
    , m_newText(text)
{
    if (!layer)
        return;
    m_oldFrameTexts = layer->FrameTextRaw();
    m_oldBaseText = layer->BaseTextRaw();
    // SnapshotKey() gives no drawing for a frame without a key, which later tells undo to remove
    // the key.
    if (perFrame)
        m_oldPixels = layer->SnapshotKey(frame).drawing;
    else
        m_oldPixels = layer->BaseContent();
}

void PaintTextLayerCommand::Apply(Direction direction)
{
    if (m_layer && direction == Direction::Redo)
        m_layer->SetTextRaw(m_frame, m_newText, m_perFrame);
    else if (m_layer)
        RestoreOldText();
    Notify();
}

void PaintTextLayerCommand::RestoreOldText()
{
    // An empty m_oldPixels means that redo created the key. Whichever branch runs, the texts of
    // all frames and the base are put back last.
    if (!m_oldPixels)
        m_layer->RemoveKeyRaw(m_frame);
    else if (m_perFrame)
        m_layer->RestoreKeyRaw(m_frame, *m_oldPixels);
    else
        m_layer->SetBaseContentAt(*m_oldPixels, m_layer->Offset());
    m_layer->RestoreTextRaw(m_oldFrameTexts, m_oldBaseText);
}

PaintRasterizeTextCommand::PaintRasterizeTextCommand(PaintCanvas* document, TextLayer* layer)
    : PaintCommand(document)
    , m_layer(layer)
{
    if (!layer)
        return;
    m_frameTexts = layer->FrameTextRaw();
    m_baseText = layer->BaseTextRaw();
}

void PaintRasterizeTextCommand::Apply(Direction direction)
{
    if (!m_layer)
        return;
    // The rasterized flag and the texts change together in both directions.
    m_layer->SetRasterizedRaw(direction == Direction::Redo);
    if (direction == Direction::Redo)
        m_layer->RestoreTextRaw({}, {});
    else
        m_layer->RestoreTextRaw(m_frameTexts, m_baseText);
    Notify();
}

} // namespace hx::paint
