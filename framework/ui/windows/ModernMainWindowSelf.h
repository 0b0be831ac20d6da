/*
 * Holds the state that the constructor, the event handlers and the auto-hide code work on
 * together.
 */
#pragma once

#include "framework/ui/theme/ThemeManager.h"
#include "framework/ui/windows/ModernMainWindow.h"

#include <QPointer>
#include <QPropertyAnimation>
#include <QTimer>

namespace hx::ui::components {
class SimpleWidget;
}

/// Private to the source files of `ModernMainWindow`.
struct ModernMainWindow::Self {
    static int BorderWidth() { return hx::ui::ThemeMetric(hx::ui::PANEL, hx::ui::BORDER_WIDTH, 1); }

    ChromeStyle chromeStyle = ChromeStyle::Native;

    // Null with the native frame
    hx::ui::components::SimpleWidget* frameHost = nullptr;
    hx::ui::components::WindowTitleBar* titleBar = nullptr;
    QWidget* clientHost = nullptr;
    // Becomes null if the content is deleted elsewhere, so replacing it later touches no dead
    // widget.
    QPointer<QWidget> clientWidget;

    // Title bar auto-hide
    bool autoHide = false;
    int proximityPx = 100;
    // The state last settled on; titleBarWanted is what the pointer last asked for, and the
    // debounce timer carries it over.
    bool titleBarShown = true;
    bool titleBarWanted = true;
    QTimer checkTimer;
    QTimer debounceTimer;
    QPropertyAnimation slide;
};
