/*
 * Turns mouse events into resizing, moving, stretching and maximising of the parent widget,
 * whichever object the events were sent to. A press on a grip is only noted; pointer movement then
 * starts the resize, which the window system carries on if it accepts and which otherwise is
 * stepped here from the geometry at the press. A press with the move binding starts a drag that is
 * likewise stepped from fixed origins. Grips are tested against the global pointer position mapped
 * into the parent. The drag state outlives single events, so a release, or a move with no button
 * held, has to end it.
 */
#include "framework/ui/windows/ResizeMoveEventFilter.h"

#include "framework/input/InputManager.h"
#include "framework/ui/UiHelpers.h"
#include "framework/ui/theme/AppCursors.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <utility>

#include <algorithm>
#include <array>

namespace {

constexpr int kMinimumGripSizePx = 2;
// A manual resize ignores a target extent below this, even if the widget's own minimum is smaller.
constexpr int kMinimumResizeExtentPx = 100;
constexpr int kDoubleClickBandPx = 30;
/// How far the pointer goes with the button held on a grip before the resize starts.
constexpr int kGripDragStartPx = 2;

// Corners come first because the sides overlap them.
constexpr std::array<Qt::Edges, 8> kGripsByPrecedence = {
    Qt::TopEdge | Qt::LeftEdge,
    Qt::TopEdge | Qt::RightEdge,
    Qt::BottomEdge | Qt::LeftEdge,
    Qt::BottomEdge | Qt::RightEdge,
    Qt::LeftEdge,
    Qt::TopEdge,
    Qt::RightEdge,
    Qt::BottomEdge,
};

// Picks the cursor by elimination: without a top or bottom edge the grip is a vertical side,
// without a left or right edge a horizontal one. For corners the two flags are compared: top-left
// has both and bottom-right has neither, so they are equal and share one diagonal, while the other
// two corners differ and get the opposite one.
QCursor GripCursor(Qt::Edges edges)
{
    const hx::ui::AppCursors* cursors = hx::ui::GetAppCursors();
    if (!edges.testAnyFlags(Qt::TopEdge | Qt::BottomEdge))
        return cursors->sizeHor;
    if (!edges.testAnyFlags(Qt::LeftEdge | Qt::RightEdge))
        return cursors->sizeVer;
    return edges.testFlag(Qt::TopEdge) == edges.testFlag(Qt::LeftEdge) ? cursors->sizeFDiag : cursors->sizeBDiag;
}

QWindow* NativeWindowOf(QWidget* widget)
{
    QWidget* window = widget->window();
    // A top-level widget has no QWindow until its native window exists; asking for winId() creates
    // it.
    if (!window->windowHandle())
        window->winId();
    return window->windowHandle();
}

} // namespace

ResizeMoveEventFilter::ResizeMoveEventFilter(QObject* parent)
    : QObject(parent)
{
    // Without tracking, Qt sends moves only while a button is held, and the grip cursor could not
    // follow a free pointer.
    if (QWidget* widget = ParentWidget())
        widget->setMouseTracking(true);
}

QWidget* ResizeMoveEventFilter::ParentWidget() const
{
    return qobject_cast<QWidget*>(parent());
}

void ResizeMoveEventFilter::SetGripSize(int size)
{
    m_gripSize = std::max(kMinimumGripSizePx, size);
}

void ResizeMoveEventFilter::DisableAll()
{
    // A header height of 0 is the off state of the band, since HandlePress() asks for a height
    // above 0.
    m_resizeEnabled = m_translationEnabled = m_maximizeOnDoubleClick = false;
    m_headerDragHeight = 0;
}

void ResizeMoveEventFilter::AssignSetCursorCallback(std::function<void(QCursor)> callback)
{
    m_setCursorCallback = std::move(callback);
}

