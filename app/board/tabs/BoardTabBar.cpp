/*
 * Shows the open boards as a row of tab buttons and reports activation, closing and moving through
 * signals that carry the tab's index. The order of m_buttons is the order of the tabs, and
 * m_currentIndex and m_firstShown are positions in it. Layout goes through Relayout, which
 * switches to a scrolled row with an "All tabs" button when the tabs would become too narrow;
 * ShowActiveTab first shifts that row to include the active tab. Dragging is handled by an event
 * filter on the buttons, which calls MoveTab during the drag.
 */
#include "app/board/tabs/BoardTabBar.h"

#include "app/board/tabs/BoardTabButton.h"
#include "framework/ui/components/buttons/IconButton.h"
#include "framework/ui/theme/ThemeManager.h"

#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr int kMarginPx = 4;
constexpr int kSpacingPx = 4;
constexpr int kMinButtonWidthPx = 48;
constexpr int kMaxButtonWidthPx = 240;
/// Narrower than this, a tab has room for little more than its close button, so the tabs overflow instead.
constexpr int kMinReadableWidthPx = 110;
constexpr int kOverflowIconPx = 16;
constexpr int kMinButtonHeightPx = 24;
/// Added to the line height of the tab font.
constexpr int kExtraHeightPx = 22;

} // namespace

BoardTabBar::BoardTabBar(QWidget* parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setCursor(Qt::ArrowCursor);
    m_overflowButton = new hx::ui::components::IconButton(QStringLiteral(":/resources/icons/down.svg"), this);
    m_overflowButton->setIconSize({kOverflowIconPx, kOverflowIconPx});
    m_overflowButton->setFocusPolicy(Qt::ClickFocus);
    m_overflowButton->hide();
    connect(m_overflowButton, &QAbstractButton::clicked, this, &BoardTabBar::OpenOverflowMenu);
    // Both calls use m_overflowButton, so it has to exist by now.
    Translate();
    OnThemeModified();
    connect(hx::ui::ThemeManager::Get(), &hx::ui::ThemeManager::themeModified, this, &BoardTabBar::OnThemeModified);
}

void BoardTabBar::OnThemeModified()
{
    const QFontMetrics metrics(hx::ui::ThemeManager::Get()->font(hx::ui::TYPOGRAPHY_MEDIUM));
    // The bar's height sets that of the tabs: a line height of 18 gives a bar of 40 and, less the
    // margins, buttons of 32.
    setFixedHeight(metrics.height() + kExtraHeightPx);
    Relayout();
    update();
}

void BoardTabBar::SetTabs(const QList<BoardTabInfo>& tabs, int currentIndex)
{
    // Buttons are reused, and only the difference in number is removed or added. deleteLater keeps
    // a removed button alive until control is back in the event loop, so this may run in response
    // to that button's own signal.
    while (m_buttons.size() > tabs.size())
        m_buttons.takeLast()->deleteLater();
    while (m_buttons.size() < tabs.size())
        AddButton();

    m_currentIndex = currentIndex;
    for (qsizetype i = 0; i < tabs.size(); ++i)
        m_buttons[i]->SetInfo(tabs[i], i == currentIndex);
    ShowActiveTab();
    // A single board needs no tabs, so the bar is hidden.
    setVisible(tabs.size() > 1);
}

void BoardTabBar::AddButton()
{
    auto* button = new BoardTabButton(this);
    button->SetCloseToolTip(tr("Close tab"));
    // Looked up when clicked: a drag may have moved the button since.
    connect(button, &QAbstractButton::clicked, this, [this, button] {
        if (!m_suppressClick)
            emit tabActivated(int(m_buttons.indexOf(button)));
    });
    connect(button, &BoardTabButton::closeRequested, this,
            [this, button] { emit tabCloseRequested(int(m_buttons.indexOf(button))); });
    // Lets the bar see the button's mouse events first, which is what makes dragging possible.
    button->installEventFilter(this);
    button->show();
    m_buttons.append(button);
}

void BoardTabBar::SetActiveIndex(int index)
{
    m_currentIndex = index;
    for (qsizetype i = 0; i < m_buttons.size(); ++i)
        m_buttons[i]->SetActive(i == index);
    ShowActiveTab();
    update();
}

void BoardTabBar::SetReorderable(bool reorderable)
{
    m_reorderable = reorderable;
    if (!reorderable) {
        // Cancels a drag in progress: with the index at -1, DragTo ignores further movement.
        m_dragIndex = -1;
        m_dragging = false;
    }
}

