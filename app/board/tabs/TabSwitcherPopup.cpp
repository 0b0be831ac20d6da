/*
 * Lists the open boards and picks one when the modifiers of the trigger go up. ShowPopup() fills
 * the list, selects the starting row, sizes and places the window, then watches for the release
 * through key events, an event filter on the application and a timer that asks the platform.
 * Whichever notices first ends in Finish(), which hides the popup and then emits the result.
 * hideEvent() takes down the timer, the filter and the dimming overlay however the popup closes. A
 * trigger without modifiers relies on the popup's own key events, where the release of any key
 * commits.
 */
#include "app/board/tabs/TabSwitcherPopup.h"

#include "app/board/tabs/BoardIcon.h"
#include "framework/platform/UserPrompts.h"
#include "framework/ui/UiHelpers.h"
#include "framework/ui/components/containers/OverlayWidget.h"
#include "framework/ui/theme/ThemeManager.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kTabIndexRole = Qt::UserRole;
constexpr int kStartPollIntervalMs = 30;
constexpr int kPollIntervalMs = 90;
constexpr int kMaxVisibleRows = 10;
constexpr int kListFramePx = 4;
/// Heading, separator, spacing and margins around the list.
constexpr int kChromeHeightPx = 84;
constexpr int kMaxHeightPx = 520;
constexpr int kMinWidthPx = 280;
constexpr int kMaxWidthPx = 560;
constexpr int kWidthWithoutParentPx = 520;
/// Less than the parent's width.
constexpr int kParentWidthMarginPx = 120;
constexpr double kOverlayDarkness = 0.4;
/// The padding of each side of a row in the list's style sheet, and what the style puts between a row's icon and its
/// text.
constexpr int kRowPaddingPx = 12;
constexpr int kIconTextGapPx = 16;

/// The modifier that a modifier key sets; none for any other key. Qt already maps Command and Option to these.
Qt::KeyboardModifiers ModifierForKey(int key)
{
    switch (key) {
    case Qt::Key_Shift:
        return Qt::ShiftModifier;
    case Qt::Key_Control:
        return Qt::ControlModifier;
    case Qt::Key_Meta:
        return Qt::MetaModifier;
    case Qt::Key_Alt:
        return Qt::AltModifier;
    default:
        return Qt::NoModifier;
    }
}

Qt::KeyboardModifiers ModifiersOf(const QKeySequence& sequence)
{
    // Only the first chord of a sequence counts. An empty sequence has no first chord to read,
    // hence the test.
    return sequence.isEmpty() ? Qt::NoModifier : sequence[0].keyboardModifiers();
}

int Wrapped(int row, int count)
{
    // In C++ the remainder of a negative number is negative, so count is added before the second
    // remainder: row -1 of 5 gives -1, then 4, and stays 4. The count must not be 0; the callers
    // return early on an empty list.
    return ((row % count) + count) % count;
}

QString ArgbName(hx::ui::ERole role)
{
    // The #AARRGGBB form keeps the alpha of the colour, and style sheets can read it.
    return hx::ui::ThemeManager::Get()->Color(role, Qt::black).name(QColor::HexArgb);
}

} // namespace

TabSwitcherPopup::TabSwitcherPopup(QWidget* parent)
    : QWidget(parent, Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint)
    , m_titleLabel(new QLabel(this))
    , m_separator(new QFrame(this))
    , m_list(new QListWidget(this))
    , m_modifierPoll(new QTimer(this))
{
    // The window itself stays see-through, so that the corners outside the rounded panel drawn in
    // paintEvent() don't show.
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_NoSystemBackground);
    setAutoFillBackground(false);
    setFocusPolicy(Qt::StrongFocus);
    setObjectName(QStringLiteral("tabSwitcherPopup"));

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(10, 8, 10, 10);
    column->setSpacing(6);

    m_titleLabel->setFont(hx::ui::ThemeManager::Get()->font(hx::ui::TYPOGRAPHY_MEDIUM));
    column->addWidget(m_titleLabel);

    m_separator->setFixedHeight(1);
    m_separator->setFrameShape(QFrame::NoFrame);
    column->addWidget(m_separator);

    m_list->setAttribute(Qt::WA_TranslucentBackground);
    m_list->viewport()->setAutoFillBackground(false);
    // The popup keeps the keyboard, so that it sees the modifiers go up.
    m_list->setFocusPolicy(Qt::NoFocus);
    m_list->setIconSize({kBoardIconSidePx, kBoardIconSidePx});
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    column->addWidget(m_list, 1);

    m_modifierPoll->setInterval(kStartPollIntervalMs);
    // Catches a release whose key event never reaches the application. The timer runs only while
    // the popup is up for a trigger with modifiers.
    connect(m_modifierPoll, &QTimer::timeout, this, [this] {
        if (isVisible() && !AreModifiersHeld(m_triggerSequence))
            CommitSelection();
    });

    // Also applies the colours, as Translate() ends in UpdateTheme().
    Translate();
}

