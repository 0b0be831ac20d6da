/*
 * Replaces Qt's accessibility update handler with one that drops every event, then marks
 * accessibility inactive; a null application skips only the native event filter.
 */
#include "app/shell/AccessibilityGuard.h"

#include <QAccessible>
#include <QCoreApplication>

namespace accessibility_guard_detail {

static void IgnoreAccessibilityUpdate(QAccessibleEvent*) {}

} // namespace accessibility_guard_detail

AccessibilityGuard::AccessibilityGuard(QCoreApplication* application)
{
    if (application)
        application->installNativeEventFilter(this);
    QAccessible::installUpdateHandler(accessibility_guard_detail::IgnoreAccessibilityUpdate);
    QAccessible::setActive(false);
}
