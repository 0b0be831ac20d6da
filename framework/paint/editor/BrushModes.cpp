#include "framework/paint/editor/BrushModes.h"

#include "framework/paint/document/PaintCanvas.h"
#include "framework/paint/editor/PainterSettings.h"
#include "framework/paint/registry/PaintRegistries.h"

#include <QtMath>

#include <algorithm>

namespace hx::paint {

namespace {

constexpr double kOpacityGamma = 2.2;
constexpr int kMaxDiameterPx = 400;
const QString kDefaultPreset = QStringLiteral("round");

} // namespace

bool IsEraserMode(const PaintCanvas* canvas, const QString& toolId)
{
    if (canvas && canvas->StrokeErases())
        return true;
    return toolId == QLatin1String("eraser");
}

QString ModePresetKey(bool eraser)
{
    return eraser ? QStringLiteral("eraserPreset") : QStringLiteral("brushPreset");
}

QString ModeShapeKey(bool eraser)
{
    return eraser ? QStringLiteral("eraserShape") : QStringLiteral("brushShape");
}

Brush::Shape ClampShapeValue(int value)
{
    return value == 1 ? Brush::Shape::Square : Brush::Shape::Circle;
}

QString LoadModePreset(PainterSettings* settings, bool eraser)
{
    if (!settings)
        return kDefaultPreset;
    return settings->Load(ModePresetKey(eraser), kDefaultPreset).toString();
}

void SaveModePreset(PainterSettings* settings, bool eraser, const QString& brushId)
{
    if (settings)
        settings->Save(ModePresetKey(eraser), brushId);
}

Brush::Shape LoadModeShape(PainterSettings* settings, bool eraser)
{
    if (!settings)
        return Brush::Shape::Circle;
    return ClampShapeValue(settings->Load(ModeShapeKey(eraser), 0).toInt());
}

void SaveModeShape(PainterSettings* settings, bool eraser, Brush::Shape shape)
{
    if (settings)
        settings->Save(ModeShapeKey(eraser), static_cast<int>(shape));
}

bool ApplyModeBrushState(PaintCanvas* canvas, PainterSettings* settings, bool eraser)
{
    if (!canvas || !canvas->StrokeBrush() || !settings)
        return false;
    Brush* brush = canvas->StrokeBrush();

    if (!settings->Load(ModePresetKey(eraser), QVariant()).isValid())
        SaveModePreset(settings, eraser, brush->Id());
    if (!settings->Load(ModeShapeKey(eraser), QVariant()).isValid())
        SaveModeShape(settings, eraser, eraser ? Brush::Shape::Circle : brush->DabShape());

    const QString preset = LoadModePreset(settings, eraser);
    const Brush::Shape shape = LoadModeShape(settings, eraser);

    auto& brushes = PaintRegistries::Get().Brushes();
    if (preset != brush->Id() && brushes.Contains(preset)) {
        if (Brush* replacement = brushes.Create(preset, canvas)) {
            replacement->SetDiameter(brush->Diameter());
            replacement->SetDabShape(shape);
            canvas->SetStrokeBrush(replacement);
            return false;
        }
    }

    if (brush->DabShape() == shape)
        return false;
    brush->SetDabShape(shape);
    return true;
}

int DiameterToRadius(int diameter)
{
    return (diameter + 1) / 2;
}

int RadiusToDiameter(int radius)
{
    return std::clamp(2 * radius, 1, kMaxDiameterPx);
}

double OpacityFromSlider(double value)
{
    return std::pow(std::clamp(value, 0.0, 1.0), kOpacityGamma);
}

double OpacityToSlider(double opacity)
{
    return std::pow(std::clamp(opacity, 0.0, 1.0), 1.0 / kOpacityGamma);
}

} // namespace hx::paint
