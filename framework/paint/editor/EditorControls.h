#pragma once

#include <QString>

class QWidget;

namespace hx::ui::components {
class Button;
class Slider;
} // namespace hx::ui::components

namespace hx::paint {

/// A slider drawn as a thick filled track with a round handle, in the editor's look.
ui::components::Slider* MakeEditorSlider(QWidget* parent);
ui::components::Button* MakeEditorButton(const QString& text, QWidget* parent);

} // namespace hx::paint
