#pragma once

#include "framework/ui/theme/UiEnums.h"

#include <QIcon>
#include <QList>
#include <QString>

#include <functional>

namespace hx::ui {

/// Id and merge key of the notification about conflicting shortcuts. The bell warns while the history holds it.
inline const QString kShortcutConflictNotificationId = QStringLiteral("shortcut_conflicts");

/// A button on a toast.
struct NotificationAction {
    QString label{};
    /// The toast is dismissed after it ran; without a callback the toast stays.
    std::function<void()> callback{};
    ERole role = ERole::PRIMARY;
};

/// What a toast shows and the notification history keeps.
struct NotificationData {
    /// A toast with the same id over the same parent is updated in place. Use a fresh UUID for one that may pile up.
    QString id{};
    /// A history entry with the same non-empty key counts this notification instead of listing it again.
    QString mergeKey{};
    QString title{};
    QString message{};
    QIcon icon{};
    /// Empty for a toast without a close button.
    QString closeButtonText{};
    /// Runs only for the close button, not on timeout or after an action.
    std::function<void()> onCloseClicked{};
    ERole role = ERole::BACKGROUND_LIGHT;
    QList<NotificationAction> actions{};
    /// 0 or less keeps the toast until it is dismissed.
    int durationMs = 5000;
    bool addToTray = true;
    int count = 1;
    /// The `NotificationGroup` that can switch this notification off; empty for none.
    QString group{};
};

} // namespace hx::ui
