/*
 * Holds the theme state of one widget and sets its cursor again whenever the theme is modified. A
 * role change is only announced through roleChanged().
 */
#include "framework/ui/theme/UIComponent.h"

#include "framework/ui/theme/AppCursors.h"
#include "framework/ui/theme/ThemeManager.h"

#include <QWidget>

namespace hx::ui {

UIComponent::UIComponent(EComponent type, QObject* parent)
    : QObject(parent)
    , m_type(type)
{
    connect(ThemeManager::Get(), &ThemeManager::themeModified, this, &UIComponent::OnThemeModified);
}

void UIComponent::SetRole(ERole role)
{
    if (role == m_role)
        return;
    m_role = role;
    emit roleChanged(role);
}

void UIComponent::UpdateParentCursor()
{
    // A parent that is missing or is no widget makes the cast null, and nothing happens.
    if (auto* widget = qobject_cast<QWidget*>(parent())) {
        const AppCursors* cursors = GetAppCursors();
        widget->setCursor(cursors->GetCursorFromShape(m_preferredCursor, cursors->arrow));
    }
}

void UIComponent::OnThemeModified()
{
    UpdateParentCursor();
}

} // namespace hx::ui