QRect ResizeMoveEventFilter::GetGripRect(Qt::Edges edges) const
{
    const QWidget* widget = ParentWidget();
    // Only the eight listed combinations have a grip; an empty set or, say, left with right gives
    // a null rectangle.
    if (!widget || std::ranges::find(kGripsByPrecedence, edges) == kGripsByPrecedence.end())
        return {};

    // Widget coordinates are logical, so the device size is divided by the ratio and truncated: 8
    // at a ratio of 1.5 gives 5.
    const int grip = static_cast<int>(m_gripSize / widget->devicePixelRatio());
    // Gives the offset and length of a grip along one axis. With an extent of 400 and a grip of 8,
    // the first edge gives 0 and 8, the last 392 and 8, and neither gives 8 and 392. A side strip
    // thus leaves out the near corner but runs through the far one, so the order of testing
    // decides there.
    const auto span = [&](Qt::Edge first, Qt::Edge last, int extent) {
        if (edges.testFlag(first))
            return std::pair(0, grip);
        return edges.testFlag(last) ? std::pair(extent - grip, grip) : std::pair(grip, extent - grip);
    };
    const auto [x, width] = span(Qt::LeftEdge, Qt::RightEdge, widget->width());
    const auto [y, height] = span(Qt::TopEdge, Qt::BottomEdge, widget->height());
    return {x, y, width, height};
}

std::optional<Qt::Edges> ResizeMoveEventFilter::GetCursorEdge() const
{
    const QWidget* widget = ParentWidget();
    if (!widget)
        return std::nullopt;
    const QPoint position = widget->mapFromGlobal(QCursor::pos());
    if (!widget->rect().contains(position))
        return std::nullopt;
    for (const Qt::Edges edges : kGripsByPrecedence) {
        if (GetGripRect(edges).contains(position))
            return edges;
    }
    return std::nullopt;
}

bool ResizeMoveEventFilter::IsCursorOverActiveGrip() const
{
    return m_resizeEnabled && GetCursorEdge() && !ParentWidget()->isFullScreen();
}

// Returning true keeps the event from the watched object; that happens for a press on an active
// grip and for a double click that stretched the widget. Everything else passes on, so children
// still get their clicks while a drag is being tracked.
bool ResizeMoveEventFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (!ParentWidget())
        return false;

    switch (event->type()) {
    case QEvent::Leave:
        m_movePressed = false;
        break;
    case QEvent::MouseButtonPress:
        if (HandlePress(*static_cast<QMouseEvent*>(event))) {
            event->accept();
            return true;
        }
        break;
    case QEvent::MouseButtonRelease:
        HandleRelease();
        break;
    case QEvent::MouseButtonDblClick:
        if (HandleDoubleClick()) {
            event->accept();
            return true;
        }
        break;
    case QEvent::HoverEnter:
    case QEvent::HoverLeave:
        UpdateGripCursor();
        break;
    case QEvent::HoverMove:
    case QEvent::MouseMove:
        // A child may have swallowed the release; the widget must not follow a pointer with no button held.
        EndDragWithoutButtons();
        UpdateGripCursor();
        // The pending grip is looked at before the manual step, so a resize that starts on this
        // move is already up to date with the pointer.
        StartPendingResize();
        StepManualResize();
        StepBindingDrag();
        break;
    default:
        break;
    }
    // Runs after a release too, where it clears the pressed state that HandleRelease() leaves
    // alone.
    EndDragWithoutButtons();
    return QObject::eventFilter(watched, event);
}

// Tries the grip first, then the move binding, then the header band. Only the grip consumes the
// press.
bool ResizeMoveEventFilter::HandlePress(QMouseEvent& event)
{
    QWidget* widget = ParentWidget();
    if (widget->isFullScreen())
        return false;

    const std::optional<Qt::Edges> edges = GetCursorEdge();
    if (edges && m_resizeEnabled) {
        // Not yet: a resize that the window manager starts for a mere click, whose release it has missed, follows
        // the pointer until the next press, and the next drag anywhere resizes the window.
        m_pendingGrip = PendingGrip{*edges, QCursor::pos()};
        return true;
    }

    const auto input = hx::input::InputManager::Get();
    if (!input)
        return false;

    // A frameless window moves with the bare button, while a window with a native frame needs the
    // binding's modifiers as well.
    const bool frameless = widget->windowFlags().testFlag(Qt::FramelessWindowHint);
    if (m_translationEnabled && event.buttons().testFlag(input->moveWidgetButton) &&
        (frameless || event.modifiers().testFlags(input->moveWidgetModifiers))) {
        m_movePressed = true;
        m_dragOrigin = event.globalPosition().toPoint();
        m_dragStartPos = widget->pos();
    }

    const QRect header(0, 0, widget->width(), m_headerDragHeight);
    if (!edges && m_headerDragHeight > 0 && header.contains(widget->mapFromGlobal(QCursor::pos())) &&
        event.buttons().testFlag(input->selectButton) && event.position().y() < m_headerDragHeight) {
        // Drops a binding drag that the same press may just have begun, so that the filter and the
        // window system do not both move the window.
        m_movePressed = false;
        QWindow* handle = widget->window()->windowHandle();
        if (handle && handle->startSystemMove()) {
            event.accept();
            emit SystemMoveStarted();
        }
    }
    return false;
}

