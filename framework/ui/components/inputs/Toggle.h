#pragma once

#include "framework/ui/theme/IUIComponent.h"

#include <QCheckBox>

namespace hx::ui::components {

/// A check box that the style draws as an on/off switch.
class Toggle : public QCheckBox, public IUIComponent
{
    Q_OBJECT

public:
    explicit Toggle(QWidget* parent = nullptr);
    explicit Toggle(const QString& text, QWidget* parent = nullptr);

    UIComponent* GetUIComponent() const override { return m_component; }

private:
    UIComponent* m_component;
};

} // namespace hx::ui::components
