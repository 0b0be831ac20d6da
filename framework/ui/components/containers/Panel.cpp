/*
 * Paints a styled, frameless widget and, when edge constraints are switched on, holds it at a set
 * distance from the edges of its parent. Moves reported by the window system choose the edges in
 * UpdateEdgeAttachments, which stores flags and margins; ApplyEdgeConstraints turns these into a
 * position on button release, on show, or when the parent moves or resizes. The choice has to come
 * before the placement, which is the order SnapToEdges and showEvent keep. The remaining handlers
 * decide which keys stay in the panel, when it has a shadow, and whether a close merely hides it.
 */
#include "framework/ui/components/containers/Panel.h"

#include "framework/ui/theme/AppCursors.h"
#include "framework/ui/theme/ThemeManager.h"
#include "framework/ui/windows/ResizeMoveEventFilter.h"

#include <QAction>
#include <QCloseEvent>
#include <QGraphicsDropShadowEffect>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QShortcut>
#include <QStyleOption>
#include <QTimer>

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace hx::ui::components {
namespace {

constexpr int kSnapDistancePx = 50;
constexpr int kEdgeGapPx = 10;
constexpr int kAttachmentMarkLengthPx = 40;
constexpr int kAttachmentMarkWidthPx = 4;

/// Which of two opposite edges is within snapping distance, if any; a tie goes to the second.
Panel::EdgeAttachments NearEdge(int firstDistance, Panel::EdgeAttachment first, int secondDistance,
                                Panel::EdgeAttachment second)
{
    // Distances are compared by size, so an edge that the panel has crossed counts too: -30 and 40
    // give the first edge, 300 and 20 the second, and 50 and 300 none, because 50 itself is
    // already too far.
    if (std::abs(firstDistance) < kSnapDistancePx && std::abs(firstDistance) < std::abs(secondDistance))
        return first;
    if (std::abs(secondDistance) < kSnapDistancePx)
        return second;
    return {};
}

/// Whether `pressed` is the shortcut of an action or shortcut that lives in `window`.
bool IsShortcutOf(const QWidget* window, const QKeySequence& pressed)
{
    const auto matches = [&pressed](const QList<QKeySequence>& keys) {
        return std::any_of(keys.cbegin(), keys.cend(), [&pressed](const QKeySequence& key) {
            return key.matches(pressed) == QKeySequence::ExactMatch;
        });
    };
    // findChildren leaves out the window itself, whose own actions count as well.
    QList<const QWidget*> widgets{window};
    for (const QWidget* child : window->findChildren<QWidget*>())
        widgets.append(child);
    for (const QWidget* widget : widgets) {
        const QList<QAction*> actions = widget->actions();
        if (std::any_of(actions.cbegin(), actions.cend(),
                        [&](const QAction* action) { return action->isEnabled() && matches(action->shortcuts()); }))
            return true;
    }
    // A QShortcut is an object of its own and does not show up among the actions of a widget, so
    // it needs a second search.
    const QList<QShortcut*> shortcuts = window->findChildren<QShortcut*>();
    return std::any_of(shortcuts.cbegin(), shortcuts.cend(),
                       [&](const QShortcut* shortcut) { return shortcut->isEnabled() && matches(shortcut->keys()); });
}

} // namespace

Panel::Panel(QWidget* parent)
    : QWidget(parent)
    , m_component(new UIComponent(PANEL, this))
    , m_resizeMoveFilter(new ResizeMoveEventFilter(this))
{
    m_component->SetRole(BACKGROUND_LIGHT);
    setWindowFlags(Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_DontCreateNativeAncestors);
    installEventFilter(m_resizeMoveFilter);
    // The flag stays set until moveEvent finds no mouse button held, and makes it place the panel
    // then.
    connect(m_resizeMoveFilter, &ResizeMoveEventFilter::SystemMoveStarted, this,
            [this] { m_snapAfterSystemMove = true; });

    // A panel with a parent starts without resizing until its owner switches it on, and watches
    // the parent through eventFilter to follow its moves and resizes.
    if (parent) {
        SetResizingEnabled(false);
        parent->installEventFilter(this);
    }
    connect(ThemeManager::Get(), &ThemeManager::themeModified, this, &Panel::OnThemeModified);
}

void Panel::UpdateCursors()
{
    setCursor(GetAppCursors()->arrow);
}

void Panel::SetResizingEnabled(bool enabled)
{
    m_resizeMoveFilter->SetResizeEnabled(enabled);
}

void Panel::SetTranslationEnabled(bool enabled)
{
    m_resizeMoveFilter->SetTranslationEnabled(enabled);
}

void Panel::SetShadowEffectEnabled(bool enabled)
{
    m_shadowEnabled = enabled;
    ApplyShadowEffect();
}

// Can be called repeatedly: an effect that is already there is kept, and setting a null effect
// deletes the installed one. It runs on every show because a change of window flags can turn the
// panel into a window or back.
void Panel::ApplyShadowEffect()
{
    if (!m_shadowEnabled || !isWindow()) {
        setGraphicsEffect(nullptr);
    } else if (!graphicsEffect()) {
        auto* shadow = new QGraphicsDropShadowEffect(this);
        shadow->setOffset(0, 4);
        shadow->setColor(QColor(0, 0, 0, 100));
        shadow->setBlurRadius(10);
        setGraphicsEffect(shadow);
    }
}

void Panel::SetConstraintsExtraEdgeMargins(const QMargins& margins)
{
    m_extraEdgeMargins = margins;
    SnapToEdges();
}

void Panel::UpdateEdgeAttachments()
{
    // A panel that was never shown nor placed stands nowhere yet: its first show chooses, from where its owner put it.
    if (!m_edgeConstraintsEnabled || !parentWidget() || (!isVisible() && !testAttribute(Qt::WA_Moved)))
        return;
    // Set even if no edge turns out to be near, so that later shows keep this result instead of
    // choosing again.
    m_attachmentsChosen = true;

    // The two rectangles can be compared only in the same coordinates, as for a tool window of a
    // top-level window, where both are in screen coordinates.
    const QRect parent = parentWidget()->geometry();
    const QRect panel = geometry();
    const QMargins gaps(panel.left() - parent.left(), panel.top() - parent.top(), parent.right() - panel.right(),
                        parent.bottom() - panel.bottom());
    // Example: in a parent of 1000 x 800 at 0,0, a panel of 200 x 100 at 20,300 has gaps of 20
    // left, 300 top, 780 right and 400 bottom. Only the left edge is near, and as the panel's
    // centre is above the parent's, AttachTop is added with a top margin of 300.
    // ApplyEdgeConstraints then moves the panel to 10,300.
    const EdgeAttachments horizontal = NearEdge(gaps.left(), AttachLeft, gaps.right(), AttachRight);
    const EdgeAttachments vertical = NearEdge(gaps.top(), AttachTop, gaps.bottom(), AttachBottom);
    m_attachments = horizontal | vertical;
    m_edgeMargins = m_extraEdgeMargins + kEdgeGapPx;

    // Along the one edge that it is near, the panel keeps its present distance from the closer corner.
    if (horizontal && !vertical) {
        m_attachments |= panel.center().y() > parent.center().y() ? AttachBottom : AttachTop;
        m_edgeMargins.setTop(gaps.top());
        m_edgeMargins.setBottom(gaps.bottom());
    } else if (vertical && !horizontal) {
        m_attachments |= panel.center().x() > parent.center().x() ? AttachRight : AttachLeft;
        m_edgeMargins.setLeft(gaps.left());
        m_edgeMargins.setRight(gaps.right());
    }
    // Repaints the attachment marks for the new choice.
    update();
}

void Panel::ApplyEdgeConstraints()
{
    if (!m_edgeConstraintsEnabled || !parentWidget() || !m_attachments)
        return;

    // The panel keeps its size and is only moved. If it is attached right with a margin of 10 and
    // the parent at 0 grows from 1000 to 1200 wide, its right edge goes from 989 to 1189.
    const QRect bounds = parentWidget()->geometry().marginsRemoved(m_edgeMargins);
    QRect panel = geometry();
    // UpdateEdgeAttachments sets at most one flag for each axis, so the order of these tests does
    // not decide anything.
    if (m_attachments.testFlag(AttachLeft))
        panel.moveLeft(bounds.left());
    else if (m_attachments.testFlag(AttachRight))
        panel.moveRight(bounds.right());
    if (m_attachments.testFlag(AttachTop))
        panel.moveTop(bounds.top());
    else if (m_attachments.testFlag(AttachBottom))
        panel.moveBottom(bounds.bottom());
    // The move event that this causes is not spontaneous, so moveEvent does not choose the edges
    // again from it.
    setGeometry(panel);
}

bool Panel::event(QEvent* event)
{
    // Qt hands the keys of a tool window on to the shortcuts of the window it belongs to. What is typed in the panel
    // is meant for it: Delete or a letter must not edit what lies behind. Its own shortcuts still run, and keys its
    // widgets take never come up to here.
    if (event->type() == QEvent::ShortcutOverride && isWindow() && windowType() == Qt::Tool &&
        !IsShortcutOf(this, QKeySequence(static_cast<QKeyEvent*>(event)->keyCombination()))) {
        // Accepting the override tells Qt to deliver the key as an ordinary key press instead of
        // running a shortcut.
        event->accept();
        return true;
    }
    if (event->type() == QEvent::StyleChange) {
        // testFlag asks for all the bits of Qt::Tool, so a plain child, a popup and a dialog all
        // get here. This happens at each show and undoes an earlier call that enabled moving or
        // resizing.
        update();
    } else if (event->type() == QEvent::Show && parent() && !windowFlags().testFlag(Qt::Tool)) {
        SetResizingEnabled(false);
        SetTranslationEnabled(false);
    }
    return QWidget::event(event);
}

bool Panel::eventFilter(QObject* watched, QEvent* event)
{
    // Queued, so that the parent has handled the change first.
    if (watched == parent() && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
        QTimer::singleShot(0, this, &Panel::ApplyEdgeConstraints);
    // The base class returns false, so the parent still gets its event.
    return QWidget::eventFilter(watched, event);
}

void Panel::mouseReleaseEvent(QMouseEvent* event)
{
    QWidget::mouseReleaseEvent(event);
    ApplyEdgeConstraints();
}

void Panel::paintEvent(QPaintEvent*)
{
    // A plain QWidget subclass that overrides paintEvent gets its styled background only by
    // drawing PE_Widget itself.
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    if (m_edgeConstraintsEnabled)
        PaintAttachmentMarks(painter);
}

void Panel::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    // Moves made by the program, such as the placement at an edge, must not change the chosen
    // edges.
    if (!event->spontaneous())
        return;
    UpdateEdgeAttachments();
    // Positions reported while the button is still held are steps of the move, not its end.
    if (m_snapAfterSystemMove && QGuiApplication::mouseButtons() == Qt::NoButton) {
        m_snapAfterSystemMove = false;
        ApplyEdgeConstraints();
    }
}

void Panel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The edges stay as chosen; the panel is only put back at its margins, which its new size may
    // have shifted it from.
    if (event->spontaneous())
        ApplyEdgeConstraints();
}

