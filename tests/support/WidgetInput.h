#pragma once

#include <QAbstractButton>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QWheelEvent>

/// Input that QTest lacks, and a way to find the controls of a composite widget.
namespace test {

/// Null when there is none.
template <typename Widget = QAbstractButton>
Widget* ByToolTip(const QWidget& parent, const QString& toolTip)
{
    for (Widget* child : parent.findChildren<Widget*>()) {
        if (child->toolTip() == toolTip)
            return child;
    }
    return nullptr;
}

/// A size apart from the window's own that fits its screen, for showing that a window state restores: newer
/// platforms fit a restored window into the screen. Empty when the screen leaves no room for one.
inline QSize RestorableSize(const QWidget& window)
{
    const QSize room = window.screen()->availableGeometry().size();
    const QSize size(window.minimumWidth(), (window.minimumHeight() + room.height()) / 2);
    return size.width() <= room.width() && size.height() < room.height() && size != window.size() ? size : QSize();
}

/// A notch is an `angleDelta` of 120; trackpads also give a `pixelDelta`.
inline void TurnWheel(QWidget* widget, QPointF position, int angleDelta, Qt::KeyboardModifiers modifiers = {},
                      int pixelDelta = 0)
{
    QWheelEvent event(position, widget->mapToGlobal(position), {0, pixelDelta}, {0, angleDelta}, Qt::NoButton,
                      modifiers, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(widget, &event);
}

/// Presses, moves once and releases.
inline void DragMouse(QWidget* widget, QPointF from, QPointF to, Qt::MouseButton button = Qt::LeftButton)
{
    const auto send = [&](QEvent::Type type, QPointF position, Qt::MouseButton changed, Qt::MouseButtons held) {
        QMouseEvent event(type, position, widget->mapToGlobal(position), changed, held, Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &event);
    };
    send(QEvent::MouseButtonPress, from, button, button);
    send(QEvent::MouseMove, to, Qt::NoButton, button);
    send(QEvent::MouseButtonRelease, to, button, Qt::NoButton);
}

} // namespace test
