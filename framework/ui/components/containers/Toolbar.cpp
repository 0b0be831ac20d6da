/*
 * Builds a tool bar together with its theme component; the constructor without a title passes on
 * an empty one.
 */
#include "framework/ui/components/containers/Toolbar.h"

namespace hx::ui::components {

Toolbar::Toolbar(QWidget* parent)
    : Toolbar(QString(), parent)
{
}

Toolbar::Toolbar(const QString& title, QWidget* parent)
    : QToolBar(title, parent)
    , m_component(new UIComponent(TOOLBAR, this))
{
}

} // namespace hx::ui::components
