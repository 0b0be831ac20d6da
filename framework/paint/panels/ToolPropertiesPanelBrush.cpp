/*
 * Carries values in both directions between the brush page and the document, each pass moving the
 * whole set of brush controls at once. Writing goes from ApplyBrushControls into the stroke brush,
 * then into the stored preferences, and ends with the canvas's changed signal; smoothing goes to
 * the canvas by its own path. Reading starts in RefreshFromCanvas, which first makes sure that the
 * preset list can show the current brush and then fills the controls. The two directions use
 * matching conversions, so a change of scale on one side needs the same change on the other.
 */
#include "framework/paint/document/PaintCanvas.h"
#include "framework/paint/editor/BrushModes.h"
#include "framework/paint/editor/PainterSettings.h"
#include "framework/paint/panels/ToolPropertiesPanel.h"
#include "framework/paint/panels/ToolPropertiesRows.h"
#include "framework/paint/stroke/Brush.h"
#include "framework/ui/components/inputs/Slider.h"
#include "framework/ui/components/inputs/Toggle.h"
#include "framework/ui/widgets/color/OpacitySlider.h"
#include "framework/ui/widgets/curve/CurveEditor.h"

#include <QComboBox>
#include <QSignalBlocker>

#include <algorithm>

// Between the controls and the document's brush. Refreshes block the controls' signals, so that showing a value never
// writes it back.

