/*
 * Turns a mouse drag into panning or zooming of the canvas. Update sorts the events: a press that
 * matches the zoom binding sets m_zoomAnchor, and moves then zoom if that anchor is set and pan
 * otherwise. Releasing the last button goes back to idle, and Exit clears both stored positions so
 * that the next drag starts afresh.
 */
#include "app/states/PanZoomState.h"

#include "app/canvas/Canvas.h"
#include "app/identifiers/Settings.h"
#include "app/states/StateInput.h"
#include "framework/settings/UserPreferences.h"
#include "framework/ui/theme/AppCursors.h"
#include "framework/ui/theme/UiEnums.h"

#include <QMouseEvent>

PanZoomState::PanZoomState(CanvasStateMachine* machine)
    : CanvasState(machine)
{
}

PanZoomState::~PanZoomState()
{
    qDebug("~PanZoomState()");
}

void PanZoomState::Enter()
{
    qDebug("PanZoomState::Enter");
}

void PanZoomState::Exit()
{
    qDebug("PanZoomState::Exit");
    m_lastPosition.reset();
    m_zoomAnchor.reset();
    GetCanvas()->viewport()->setCursor(hx::ui::GetAppCursors()->arrow);
}

bool PanZoomState::Update(QEvent* event)
{
    const auto* mouse = dynamic_cast<QMouseEvent*>(event);
    if (!mouse)
        return false;

    switch (event->type()) {
    case QEvent::MouseButtonPress:
        // Consumed, because the alternative bindings use the button that would otherwise start moving the selection.
        OnPress(*mouse);
        return true;
    case QEvent::MouseMove:
        if (!m_zoomAnchor)
            return PanTo(mouse->position());
        ZoomTo(mouse->position());
        return true;
    case QEvent::MouseButtonRelease:
        // On a release, buttons() no longer includes the released button, so the state stays while
        // another is held.
        if (mouse->buttons() == Qt::NoButton) {
            qDebug("PanZoomState::Update End");
            TransitionTo(stateids::IDLE);
        }
        return false;
    default:
        return false;
    }
}

void PanZoomState::OnPress(const QMouseEvent& press)
{
    if (!stateinput::MatchesBinding(press, Settings::Input::ALTERNATIVE_ZOOM_SHORTCUT))
        return;
    qDebug("PanZoomState::Update Zoom Mode Start");
    m_zoomAnchor = press.position();
    GetCanvas()->BeginZoomAnchor(m_zoomAnchor->toPoint());
    GetCanvas()->viewport()->setCursor(hx::ui::GetAppCursors()->sizeHor);
}

void PanZoomState::ZoomTo(const QPointF& position)
{
    using hx::ui::EDirection2D;
    const auto axis = hx::ui::PreferenceOr(Settings::Categories::INPUT, Settings::Input::ALTERNATIVE_ZOOM_AXIS,
                                           EDirection2D::Horizontal);
    const QPointF travel = position - *m_zoomAnchor;
    // Travel counts from the anchor, not from the previous move. Viewport y grows downwards, hence
    // the sign: from y 200 up to 150 gives +50.
    const qreal rightOrUp = axis == EDirection2D::Vertical ? -travel.y() : travel.x();
    GetCanvas()->ZoomAnchoredDiff(m_zoomAnchor->toPoint(), float(rightOrUp));
}

bool PanZoomState::PanTo(const QPointF& position)
{
    QWidget* viewport = GetCanvas()->viewport();
    if (!m_lastPosition) {
        qDebug("PanZoomState::Update Start");
        m_lastPosition = position;
        viewport->setCursor(hx::ui::GetAppCursors()->dragMove);
    }

    // Leaves out the first column and row: in a viewport 800 wide, x from 1 to 799 pans, while 0
    // or 800 jumps.
    if (!viewport->rect().adjusted(1, 1, 0, 0).contains(position.toPoint())) {
        const QPoint middle = viewport->rect().center();
        QCursor::setPos(viewport->mapToGlobal(middle));
        // Without this the next move would pan back by the whole jump.
        m_lastPosition = middle;
        return false;
    }
    GetCanvas()->Pan(position - *m_lastPosition);
    m_lastPosition = position;
    return true;
}
