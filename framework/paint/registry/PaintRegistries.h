#pragma once

#include "framework/paint/registry/PaintRegistry.h"

namespace hx::paint {

class Brush;
class LayerEffect;
class PaintTool;

/// The process-wide registries. Call RegisterBuiltInPaintExtensions() before reading them.
class PaintRegistries
{
public:
    static PaintRegistries& Get();

    PaintRegistry<PaintTool>& Tools() { return m_tools; }
    PaintRegistry<Brush>& Brushes() { return m_brushes; }
    PaintRegistry<LayerEffect>& Effects() { return m_effects; }

private:
    PaintRegistries() = default;

    PaintRegistry<PaintTool> m_tools{"hx::paint::PainterActionSet"};
    PaintRegistry<Brush> m_brushes{"hx::paint::PaintRegistry"};
    PaintRegistry<LayerEffect> m_effects{"hx::paint::PaintRegistry"};
};

/// Registers the built-in tools, brushes and effects; only the first call does anything.
void RegisterBuiltInPaintExtensions();

} // namespace hx::paint