namespace hx::paint {

using toolrows::NumberFormat;
using toolrows::OpacityPercentFormat;
using toolrows::SetSliderValue;
using toolrows::SpacingFormat;

namespace {

// Integer slider steps per unit: a hardness of 0.8 sits at 800, and 800 is written back as 0.8.
constexpr double kSliderScale = 1000.0;
// Keeps the written spacing above zero: slider value 5 would be 0.005 and is stored as 0.01, which
// shows as 10 at the next refresh.
constexpr double kMinSpacing = 0.01;

/// Selects the item whose data is `data`; changes nothing when none has it.
void SelectItemWithData(QComboBox* combo, const QVariant& data)
{
    const int index = combo->findData(data);
    if (index < 0)
        return;
    const QSignalBlocker blocker(combo);
    combo->setCurrentIndex(index);
}

} // namespace

Brush* ToolPropertiesPanel::StrokeBrush() const
{
    // m_canvas is a QPointer and turns null when the canvas is destroyed, so a null result covers
    // both a missing document and a missing brush.
    return m_canvas ? m_canvas->StrokeBrush() : nullptr;
}

void ToolPropertiesPanel::ApplyBrushControls()
{
    Brush* brush = StrokeBrush();
    if (!brush)
        return;
    const BrushControls& c = m_controls;
    brush->SetDiameter(RadiusToDiameter(c.radius->value()));
    brush->SetHardness(c.hardness->value() / kSliderScale);
    // Opacity passes through a mapping of its own; ShowBrush uses OpacityToSlider for the way
    // back, so the two must change together.
    brush->SetOpacity(OpacityFromSlider(c.opacity->value() / kSliderScale));
    brush->SetSpacing(std::max(kMinSpacing, c.spacing->value() / kSliderScale));
    brush->SetPressureEnabled(c.pressure->isChecked());

    // With nothing selected, currentData() is invalid and toInt() gives 0, which is then clamped
    // like any other value.
    const Brush::Shape shape = ClampShapeValue(c.shape->currentData().toInt());
    SaveModeShape(m_settings, IsEraserMode(), shape);
    brush->SetDabShape(shape);

    // Starts from the brush's own settings and replaces just what the page has controls for.
    StrokeTaperSettings taper = brush->TaperSettings();
    taper.enabled = c.fade->isChecked();
    taper.length = c.fadeLength->value();
    taper.startSize = c.startSize->value() / kSliderScale;
    taper.curve = c.taperCurve->Curve();
    brush->SetTaperSettings(taper);

    // Reads the taper back from the brush, so it has to follow SetTaperSettings.
    SaveTaperPrefs();
    // Sent last, so that a listener reading the brush finds all the new values.
    emit m_canvas->changed();
}

void ToolPropertiesPanel::ApplySmoothingControls()
{
    // Smoothing belongs to the canvas and not to the brush, so a document without a stroke brush
    // still accepts it.
    if (!m_canvas)
        return;
    StabilizerSettings settings;
    settings.mode = static_cast<StabilizerMode>(m_controls.smoothingMode->currentData().toInt());
    settings.strength = m_controls.smoothingAmount->value();
    m_canvas->SetStrokeStabilizerSettings(settings);
}

void ToolPropertiesPanel::RefreshFromCanvas()
{
    Brush* brush = StrokeBrush();
    if (!brush)
        return;
    EnsurePresetItems();
    SyncShapeUi();

    QComboBox* preset = m_controls.preset;
    const int presetIndex = preset->findData(brush->Id(), Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (presetIndex < 0 && preset->count() > 0) {
        // A brush the list does not offer: switch to the first preset, whose arrival refreshes the panel again.
        ApplyPreset(0);
        // `brush` may have been replaced by now and must not be shown.
        return;
    }
    if (presetIndex >= 0) {
        const QSignalBlocker blocker(preset);
        preset->setCurrentIndex(presetIndex);
    }

    ShowBrush(*brush);
    ShowStrokeColor();
}

// Needs a live m_canvas, because the smoothing is read from it; RefreshFromCanvas has established
// that by finding a brush.
void ToolPropertiesPanel::ShowBrush(const Brush& brush)
{
    const BrushControls& c = m_controls;
    SetSliderValue(c.radius, DiameterToRadius(brush.Diameter()), NumberFormat);
    // Rounded to the nearest step, since a product just below a whole number would lose a step if
    // truncated. A hardness of 0.805 gives 805, shown as "80%".
    SetSliderValue(c.hardness, qRound(brush.Hardness() * kSliderScale), OpacityPercentFormat);
    {
        const QSignalBlocker blocker(c.opacity);
        c.opacity->setValue(qRound(OpacityToSlider(brush.Opacity()) * kSliderScale));
    }
    SetSliderValue(c.spacing, qRound(brush.Spacing() * kSliderScale), SpacingFormat);

    const StabilizerSettings stabilizer = m_canvas->StrokeStabilizerSettings();
    SelectItemWithData(c.smoothingMode, static_cast<int>(stabilizer.mode));
    {
        const QSignalBlocker blocker(c.smoothingAmount);
        c.smoothingAmount->setValue(stabilizer.strength);
    }

    {
        const QSignalBlocker blocker(c.pressure);
        c.pressure->setChecked(brush.PressureEnabled());
    }
    SelectItemWithData(c.shape, static_cast<int>(brush.DabShape()));

    const StrokeTaperSettings& taper = brush.TaperSettings();
    {
        const QSignalBlocker blocker(c.fade);
        c.fade->setChecked(taper.enabled);
    }
    SetSliderValue(c.fadeLength, qRound(taper.length), NumberFormat);
    SetSliderValue(c.startSize, qRound(taper.startSize * kSliderScale), OpacityPercentFormat);
    c.taperCurve->SetCurve(taper.curve);
}

void ToolPropertiesPanel::ShowStrokeColor()
{
    QColor color = m_canvas->StrokeColor();
    if (!color.isValid() && m_settings)
        color = QColor(m_settings->Load(QStringLiteral("color"), QStringLiteral("#000000")).toString());
    if (!color.isValid())
        return;
    // The slider gets the opaque colour; the opacity itself is shown by its value.
    color.setAlpha(255);
    m_controls.opacity->SetColor(color);
}

void ToolPropertiesPanel::SyncShapeUi()
{
    if (const Brush* brush = StrokeBrush())
        SelectItemWithData(m_controls.shape, static_cast<int>(brush->DabShape()));
}

} // namespace hx::paint
