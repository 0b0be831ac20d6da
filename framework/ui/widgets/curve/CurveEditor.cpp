/*
 * Stacks a row of preset buttons above a plot and presents both as one curve widget. The plot
 * holds the curve itself; Curve() and SetCurve() pass straight through to it. User edits leave as
 * curveChanged by two routes: the plot's callback reports mouse edits, and the button handlers
 * emit the signal themselves, since setting a curve on the plot does not run that callback.
 */
#include "framework/ui/widgets/curve/CurveEditor.h"

#include "framework/ui/components/buttons/Button.h"
#include "framework/ui/theme/ThemeManager.h"
#include "framework/ui/theme/UIComponent.h"
#include "framework/ui/widgets/curve/CurvePlotArea.h"

#include <QBoxLayout>
#include <QEvent>
#include <QPainter>
#include <QPainterPath>

namespace hx::ui::widgets {
namespace {

constexpr int kEditorPreferredSidePx = 220;
constexpr int kEditorMinimumSidePx = 160;
constexpr int kPresetRowGapPx = 4;
constexpr int kPresetSpacingPx = 3;
constexpr QSize kPresetButtonSize(30, 24);
constexpr QSize kPresetIconSize(20, 20);
constexpr QRectF kPresetIconPlot(3, 3, 14, 14);
constexpr int kPresetIconSegments = 24;

// The pixmap is allocated in device pixels but painted in logical ones: at a ratio of 2 it holds
// 40 x 40 pixels, while the drawing still uses the 20 x 20 layout of kPresetIconPlot.
QIcon MakePresetIcon(CurveProfile::Preset preset, qreal pixelRatio)
{
    QPixmap pixmap(kPresetIconSize * pixelRatio);
    pixmap.setDevicePixelRatio(pixelRatio);
    pixmap.fill(Qt::transparent);

    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(ThemeColor(BORDER_MUTED), 1, Qt::DotLine));
    painter.drawLine(kPresetIconPlot.bottomLeft(), kPresetIconPlot.topRight());
    painter.strokePath(CurvePlotArea::CurvePath(kPresetIconPlot, CurveProfile::FromPreset(preset), kPresetIconSegments),
                       QPen(ThemeColor(TEXT), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Ended by hand because the return converts the pixmap to an icon before the painter would be
    // destroyed.
    painter.end();
    return pixmap;
}

} // namespace

CurveEditor::CurveEditor(QWidget* parent)
    : QWidget(parent)
    , m_presetRow(new QWidget(this))
    , m_plot(new CurvePlotArea(this))
{
    auto* row = new QHBoxLayout(m_presetRow);
    row->setContentsMargins({});
    row->setSpacing(kPresetSpacingPx);
    for (int i = 0; i < kPresetCount; ++i) {
        // Relies on the enumerators running from 0 without gaps and on Constant being the last,
        // from which kPresetCount is derived.
        const auto preset = CurveProfile::Preset(i);
        auto* button = m_presetButtons[i] = new components::Button(m_presetRow);
        button->GetUIComponent()->SetRole(BORDER);
        button->setIcon(MakePresetIcon(preset, devicePixelRatioF()));
        button->setIconSize(kPresetIconSize);
        button->setFixedSize(kPresetButtonSize);
        row->addWidget(button);
        connect(button, &QAbstractButton::clicked, this, [this, preset] {
            // SetCurve() is silent, so the signal follows by hand. It is also sent when the preset
            // is already the current curve.
            SetCurve(CurveProfile::FromPreset(preset));
            emit curveChanged(Curve());
        });
    }
    TranslatePresetButtons();

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->setSpacing(kPresetRowGapPx);
    column->addWidget(m_presetRow);
    column->addWidget(m_plot, 1);
    m_plot->SetChangedCallback([this](const CurveProfile& curve) { emit curveChanged(curve); });
}

const CurveProfile& CurveEditor::Curve() const
{
    return m_plot->Curve();
}

void CurveEditor::SetCurve(const CurveProfile& curve)
{
    m_plot->SetCurve(curve);
}

void CurveEditor::SetShowPresets(bool show)
{
    m_presetRow->setVisible(show);
}

bool CurveEditor::ShowPresets() const
{
    return m_presetRow->isVisible();
}

QSize CurveEditor::sizeHint() const
{
    // A visible preset row adds its height and the gap, so the plot's share stays square: with 24
    // px buttons the height is 220 + 24 + 4 = 248.
    const int presets = ShowPresets() ? m_presetRow->sizeHint().height() + kPresetRowGapPx : 0;
    return {kEditorPreferredSidePx, kEditorPreferredSidePx + presets};
}

QSize CurveEditor::minimumSizeHint() const
{
    const int presets = ShowPresets() ? m_presetRow->minimumSizeHint().height() + kPresetRowGapPx : 0;
    return {kEditorMinimumSidePx, kEditorMinimumSidePx + presets};
}

void CurveEditor::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        TranslatePresetButtons();
    QWidget::changeEvent(event);
}

void CurveEditor::TranslatePresetButtons()
{
    for (int i = 0; i < kPresetCount; ++i) {
        // Looked up anew on each call, so a language change replaces the name inside the tool tip
        // too.
        const QString name = CurveProfile::PresetName(CurveProfile::Preset(i));
        m_presetButtons[i]->setAccessibleName(name);
        m_presetButtons[i]->setToolTip(tr("Apply %1 profile").arg(name));
    }
}

} // namespace hx::ui::widgets
