/*
 * Puts toasts on screen through ToastManager once the preference of the notification's group
 * allows it. The notice about a read-only board takes the same path, so that switch silences it
 * too.
 */
#include "app/shell/Notifications.h"

#include "app/identifiers/Settings.h"
#include "framework/settings/UserPreferences.h"
#include "framework/ui/notifications/NotificationData.h"
#include "framework/ui/notifications/ToastManager.h"

#include <QCoreApplication>

void ShowNotification(QWidget* parent, const hx::ui::NotificationData& data, bool force)
{
    // A notification without a group, or of a group without a switch, finds no setting and is shown.
    if (force || hx::ui::PreferenceOr(Settings::Categories::NOTIFICATIONS, data.group, true))
        hx::ui::widgets::ToastManager::Instance()->Show(parent, data);
}

QString ReadOnlyBoardRefusedResultText()
{
    // Context and text together are the key into the catalogues; changing either one loses the
    // translation.
    return QCoreApplication::translate("BoardCanvas",
                                       "The board is read-only, so the result could not be added to it.");
}

void ShowResultRefusedByReadOnlyBoard(QWidget* parent, const hx::ui::NotificationData& notice)
{
    // The caller's notice is constant, so a copy takes the new text and role and keeps its other
    // fields, the group included.
    hx::ui::NotificationData told = notice;
    told.message = ReadOnlyBoardRefusedResultText();
    told.role = hx::ui::ERole::WARNING;
    ShowNotification(parent, told);
}
