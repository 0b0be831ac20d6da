/*
 * Draws one notification as a frameless window of its own, sized to its content, and runs its life
 * from fade-in to deletion. The constructor builds the parts its data calls for, and `ShowData`
 * fills them then and on every update. The timer, the close button and the actions with a callback
 * all end in `AnimateDismiss`, which runs once and deletes the toast when its animation ends.
 * Hovering stops the countdown, and an open details dialog holds a dismissal back until it closes.
 */
#include "framework/ui/notifications/ToastWidget.h"

#include "framework/ui/UiHelpers.h"
#include "framework/ui/components/buttons/Button.h"
#include "framework/ui/dialogs/MessageBoxDialog.h"
#include "framework/ui/notifications/NotificationCard.h"
#include "framework/ui/theme/ThemeManager.h"
#include "framework/ui/theme/UIComponent.h"

#include <QBoxLayout>
#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QPropertyAnimation>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextDocument>
#include <QWindow>

#include <algorithm>
#include <utility>

namespace hx::ui::widgets {

namespace {

constexpr int kInitialToastWidthPx = 360;
// A longer message scrolls inside the toast instead of making it taller.
constexpr int kMaxToastHeightPx = 130;
constexpr int kMinMessageHeightPx = 20;
constexpr int kCloseButtonHeightPx = 24;
constexpr int kDismissRisePx = 40;
constexpr int kDismissMs = 200;
// A percentage for `QColor::lighter`: 115 is 15 percent brighter.
constexpr int kHoverLightness = 115;

// The target owns the animation, so the two die together at the latest. The animation also deletes
// itself when it stops, so the returned pointer is good for connecting right away but must not be
// kept.
QPropertyAnimation* StartAnimation(QObject* target, const char* property, const QVariant& from, const QVariant& to,
                                   const QEasingCurve& curve, int durationMs)
{
    auto* animation = new QPropertyAnimation(target, property, target);
    animation->setStartValue(from);
    animation->setEndValue(to);
    animation->setEasingCurve(curve);
    // One of no length would finish before the caller can connect to it.
    animation->setDuration(std::max(1, durationMs));
    animation->start(QAbstractAnimation::DeleteWhenStopped);
    return animation;
}

} // namespace

ToastWidget::ToastWidget(QWidget* parent, const NotificationData& data)
    // A tool window, because only such a window is kept with the window it is transient for (see
    // StackOverParentWindow); it also stays out of the task bar.
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint | Qt::WindowStaysOnTopHint)
    , m_data(data)
    , m_parentWindow(parent)
    , m_opacityEffect(new QGraphicsOpacityEffect(this))
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_Hover);
    // On macOS a tool window hides while its program is in the background, just when a report of work that finished
    // there matters most.
    setAttribute(Qt::WA_MacAlwaysShowToolWindow);
    // Or a toast that is still fading out would keep the program running after its last real window has closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    setFocusPolicy(Qt::NoFocus);
    m_opacityEffect->setOpacity(1.0);
    setGraphicsEffect(m_opacityEffect);

    m_dismissTimer.setSingleShot(true);
    connect(&m_dismissTimer, &QTimer::timeout, this, &ToastWidget::OnTimeout);

    // The order matters: the labels must exist before they are filled, and be filled before the
    // height is measured. The countdown starts here, so the fade-in is part of the display time.
    BuildLayout();
    ShowData();
    SetToastWidth(kInitialToastWidthPx);
    RestartTimer();
}

// A part that the first data lacks is not created and its pointer stays null, which `ShowData`
// checks. Later data can therefore hide or refill a part, but not add one; the action buttons are
// the exception.
void ToastWidget::BuildLayout()
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(16, 16, 24, 16);
    row->setSpacing(12);
    if (!m_data.icon.isNull()) {
        m_iconLabel = notificationcard::CreateIconLabel(m_data.icon, this);
        row->addWidget(m_iconLabel);
    }
    row->addLayout(BuildTextColumn(), 1);
    if (!m_data.closeButtonText.isEmpty()) {
        m_closeButton = BuildCloseButton();
        row->addWidget(m_closeButton, 0, Qt::AlignVCenter);
    }
}

QVBoxLayout* ToastWidget::BuildTextColumn()
{
    const ThemeManager* theme = ThemeManager::Get();
    auto* column = new QVBoxLayout;
    column->setSpacing(2);

    m_titleLabel = notificationcard::CreateWrappingLabel({}, theme->fontTitle(TYPOGRAPHY_MEDIUM), this);
    column->addWidget(m_titleLabel);

    if (!m_data.message.isEmpty()) {
        m_messageLabel = notificationcard::CreateWrappingLabel({}, theme->fontBody(), this);
        m_messageLabel->setCursor(Qt::PointingHandCursor);
        // The label cannot report clicks itself; `eventFilter` turns a release on it into the
        // details dialog.
        m_messageLabel->installEventFilter(this);
        m_messageScrollArea = notificationcard::CreateScrollArea(m_messageLabel, this);
        m_messageScrollArea->setMinimumHeight(kMinMessageHeightPx);
        // The stretch lets the message take the height that the other lines leave over.
        column->addWidget(m_messageScrollArea, 1);
    }
    if (m_data.count > 1) {
        m_countLabel = new QLabel(this);
        m_countLabel->setFont(theme->fontSecondary());
        column->addWidget(m_countLabel);
    }

    // Added even when there are no actions, so that an update can bring some.
    m_actionRow = new QHBoxLayout;
    m_actionRow->setSpacing(6);
    column->addLayout(m_actionRow);
    return column;
}

