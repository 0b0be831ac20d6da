#pragma once

#include <QPainter>
#include <QString>

namespace hx::paint {

enum class PaintBlendMode {
    Normal,
    Multiply,
    Screen,
    Overlay,
    Darken,
    Lighten,
    ColorDodge,
    ColorBurn,
    HardLight,
    SoftLight,
    Difference,
    Exclusion,
    Plus,
    SourceAtop,
    Lighter,
};

/// The translated display name. An unknown value counts as Normal, here and in ToCompositionMode().
QString BlendName(PaintBlendMode mode);
QPainter::CompositionMode ToCompositionMode(PaintBlendMode mode);

} // namespace hx::paint
