/*
 * Ties a checkable pin to its window in both directions: a click asks the window to toggle, and
 * the window's change signal sets the check mark and icon, so a change made elsewhere shows here
 * too.
 */
#include "framework/ui/windows/AlwaysOnTopButton.h"

#include "framework/ui/windows/BaseWindow.h"

#include <QEvent>

namespace hx::ui::widgets {

namespace {
constexpr int kPinIconSizePx = 22;
}

AlwaysOnTopButton::AlwaysOnTopButton(QWidget* parent)
    : IconButton(parent)
{
    setCheckable(true);
    SetSize(kPinIconSizePx);
    Translate();

    auto* owner = qobject_cast<BaseWindow*>(parent);
    // The signal tells of later changes only, so the first state is read here. A parent that is no
    // BaseWindow leaves the pin unchecked and unconnected.
    OnAlwaysOnTopChanged(owner && owner->IsAlwaysOnTop());
    if (owner) {
        connect(this, &QAbstractButton::clicked, owner, &BaseWindow::ToggleAlwaysOnTop);
        connect(owner, &BaseWindow::AlwaysOnTopChanged, this, &AlwaysOnTopButton::OnAlwaysOnTopChanged);
    }
}

void AlwaysOnTopButton::OnAlwaysOnTopChanged(bool onTop)
{
    setChecked(onTop);
    UpdateIcon(onTop);
}

void AlwaysOnTopButton::UpdateIcon(bool onTop)
{
    SetIcon(onTop ? QStringLiteral(":/resources/icons/pin-filled.svg") : QStringLiteral(":/resources/icons/pin.svg"));
}

void AlwaysOnTopButton::Translate()
{
    setToolTip(tr("Toggle always on top"));
}

void AlwaysOnTopButton::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        Translate();
    IconButton::changeEvent(event);
}

} // namespace hx::ui::widgets