// Does the first step itself and then offers the rest to the window system. If that accepts, the
// manual state is dropped and later steps do nothing, but the active edge stays set so that the
// release still emits ResizeFinished().
void ResizeMoveEventFilter::StartResize(Qt::Edges edges, QPoint pressCursor)
{
    QWidget* widget = ParentWidget();
    m_activeEdge = edges;
    // The way from the press to here first, which the window manager's resize, starting at the pointer, would lose.
    m_manualResize = ManualResize{widget->geometry(), pressCursor};
    StepManualResize();
    // Only a top-level widget can be resized by the window system; a child widget is stepped by
    // hand throughout.
    QWindow* handle = widget->isWindow() ? NativeWindowOf(widget) : nullptr;
    if (handle && handle->startSystemResize(edges))
        m_manualResize.reset();
    emit ResizeStarted();
}

void ResizeMoveEventFilter::StartPendingResize()
{
    if (!m_pendingGrip)
        return;
    if (QGuiApplication::mouseButtons() == Qt::NoButton) {
        m_pendingGrip.reset();
        return;
    }
    // The distance is the sum of both axes: one pixel right and one down makes 2 and starts the
    // resize, one pixel alone does not.
    if ((QCursor::pos() - m_pendingGrip->pressCursor).manhattanLength() < kGripDragStartPx)
        return;
    // The pending grip is emptied before the call, so one press starts at most one resize.
    const PendingGrip grip = *std::exchange(m_pendingGrip, std::nullopt);
    StartResize(grip.edges, grip.pressCursor);
}

// A click on a grip that never moved far enough has no active edge, so it ends here without a
// signal.
void ResizeMoveEventFilter::HandleRelease()
{
    m_pendingGrip.reset();
    m_moved = false;
    if (!m_activeEdge)
        return;
    m_activeEdge.reset();
    m_manualResize.reset();
    emit ResizeFinished();
}

bool ResizeMoveEventFilter::HandleDoubleClick()
{
    if (const std::optional<Qt::Edges> edges = GetCursorEdge(); edges && m_resizeEnabled)
        return StretchToScreen(*edges);

    QWidget* widget = ParentWidget();
    // Judged by the pointer's height in the parent alone: 29 is inside the band, 30 is not. The
    // event is not consumed, so the watched object sees the double click as well.
    if (m_maximizeOnDoubleClick && widget->mapFromGlobal(QCursor::pos()).y() < kDoubleClickBandPx) {
        if (widget->isMaximized())
            widget->showNormal();
        else
            widget->showMaximized();
    }
    return false;
}

// Moves just the named edges to the screen's available area and leaves the opposite ones in place.
// With an available right edge of 1919, a widget at x 200 that is 600 wide becomes 1720 wide when
// its right grip is double-clicked.
bool ResizeMoveEventFilter::StretchToScreen(Qt::Edges edges)
{
    QWidget* widget = ParentWidget();
    const QWindow* handle = NativeWindowOf(widget);
    if (!handle || !handle->screen())
        return false;

    const QRect available = handle->screen()->availableGeometry();
    QRect geometry = widget->geometry();
    if (edges.testFlag(Qt::LeftEdge))
        geometry.setLeft(available.left());
    if (edges.testFlag(Qt::RightEdge))
        geometry.setRight(available.right());
    if (edges.testFlag(Qt::TopEdge))
        geometry.setTop(available.top());
    if (edges.testFlag(Qt::BottomEdge))
        geometry.setBottom(available.bottom());
    widget->setGeometry(geometry);
    return true;
}

// The flag records that a grip cursor was set, so the arrow is put back once on leaving and a
// cursor chosen elsewhere is not overwritten on every move.
void ResizeMoveEventFilter::UpdateGripCursor()
{
    if (IsCursorOverActiveGrip()) {
        m_cursorOverGrip = true;
        // The pointer position is read again here and may have left the grip since the test above,
        // hence the fallback.
        const QCursor cursor = GripCursor(GetCursorEdge().value_or(Qt::Edges()));
        if (ParentWidget()->cursor().shape() != cursor.shape()) {
            ApplyCursor(cursor);
            emit cursorEnteredGrip();
        }
    } else if (m_cursorOverGrip) {
        m_cursorOverGrip = false;
        ApplyCursor(hx::ui::GetAppCursors()->arrow);
        emit cursorLeftGrip();
    }
}

