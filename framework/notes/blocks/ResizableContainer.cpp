/*
 * Lets the user resize a content widget by a grip in the lower right corner, with the height
 * following from the aspect ratio. Mouse events arrive at the container itself or, through
 * eventFilter, from the content and registered children; both paths lead to StartGripResize,
 * DoGripResize and FinishGripResize, in that order. While m_resizing is set the container's size
 * follows the pointer, and only the finish stores it as the size override. Positions are compared
 * in the container's coordinates, so those of children are mapped first.
 */
#include "framework/notes/blocks/ResizableContainer.h"

#include "framework/notes/AbstractBlock.h"
#include "framework/ui/theme/ThemeManager.h"

#include <QApplication>
#include <QLayout>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace hx::ui::widgets {

namespace {

// The grip is drawn 20 px square, and its hit square is 16 px widened by 4 on each side, so inside
// the container both cover the same corner: in a 200 x 100 container, x from 180 to 199 and y from
// 80 to 99.
constexpr int kGripSizePx = 20;
constexpr int kGripHitSizePx = 16;
constexpr int kGripHitSlackPx = 4;
constexpr int kGripAlpha = 180;
constexpr int kMaximumSize = 16777215;

} // namespace

AbstractBlock* FindBlockAncestor(QWidget* widget)
{
    for (QWidget* w = widget ? widget->parentWidget() : nullptr; w; w = w->parentWidget()) {
        if (auto* block = qobject_cast<AbstractBlock*>(w))
            return block;
    }
    return nullptr;
}

void ResizableContainer::GripHandle::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setPen(Qt::NoPen);
    QColor colour = ThemeManager::Get()->Color(PRIMARY, Qt::black);
    colour.setAlpha(kGripAlpha);
    painter.setBrush(colour);
    const QPoint corners[] = {{width(), 0}, {width(), height()}, {0, height()}};
    painter.drawPolygon(corners, 3);
}

ResizableContainer::ResizableContainer(QWidget* parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    setMouseTracking(true);
    setMinimumSize(kMinimumSize, kMinimumSize);
    setFocusPolicy(Qt::ClickFocus);
    setAttribute(Qt::WA_Hover);
}

void ResizableContainer::SetContentWidget(QWidget* widget)
{
    if (m_content)
        m_content->removeEventFilter(this);
    m_content = widget;
    if (widget) {
        widget->setParent(this);
        widget->installEventFilter(this);
        if (width() > 0 && height() > 0)
            widget->setGeometry(rect());
    }
    EnsureGripOverlay();
}

void ResizableContainer::EnsureGripOverlay()
{
    if (m_grip)
        return;
    m_grip = new GripHandle(this);
    m_grip->setFixedSize(kGripSizePx, kGripSizePx);
    // The grip is only painted. It lets mouse events through to the content or the container,
    // where IsOverGrip tests the position.
    m_grip->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_grip->hide();
}

// A widget nested in the content receives its own mouse events, so it has to be registered here
// for the grip to work above it.
void ResizableContainer::AddChildEventFilter(QWidget* child)
{
    if (child)
        child->installEventFilter(this);
}

void ResizableContainer::SetAspectRatio(double ratio)
{
    // DoGripResize divides by the ratio, so zero and negative values become 1.
    m_aspectRatio = ratio > 0 ? ratio : 1.0;
}

// Emits nothing, unlike ResetSizeOverride and a finished drag, so restoring a saved size is not
// reported as a resize. An invalid size is stored but leaves the present size in force.
void ResizableContainer::SetSizeOverride(const QSize& size)
{
    m_sizeOverride = size;
    if (size.isValid())
        setFixedSize(size);
}

void ResizableContainer::ResetSizeOverride()
{
    m_sizeOverride = QSize(-1, -1);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // setFixedSize pinned both limits, so both have to be opened for the layout to size the
    // container again.
    setMinimumSize(kMinimumSize, kMinimumSize);
    setMaximumSize(kMaximumSize, kMaximumSize);
    emit sizeOverrideChanged();
}

void ResizableContainer::SetParentBlockActive(bool active)
{
    m_parentBlockActive = active;
    UpdateGripVisibility();
}

void ResizableContainer::SetResizable(bool resizable)
{
    m_resizable = resizable;
    // Otherwise the grip could show at once when resizing is allowed again, though the pointer has
    // moved away.
    if (!resizable)
        m_overGrip = false;
    UpdateGripVisibility();
}

QSize ResizableContainer::sizeHint() const
{
    if (m_sizeOverride.isValid())
        return m_sizeOverride;
    if (m_content) {
        const QSize hint = m_content->sizeHint();
        if (hint.isValid() && hint.width() > 0 && hint.height() > 0)
            return hint;
    }
    return {150, 150};
}

QRect ResizableContainer::GripRect() const
{
    return {width() - kGripHitSizePx, height() - kGripHitSizePx, kGripHitSizePx, kGripHitSizePx};
}

bool ResizableContainer::IsOverGrip(const QPoint& pos) const
{
    return m_resizable &&
           GripRect().adjusted(-kGripHitSlackPx, -kGripHitSlackPx, kGripHitSlackPx, kGripHitSlackPx).contains(pos);
}

