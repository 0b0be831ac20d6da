/*
 * Declares a QToolBar that carries a theme component, created in its constructor and handed out
 * through the IUIComponent interface.
 */
#pragma once

#include "framework/ui/theme/IUIComponent.h"

#include <QToolBar>

namespace hx::ui::components {

/// The themed tool bar.
class Toolbar : public QToolBar, public IUIComponent
{
    Q_OBJECT

public:
    explicit Toolbar(QWidget* parent = nullptr);
    explicit Toolbar(const QString& title, QWidget* parent = nullptr);

    UIComponent* GetUIComponent() const override { return m_component; }

private:
    UIComponent* m_component;
};

} // namespace hx::ui::components