bool TabSwitcherPopup::AreModifiersHeld(const QKeySequence& trigger)
{
    const Qt::KeyboardModifiers wanted = ModifiersOf(trigger);
    // Without the first test a trigger that has no modifiers would count as held forever, since
    // masking with nothing equals nothing. For Ctrl+Shift+Tab, Ctrl alone is not enough.
    return wanted != Qt::NoModifier && (hx::platform::HeldModifiers() & wanted) == wanted;
}

Qt::KeyboardModifiers TabSwitcherPopup::TriggerModifiers() const
{
    return ModifiersOf(m_triggerSequence);
}

void TabSwitcherPopup::ShowPopup(const QList<BoardTabInfo>& tabs, int currentIndex, int step,
                                 const QKeySequence& trigger)
{
    // With no tabs there is no row to select, and wrapping the row would divide by zero. Nothing
    // is emitted either.
    if (tabs.isEmpty())
        return;
    m_triggerSequence = trigger;
    m_list->clear();
    for (qsizetype i = 0; i < tabs.size(); ++i) {
        const BoardTabInfo& tab = tabs[i];
        // The style would tint the selected row's icon; the frame marks the row, and the board keeps its colour.
        const QPixmap pixmap = RenderBoardIcon(tab.thumbnail, tab.title, devicePixelRatioF());
        QIcon icon(pixmap);
        icon.addPixmap(pixmap, QIcon::Selected);
        auto* row = new QListWidgetItem(icon, tab.MarkedTitle(), m_list);
        // SelectedIndex() reads the tab's index back from here.
        row->setData(kTabIndexRole, int(i));
        row->setToolTip(hx::ui::PlainToolTip(tab.toolTip));
    }
    const int count = m_list->count();
    // With five tabs, index 0 and step -1 select row 4; an index of -1 with step 1 selects row 0.
    SelectRow(Wrapped(currentIndex + step, count));

    // The first row stands for the height of all. With rows of 40 px, twelve tabs count as ten:
    // 404 px for the list and 488 with the chrome, still under the limit of 520. The rest is
    // reached by scrolling.
    const int rowHeight = m_list->sizeHintForRow(0);
    const int listHeight =
        std::max(rowHeight * std::min(count, kMaxVisibleRows) + kListFramePx, rowHeight + kListFramePx);
    // A parent 500 px wide gives 380; one of 300 would give 180 and is raised to 280; one of 1000
    // would give 880 and is cut to 560.
    const int popupWidth = parentWidget()
                               ? std::clamp(parentWidget()->width() - kParentWidthMarginPx, kMinWidthPx, kMaxWidthPx)
                               : kWidthWithoutParentPx;
    resize(popupWidth, std::min(listHeight + kChromeHeightPx, kMaxHeightPx));
    PlaceOverParent();

    show();
    // Only a shown list knows the width of its rows.
    FitTitles(tabs);
    raise();
    setFocus(Qt::PopupFocusReason);
    qApp->installEventFilter(this);
    // With no modifiers AreModifiersHeld() is false from the start, so the first tick would close
    // the popup at once.
    if (TriggerModifiers() != Qt::NoModifier)
        m_modifierPoll->start(kPollIntervalMs);
}

