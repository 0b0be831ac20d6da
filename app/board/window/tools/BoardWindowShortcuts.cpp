#include "app/board/window/BoardWindow.h"

#include "app/board/window/BoardWindowSelf.h"
#include "app/board/window/tools/ShortcutConflicts.h"
#include "app/canvas/panels/UndoView.h"
#include "app/shell/Notifications.h"
#include "framework/input/HotbarConfig.h"
#include "framework/settings/editor/SettingsEditor.h"
#include "framework/ui/UiHelpers.h"
#include "framework/ui/notifications/NotificationTray.h"

#include <QPointer>

namespace {

bool HoldsEntry(const hx::ui::widgets::NotificationTray& history, const hx::ui::NotificationData& data)
{
    const QList<hx::ui::NotificationData> entries = history.GetAll();
    return std::ranges::any_of(entries, [&](const hx::ui::NotificationData& entry) {
        return entry.id == data.id && entry.title == data.title && entry.message == data.message;
    });
}

} // namespace

void BoardWindow::UpdateShortcutConflictWarning()
{
    // The shortcuts are the actions'. A shown window makes them after its first paint, which looks again; a hidden
    // one has nothing to paint first, and its conflicts must reach the history before it shows.
    if (!m_self->actionsMade) {
        if (isVisible())
            return;
        EnsureActions();
    }
    using hx::ui::widgets::NotificationTray;
    const QList<shortcutconflict::ShortcutConflict> conflicts =
        shortcutconflict::FindShortcutConflicts(m_self->preferences, hx::ui::widgets::HotbarConfig::Get());
    NotificationTray* history = NotificationTray::Instance();
    if (conflicts.isEmpty()) {
        m_self->shortcutConflictNoticeShown = false;
        history->Remove(hx::ui::kShortcutConflictNotificationId);
        return;
    }

    const QPointer<BoardWindow> window(this);
    hx::ui::NotificationData data = shortcutconflict::BuildShortcutConflictNotification(conflicts, [window] {
        if (window)
            window->EnsureSettingsEditor()->ShowShortcutConflicts();
    });
    // The entry tells the conflicts of now, also when they change without ever all going; only the toast is kept for
    // the next spell of conflicts.
    if (!HoldsEntry(*history, data)) {
        history->Remove(hx::ui::kShortcutConflictNotificationId);
        history->Add(data);
    }
    if (m_self->shortcutConflictNoticeShown || !isVisible())
        return;
    m_self->shortcutConflictNoticeShown = true;
    // The history has the entry already; the toast must not count it twice.
    data.addToTray = false;
    ShowNotification(this, data, /*force=*/true);
}

void BoardWindow::OnToggleUndoView()
{
    UndoView* view = EnsureUndoView();
    // A minimized view counts as hidden: the entry brings it back.
    if (view->isVisible() && !view->isMinimized())
        view->close();
    else
        hx::ui::BringWindowToFront(view);
}