void ResizeMoveEventFilter::ApplyCursor(const QCursor& cursor)
{
    ParentWidget()->setCursor(cursor);
    if (m_setCursorCallback)
        m_setCursorCallback(cursor);
}

// Works from the start geometry each time, not from the current one, so rounding and clamping do
// not add up over many moves.
void ResizeMoveEventFilter::StepManualResize()
{
    if (!m_manualResize || !m_activeEdge)
        return;

    QWidget* widget = ParentWidget();
    const QRect start = m_manualResize->startGeometry;
    const QPoint delta = QCursor::pos() - m_manualResize->startCursor;
    // Bounded here, or at its size limits the widget would be pushed along by its left or top edge.
    const auto growth = [](int extent, int wanted, int minimum, int maximum) {
        // Returns the change in extent, not the extent. From a width of 400 with limits 200 and
        // 1000, a wish of -250 gives -200 and one of 700 gives 600. A target under 100 gives 0,
        // which means the start size.
        return extent + wanted < kMinimumResizeExtentPx ? 0 : qBound(minimum, extent + wanted, maximum) - extent;
    };
    const auto wider = [&](int by) {
        return growth(start.width(), by, widget->minimumWidth(), widget->maximumWidth());
    };
    const auto taller = [&](int by) {
        return growth(start.height(), by, widget->minimumHeight(), widget->maximumHeight());
    };
    // Margins grow outwards, so the left and top take the negated movement. Pulling the left grip
    // 30 px to the left turns x 500 and width 400 into x 470 and width 430, with the right edge
    // unmoved.
    const QMargins grown(m_activeEdge->testFlag(Qt::LeftEdge) ? wider(-delta.x()) : 0,
                         m_activeEdge->testFlag(Qt::TopEdge) ? taller(-delta.y()) : 0,
                         m_activeEdge->testFlag(Qt::RightEdge) ? wider(delta.x()) : 0,
                         m_activeEdge->testFlag(Qt::BottomEdge) ? taller(delta.y()) : 0);
    widget->setGeometry(start + grown);
    emit ResizeChanged();
}

void ResizeMoveEventFilter::StepBindingDrag()
{
    if (!m_movePressed)
        return;
    const QPoint cursor = QCursor::pos();
    const QPoint delta = cursor - m_dragOrigin;
    // Once passed, the threshold stays passed, so the widget also follows the pointer back to its
    // origin. With a threshold of 20, a way of 12 and 8 is not enough, 12 and 9 is.
    m_moved = m_moved || delta.manhattanLength() > m_moveThreshold;
    if (!m_moved)
        return;

    QWidget* widget = ParentWidget();
    const bool snapped = widget->y() == 0 && hx::ui::IsSnappedToScreen(widget->window());
    if (!snapped && !widget->isMaximized()) {
        // Measured from where the drag began, not step by step: the window system answers each move later, and
        // its answer to an older move sets the position back, which would lose the steps taken since.
        widget->move(m_dragStartPos + delta);
        return;
    }

    if (snapped)
        widget->hide();
    widget->showNormal();
    // The restored size is known only after the window system has answered.
    QTimer::singleShot(0, this, [this] {
        if (QWidget* restored = ParentWidget()) {
            // The drag begins anew with the widget centred under the pointer: a restored size of
            // 800 by 600 and a pointer at 1000, 500 put it at 600, 200. Later moves are measured
            // from this pair.
            m_dragOrigin = QCursor::pos();
            m_dragStartPos = m_dragOrigin - QPoint(restored->width() / 2, restored->height() / 2);
            restored->move(m_dragStartPos);
        }
    });
}

// Either the move button or the select button keeps a drag alive. Without an input manager the
// state is left as it is.
void ResizeMoveEventFilter::EndDragWithoutButtons()
{
    if (!m_movePressed)
        return;
    const auto input = hx::input::InputManager::Get();
    if (input && !QGuiApplication::mouseButtons().testAnyFlags(input->moveWidgetButton | input->selectButton)) {
        m_movePressed = false;
        m_moved = false;
    }
}
