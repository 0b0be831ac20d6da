#pragma once

#include "framework/ui/theme/IUIComponent.h"

#include <QPushButton>

namespace hx::ui::components {

/// A push button in the colour of its component's role. Its size policy and maximum height (32 px) are set when it is
/// polished, which replaces whatever the owner set before the first show.
class Button : public QPushButton, public IUIComponent
{
    Q_OBJECT

public:
    explicit Button(QWidget* parent = nullptr);
    explicit Button(const QString& text, QWidget* parent = nullptr);

    UIComponent* GetUIComponent() const override { return m_component; }
    void UpdateCursors();

protected:
    bool event(QEvent* event) override;

private:
    void OnThemeModified();

    UIComponent* m_component;
};

} // namespace hx::ui::components