void TabSwitcherPopup::FitTitles(const QList<BoardTabInfo>& tabs)
{
    // A viewport of 500 px with icons of 40 px leaves 500 - 24 - 40 - 16 = 420 px for the text.
    int room = m_list->viewport()->width() - 2 * kRowPaddingPx - m_list->iconSize().width() - kIconTextGapPx;
    // The scroll bar comes once the list is shown.
    if (tabs.size() > kMaxVisibleRows)
        room -= m_list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_list);
    const QFontMetrics metrics = m_list->fontMetrics();
    for (qsizetype i = 0; i < tabs.size(); ++i) {
        const BoardTabInfo& tab = tabs[i];
        // MarkedTitle() begins with the title, so what follows it is the mark alone, or nothing
        // for an unmodified board. Its width is set aside before the title is cut, and it is put
        // back uncut.
        const QString mark = tab.MarkedTitle().mid(tab.title.size());
        const QString title = metrics.elidedText(tab.title, Qt::ElideMiddle, room - metrics.horizontalAdvance(mark));
        m_list->item(int(i))->setText(title + mark);
    }
}

void TabSwitcherPopup::PlaceOverParent()
{
    const QWidget* parent = parentWidget();
    if (!parent)
        return;
    // The popup is centred on a point halfway across the parent and a third of the way down. In a
    // parent of 1200 x 900 that is (600, 300), so a popup of 560 x 300 starts at (320, 150). The
    // point is global because a popup is a window of its own.
    const QPoint anchor = parent->mapToGlobal(QPoint(parent->width() / 2, parent->height() / 3));
    move(anchor - QPoint(width() / 2, height() / 2));
}

void TabSwitcherPopup::CycleSelection(int step)
{
    MoveSelection(step);
}

void TabSwitcherPopup::MoveSelection(int step)
{
    const int count = m_list->count();
    if (count == 0)
        return;
    SelectRow(Wrapped(m_list->currentRow() + step, count));
}

void TabSwitcherPopup::SelectRow(int row)
{
    m_list->setCurrentRow(row);
    if (QListWidgetItem* item = m_list->item(row))
        m_list->scrollToItem(item);
}

int TabSwitcherPopup::SelectedIndex() const
{
    const QListWidgetItem* item = m_list->currentItem();
    return item ? item->data(kTabIndexRole).toInt() : -1;
}

void TabSwitcherPopup::Finish(bool commit)
{
    // Hiding can bring in further events that end up here again; the flag keeps such a nested call
    // from emitting a second result.
    if (m_finishing)
        return;
    m_finishing = true;
    m_modifierPoll->stop();
    // The choice is read before hiding, and the signals go out last, when the popup is down and
    // the flag is cleared, so a slot can open it again.
    const int index = SelectedIndex();
    hide();
    m_finishing = false;

    if (!commit)
        emit canceled();
    else if (index >= 0)
        emit tabChosen(index);
}

// Keys

bool TabSwitcherPopup::ReleasesTrigger(const QKeyEvent& event) const
{
    const Qt::KeyboardModifiers trigger = TriggerModifiers();
    // One modifier going up is enough: for Ctrl+Shift+Tab, letting go of Shift commits even with
    // Ctrl still down.
    return trigger == Qt::NoModifier || (ModifierForKey(event.key()) & trigger);
}

bool TabSwitcherPopup::event(QEvent* event)
{
    // Tab would move the focus instead of the selection, and a shortcut would take the next press of the trigger.
    if (event->type() == QEvent::ShortcutOverride) {
        // Accepting this event makes Qt deliver the key as an ordinary press instead of running a
        // shortcut.
        event->accept();
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
            keyPressEvent(static_cast<QKeyEvent*>(event));
            return true;
        }
    }
    return QWidget::event(event);
}

