/*
 * Adds two flags to those the window already has; before Qt 6.9 it does nothing.
 */
#include "framework/platform/NativeTitleBar.h"

#include <QWindow>

namespace hx::platform {

void ExtendContentUnderTitleBar([[maybe_unused]] QWindow& window)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 9, 0)
    window.setFlags(window.flags() | Qt::ExpandedClientAreaHint | Qt::NoTitleBarBackgroundHint);
#endif
}

} // namespace hx::platform
