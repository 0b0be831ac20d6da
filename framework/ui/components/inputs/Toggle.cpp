/*
 * Attaches a CHECKBOX component to a check box; the constructor without text passes on an empty
 * one.
 */
#include "framework/ui/components/inputs/Toggle.h"

namespace hx::ui::components {

Toggle::Toggle(QWidget* parent)
    : Toggle(QString(), parent)
{
}

Toggle::Toggle(const QString& text, QWidget* parent)
    : QCheckBox(text, parent)
    , m_component(new UIComponent(CHECKBOX, this))
{
}

} // namespace hx::ui::components
