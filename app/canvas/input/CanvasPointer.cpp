#include "app/canvas/Canvas.h"

#include "app/canvas/CanvasSelf.h"
#include "app/identifiers/Settings.h"
#include "framework/input/InputManager.h"
#include "framework/input/PointerInputButton.h"
#include "framework/settings/UserPreferences.h"

#include <QCursor>
#include <QMouseEvent>
#include <QRubberBand>
#include <QWheelEvent>

#include <algorithm>
#include <optional>
#include <utility>

namespace {

// In logarithms of the zoom factor.
constexpr float kWheelZoomPerAngleUnit = 0.002f;
constexpr float kMaxPendingWheelZoom = 10.0f;

bool StartsDragDuplication(const QMouseEvent& press, const hx::ui::UserPreferences& preferences)
{
    const QVariant binding =
        preferences.GetSettingValue(Settings::Categories::INPUT, Settings::Input::DRAG_DUPLICATE_SHORTCUT);
    return hx::ui::widgets::PointerInputButton::MatchesMousePressStatic(press.button(), press.modifiers(),
                                                                        binding.toString());
}

/// A press while another button is held already.
bool IsSecondButton(const QMouseEvent& press)
{
    return press.buttons() != press.button();
}

/// Lets the queries of where the pointer is answer for the event, for as long as it is handled.
class HandledPointer
{
public:
    HandledPointer(std::optional<QPoint>& handled, const QSinglePointEvent& event)
        : m_handled(handled)
        , m_outer(std::exchange(handled, event.position().toPoint()))
    {
    }
    ~HandledPointer() { m_handled = m_outer; }
    HandledPointer(const HandledPointer&) = delete;
    HandledPointer& operator=(const HandledPointer&) = delete;

private:
    std::optional<QPoint>& m_handled;
    const std::optional<QPoint> m_outer; ///< Of an event whose handling runs an event loop that brought this one.
};

} // namespace

void Canvas::mousePressEvent(QMouseEvent* event)
{
    const HandledPointer pointer(m_self->handledPointerPos, *event);
    m_self->touch.activeTouchCount = 0;
    NotifyPanelsOfMouseActivity();
    // A right-button drag that moves a frameless window ends where the window manager takes its release, which the
    // board never sees. A press without the right button held is no part of it, and must not lose its moves and
    // release.
    if (!event->buttons().testFlag(Qt::RightButton)) {
        m_self->rmbDragStarted = false;
        m_self->suppressSelectionClearForRmb = false;
    }
    // Each press says anew: the window may take a release of its own.
    m_self->pressOnResizeGrip = m_self->mouseOverResizeGrip && !m_self->primaryButtonHeld;
    if (m_self->pressOnResizeGrip) {
        event->ignore();
        return;
    }

    FlushGizmoRefit();
    const bool handled = m_self->stateMachine->Update(event);
    if (m_self->StateHas(CanvasStateFlag::CapturesMouse)) {
        viewport()->update();
        return;
    }
    if (!handled && !m_self->suppressSelectionClearForRmb)
        QGraphicsView::mousePressEvent(event);
    // The right button moves a frameless window.
    if (m_self->suppressSelectionClearForRmb && m_self->frameless)
        event->ignore();

    // Another button pressed during a drag must not begin it again, which would take the place reached so far for
    // the one its undo step goes back to.
    const Qt::MouseButton selectButton = hx::input::InputManager::Get()->selectButton;
    if (IsSecondButton(*event) && m_self->primaryButtonHeld) {
        HidePropertiesWidget();
        return;
    }
    m_self->primaryButtonHeld = event->buttons().testFlag(selectButton);
    m_self->pressScenePos = mapToScene(event->position().toPoint());
    m_self->lastPointerPos = event->position();
    if (m_self->primaryButtonHeld && !handled && !m_self->readOnly)
        BeginGizmoDrag();
    HidePropertiesWidget();
    m_self->dragDuplicateArmed = StartsDragDuplication(*event, *m_self->preferences);
    emit canvasClicked(m_self->pressScenePos);
}

void Canvas::mouseMoveEvent(QMouseEvent* event)
{
    const HandledPointer pointer(m_self->handledPointerPos, *event);
    NotifyPanelsOfMouseActivity();
    // A drag whose release went elsewhere, as it does when the window is hidden in the middle of it, would go on
    // following the pointer. It ends here, as the release would have ended it.
    if (m_self->primaryButtonHeld && !event->buttons().testFlag(hx::input::InputManager::Get()->selectButton)) {
        m_self->primaryButtonHeld = false;
        m_self->dragDuplicateArmed = false;
        FinishGizmoDrag();
        UpdateGizmoRect();
        TryFillPropertiesOnSelection();
    }
    // Over the grip the pointer is the window's, unless a drag on the board goes on: its moves and release are the
    // board's wherever the pointer goes.
    const bool gripsPointer =
        m_self->pressOnResizeGrip || (m_self->mouseOverResizeGrip && event->buttons() == Qt::NoButton);
    if (gripsPointer || (m_self->rmbDragStarted && m_self->frameless)) {
        event->ignore();
        return;
    }

    const bool handled = m_self->stateMachine->Update(event);
    if (PaintsOverViewport(m_self->stateMachine->ActiveStateFlags()))
        viewport()->update();
    if (m_self->StateHas(CanvasStateFlag::CapturesMouse))
        return;
    if (!handled)
        QGraphicsView::mouseMoveEvent(event);

    ContinueGizmoDrag(*event);
    m_self->lastPointerPos = event->position();
}

