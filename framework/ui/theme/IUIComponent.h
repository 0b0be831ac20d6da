#pragma once

#include "framework/ui/theme/UIComponent.h"

namespace hx::ui {

/// Marks a widget as themed: the application style draws it from its UIComponent.
class IUIComponent
{
public:
    virtual ~IUIComponent() = default;

    virtual UIComponent* GetUIComponent() const = 0;
};

} // namespace hx::ui
