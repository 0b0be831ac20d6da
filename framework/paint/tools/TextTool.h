#pragma once

#include "framework/paint/document/PaintCanvas.h"
#include "framework/paint/tools/PaintTool.h"

namespace hx::paint {

/// Asks the editor for a text to place where the user pressed.
class TextTool : public PaintTool
{
    Q_OBJECT

public:
    explicit TextTool(QObject* parent = nullptr);

    void BeginStroke(PaintCanvas* document, const PaintStrokePoint& point) override;

signals:
    void TextPlacementRequested(hx::paint::PaintCanvas* canvas, const QPointF& position);
};

} // namespace hx::paint
