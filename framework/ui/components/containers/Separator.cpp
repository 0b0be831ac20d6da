/*
 * Paints thin lines in a theme colour and offers functions that create them, or a separator
 * action. Orientation and thickness become size limits in ApplyOrientation, so painting only has
 * to fill the whole widget.
 */
#include "framework/ui/components/containers/Separator.h"

#include "framework/ui/style/StylePainting.h"
#include "framework/ui/theme/ThemeManager.h"

#include <QAction>
#include <QPainter>

#include <algorithm>

namespace hx::ui {
namespace {

constexpr int kSeparatorThicknessPx = 2;

} // namespace

// A thickness below 1 is raised to 1, so 0 and -3 both give a line of one pixel.
Separator::Separator(Qt::Orientation orientation, int thickness, ERole role, QWidget* parent)
    : QWidget(parent)
    , m_role(role)
    , m_orientation(orientation)
    , m_thickness(std::max(1, thickness))
{
    ApplyOrientation();
}

void Separator::SetOrientation(Qt::Orientation orientation)
{
    if (orientation == m_orientation)
        return;
    m_orientation = orientation;
    ApplyOrientation();
}

void Separator::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    FillRoundedRect(&painter, rect(), 1, ThemeColor(m_role));
}

void Separator::ApplyOrientation()
{
    // Clears the limits of the earlier orientation. Without this, a line of thickness 2 turned
    // from horizontal to vertical would stay 2 pixels high as well as becoming 2 wide.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    if (m_orientation == Qt::Horizontal) {
        setFixedHeight(m_thickness);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    } else {
        setFixedWidth(m_thickness);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    }
}

Separator* CreateSeparator(Qt::Orientation orientation, ERole role, int thickness)
{
    return new Separator(orientation, thickness, role);
}

Separator* CreateVerticalSeparator(ERole role)
{
    return CreateSeparator(Qt::Vertical, role, kSeparatorThicknessPx);
}

Separator* CreateHorizontalSeparator(ERole role)
{
    return CreateSeparator(Qt::Horizontal, role, kSeparatorThicknessPx);
}

QAction* CreateSeparatorAction(QObject* parent)
{
    auto* action = new QAction(parent);
    action->setSeparator(true);
    return action;
}

} // namespace hx::ui
