#pragma once

#include "framework/ui/components/inputs/WheelPolicy.h"
#include "framework/ui/theme/IUIComponent.h"

#include <QComboBox>

namespace hx::ui::components {

/// The themed combo box. Its preferred width follows the current text.
class Dropdown : public QComboBox, public IUIComponent, public WheelPolicy
{
    Q_OBJECT

public:
    explicit Dropdown(QWidget* parent = nullptr);

    UIComponent* GetUIComponent() const override { return m_component; }
    QSize sizeHint() const override;

protected:
    void wheelEvent(QWheelEvent* event) override;

private:
    UIComponent* m_component;
};

} // namespace hx::ui::components
