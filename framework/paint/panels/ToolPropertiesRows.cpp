/*
 * Builds the slider rows of the tool pages and keeps the text drawn on each slider in step with
 * its value. User changes update the text through a connection; values set by SetSliderValue
 * update it directly.
 */
#include "framework/paint/panels/ToolPropertiesRows.h"

#include "framework/paint/editor/EditorControls.h"
#include "framework/ui/components/inputs/Slider.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace hx::paint::toolrows {

namespace {

constexpr int kToolLabelMinWidthPx = 90;

} // namespace

QString NumberFormat(int value)
{
    return QString::number(value);
}

QString OpacityPercentFormat(int value)
{
    // Multiplies before dividing, because value / 1000 alone would be 0 for everything below 1000.
    return QStringLiteral("%1%").arg(value * 100 / 1000);
}

QString SpacingFormat(int value)
{
    return QStringLiteral("%1%").arg(value / 10);
}

ui::components::Slider* AddSliderRow(QVBoxLayout* layout, const QString& label, int min, int max,
                                     const ValueFormat& format, QList<QWidget*>* advanced)
{
    // The layout must already belong to a widget, which becomes the parent of the slider and the
    // caption.
    QWidget* page = layout->parentWidget();
    ui::components::Slider* slider = MakeEditorSlider(page);
    slider->setRange(min, max);
    slider->SetLabelRenderingPolicy(ui::LB_RENDER_STATIC_TEXT);

    const ValueFormat shown = format ? format : ValueFormat(NumberFormat);
    // The connection below reacts to changes only, so the first text is set here.
    slider->SetStaticText(shown(slider->value()));
    QObject::connect(slider, &QSlider::valueChanged, slider, [slider, shown](int value) {
        slider->SetStaticText(shown(value));
        slider->update();
    });

    auto* caption = new QLabel(label, page);
    caption->setMinimumWidth(kToolLabelMinWidthPx);
    auto* row = new QHBoxLayout;
    row->addWidget(caption, 0);
    row->addWidget(slider, 1);
    layout->addLayout(row);

    if (advanced)
        *advanced << caption << slider;
    return slider;
}

void SetSliderValue(ui::components::Slider* slider, int value, const ValueFormat& format)
{
    {
        // The blocker also silences the connection made in AddSliderRow, which is why the text is
        // set by hand afterwards.
        const QSignalBlocker blocker(slider);
        slider->setValue(value);
    }
    slider->SetStaticText((format ? format : ValueFormat(NumberFormat))(value));
    slider->update();
}

} // namespace hx::paint::toolrows
