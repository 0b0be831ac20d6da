#pragma once

class QWidget;

namespace hx::ui {
struct NotificationData;
}

/// Shows a toast over `parent`, unless the user has switched the notification's group off and `force` is false.
void ShowNotification(QWidget* parent, const hx::ui::NotificationData& data, bool force = false);
