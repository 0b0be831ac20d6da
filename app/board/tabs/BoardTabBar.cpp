#include "app/board/tabs/BoardTabBar.h"

#include "app/board/tabs/BoardTabButton.h"
#include "framework/ui/theme/ThemeManager.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr int kMarginPx = 4;
constexpr int kSpacingPx = 4;
constexpr int kMinButtonWidthPx = 48;
constexpr int kMaxButtonWidthPx = 240;
constexpr int kMinButtonHeightPx = 24;
/// Added to the line height of the tab font.
constexpr int kExtraHeightPx = 22;

} // namespace

BoardTabBar::BoardTabBar(QWidget* parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setCursor(Qt::ArrowCursor);
    OnThemeModified();
    connect(hx::ui::ThemeManager::Get(), &hx::ui::ThemeManager::themeModified, this, &BoardTabBar::OnThemeModified);
}

void BoardTabBar::OnThemeModified()
{
    const QFontMetrics metrics(hx::ui::ThemeManager::Get()->font(hx::ui::TYPOGRAPHY_MEDIUM));
    setFixedHeight(metrics.height() + kExtraHeightPx);
    Relayout();
    update();
}

void BoardTabBar::SetTabs(const QList<BoardTabInfo>& tabs, int currentIndex)
{
    while (m_buttons.size() > tabs.size())
        m_buttons.takeLast()->deleteLater();
    while (m_buttons.size() < tabs.size())
        AddButton();

    m_currentIndex = currentIndex;
    for (qsizetype i = 0; i < tabs.size(); ++i)
        m_buttons[i]->SetInfo(tabs[i], i == currentIndex);
    Relayout();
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
    button->installEventFilter(this);
    button->show();
    m_buttons.append(button);
}

void BoardTabBar::SetActiveIndex(int index)
{
    m_currentIndex = index;
    for (qsizetype i = 0; i < m_buttons.size(); ++i)
        m_buttons[i]->SetActive(i == index);
    update();
}

void BoardTabBar::SetReorderable(bool reorderable)
{
    m_reorderable = reorderable;
    if (!reorderable) {
        m_dragIndex = -1;
        m_dragging = false;
    }
}

void BoardTabBar::MoveTab(int from, int to)
{
    const int count = Count();
    if (from < 0 || from >= count || to < 0 || to >= count || from == to)
        return;

    m_buttons.move(from, to);
    if (m_currentIndex == from)
        m_currentIndex = to;
    else if (from < m_currentIndex && m_currentIndex <= to)
        --m_currentIndex;
    else if (to <= m_currentIndex && m_currentIndex < from)
        ++m_currentIndex;

    Relayout();
    emit tabMoved(from, to);
}

void BoardTabBar::Relayout()
{
    const int count = Count();
    if (count == 0)
        return;
    const int available = std::max(1, width() - 2 * kMarginPx - kSpacingPx * (count - 1));
    const int buttonWidth = std::clamp(available / count, kMinButtonWidthPx, kMaxButtonWidthPx);
    const int buttonHeight = std::max(kMinButtonHeightPx, height() - 2 * kMarginPx);
    for (int i = 0; i < count; ++i) {
        BoardTabButton* button = m_buttons[i];
        button->setFixedSize(buttonWidth, buttonHeight);
        button->move(kMarginPx + i * (buttonWidth + kSpacingPx), kMarginPx);
    }
}

void BoardTabBar::Translate()
{
    UpdateCloseToolTips();
}

void BoardTabBar::UpdateCloseToolTips()
{
    for (BoardTabButton* button : std::as_const(m_buttons))
        button->SetCloseToolTip(tr("Close tab"));
    Relayout();
}

// Dragging a tab to another place

bool BoardTabBar::eventFilter(QObject* watched, QEvent* event)
{
    auto* button = qobject_cast<BoardTabButton*>(watched);
    if (!m_reorderable || !button || !m_buttons.contains(button))
        return QWidget::eventFilter(watched, event);

    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto* press = static_cast<QMouseEvent*>(event);
        if (press->button() == Qt::LeftButton) {
            m_dragIndex = int(m_buttons.indexOf(button));
            m_pressPos = press->globalPosition().toPoint();
            m_dragging = false;
        }
        break;
    }
    case QEvent::MouseMove:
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
        if ((global - m_pressPos).manhattanLength() < QApplication::startDragDistance())
            return false;
        m_dragging = true;
    }

    const int target = IndexNearest(global);
    if (target >= 0 && target != m_dragIndex) {
        MoveTab(m_dragIndex, target);
        m_dragIndex = target;
    }
    return true;
}

void BoardTabBar::EndDrag()
{
    if (m_dragging) {
        // The release still makes the button emit clicked(), which must not switch tabs.
        m_suppressClick = true;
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
        const QRect global(button->mapToGlobal(QPoint(0, 0)), button->size());
        if (global.contains(globalPosition))
            return i;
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
    Relayout();
}

void BoardTabBar::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    Relayout();
}