void Canvas::mouseReleaseEvent(QMouseEvent* event)
{
    const HandledPointer pointer(m_self->handledPointerPos, *event);
    m_self->touch.activeTouchCount = 0;
    // A drag goes on while its button is held, whatever other button is let go.
    const bool endsDrag = !event->buttons().testFlag(hx::input::InputManager::Get()->selectButton);
    if (endsDrag) {
        m_self->primaryButtonHeld = false;
        m_self->dragDuplicateArmed = false;
        // First, so that a drag gets its undo step whoever takes the release.
        FinishGizmoDrag();
    }
    if (m_self->pressOnResizeGrip) {
        if (event->buttons() == Qt::NoButton)
            m_self->pressOnResizeGrip = false;
        event->ignore();
        return;
    }
    if (m_self->rmbDragStarted && m_self->frameless) {
        event->ignore();
        m_self->rmbDragStarted = false;
        m_self->suppressSelectionClearForRmb = false;
        return;
    }

    const bool handled = m_self->stateMachine->Update(event);
    if (m_self->StateHas(CanvasStateFlag::CapturesMouse)) {
        viewport()->update();
        return;
    }
    if (!handled)
        QGraphicsView::mouseReleaseEvent(event);
    if (!endsDrag)
        return;

    UpdateGizmoRect();
    TryFillPropertiesOnSelection();
    UpdatePropertiesWidgetPosition();
    UpdateConstrainedItems();
}

void Canvas::wheelEvent(QWheelEvent* event)
{
    // A zoom inside an item is about the wheel's own point, and of the item there, wherever the pointer is by now.
    const HandledPointer pointer(m_self->handledPointerPos, *event);
    NotifyPanelsOfMouseActivity();
    if (m_self->touch.activeTouchCount > 0) {
        DiscardPendingZoom();
        event->accept();
        return;
    }
    if (m_self->stateMachine->Update(event) || m_self->StateHas(CanvasStateFlag::BlocksZoom)) {
        DiscardPendingZoom();
        return;
    }
    const int angle = event->angleDelta().y();
    if (angle == 0) {
        QGraphicsView::wheelEvent(event);
        return;
    }

    // A trackpad sends many events for each frame; they are gathered into one zoom.
    const float gathered = m_self->pendingWheelZoom + static_cast<float>(angle) * kWheelZoomPerAngleUnit;
    m_self->pendingWheelZoom = std::clamp(gathered, -kMaxPendingWheelZoom, kMaxPendingWheelZoom);
    m_self->pendingWheelAnchor = event->position().toPoint();
    if (!m_self->pendingZoomTimer.isActive())
        m_self->pendingZoomTimer.start();
    event->accept();
}

void Canvas::ApplyPendingZoom()
{
    const float amount = std::exchange(m_self->pendingWheelZoom, 0.0f);
    if (!qFuzzyIsNull(amount))
        ZoomAnchored(m_self->pendingWheelAnchor, amount);
}

void Canvas::DiscardPendingZoom()
{
    m_self->pendingWheelZoom = 0;
    m_self->pendingZoomTimer.stop();
}

QPoint Canvas::GetViewportMousePosition() const
{
    if (m_self->handledPointerPos)
        return *m_self->handledPointerPos;
    return mapFromGlobal(QCursor::pos());
}

QPointF Canvas::GetSceneMousePosition() const
{
    return mapToScene(GetViewportMousePosition());
}

bool Canvas::IsPointerOverViewport() const
{
    return viewport()->underMouse() && viewport()->isActiveWindow();
}

QPointF Canvas::GetMousePressScenePos() const
{
    return m_self->pressScenePos;
}

bool Canvas::IsHandlingDoubleClick() const
{
    return m_self->handlingDoubleClick;
}

QWidget* Canvas::GetRubberBand() const
{
    return m_self->rubberBand;
}

void Canvas::SetMouseOverResizeGrip(bool over)
{
    m_self->mouseOverResizeGrip = over;
}

bool Canvas::IsMouseOverResizeGrip() const
{
    return m_self->mouseOverResizeGrip;
}

void Canvas::SetSuppressSelectionClearForRmb(bool suppress)
{
    m_self->suppressSelectionClearForRmb = suppress;
}

void Canvas::SetRmbDragStarted(bool started)
{
    m_self->rmbDragStarted = started;
}
