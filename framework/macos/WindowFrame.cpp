#include "framework/macos/WindowFrame.h"

#include "framework/platform/NativeTitleBar.h"

#include <QGuiApplication>
#include <QWidget>

namespace macos {

void MakeWindowTitleBarTransparent(QWidget* window)
{
    if (!window || QGuiApplication::platformName() != u"cocoa")
        return;
    // winId() creates the native window when there is none yet.
    if (window->winId() && window->windowHandle())
        hx::platform::ExtendContentUnderTitleBar(*window->windowHandle());
}

} // namespace macos
