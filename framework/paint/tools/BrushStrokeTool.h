#pragma once

#include "framework/paint/tools/PaintTool.h"

namespace hx::paint {

/// Paints or erases along the pointer's path. Control at the press erases for that one stroke.
class BrushStrokeTool : public PaintTool
{
public:
    BrushStrokeTool(const QString& id, bool erases, QObject* parent = nullptr);

    void BeginStroke(PaintCanvas* document, const PaintStrokePoint& point) override;
    void StrokePoint(PaintCanvas* document, const PaintStrokePoint& point) override;
    void EndStroke(PaintCanvas* document, const PaintStrokePoint& point) override;
    void Deactivate(PaintCanvas* document) override;

private:
    const bool m_erases;
};

} // namespace hx::paint