void Panel::closeEvent(QCloseEvent* event)
{
    if (!m_hideOnClose) {
        QWidget::closeEvent(event);
        return;
    }
    // Ignoring the event makes close() return false and keeps the panel alive, so the saved
    // geometry is there for the next showEvent.
    m_savedGeometry = saveGeometry();
    event->ignore();
    hide();
}

void Panel::CloseWindowsOf(QWidget* owner)
{
    // Guarded: a panel's close may delete another one.
    const QList<Panel*> found = owner->findChildren<Panel*>();
    for (const QPointer<Panel>& panel : QList<QPointer<Panel>>(found.cbegin(), found.cend())) {
        if (!panel || !panel->isWindow() || !panel->isVisible())
            continue;
        // With the flag lifted, closeEvent takes its normal path. The flag is put back only if the
        // panel outlives its close, which the guarded pointer tells.
        const bool hideOnClose = std::exchange(panel->m_hideOnClose, false);
        panel->close();
        if (panel)
            panel->m_hideOnClose = hideOnClose;
    }
}

void Panel::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Restored only once: after a plain hide() the panel must not jump back to where it was last closed.
    if (!m_savedGeometry.isEmpty())
        restoreGeometry(std::exchange(m_savedGeometry, {}));
    if (!m_attachmentsChosen)
        UpdateEdgeAttachments();
    UpdateCursors();
    ApplyShadowEffect();
    ApplyEdgeConstraints();
}

