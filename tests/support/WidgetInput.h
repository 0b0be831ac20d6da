#pragma once

#include "tests/support/Waiting.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QScreen>
#include <QTabletEvent>
#include <QTest>
#include <QWheelEvent>

#include <functional>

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

/// A pressure-sensitive pen, the same for every test of a process.
inline const QPointingDevice* Pen()
{
    // Owned by the application: a device that outlived it would unregister itself from a registry already gone.
    static const QPointingDevice* pen =
        new QPointingDevice("test pen", 4711, QInputDevice::DeviceType::Stylus, QPointingDevice::PointerType::Pen,
                            QInputDevice::Capability::Position | QInputDevice::Capability::Pressure, 1, 3, QString(),
                            QPointingDeviceUniqueId(), qApp);
    return pen;
}

/// Whether the pen's event was taken. The pen's tip is down from the press until the release.
inline bool SendTablet(QWidget* widget, QEvent::Type type, QPointF position, double pressure = 1.0)
{
    const Qt::MouseButtons held = type == QEvent::TabletRelease ? Qt::NoButton : Qt::LeftButton;
    QTabletEvent event(type, Pen(), position, widget->mapToGlobal(position), pressure, 0, 0, 0, 0, 0, Qt::NoModifier,
                       type == QEvent::TabletMove ? Qt::NoButton : Qt::LeftButton, held);
    const bool handled = QCoreApplication::sendEvent(widget, &event);
    return handled && event.isAccepted();
}

/// For what follows the pointer over `widget`: takes the pointer out of its window, then gives another window the
/// focus. `show` brings it back before each, and `gone` must then come true. Empty, or the step that failed.
inline QString TakePointerAndFocusAway(QWidget& widget, const std::function<bool()>& show,
                                       const std::function<bool()>& gone)
{
    if (!show())
        return QStringLiteral("not shown");
    QCursor::setPos(widget.window()->mapToGlobal(QPoint(-200, -200)));
    if (!WaitUntil(gone))
        return QStringLiteral("stayed when the pointer left");
    if (!show())
        return QStringLiteral("not shown again");
    QWidget other;
    other.setGeometry(widget.window()->mapToGlobal(QPoint(widget.window()->width() + 100, 0)).x(), 0, 100, 100);
    other.show();
    other.activateWindow();
    if (!QTest::qWaitForWindowActive(&other))
        return QStringLiteral("the other window took no focus");
    return WaitUntil(gone) ? QString() : QStringLiteral("stayed when the window lost its focus");
}

} // namespace test