void BoardTabBar::MoveTab(int from, int to)
{
    const int count = Count();
    // Rejects indexes out of range and moves onto the same place, so tabMoved reports real moves
    // only.
    if (from < 0 || from >= count || to < 0 || to >= count || from == to)
        return;

    m_buttons.move(from, to);
    // Keeps the same board active, although its position may change. With tab 2 active, a move
    // from 0 to 3 makes it tab 1, and a move from 3 to 1 makes it tab 3.
    if (m_currentIndex == from)
        m_currentIndex = to;
    else if (from < m_currentIndex && m_currentIndex <= to)
        --m_currentIndex;
    else if (to <= m_currentIndex && m_currentIndex < from)
        ++m_currentIndex;

    ShowActiveTab();
    emit tabMoved(from, to);
}

int BoardTabBar::ButtonHeight() const
{
    return std::max(kMinButtonHeightPx, height() - 2 * kMarginPx);
}

std::pair<int, int> BoardTabBar::OverflowRow() const
{
    // The space left for tabs once the square overflow button and its gap are taken off. A bar 400
    // wide with 32-high buttons leaves 356.
    const int row = std::max(1, width() - 2 * kMarginPx - ButtonHeight() - kSpacingPx);
    // One spacing is added because n tabs have only n - 1 gaps: (356 + 4) / (110 + 4) gives 3
    // tabs, each (356 - 8) / 3 = 116 wide. At least one tab is shown, however narrow the bar.
    const int shown = std::max(1, (row + kSpacingPx) / (kMinReadableWidthPx + kSpacingPx));
    const int buttonWidth = std::clamp((row - kSpacingPx * (shown - 1)) / shown, 1, kMaxButtonWidthPx);
    return {std::min(shown, Count()), buttonWidth};
}

void BoardTabBar::ShowActiveTab()
{
    const int shown = OverflowRow().first;
    if (m_currentIndex >= 0 && m_currentIndex < Count()) {
        // Shifts the row no further than needed. With 3 places starting at tab 0, activating tab 4
        // moves the start to 2, so that tabs 2 to 4 show.
        if (m_currentIndex < m_firstShown)
            m_firstShown = m_currentIndex;
        else if (m_currentIndex >= m_firstShown + shown)
            m_firstShown = m_currentIndex - shown + 1;
    }
    Relayout();
}

void BoardTabBar::Relayout()
{
    const int count = Count();
    if (count == 0) {
        m_overflowButton->hide();
        return;
    }
    const int buttonHeight = ButtonHeight();
    const int available = std::max(1, width() - 2 * kMarginPx - kSpacingPx * (count - 1));
    // In a bar 400 wide, three tabs get 384 / 3 = 128 each and fit, while four would get 380 / 4 =
    // 95 and overflow.
    const bool overflows = available / count < kMinReadableWidthPx;

    int shown = count;
    int buttonWidth = std::clamp(available / count, kMinButtonWidthPx, kMaxButtonWidthPx);
    if (overflows) {
        std::tie(shown, buttonWidth) = OverflowRow();
        // Square, as wide as the tabs are high.
        m_overflowButton->setFixedSize(buttonHeight, buttonHeight);
        m_overflowButton->move(width() - kMarginPx - m_overflowButton->width(), kMarginPx);
        m_overflowButton->raise();
    }
    m_overflowButton->setVisible(overflows);
    // Brings the start back into range after tabs were removed, the bar was resized or the wheel
    // went too far. OverflowRow never reports more tabs than there are, so the upper limit is not
    // negative. Without overflow the row starts at 0.
    m_firstShown = overflows ? std::clamp(m_firstShown, 0, count - shown) : 0;

    for (int i = 0; i < count; ++i) {
        BoardTabButton* button = m_buttons[i];
        // Negative for tabs scrolled out on the left, and `shown` or more for those on the right;
        // both are hidden.
        const int place = i - m_firstShown;
        button->setFixedSize(buttonWidth, buttonHeight);
        button->move(kMarginPx + place * (buttonWidth + kSpacingPx), kMarginPx);
        button->setVisible(place >= 0 && place < shown);
    }
}

void BoardTabBar::OpenOverflowMenu()
{
    QMenu menu(this);
    for (int i = 0; i < Count(); ++i) {
        QAction* entry = menu.addAction(m_buttons[i]->accessibleName());
        entry->setCheckable(true);
        entry->setChecked(i == m_currentIndex);
        entry->setToolTip(m_buttons[i]->toolTip());
        connect(entry, &QAction::triggered, this, [this, i] { emit tabActivated(i); });
    }
    // exec() returns only when the menu closes, so the menu can live on the stack.
    menu.exec(m_overflowButton->mapToGlobal(QPoint(0, m_overflowButton->height())));
}

