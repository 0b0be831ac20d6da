#pragma once

#include "framework/ui/widgets/curve/CurveProfile.h"

#include <QWidget>

#include <array>

namespace hx::ui::components {
class Button;
}

namespace hx::ui::widgets {

class CurvePlotArea;

/// Shapes a CurveProfile: a row of presets above a plot of its control points.
class CurveEditor : public QWidget
{
    Q_OBJECT

public:
    explicit CurveEditor(QWidget* parent = nullptr);

    const CurveProfile& Curve() const;
    /// Emits nothing.
    void SetCurve(const CurveProfile& curve);

    void SetShowPresets(bool show);
    /// False while the editor itself is not shown.
    bool ShowPresets() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void curveChanged(const hx::ui::CurveProfile& curve);

protected:
    void changeEvent(QEvent* event) override;

private:
    static constexpr int kPresetCount = int(CurveProfile::Preset::Constant) + 1;

    void TranslatePresetButtons();

    QWidget* m_presetRow;
    CurvePlotArea* m_plot;
    std::array<components::Button*, kPresetCount> m_presetButtons{};
};

} // namespace hx::ui::widgets
