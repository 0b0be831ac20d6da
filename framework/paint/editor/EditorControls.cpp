/*
 * Builds the editor's slider and button under the given parent, both with the border role so that
 * they match, and replaces the slider's own background by a filled track.
 */
#include "framework/paint/editor/EditorControls.h"

#include "framework/ui/components/buttons/Button.h"
#include "framework/ui/components/inputs/Slider.h"

namespace hx::paint {

namespace {

constexpr int kTrackThicknessPx = 24;

} // namespace

ui::components::Slider* MakeEditorSlider(QWidget* parent)
{
    using ui::components::Slider;
    auto* slider = new Slider(parent);
    slider->GetUIComponent()->SetRole(ui::BORDER);
    slider->SetLabelRenderingPolicy(ui::LB_NO_LABEL);
    slider->SetBackgroundRenderingPolicy(ui::BG_USE_CUSTOM_DELEGATE);
    // The delegate captures nothing, so it stays valid after this call returns: it works on the
    // slider it is handed.
    slider->SetBackgroundRenderDelegate([](Slider* self, QPainter* painter, QStyleOptionSlider* option, const QRect&) {
        Slider::DrawFilledTrack(painter, option, self, kTrackThicknessPx, true);
    });
    return slider;
}

ui::components::Button* MakeEditorButton(const QString& text, QWidget* parent)
{
    auto* button = new ui::components::Button(text, parent);
    button->GetUIComponent()->SetRole(ui::BORDER);
    return button;
}

} // namespace hx::paint
