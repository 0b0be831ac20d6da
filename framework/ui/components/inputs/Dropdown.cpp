#include "framework/ui/components/inputs/Dropdown.h"

#include <QAbstractItemView>

namespace hx::ui::components {
namespace {

constexpr int kDropdownArrowAndPaddingPx = 50;

} // namespace

Dropdown::Dropdown(QWidget* parent)
    : QComboBox(parent)
    , m_component(new UIComponent(DROPDOWN, this))
{
    m_component->SetRole(BACKGROUND_LIGHT);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
}

QSize Dropdown::sizeHint() const
{
    return {fontMetrics().horizontalAdvance(currentText()) + kDropdownArrowAndPaddingPx,
            QComboBox::sizeHint().height()};
}

void Dropdown::wheelEvent(QWheelEvent* event)
{
    ApplyWheelPolicy(event, view()->isVisible(), [this](QWheelEvent* wheel) { QComboBox::wheelEvent(wheel); });
}

} // namespace hx::ui::components
