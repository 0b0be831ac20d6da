#pragma once

#include <QObject>
#include <QPixmap>

#include <memory>

class QSystemTrayIcon;

namespace hx::ui::widgets {
class NotificationTrayPopup;
}

namespace macos {

/// The 20 x 20 point menu-bar icon, with a red badge when `unreadCount` is above 0. Null when the icon is missing.
QPixmap MakeStatusImage(int unreadCount);

/// The menu-bar item that stands in for the bell in windows with the native frame: it shows the unread count and opens
/// the notification history.
class MacOSNotificationController : public QObject
{
    Q_OBJECT

public:
    explicit MacOSNotificationController(QObject* parent = nullptr);
    ~MacOSNotificationController() override;

    void UpdateTrayIcon(int unreadCount);
    /// Below the item; near the pointer when there is no item or the platform does not tell its place.
    QPoint ComputePopupPosition() const;
    void CleanupStatusItem();

public slots:
    void OnUnreadCountChanged(int count);
    void OnTrayIconClicked();

private:
    void EnsurePopupCreated();

    std::unique_ptr<QSystemTrayIcon> m_statusItem;
    std::unique_ptr<hx::ui::widgets::NotificationTrayPopup> m_popup;
};

} // namespace macos
