#pragma once

#include "framework/paint/stroke/Brush.h"

#include <QString>

class QWidget;

namespace hx::ui::components {
class Button;
class Slider;
} // namespace hx::ui::components

namespace hx::paint {

class PaintCanvas;
class PainterSettings;

// Brush and eraser modes. Each mode remembers its own brush preset and dab shape in the editor's settings.

/// Eraser mode when the document's stroke erases, or else when the tool is the eraser.
bool IsEraserMode(const PaintCanvas* canvas, const QString& toolId);
QString ModePresetKey(bool eraser);
QString ModeShapeKey(bool eraser);
/// Square for 1, a circle for anything else.
Brush::Shape ClampShapeValue(int value);
/// "round" when nothing is stored or there is no store.
QString LoadModePreset(PainterSettings* settings, bool eraser);
void SaveModePreset(PainterSettings* settings, bool eraser, const QString& brushId);
Brush::Shape LoadModeShape(PainterSettings* settings, bool eraser);
void SaveModeShape(PainterSettings* settings, bool eraser, Brush::Shape shape);
/// Gives the document the mode's remembered brush and shape, first remembering the present ones when the mode has none
/// yet. A swapped brush is announced by the document; true means that only the present brush's shape changed, which
/// the caller still has to announce.
bool ApplyModeBrushState(PaintCanvas* canvas, PainterSettings* settings, bool eraser);

// What the sliders show: a radius in place of a diameter, and a perceptual opacity from 0 to 1.
int DiameterToRadius(int diameter);
/// Within 1 to 400.
int RadiusToDiameter(int radius);
double OpacityFromSlider(double value);
double OpacityToSlider(double opacity);

// The editor's themed controls
/// A rounded track filled up to a round handle, without a caption.
ui::components::Slider* MakeEditorSlider(QWidget* parent);
ui::components::Button* MakeEditorButton(const QString& text, QWidget* parent);

} // namespace hx::paint