void TabSwitcherPopup::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        CommitSelection();
        break;
    case Qt::Key_Escape:
        CancelSelection();
        break;
    case Qt::Key_Tab:
        // Shift+Tab goes back whether it arrives as Tab with Shift or as Backtab, which is handled
        // below.
        MoveSelection(event->modifiers().testFlag(Qt::ShiftModifier) ? -1 : 1);
        break;
    case Qt::Key_Backtab:
    case Qt::Key_Up:
    case Qt::Key_Left:
        MoveSelection(-1);
        break;
    case Qt::Key_Down:
    case Qt::Key_Right:
        MoveSelection(1);
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void TabSwitcherPopup::keyReleaseEvent(QKeyEvent* event)
{
    // A release that comes after the popup has closed must not commit a second time.
    if (!isVisible() || !ReleasesTrigger(*event)) {
        QWidget::keyReleaseEvent(event);
        return;
    }
    event->accept();
    CommitSelection();
}

bool TabSwitcherPopup::eventFilter(QObject* watched, QEvent* event)
{
    // The release may reach another widget first, or one of another window.
    if (event->type() == QEvent::KeyRelease && isVisible() && TriggerModifiers() != Qt::NoModifier &&
        (ModifierForKey(static_cast<QKeyEvent*>(event)->key()) & TriggerModifiers())) {
        // A filter on the application runs before the receiver, so with a modifier trigger this
        // comes ahead of keyReleaseEvent(). Returning true ends the event here, and the widget it
        // was sent to never sees it.
        CommitSelection();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// Showing and hiding

void TabSwitcherPopup::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    QWidget* parent = parentWidget();
    // An overlay that is already up is kept, so a repeated show event doesn't darken the parent
    // twice.
    if (!parent || m_overlay)
        return;
    auto* overlay = new hx::ui::widgets::OverlayWidget(parent);
    // Makes the overlay a plain child, placed in the parent's coordinates. Changing the flags
    // hides a widget, so show() has to come later.
    overlay->setWindowFlags(Qt::Widget);
    overlay->setAttribute(Qt::WA_TransparentForMouseEvents);
    overlay->setDarkness(kOverlayDarkness);
    overlay->setGeometry(parent->rect());
    overlay->raise();
    overlay->show();
    m_overlay = overlay;
}

void TabSwitcherPopup::hideEvent(QHideEvent* event)
{
    // A click outside closes the popup without passing through Finish(), so the cleanup belongs
    // here rather than there.
    m_modifierPoll->stop();
    qApp->removeEventFilter(this);
    if (m_overlay) {
        m_overlay->hide();
        m_overlay->deleteLater();
        // The overlay lives on until the event loop deletes it. Clearing the pointer now lets the
        // next showEvent() create a new one instead of taking the old one for still in use.
        m_overlay = nullptr;
    }
    QWidget::hideEvent(event);
}

void TabSwitcherPopup::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        Translate();
    QWidget::changeEvent(event);
}

void TabSwitcherPopup::Translate()
{
    m_titleLabel->setText(tr("Open boards"));
    setAccessibleName(tr("Open boards"));
    UpdateTheme();
}

void TabSwitcherPopup::UpdateTheme()
{
    using namespace hx::ui;
    // The side padding of 12px has to match kRowPaddingPx, which FitTitles() subtracts.
    m_list->setStyleSheet(
        QStringLiteral("QListWidget { background: transparent; border: none; }"
                       "QListWidget::item { color: %1; padding: 8px 12px; border-radius: 5px; }"
                       "QListWidget::item:selected { background: %2; color: %3; border: 1px solid %4; }")
            .arg(ArgbName(TEXT_MUTED), ArgbName(BACKGROUND_LIGHT), ArgbName(TEXT), ArgbName(PRIMARY)));
    m_titleLabel->setStyleSheet(QStringLiteral("color: %1; font-weight: 600;").arg(ArgbName(PRIMARY)));
    m_separator->setStyleSheet(QStringLiteral("background: %1; border: none;").arg(ArgbName(BORDER_MUTED)));
}

void TabSwitcherPopup::paintEvent(QPaintEvent*)
{
    using namespace hx::ui;
    // This is the whole visible background of the popup; the inset of 1 px keeps the outline from
    // being cut off at the window's edge.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int radius = ThemeManager::Get()->Metric(PANEL, CORNER_RADIUS, 8);
    painter.setPen(QPen(ThemeManager::Get()->Color(BORDER_MUTED, Qt::black), 1));
    painter.setBrush(ThemeManager::Get()->Color(BACKGROUND, Qt::black));
    painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), radius, radius);
}
