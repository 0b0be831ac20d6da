/*
 * Plays mouse and wheel input on a canvas's viewport as if it came from the window system, at
 * positions given in scene coordinates. Every gesture ends in Send, which moves the real cursor
 * before it delivers the event. Held buttons and modifiers stay in the driver between calls, so a
 * press lasts until its release and modifiers until they are set again.
 */
#include "tests/support/CanvasDriver.h"

#include "app/canvas/Canvas.h"
#include "framework/platform/UserPrompts.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QTest>
#include <QWheelEvent>

namespace test {

CanvasDriver::CanvasDriver(Canvas& canvas)
    : m_canvas(canvas)
{
    qApp->installEventFilter(this);
}

// Returning true drops the event. The driver's own moves pass, since they go to the viewport, a
// widget and not a QWindow.
bool CanvasDriver::eventFilter(QObject* watched, QEvent* event)
{
    // Moving the cursor makes the window system report a move of its own, later and without the held buttons.
    return event->type() == QEvent::MouseMove && watched->isWindowType();
}

void CanvasDriver::HoldModifiers(Qt::KeyboardModifiers modifiers)
{
    m_modifiers = modifiers;
    hx::platform::OverrideHeldModifiers(modifiers);
}

void CanvasDriver::MoveTo(const QPointF& scenePos)
{
    SendMouse(QEvent::MouseMove, m_canvas.mapFromScene(scenePos));
}

void CanvasDriver::Press(const QPointF& scenePos, Qt::MouseButton button)
{
    MoveTo(scenePos);
    SendMouse(QEvent::MouseButtonPress, m_canvas.mapFromScene(scenePos), button);
}

void CanvasDriver::PressLate(const QPointF& scenePos, const QPointF& pointerScenePos, Qt::MouseButton button)
{
    MoveTo(scenePos);
    // This press bypasses SendMouse, whose cursor position would match the event's, so it records
    // the held button itself.
    m_buttons.setFlag(button);
    const QPoint viewportPos = m_canvas.mapFromScene(scenePos);
    QMouseEvent event(QEvent::MouseButtonPress, viewportPos, m_canvas.viewport()->mapToGlobal(viewportPos), button,
                      m_buttons, m_modifiers);
    Send(event, m_canvas.viewport()->mapToGlobal(m_canvas.mapFromScene(pointerScenePos)));
}

void CanvasDriver::Release(const QPointF& scenePos, Qt::MouseButton button)
{
    SendMouse(QEvent::MouseButtonRelease, m_canvas.mapFromScene(scenePos), button);
}

void CanvasDriver::Click(const QPointF& scenePos, Qt::MouseButton button)
{
    Press(scenePos, button);
    Release(scenePos, button);
}

void CanvasDriver::DoubleClick(const QPointF& scenePos, Qt::MouseButton button)
{
    Click(scenePos, button);
    // The double click stands in for the second press, as in Qt's own sequence, and marks the
    // button held again until the release below.
    SendDoubleClick(scenePos, button);
    Release(scenePos, button);
}

void CanvasDriver::SendDoubleClick(const QPointF& scenePos, Qt::MouseButton button)
{
    SendMouse(QEvent::MouseButtonDblClick, m_canvas.mapFromScene(scenePos), button);
}

void CanvasDriver::Drag(const QPointF& from, const QPointF& to, Qt::MouseButton button)
{
    constexpr int kSteps = 4;
    // Both ends are mapped before the press, so a view that scrolls during the drag does not bend
    // the way. From (0, 0) to (100, 40) the moves go to (25, 10), (50, 20), (75, 30) and (100,
    // 40).
    const QLineF way(m_canvas.mapFromScene(from), m_canvas.mapFromScene(to));
    Press(from, button);
    for (int step = 1; step <= kSteps; ++step)
        SendMouse(QEvent::MouseMove, way.pointAt(qreal(step) / kSteps).toPoint());
    SendMouse(QEvent::MouseButtonRelease, way.p2().toPoint(), button);
}

void CanvasDriver::Wheel(const QPointF& scenePos, int angleDelta)
{
    const QPoint viewportPos = m_canvas.mapFromScene(scenePos);
    const QPoint globalPos = m_canvas.viewport()->mapToGlobal(viewportPos);
    QWheelEvent event(viewportPos, globalPos, {}, {0, angleDelta}, m_buttons, m_modifiers, Qt::NoScrollPhase, false);
    Send(event, globalPos);
}

void CanvasDriver::SendMouse(QEvent::Type type, const QPoint& viewportPos, Qt::MouseButton button)
{
    // Updated before the event is built, as Qt expects: with left and right held, releasing right
    // reports left alone. A move changes nothing.
    if (type != QEvent::MouseMove)
        m_buttons.setFlag(button, type != QEvent::MouseButtonRelease);
    const QPoint globalPos = m_canvas.viewport()->mapToGlobal(viewportPos);
    QMouseEvent event(type, viewportPos, globalPos, button, m_buttons, m_modifiers);
    Send(event, globalPos);
}

void CanvasDriver::Send(QEvent& event, const QPoint& globalPos)
{
    // The cursor goes first, so that handlers asking QCursor::pos() find it where this call puts
    // it.
    QCursor::setPos(globalPos);
    QSpontaneKeyEvent::setSpontaneous(&event);
    qApp->notify(m_canvas.viewport(), &event);
}

} // namespace test
