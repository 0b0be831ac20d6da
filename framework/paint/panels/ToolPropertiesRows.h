#pragma once

#include <QList>
#include <QString>

#include <functional>

class QVBoxLayout;
class QWidget;

namespace hx::ui::components {
class Slider;
}

namespace hx::paint::toolrows {

/// What a slider shows as its value.
using ValueFormat = std::function<QString(int)>;

QString NumberFormat(int value);
/// A slider of 0..1000 as a percentage, truncated: 800 gives "80%", 5 gives "0%".
QString OpacityPercentFormat(int value);
/// A spacing of 0..1000 thousandths as a percentage, truncated: 200 gives "20%".
QString SpacingFormat(int value);

/// A labelled editor slider row whose value text follows the slider. `format` defaults to NumberFormat; the label and
/// the slider join `advanced` when it is given.
ui::components::Slider* AddSliderRow(QVBoxLayout* layout, const QString& label, int min, int max,
                                     const ValueFormat& format, QList<QWidget*>* advanced);
/// Sets the value without a signal; the text shows `value` as given, also when the slider clamps it.
void SetSliderValue(ui::components::Slider* slider, int value, const ValueFormat& format);

} // namespace hx::paint::toolrows