void ResizableContainer::UpdateGripVisibility()
{
    if (!m_grip)
        return;
    const bool visible = m_resizable && (m_overGrip || m_parentBlockActive) && !m_resizing;
    m_grip->setVisible(visible);
    if (visible)
        m_grip->raise();
}

// ---- Resizing ----

void ResizableContainer::StartGripResize(const QPoint& globalPos)
{
    m_resizing = true;
    m_pressPos = globalPos;
    m_startSize = size();
    m_lastMovePos = mapFromGlobal(globalPos);
    UpdateGripVisibility();
    // The override cursor pushed here has to be popped by FinishGripResize, or it stays for the
    // whole application.
    QApplication::setOverrideCursor(Qt::SizeFDiagCursor);
}

// Only the horizontal travel counts. From 300 x 200 at a ratio of 1.5, 50 px to the right gives a
// width of 350 and a height of 350 / 1.5 + 0.5, cut to 233. In a parent 320 px wide the width
// stops at 320 and the height at 213.
void ResizableContainer::DoGripResize()
{
    // The press is mapped into the container's present coordinates, so the difference stays right
    // if the layout moves the container during the drag.
    const int dx = (m_lastMovePos - mapFromGlobal(m_pressPos)).x();
    int w = std::max(kMinimumSize, m_startSize.width() + dx);
    if (const QWidget* parent = parentWidget())
        w = std::min(w, std::max(kMinimumSize, parent->width()));
    const int h = std::max(kMinimumSize, int(std::trunc(w / m_aspectRatio + 0.5)));
    setFixedSize(w, h);
    updateGeometry();
    if (parentWidget() && parentWidget()->layout())
        parentWidget()->layout()->invalidate();
}

void ResizableContainer::FinishGripResize()
{
    m_resizing = false;
    // A press on the grip without a change of size leaves the override as it was and reports
    // nothing.
    if (size() != m_startSize) {
        m_sizeOverride = size();
        setFixedSize(m_sizeOverride);
        emit sizeOverrideChanged();
    }
    UpdateGripVisibility();
    QApplication::restoreOverrideCursor();
}

bool ResizableContainer::DispatchMousePressFromChild(const QPoint& pos)
{
    if (!IsOverGrip(pos))
        return false;
    StartGripResize(mapToGlobal(pos));
    return true;
}

bool ResizableContainer::DispatchMouseMoveFromChild(const QPoint& pos)
{
    // Stored first, because DoGripResize reads it.
    m_lastMovePos = pos;
    if (m_resizing) {
        DoGripResize();
        return true;
    }
    const bool over = IsOverGrip(pos);
    if (over != m_overGrip) {
        m_overGrip = over;
        UpdateGripVisibility();
    }
    return false;
}

bool ResizableContainer::DispatchMouseReleaseFromChild(const QPoint& /*pos*/)
{
    if (!m_resizing)
        return false;
    FinishGripResize();
    return true;
}

// ---- Events ----

void ResizableContainer::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && IsOverGrip(event->position().toPoint())) {
        StartGripResize(event->globalPosition().toPoint());
        return;
    }
    QWidget::mousePressEvent(event);
}

void ResizableContainer::mouseMoveEvent(QMouseEvent* event)
{
    DispatchMouseMoveFromChild(event->position().toPoint());
}

void ResizableContainer::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && m_resizing) {
        FinishGripResize();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

void ResizableContainer::enterEvent(QEnterEvent* event)
{
    QWidget::enterEvent(event);
}

void ResizableContainer::leaveEvent(QEvent* event)
{
    m_overGrip = false;
    UpdateGripVisibility();
    QWidget::leaveEvent(event);
}

void ResizableContainer::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_content)
        m_content->setGeometry(rect());
    if (m_grip) {
        m_grip->setGeometry(width() - kGripSizePx, height() - kGripSizePx, kGripSizePx, kGripSizePx);
        m_grip->raise();
    }
}

bool ResizableContainer::eventFilter(QObject* watched, QEvent* event)
{
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint pos = mapFromGlobal(mouse->globalPosition().toPoint());
        if (IsOverGrip(pos)) {
            StartGripResize(mouse->globalPosition().toPoint());
            return true;
        }
        // A press beside the grip gives the block the focus and still goes on to the content.
        if (widget == m_content) {
            if (AbstractBlock* block = FindBlockAncestor(this))
                block->setFocus();
        }
        break;
    }
    case QEvent::MouseButtonRelease:
        // Swallowed only at the end of a drag, as the child was not given the matching press
        // either.
        if (m_resizing) {
            FinishGripResize();
            return true;
        }
        break;
    case QEvent::MouseMove: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (DispatchMouseMoveFromChild(mapFromGlobal(mouse->globalPosition().toPoint())))
            return true;
        break;
    }
    case QEvent::HoverEnter:
        if (IsOverGrip(mapFromGlobal(QCursor::pos()))) {
            m_overGrip = true;
            UpdateGripVisibility();
        }
        break;
    case QEvent::HoverLeave:
        m_overGrip = false;
        UpdateGripVisibility();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace hx::ui::widgets
