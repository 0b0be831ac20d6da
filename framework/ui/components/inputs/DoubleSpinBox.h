#pragma once

#include "framework/ui/components/inputs/WheelPolicy.h"
#include "framework/ui/theme/IUIComponent.h"

#include <QDoubleSpinBox>

namespace hx::ui::components {

/// The themed field for fractional numbers. The wheel does not give it the focus.
class DoubleSpinBox : public QDoubleSpinBox, public IUIComponent, public WheelPolicy
{
    Q_OBJECT

public:
    explicit DoubleSpinBox(QWidget* parent = nullptr);

    UIComponent* GetUIComponent() const override { return m_component; }

protected:
    void wheelEvent(QWheelEvent* event) override;

private:
    UIComponent* m_component;
};

} // namespace hx::ui::components
