#include "framework/ui/components/buttons/Button.h"

#include "framework/ui/theme/AppCursors.h"
#include "framework/ui/theme/ThemeManager.h"

#include <QEvent>

namespace hx::ui::components {
namespace {

constexpr int kButtonMaximumHeightPx = 32;

} // namespace

Button::Button(QWidget* parent)
    : Button(QString(), parent)
{
}

Button::Button(const QString& text, QWidget* parent)
    : QPushButton(text, parent)
    , m_component(new UIComponent(BUTTON, this))
{
    UpdateCursors();
    connect(ThemeManager::Get(), &ThemeManager::themeModified, this, &Button::OnThemeModified);
}

void Button::UpdateCursors()
{
    setCursor(GetAppCursors()->arrow);
}

bool Button::event(QEvent* event)
{
    if (event->type() == QEvent::Polish) {
        setAttribute(Qt::WA_Hover);
        setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
        setMaximumHeight(kButtonMaximumHeightPx);
    }
    return QPushButton::event(event);
}

void Button::OnThemeModified()
{
    UpdateCursors();
}

} // namespace hx::ui::components
