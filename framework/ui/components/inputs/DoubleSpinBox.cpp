/*
 * Sets up a themed number field and passes wheel events to the shared wheel policy, along with its
 * focus state and the base class handler.
 */
#include "framework/ui/components/inputs/DoubleSpinBox.h"

namespace hx::ui::components {

DoubleSpinBox::DoubleSpinBox(QWidget* parent)
    : QDoubleSpinBox(parent)
    , m_component(new UIComponent(TEXT_INPUT, this))
{
    m_component->SetRole(BACKGROUND_LIGHT);
    setFocusPolicy(Qt::StrongFocus);
}

void DoubleSpinBox::wheelEvent(QWheelEvent* event)
{
    ApplyWheelPolicy(event, hasFocus(), [this](QWheelEvent* wheel) { QDoubleSpinBox::wheelEvent(wheel); });
}

} // namespace hx::ui::components
