/*
 * Keeps a button in step with a notification history: the corner text follows the unread count,
 * and the icon follows whether the shortcut conflict entry is present. Signals of the tray drive
 * both, and a press opens a popup that is given the same tray. The popup is made on the first
 * press and then kept.
 */
#include "framework/ui/notifications/NotificationBellButton.h"

#include "framework/ui/notifications/NotificationTray.h"
#include "framework/ui/notifications/NotificationTrayPopup.h"

#include <QEvent>

namespace hx::ui::widgets {

namespace {
constexpr int kBellIconSizePx = 22;
/// Three digits are wider than the bell and hid it; a larger count reads as this many and more.
constexpr int kMaxShownCount = 99;
} // namespace

NotificationBellButton::NotificationBellButton(QWidget* parent, NotificationTray* tray)
    : IconButton(parent)
    , m_tray(tray ? tray : NotificationTray::Instance())
{
    SetSize(kBellIconSizePx);
    Translate();

    connect(m_tray, &NotificationTray::unreadCountChanged, this, &NotificationBellButton::OnUnreadCountChanged);
    connect(m_tray, &NotificationTray::notificationAdded, this, &NotificationBellButton::RefreshWarningIcon);
    connect(m_tray, &NotificationTray::notificationRemoved, this, &NotificationBellButton::RefreshWarningIcon);
    connect(m_tray, &NotificationTray::allCleared, this, &NotificationBellButton::RefreshWarningIcon);
    // The signals only tell of later changes, so the present state is fetched once here.
    OnUnreadCountChanged(m_tray->UnreadCount());
    RefreshWarningIcon();
}

// Defined here because the header only declares NotificationTrayPopup, and unique_ptr needs the
// full type to delete it.
NotificationBellButton::~NotificationBellButton() = default;

void NotificationBellButton::OnUnreadCountChanged(int count)
{
    // 0 shows nothing, 7 shows "7", 99 shows "99" and 100 shows "99+".
    if (count <= 0)
        SetCornerText({});
    else if (count > kMaxShownCount)
        SetCornerText(QString::number(kMaxShownCount) + u'+');
    else
        SetCornerText(QString::number(count));
}

void NotificationBellButton::RefreshWarningIcon()
{
    // Asks the tray afresh each time, so it does not matter which entry the signal was about.
    SetIcon(m_tray->Contains(kShortcutConflictNotificationId) ? QStringLiteral(":/resources/icons/warning.svg")
                                                              : QStringLiteral(":/resources/icons/bell.svg"));
}

void NotificationBellButton::mousePressEvent(QMouseEvent* event)
{
    IconButton::mousePressEvent(event);
    if (!m_popup) {
        m_popup = std::make_unique<NotificationTrayPopup>();
        m_popup->SetTray(m_tray);
        // The popup takes the release that would have let the button go.
        connect(m_popup.get(), &NotificationTrayPopup::popupClosed, this, [this] { setDown(false); });
    }
    const int shift = (m_popup->width() - width() / 2) / 2;
    m_popup->ShowAt(mapToGlobal(QPoint(-shift, height())));
}

void NotificationBellButton::Translate()
{
    setToolTip(tr("Notifications"));
}

void NotificationBellButton::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        Translate();
    IconButton::changeEvent(event);
}

} // namespace hx::ui::widgets
