#pragma once

#include "framework/ui/components/inputs/WheelPolicy.h"
#include "framework/ui/theme/IUIComponent.h"

#include <QSpinBox>

namespace hx::ui::components {

/// The themed field for whole numbers. The wheel does not give it the focus.
class SpinBox : public QSpinBox, public IUIComponent, public WheelPolicy
{
    Q_OBJECT

public:
    explicit SpinBox(QWidget* parent = nullptr);

    UIComponent* GetUIComponent() const override { return m_component; }

protected:
    void wheelEvent(QWheelEvent* event) override;

private:
    UIComponent* m_component;
};

} // namespace hx::ui::components