// Colours and radius are written into the style sheet once: the default radius of 12 gives the
// button 6 pixels, and a later `SetCornerRadius` does not change that.
QPushButton* ToastWidget::BuildCloseButton()
{
    auto* button = new QPushButton(this);
    button->setFixedHeight(kCloseButtonHeightPx);
    button->setCursor(Qt::PointingHandCursor);
    const QColor fill = ThemeColor(BORDER_MUTED);
    button->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; color: white; border: 2px solid %4;"
                                         "border-radius: %2px; padding: 0 10px; font-size: 12px; }"
                                         "QPushButton:hover { background-color: %3; }"
                                         "QPushButton:pressed { background-color: %5; }")
                              .arg(fill.name(), QString::number(m_cornerRadius / 2), fill.lighter(130).name(),
                                   ThemeColor(BORDER_HIGHLIGHT).name(), fill.darker(130).name()));
    connect(button, &QAbstractButton::clicked, this, &ToastWidget::OnCloseClicked);
    return button;
}

void ToastWidget::RebuildActionRow()
{
    ClearLayout(m_actionRow);
    // A leading stretch pushes the buttons to the right.
    m_actionRow->addStretch();
    for (int index = 0; index < m_data.actions.size(); ++index) {
        const NotificationAction& action = m_data.actions.at(index);
        auto* button = new components::Button(action.label, this);
        button->GetUIComponent()->SetRole(action.role);
        button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        // Captures the index and not the action, because `m_data` may be replaced during the
        // button's life. `OnActionClicked` checks the index against the data of that moment.
        connect(button, &QAbstractButton::clicked, this, [this, index] { OnActionClicked(index); });
        m_actionRow->addWidget(button);
        // Now, so that the new height allows for it.
        button->show();
    }
}

void ToastWidget::ShowData()
{
    m_titleLabel->setText(m_data.title);
    if (m_iconLabel) {
        m_iconLabel->setPixmap(m_data.icon.pixmap(notificationcard::kIconSizePx));
        m_iconLabel->setHidden(m_data.icon.isNull());
    }
    if (m_messageLabel) {
        m_messageLabel->setText(m_data.message);
        // As rich text the tooltip wraps long lines, and the conversion escapes any markup in the
        // message.
        m_messageLabel->setToolTip(m_data.message.isEmpty() ? QString() : Qt::convertFromPlainText(m_data.message));
        m_messageScrollArea->setHidden(m_data.message.isEmpty());
        // A new message starts at its top, even if the old one was scrolled down.
        m_messageScrollArea->verticalScrollBar()->setValue(0);
        m_messageScrollArea->updateGeometry();
    }
    if (m_countLabel) {
        m_countLabel->setText(QStringLiteral("×%1").arg(m_data.count));
        m_countLabel->setHidden(m_data.count < 2);
    }
    if (m_closeButton) {
        m_closeButton->setText(m_data.closeButtonText);
        m_closeButton->setHidden(m_data.closeButtonText.isEmpty());
    }
    RebuildActionRow();
}

// Keeps the current width and measures the height anew. The countdown restarts even under the
// pointer or behind an open dialog; `OnTimeout` and `AnimateDismiss` deal with a timeout in those
// states.
void ToastWidget::UpdateContent(const NotificationData& data)
{
    m_data = data;
    ShowData();
    SetToastWidth(width());
    update();
    RestartTimer();
}

// Must run again whenever the content changes, because the size is fixed. Content that needs 90
// pixels gets 90, content that needs 210 gets 130.
void ToastWidget::SetToastWidth(int width)
{
    ensurePolished();
    // Brings the layout up to date with texts and visibility just set, before it is asked for a
    // height.
    layout()->activate();
    const int wanted = hasHeightForWidth() ? heightForWidth(width) : sizeHint().height();
    setFixedSize(width, std::min(wanted, kMaxToastHeightPx));
}

void ToastWidget::SetCornerRadius(int radius)
{
    m_cornerRadius = radius;
    update();
}

// Always grants the full duration again. With a duration of 0 or less no timer runs, and the toast
// stays until something dismisses it.
void ToastWidget::RestartTimer()
{
    m_dismissTimer.stop();
    if (m_data.durationMs > 0)
        m_dismissTimer.start(m_data.durationMs);
}

