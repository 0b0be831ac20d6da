#pragma once

#include "framework/ui/notifications/NotificationData.h"

#include <QList>
#include <QString>

#include <functional>

namespace hx::ui {
class UserPreferences;
}
namespace hx::ui::widgets {
class HotbarConfig;
}

namespace shortcutconflict {

struct ShortcutConflictEntry {
    QString displayName;
    QString sequence;
};

/// One key sequence, in portable text form, with the bindings that compete for it.
struct ShortcutConflict {
    QString sequence;
    QList<ShortcutConflictEntry> entries;
};

/// Searches the shortcut settings and the registered actions. The key of an empty hotbar slot does not count.
/// Both arguments may be null.
QList<ShortcutConflict> FindShortcutConflicts(const hx::ui::UserPreferences* preferences,
                                              const hx::ui::widgets::HotbarConfig* hotbar);

/// Has a button only when `openSettings` is set.
hx::ui::NotificationData BuildShortcutConflictNotification(const QList<ShortcutConflict>& conflicts,
                                                           std::function<void()> openSettings);

} // namespace shortcutconflict
