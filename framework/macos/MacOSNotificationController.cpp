/*
 * Keeps a system tray item in step with the unread count of the notification tray and opens the
 * notification popup when the item is activated. Count changes arrive by signal and lead to a
 * freshly drawn icon. The popup is built on the first click and reused after that. The item can be
 * removed on its own, so the code that uses it later copes with a null pointer.
 */
#include "framework/macos/MacOSNotificationController.h"

#include "framework/ui/notifications/NotificationTray.h"
#include "framework/ui/notifications/NotificationTrayPopup.h"

#include <QCursor>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QSystemTrayIcon>

#include <algorithm>

namespace macos {

namespace {

constexpr int kStatusIconPt = 20;
constexpr int kStatusIconPixelRatio = 2;
constexpr int kBadgeFontPt = 8;
constexpr qreal kBadgePaddingPt = 4;
constexpr qreal kBadgeRadiusPt = 3;
constexpr QColor kBadgeColor(220, 50, 50);
constexpr QPoint kPopupOffsetFromPointer(-180, -40);

void PaintUnreadBadge(QPixmap& image, int count)
{
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font = painter.font();
    // The painter works in the image's logical units, so 8 here covers 16 device pixels at a pixel
    // ratio of 2.
    font.setPixelSize(kBadgeFontPt);
    font.setBold(true);
    painter.setFont(font);

    const QString text = QString::number(count);
    const QSizeF textSize = QFontMetricsF(font).size(Qt::TextSingleLine, text);
    // The longer side of the text makes the badge square. Text of 5 x 10 gives a side of 14 and a
    // top left corner at (6, 6); a longer number grows the badge up and to the left, as its lower
    // right corner stays fixed.
    const qreal side = std::max(textSize.width(), textSize.height()) + kBadgePaddingPt;
    const QRectF badge(kStatusIconPt - side, kStatusIconPt - side, side, side);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kBadgeColor);
    painter.drawRoundedRect(badge, kBadgeRadiusPt, kBadgeRadiusPt);
    painter.setPen(Qt::white);
    painter.drawText(badge, Qt::AlignCenter, text);
}

} // namespace

QPixmap MakeStatusImage(int unreadCount)
{
    const QPixmap logo(QStringLiteral(":/resources/icons/tessary-macos.png"));
    if (logo.isNull())
        return {};

    constexpr int side = kStatusIconPt * kStatusIconPixelRatio;
    QPixmap image = logo.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Has to be set before the badge is painted: it makes the 40 x 40 pixel image measure 20 x 20
    // points, the space in which the badge is placed.
    image.setDevicePixelRatio(kStatusIconPixelRatio);
    if (unreadCount > 0)
        PaintUnreadBadge(image, unreadCount);
    return image;
}

MacOSNotificationController::MacOSNotificationController(QObject* parent)
    : QObject(parent)
    , m_statusItem(std::make_unique<QSystemTrayIcon>())
{
    // Queued, so that the popup opens after the menu bar has finished with the click.
    connect(m_statusItem.get(), &QSystemTrayIcon::activated, this, &MacOSNotificationController::OnTrayIconClicked,
            Qt::QueuedConnection);

    const auto* tray = hx::ui::widgets::NotificationTray::Instance();
    connect(tray, &hx::ui::widgets::NotificationTray::unreadCountChanged, this,
            &MacOSNotificationController::OnUnreadCountChanged);
    // The signal reports only later changes, so the current count is fetched once here. This also
    // gives the item its icon before it is shown.
    UpdateTrayIcon(tray->UnreadCount());
    m_statusItem->show();
}

// Defined here because the header only forward-declares the classes held by unique_ptr, and
// deleting them needs the full types.
MacOSNotificationController::~MacOSNotificationController()
{
    CleanupStatusItem();
}

void MacOSNotificationController::CleanupStatusItem()
{
    m_statusItem.reset();
}

void MacOSNotificationController::UpdateTrayIcon(int unreadCount)
{
    if (!m_statusItem)
        return;
    // A null image leaves the previous icon in place.
    if (const QPixmap image = MakeStatusImage(unreadCount); !image.isNull())
        m_statusItem->setIcon(image);
}

void MacOSNotificationController::OnUnreadCountChanged(int count)
{
    UpdateTrayIcon(count);
}

void MacOSNotificationController::OnTrayIconClicked()
{
    EnsurePopupCreated();
    m_popup->ShowAt(ComputePopupPosition());
}

void MacOSNotificationController::EnsurePopupCreated()
{
    if (m_popup)
        return;
    m_popup = std::make_unique<hx::ui::widgets::NotificationTrayPopup>();
    m_popup->SetTray(hx::ui::widgets::NotificationTray::Instance());
}

QPoint MacOSNotificationController::ComputePopupPosition() const
{
    // An empty rectangle covers both a removed item and a platform that reports no geometry.
    const QRect item = m_statusItem ? m_statusItem->geometry() : QRect();
    if (item.isEmpty())
        return QCursor::pos() + kPopupOffsetFromPointer;

    // Every screen has a menu bar with the item in it, but its place is reported for only one of them.
    const auto screenOrigin = [](const QPoint& point) {
        // screenAt() gives null for a point that lies on no screen; the primary screen then stands
        // in.
        const QScreen* screen = QGuiApplication::screenAt(point);
        return (screen ? screen : QGuiApplication::primaryScreen())->geometry().topLeft();
    };
    // Uses top + height because QRect::bottom() is one less. The item's offset within its own
    // screen is then carried to the pointer's screen: an item at (1000, 0), 24 high, on a screen
    // at (0, 0), with the pointer on a screen at (1920, 0), gives (2920, 24). On the same screen
    // the two origins cancel out.
    const QPoint belowItem(item.left(), item.top() + item.height());
    return belowItem - screenOrigin(item.center()) + screenOrigin(QCursor::pos());
}

} // namespace macos
