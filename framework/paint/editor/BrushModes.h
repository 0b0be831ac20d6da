#pragma once

#include "framework/paint/stroke/Brush.h"

#include <QString>

namespace hx::paint {

class PaintCanvas;
class PainterSettings;

// The editor remembers one brush preset and one dab shape for painting and another pair for erasing.

/// True when the canvas's strokes erase, or else when the tool is the eraser.
bool IsEraserMode(const PaintCanvas* canvas, const QString& toolId);
QString ModePresetKey(bool eraser);
QString ModeShapeKey(bool eraser);
/// The square for 1, the circle for anything else.
Brush::Shape ClampShapeValue(int value);
/// "round" when nothing is stored or there is no store.
QString LoadModePreset(PainterSettings* settings, bool eraser);
void SaveModePreset(PainterSettings* settings, bool eraser, const QString& brushId);
Brush::Shape LoadModeShape(PainterSettings* settings, bool eraser);
void SaveModeShape(PainterSettings* settings, bool eraser, Brush::Shape shape);
/// Gives the canvas the mode's remembered brush (keeping the diameter) and shape, first remembering the current ones
/// when the mode has none yet. A new brush is announced by the canvas; true means only the shape of the brush in use
/// changed, which the caller still has to announce.
bool ApplyModeBrushState(PaintCanvas* canvas, PainterSettings* settings, bool eraser);

// Between a brush and what the editor's controls show

/// Rounds half up.
int DiameterToRadius(int diameter);
/// Bounded to 1..400.
int RadiusToDiameter(int radius);
/// Sliders show opacity on a perceptual scale: the slider's 0..1 raised to 2.2.
double OpacityFromSlider(double value);
double OpacityToSlider(double opacity);

} // namespace hx::paint