void Panel::OnThemeModified()
{
    UpdateCursors();
    update();
}

void Panel::SnapToEdges()
{
    UpdateEdgeAttachments();
    ApplyEdgeConstraints();
}

void Panel::PaintAttachmentMarks(QPainter& painter) const
{
    // Half the pen width keeps the whole stroke inside the panel. For a panel of 200 x 100 the
    // left mark runs from 2,29 to 2,69, centred on the edge.
    constexpr int inset = kAttachmentMarkWidthPx / 2;
    constexpr QPoint alongX(kAttachmentMarkLengthPx / 2, 0);
    constexpr QPoint alongY(0, kAttachmentMarkLengthPx / 2);
    const QPoint center = rect().center();
    const struct {
        EdgeAttachment edge;
        QPoint middle;
        QPoint reach;
    } marks[] = {
        {AttachLeft, {inset, center.y()}, alongY},
        {AttachRight, {width() - inset, center.y()}, alongY},
        {AttachTop, {center.x(), inset}, alongX},
        {AttachBottom, {center.x(), height() - inset}, alongX},
    };

    painter.setPen(QPen(ThemeColor(PRIMARY), kAttachmentMarkWidthPx));
    for (const auto& [edge, middle, reach] : marks) {
        if (m_attachments.testFlag(edge))
            painter.drawLine(middle - reach, middle + reach);
    }
}

} // namespace hx::ui::components
