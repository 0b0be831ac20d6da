/*
 * Shows the tray's entries as rows in a frameless popup, each with its texts, its action buttons
 * and a mark that removes it. The tray only signals that something changed; the popup then marks
 * its rows stale, and `Rebuild` later reads the whole history afresh. A click on a mark goes back
 * to the tray as an index, which is right only while rows and history agree, so `m_stale` guards
 * it. `ShowAt` renews stale rows before it measures, because the popup's height follows from them.
 */
#include "framework/ui/notifications/NotificationTrayPopup.h"

#include "framework/ui/UiHelpers.h"
#include "framework/ui/components/buttons/Button.h"
#include "framework/ui/notifications/NotificationCard.h"
#include "framework/ui/notifications/NotificationTray.h"
#include "framework/ui/theme/ThemeManager.h"
#include "framework/ui/theme/UIComponent.h"
#include "framework/ui/windows/ResizeMoveEventFilter.h"

#include <QBoxLayout>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>

#include <algorithm>

namespace hx::ui::widgets {

namespace {

constexpr int kPopupFallbackRadiusPx = 8;
constexpr int kHistoryRowHeightPx = 64;
constexpr int kRowTextWidthPx = 280;
// 34 pixels less, to leave room for the icon and the gap of 10 beside it.
constexpr int kRowTextWidthBesideIconPx = 246;
constexpr int kRemoveMarkSizePx = 20;

QVBoxLayout* CreateRowTexts(const NotificationData& data, QWidget* row)
{
    const ThemeManager* theme = ThemeManager::Get();
    auto* column = new QVBoxLayout;
    column->setSpacing(2);
    const auto addLine = [&](const QString& text, const QFont& font) {
        QLabel* label = notificationcard::CreateWrappingLabel(text, font, row);
        label->setMaximumWidth(data.icon.isNull() ? kRowTextWidthPx : kRowTextWidthBesideIconPx);
        // Lets a word that is too long be cut, rather than push the remove mark out of view.
        label->setMinimumWidth(1);
        column->addWidget(label);
        return label;
    };

    const QString muted = QStringLiteral("color: gray;");
    addLine(data.title, theme->fontTitle(TYPOGRAPHY_BODY));
    if (!data.message.isEmpty())
        addLine(data.message, theme->fontBody())->setStyleSheet(muted);
    // Only a merged entry gets this line: a count of 3 gives "(×3)", a count of 1 nothing.
    if (data.count > 1)
        addLine(QStringLiteral("(×%1)").arg(data.count), theme->fontSecondary())->setStyleSheet(muted);
    return column;
}

} // namespace

NotificationTrayPopup::NotificationTrayPopup(QWidget* parent)
    : Panel(parent)
    , m_emptyLabel(new QLabel(this))
{
    setWindowFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    // Or the click on the bell that closes the popup would open it again.
    setAttribute(Qt::WA_NoMouseReplay);
    setFixedWidth(kWidthPx);
    GetResizeMoveFilter()->DisableAll();

    m_emptyLabel->setAlignment(Qt::AlignCenter);
    m_emptyLabel->setFont(ThemeManager::Get()->fontSecondary());
    m_emptyLabel->setStyleSheet(QStringLiteral("color: gray; padding: 40px;"));

    auto* list = new QWidget;
    m_listLayout = new QVBoxLayout(list);
    m_listLayout->setContentsMargins({});
    m_listLayout->setSpacing(4);
    m_scrollArea = notificationcard::CreateScrollArea(list, this);
    m_scrollArea->setMaximumHeight(kMaxHeightPx);
    m_scrollArea->setMinimumHeight(kHistoryRowHeightPx);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(8, 8, 8, 8);
    column->setSpacing(0);
    column->addWidget(m_emptyLabel);
    column->addWidget(m_scrollArea);

    m_rebuildTimer.setSingleShot(true);
    connect(&m_rebuildTimer, &QTimer::timeout, this, &NotificationTrayPopup::Rebuild);
    // No tray is set yet, so this shows the empty label and hides the list.
    Rebuild();
}

// Accepts null, which leaves the list empty. The rows are built at once, even while hidden, since
// no signal announces the entries that the new tray already holds.
void NotificationTrayPopup::SetTray(NotificationTray* tray)
{
    // Otherwise a former tray would go on marking the rows stale, and setting the same tray again
    // would connect it twice.
    if (m_tray)
        m_tray->disconnect(this);
    m_tray = tray;
    if (tray) {
        connect(tray, &NotificationTray::notificationAdded, this, &NotificationTrayPopup::OnHistoryChanged);
        connect(tray, &NotificationTray::notificationRemoved, this, &NotificationTrayPopup::OnHistoryChanged);
        connect(tray, &NotificationTray::allCleared, this, &NotificationTrayPopup::OnHistoryChanged);
    }
    Rebuild();
}

void NotificationTrayPopup::OnHistoryChanged()
{
    // Building every row for every change of a burst of hundreds held the program up for a minute, also while the
    // popup was closed: the rows are built when it shows, and once for all the changes that one turn brings.
    m_stale = true;
    // The timer fires once control is back in the event loop, and starting it again merely
    // restarts it, so ten changes in one turn give one rebuild. While hidden, the flag alone is
    // left for `ShowAt` or `showEvent`.
    if (isVisible())
        m_rebuildTimer.start(0);
}

void NotificationTrayPopup::Rebuild()
{
    m_stale = false;
    // A rebuild that is still pending would only repeat this one.
    m_rebuildTimer.stop();
    ClearLayout(m_listLayout);
    // These are bare pointers into the old rows. They have to go with them, so that the mark at
    // index i belongs to record i again.
    m_removeMarks.clear();

    const QList<NotificationData> records = m_tray ? m_tray->GetAll() : QList<NotificationData>();
    for (const NotificationData& record : records) {
        QWidget* row = CreateRow(record);
        m_listLayout->addWidget(row);
        // A child made under a visible parent starts hidden, and a layout leaves hidden widgets
        // out of its size.
        row->show();
    }
    // Takes up spare height below the last row, which keeps a short list at the top.
    m_listLayout->addStretch();

    m_emptyLabel->setText(tr("No notifications"));
    m_emptyLabel->setVisible(records.isEmpty());
    m_scrollArea->setVisible(!records.isEmpty());
    m_scrollArea->updateGeometry();
}

// Also appends the row's mark to `m_removeMarks`, so it must run once for each record, in the
// history's order.
QWidget* NotificationTrayPopup::CreateRow(const NotificationData& data)
{
    auto* row = new QWidget(m_scrollArea->widget());
    row->setMinimumHeight(kHistoryRowHeightPx);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(12, 8, 12, 8);
    line->setSpacing(10);
    if (!data.icon.isNull())
        line->addWidget(notificationcard::CreateIconLabel(data.icon, row));
    QVBoxLayout* texts = CreateRowTexts(data, row);
    line->addLayout(texts, 1);
    // What a toast offered stays at hand once the toast is gone: the conflicts' entry is the way to their settings.
    auto* buttons = new QHBoxLayout;
    for (const NotificationAction& action : data.actions) {
        if (!action.callback)
            continue;
        auto* button = new components::Button(action.label, row);
        button->GetUIComponent()->SetRole(action.role);
        // The callback is captured by value, because `data` belongs to a list that is local to
        // `Rebuild`.
        connect(button, &QAbstractButton::clicked, this, [this, callback = action.callback] {
            // Closing may rebuild the rows, and this button with them.
            const std::function<void()> run = callback;
            hide();
            run();
        });
        buttons->addWidget(button);
    }
    // Tested before the stretch is added, since a stretch counts as an item too. A layout that is
    // never added has no owner, hence the delete.
    if (buttons->count() > 0) {
        buttons->addStretch();
        texts->addLayout(buttons);
    } else {
        delete buttons;
    }

    auto* removeMark = new QLabel(QStringLiteral("×"), row);
    removeMark->setFixedSize(kRemoveMarkSizePx, kRemoveMarkSizePx);
    removeMark->setAlignment(Qt::AlignCenter);
    removeMark->setStyleSheet(QStringLiteral("color: gray; font-size: 16px; font-weight: bold;"));
    removeMark->setCursor(Qt::PointingHandCursor);
    removeMark->setProperty("notification_id", data.id);
    // A label has no clicked signal; `eventFilter` catches the mouse release instead.
    removeMark->installEventFilter(this);
    line->addWidget(removeMark, 0, Qt::AlignTop);
    m_removeMarks.append(removeMark);
    return row;
}

void NotificationTrayPopup::ShowAt(const QPoint& globalPos)
{
    if (m_stale)
        Rebuild();
    ensurePolished();
    // Applies pending layout changes first, or the height would be that of the former rows.
    layout()->activate();
    const int wanted = hasHeightForWidth() ? heightForWidth(kWidthPx) : sizeHint().height();
    resize(kWidthPx, std::min(wanted, kMaxHeightPx));

    // The bell sits at the window's left, so the wanted corner itself may lie off the screen.
    const QScreen* screen = QGuiApplication::screenAt(globalPos);
    // Tries the middle of the popup's top edge. On a single screen that starts at x = 0, a corner
    // at -20 finds no screen, but -20 + 180 = 160 does, and the popup then moves to x = 0. If both
    // fail, the position stays as asked.
    if (!screen)
        screen = QGuiApplication::screenAt(globalPos + QPoint(kWidthPx / 2, 0));
    QPoint position = globalPos;
    if (screen) {
        const QRect available = screen->availableGeometry();
        // The left bound is applied last, so it wins when the screen is narrower than the popup.
        position.setX(std::max(available.left(), std::min(position.x(), available.right() - width())));
        position.setY(std::min(position.y(), available.bottom() - height()));
    }
    move(position);
    show();
}

bool NotificationTrayPopup::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease && m_tray) {
        // The mark's place in the list is the entry's index. After the first of three entries is
        // removed, the second is entry 0 while its mark still has index 1, so clicks are swallowed
        // without effect until the rebuild. That rebuild waits for the timer, so a mark is not
        // deleted inside its own event.
        if (const qsizetype index = m_removeMarks.indexOf(watched); index >= 0) {
            // Until the rows are built again, a mark may no longer stand where its entry is.
            if (!m_stale)
                m_tray->RemoveAt(index);
            return true;
        }
    }
    return Panel::eventFilter(watched, event);
}

void NotificationTrayPopup::paintEvent(QPaintEvent*)
{
    notificationcard::Paint(this, ThemeMetric(PANEL, CORNER_RADIUS, kPopupFallbackRadiusPx),
                            ThemeColor(BACKGROUND_LIGHT));
}

void NotificationTrayPopup::showEvent(QShowEvent* event)
{
    // Covers a plain `show()`; after `ShowAt` the rows are already current.
    if (m_stale)
        Rebuild();
    Panel::showEvent(event);
}

void NotificationTrayPopup::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        m_emptyLabel->setText(tr("No notifications"));
    Panel::changeEvent(event);
}

void NotificationTrayPopup::hideEvent(QHideEvent* event)
{
    // The base class goes first, then listeners hear of the close, whether a click outside or an
    // action button caused it.
    Panel::hideEvent(event);
    emit popupClosed();
}

} // namespace hx::ui::widgets
