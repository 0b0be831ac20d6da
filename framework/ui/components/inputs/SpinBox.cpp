/*
 * Sends wheel events through the inherited policy, with focus as the sign that the field is in
 * use; StrongFocus grants that by click or Tab.
 */
#include "framework/ui/components/inputs/SpinBox.h"

namespace hx::ui::components {

SpinBox::SpinBox(QWidget* parent)
    : QSpinBox(parent)
    , m_component(new UIComponent(TEXT_INPUT, this))
{
    m_component->SetRole(BACKGROUND_LIGHT);
    setFocusPolicy(Qt::StrongFocus);
}

void SpinBox::wheelEvent(QWheelEvent* event)
{
    ApplyWheelPolicy(event, hasFocus(), [this](QWheelEvent* wheel) { QSpinBox::wheelEvent(wheel); });
}

} // namespace hx::ui::components