void BoardTabBar::Translate()
{
    UpdateCloseToolTips();
}

void BoardTabBar::UpdateCloseToolTips()
{
    m_overflowButton->setToolTip(tr("All tabs"));
    m_overflowButton->setAccessibleName(tr("All tabs"));
    for (BoardTabButton* button : std::as_const(m_buttons))
        button->SetCloseToolTip(tr("Close tab"));
    Relayout();
}

// Dragging a tab to another place

bool BoardTabBar::eventFilter(QObject* watched, QEvent* event)
{
    auto* button = qobject_cast<BoardTabButton*>(watched);
    // Also passes over buttons already taken out of the list but not yet deleted.
    if (!m_reorderable || !button || !m_buttons.contains(button))
        return QWidget::eventFilter(watched, event);

    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto* press = static_cast<QMouseEvent*>(event);
        if (press->button() == Qt::LeftButton) {
            m_dragIndex = int(m_buttons.indexOf(button));
            // Stored in global coordinates, because the button itself moves under the cursor
            // during a drag.
            m_pressPos = press->globalPosition().toPoint();
            m_dragging = false;
        }
        break;
    }
    case QEvent::MouseMove:
        // Movement is kept from the button only once a drag is under way; presses and releases
        // still reach it.
        if (DragTo(*static_cast<QMouseEvent*>(event)))
            return true;
        break;
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            EndDrag();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

bool BoardTabBar::DragTo(const QMouseEvent& event)
{
    if (m_dragIndex < 0 || !event.buttons().testFlag(Qt::LeftButton))
        return false;
    const QPoint global = event.globalPosition().toPoint();
    if (!m_dragging) {
        // Small movements still count as a click. With a start distance of 10, going 6 across and
        // 3 down adds up to 9 and does not start a drag.
        if ((global - m_pressPos).manhattanLength() < QApplication::startDragDistance())
            return false;
        m_dragging = true;
    }

    const int target = IndexNearest(global);
    if (target >= 0 && target != m_dragIndex) {
        MoveTab(m_dragIndex, target);
        // Follows the tab to its new place, so the next movement continues from there.
        m_dragIndex = target;
    }
    return true;
}

void BoardTabBar::EndDrag()
{
    if (m_dragging) {
        // The release still makes the button emit clicked(), which must not switch tabs.
        m_suppressClick = true;
        // The filter runs before the button handles the release, so the flag has to outlast this
        // call. The zero timer clears it when the event loop runs again.
        QTimer::singleShot(0, this, [this] { m_suppressClick = false; });
    }
    m_dragIndex = -1;
    m_dragging = false;
}

int BoardTabBar::IndexNearest(const QPoint& globalPosition) const
{
    int nearest = -1;
    int nearestDistance = std::numeric_limits<int>::max();
    for (int i = 0; i < Count(); ++i) {
        const BoardTabButton* button = m_buttons[i];
        if (button->isHidden())
            continue;
        const QRect global(button->mapToGlobal(QPoint(0, 0)), button->size());
        if (global.contains(globalPosition))
            return i;
        // Only the horizontal distance counts, so the drag goes on when the cursor leaves the bar
        // above or below. On a tie the earlier tab wins, and with no visible tab the result is -1.
        const int distance = std::abs(global.center().x() - globalPosition.x());
        if (distance < nearestDistance) {
            nearest = i;
            nearestDistance = distance;
        }
    }
    return nearest;
}

// Events

void BoardTabBar::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        Translate();
    QWidget::changeEvent(event);
}

void BoardTabBar::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The number of tabs that fit may have changed, so the active tab is brought back into view.
    ShowActiveTab();
}

void BoardTabBar::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    ShowActiveTab();
}

void BoardTabBar::wheelEvent(QWheelEvent* event)
{
    const QPoint delta = event->angleDelta();
    // Takes the stronger axis, so sideways scrolling works too. A turn of -120 is one step of -1
    // and moves the row on by one tab; less than a full step rounds to 0 and is left to the base
    // class.
    const int steps =
        (std::abs(delta.y()) >= std::abs(delta.x()) ? delta.y() : delta.x()) / QWheelEvent::DefaultDeltasPerStep;
    if (!m_overflowButton->isVisible() || steps == 0) {
        QWidget::wheelEvent(event);
        return;
    }
    m_firstShown -= steps;
    // Calls Relayout and not ShowActiveTab, which would pull the row back to the active tab and
    // undo the scrolling.
    Relayout();
    event->accept();
}
