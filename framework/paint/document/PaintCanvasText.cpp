#include "framework/paint/document/PaintCanvas.h"

#include "framework/paint/commands/layers/PaintRasterizeTextCommand.h"
#include "framework/paint/commands/layers/PaintTextLayerCommand.h"
#include "framework/paint/editing/PixelEdit.h"
#include "framework/paint/layers/TextLayer.h"
#include "framework/paint/selection/SelectionTools.h"

#include <QUndoStack>

namespace hx::paint {

TextLayer* PaintCanvas::AddTextLayerUndoable(int frame, const TextContent& content, const QString& name)
{
    if (Size().isEmpty() || !PrepareEdit())
        return nullptr;
    auto* layer = new TextLayer(Size(), name, this);
    layer->SetTextRaw(EditFrame(frame), content, HasAnimation());
    AddAndActivate(layer, nullptr, -1);
    return layer;
}

void PaintCanvas::SetTextLayerTextUndoable(TextLayer* layer, int frame, const TextContent& content)
{
    if (layer && !layer->IsRasterized() && PrepareEdit())
        m_undoStack->push(new PaintTextLayerCommand(this, layer, EditFrame(frame), HasAnimation(), content));
}

void PaintCanvas::RasterizeTextLayerUndoable(TextLayer* layer)
{
    if (layer && !layer->IsRasterized() && PrepareEdit())
        m_undoStack->push(new PaintRasterizeTextCommand(this, layer));
}

bool PaintCanvas::AddTextToActiveLayerUndoable(int frame, const TextContent& content)
{
    if (!CanEditActiveLayer() || content.text.trimmed().isEmpty())
        return false;
    const QImage rendered = TextLayer::Rasterize(content, Size());
    const QRect box = selectiontools::MaskBounds(selectiontools::MaskFromAlpha(rendered));
    if (box.isEmpty())
        return false;
    CancelOpenEdits();
    return DrawIntoActiveLayer({*this, *m_activeLayer, EditFrame(frame), PixelEdit::NewKey::Blank}, rendered.copy(box),
                               box.topLeft());
}

} // namespace hx::paint
