#pragma once

#include <QEvent>
#include <QObject>
#include <QPointF>

class Canvas;

namespace test {

/// Works the mouse and the wheel over a shown canvas. Positions are in scene coordinates, and QCursor::pos() follows.
class CanvasDriver : public QObject
{
public:
    explicit CanvasDriver(Canvas& canvas);

    /// Held from now on, until the next call.
    void HoldModifiers(Qt::KeyboardModifiers modifiers);

    void MoveTo(const QPointF& scenePos);
    void Press(const QPointF& scenePos, Qt::MouseButton button = Qt::LeftButton);
    /// A press at `scenePos` that the canvas, busy, handles only once the pointer has moved on to `pointerScenePos`.
    void PressLate(const QPointF& scenePos, const QPointF& pointerScenePos, Qt::MouseButton button = Qt::LeftButton);
    void Release(const QPointF& scenePos, Qt::MouseButton button = Qt::LeftButton);
    void Click(const QPointF& scenePos, Qt::MouseButton button = Qt::LeftButton);
    void DoubleClick(const QPointF& scenePos, Qt::MouseButton button = Qt::LeftButton);
    /// The event that a quick second press brings, alone: without a press before it or a release after it.
    void SendDoubleClick(const QPointF& scenePos, Qt::MouseButton button = Qt::LeftButton);
    /// Presses, moves in a few steps and releases. The way is fixed on screen at the start, so the view may move.
    void Drag(const QPointF& from, const QPointF& to, Qt::MouseButton button = Qt::LeftButton);
    /// One notch is 120.
    void Wheel(const QPointF& scenePos, int angleDelta);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SendMouse(QEvent::Type type, const QPoint& viewportPos, Qt::MouseButton button = Qt::NoButton);
    void Send(QEvent& event, const QPoint& globalPos);

    Canvas& m_canvas;
    Qt::MouseButtons m_buttons;
    Qt::KeyboardModifiers m_modifiers;
};

} // namespace test
