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
    // The preferred width follows the current text, which a re-translation changes, mostly with the box's own signals
    // blocked: the model's still tell.
    const auto refit = [this] { updateGeometry(); };
    connect(model(), &QAbstractItemModel::dataChanged, this, refit);
    connect(model(), &QAbstractItemModel::rowsInserted, this, refit);
    connect(model(), &QAbstractItemModel::rowsRemoved, this, refit);
    connect(model(), &QAbstractItemModel::modelReset, this, refit);
    connect(this, &QComboBox::currentIndexChanged, this, refit);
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