void ToastWidget::AnimateShow(const QEasingCurve& curve, int durationMs)
{
    // The transient parent is set before the window appears, and starting the fade first makes the
    // toast transparent when it does.
    StackOverParentWindow();
    StartAnimation(m_opacityEffect, "opacity", 0.0, 1.0, curve, durationMs);
    show();
}

void ToastWidget::StackOverParentWindow()
{
    // Window managers lift a focused window that fills its screen over every stays-on-top window, and the toast
    // would be hidden behind the very window it reports on. As that window's transient it is stacked above it.
    QWindow* over = m_parentWindow ? m_parentWindow->window()->windowHandle() : nullptr;
    if (!over)
        return;
    // Forces the native window into being; before that, `windowHandle` would return null.
    winId();
    windowHandle()->setTransientParent(over);
}

// Once `m_dismissing` is set it is never cleared, so a second call changes nothing.
void ToastWidget::AnimateDismiss(const QEasingCurve& curve, int durationMs)
{
    if (m_dismissing)
        return;
    // `ShowFullMessageDialog` still uses the toast after its dialog returns, so the toast must
    // outlive it. Only the wish to dismiss is kept: curve and duration are dropped, and `Dismiss`
    // later uses its own.
    if (m_detailsOpen) {
        m_dismissPending = true;
        return;
    }

    m_dismissing = true;
    // Starts from the present opacity, so a toast dismissed halfway through its fade-in does not
    // flash up first.
    StartAnimation(m_opacityEffect, "opacity", m_opacityEffect->opacity(), 0.0, curve, durationMs);
    const auto* rise = StartAnimation(this, "pos", pos(), pos() - QPoint(0, kDismissRisePx), curve, durationMs);
    // Deletion waits for the event loop, so `m_data` is still there for the signal.
    connect(rise, &QAbstractAnimation::finished, this, [this] {
        hide();
        deleteLater();
        emit dismissed(m_data.id);
    });
}

void ToastWidget::Dismiss()
{
    AnimateDismiss(QEasingCurve::InCubic, kDismissMs);
}

void ToastWidget::OnTimeout()
{
    // An update can restart the timer while the pointer is on the toast. Nothing is lost by
    // ignoring that timeout, since leaving starts the countdown again.
    if (!m_hovered)
        Dismiss();
}

void ToastWidget::OnCloseClicked()
{
    RunAndDismiss(m_data.onCloseClicked);
}

void ToastWidget::OnActionClicked(int index)
{
    // This is a public slot, and an update may have shortened the list of actions.
    if (index < 0 || index >= m_data.actions.size())
        return;
    // Copied before the signal, because a receiver may replace `m_data`. Without a callback the
    // click is only signalled and the toast stays.
    const std::function<void()> callback = m_data.actions.at(index).callback;
    emit actionTriggered(m_data.id, index);
    if (callback)
        RunAndDismiss(callback);
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): a copy, since running it may destroy the toast holding it
void ToastWidget::RunAndDismiss(std::function<void()> callback)
{
    // The callback may open a dialog, and the toast may be updated or gone before that returns.
    const QPointer self(this);
    if (callback)
        callback();
    if (self)
        Dismiss();
}

void ToastWidget::ShowFullMessageDialog()
{
    if (m_data.message.isEmpty() || m_detailsOpen || m_dismissing)
        return;

    m_detailsOpen = true;
    // The countdown resumes when the pointer leaves the toast or new data arrives.
    m_dismissTimer.stop();
    MessageBoxDialog::Info(m_parentWindow, m_data.title.isEmpty() ? tr("Details") : m_data.title, m_data.message);
    m_detailsOpen = false;
    // Reads and clears the flag in one step, so a held-back dismissal is carried out once.
    if (std::exchange(m_dismissPending, false))
        Dismiss();
}

// `WA_Hover` makes these events arrive. If the pointer enters a 5000 ms toast after 4000 ms, the
// toast gets the full 5000 ms again once the pointer leaves.
bool ToastWidget::event(QEvent* event)
{
    if (event->type() != QEvent::HoverEnter && event->type() != QEvent::HoverLeave)
        return QWidget::event(event);

    m_hovered = event->type() == QEvent::HoverEnter;
    if (m_hovered)
        m_dismissTimer.stop();
    else
        RestartTimer();
    // The fill depends on `m_hovered`, so it must be painted again.
    update();
    return true;
}

bool ToastWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_messageLabel && event->type() == QEvent::MouseButtonRelease) {
        ShowFullMessageDialog();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void ToastWidget::paintEvent(QPaintEvent*)
{
    const QColor fill = ThemeColor(BACKGROUND_LIGHT);
    notificationcard::Paint(this, m_cornerRadius, m_hovered ? fill.lighter(kHoverLightness) : fill,
                            QPen(ThemeColor(BORDER_MUTED), 1));
}

} // namespace hx::ui::widgets
