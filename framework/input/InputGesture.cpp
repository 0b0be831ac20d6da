#include "framework/input/InputGesture.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <optional>
#include <utility>

namespace hx::input {
namespace {

/// A wheel turns in clicks, with no press or release around them: it has come to rest once none came for this long.
constexpr int kWheelRestMs = 400;

class GestureCounter : public QObject
{
public:
    explicit GestureCounter(QObject* application)
        : QObject(application)
    {
        application->installEventFilter(this);
        wheelTurning.setSingleShot(true);
        wheelTurning.setInterval(kWheelRestMs);
        connect(&wheelTurning, &QTimer::timeout, this, [this] { ReleasedIf(true); });
    }

    ~GestureCounter() override { RunAfterDrag(); }

    quint64 count = 0;
    bool dragging = false;
    /// The window that took the drag's press. Once a modal window blocks it or it hides, it takes no more mouse
    /// events, so the drag's release will not come.
    QPointer<QWindow> dragWindow;
    /// The key held down, by scan code where the platform gives one (its text may change with the modifiers before it
    /// is let go). Modifiers do not count: one held for a shortcut may have its release taken by the window that the
    /// shortcut opens. Only the last key pressed repeats, so a press of another key, or of a button, ends its hold
    /// even when its release went astray.
    std::optional<quint32> heldKey;
    /// Runs from each click of the wheel until it has come to rest.
    QTimer wheelTurning;
    QList<std::function<void()>> afterDrag;

    bool HeldDown() const { return dragging || heldKey.has_value(); }
    bool Held() const { return HeldDown() || wheelTurning.isActive(); }

    void RunAfterDrag()
    {
        for (const std::function<void()>& action : std::exchange(afterDrag, {}))
            action();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            const auto* key = static_cast<const QKeyEvent*>(event);
            if (key->isAutoRepeat())
                break;
            ++count;
            if (IsModifier(key->key()))
                break;
            const quint32 id = key->nativeScanCode() != 0 ? key->nativeScanCode() : quint32(key->key());
            if (event->type() == QEvent::KeyPress)
                SetHeldKey(id);
            else if (heldKey == id)
                SetHeldKey(std::nullopt);
            break;
        }
        case QEvent::Wheel:
            // Once for each widget that the click passes on its way up.
            wheelTurning.start();
            break;
        case QEvent::ApplicationDeactivate:
            // The releases go to the application that is active now.
            SetHeldKey(std::nullopt);
            break;
        case QEvent::WindowBlocked:
        case QEvent::Hide:
            // A press that opens a dialog, such as a click that asks for a new board's name: the window under a modal
            // window is given no mouse events, and a hidden one none at all, so the release is lost.
            if (dragging && watched->isWindowType() && watched == dragWindow)
                SetDragging(false);
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::TabletPress:
        case QEvent::TabletRelease:
            ++count;
            if (event->type() != QEvent::MouseButtonRelease && event->type() != QEvent::TabletRelease) {
                SetHeldKey(std::nullopt);
                if (QWindow* window = WindowOf(watched))
                    dragWindow = window;
            }
            SetDragging(static_cast<const QSinglePointEvent*>(event)->buttons() != Qt::NoButton);
            break;
        case QEvent::MouseMove:
        case QEvent::TabletMove:
            // A release can go astray, as when the window that took the press closes on a double click: the pointer
            // moving with no button down shows that the drag is over.
            if (dragging && static_cast<const QSinglePointEvent*>(event)->buttons() == Qt::NoButton)
                SetDragging(false);
            break;
        case QEvent::TouchBegin:
        case QEvent::TouchEnd:
            ++count;
            if (event->type() == QEvent::TouchBegin) {
                if (QWindow* window = WindowOf(watched))
                    dragWindow = window;
            }
            SetDragging(event->type() == QEvent::TouchBegin);
            break;
        default:
            break;
        }
        return false;
    }

private:
    /// The window that an event for `object` came through: the press reaches its window before its widget.
    static QWindow* WindowOf(QObject* object)
    {
        if (object->isWindowType())
            return static_cast<QWindow*>(object);
        if (object->isWidgetType())
            return static_cast<QWidget*>(object)->window()->windowHandle();
        return nullptr;
    }

    static bool IsModifier(int key)
    {
        switch (key) {
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Meta:
        case Qt::Key_Alt:
        case Qt::Key_AltGr:
        case Qt::Key_CapsLock:
        case Qt::Key_NumLock:
        case Qt::Key_ScrollLock:
        case Qt::Key_Super_L:
        case Qt::Key_Super_R:
        case Qt::Key_Hyper_L:
        case Qt::Key_Hyper_R:
            return true;
        default:
            return false;
        }
    }

    void SetDragging(bool down)
    {
        const bool wasHeld = Held();
        dragging = down;
        ReleasedIf(wasHeld);
    }

    void SetHeldKey(std::optional<quint32> key)
    {
        const bool wasHeld = Held();
        heldKey = key;
        ReleasedIf(wasHeld);
    }

    void ReleasedIf(bool wasHeld)
    {
        if (wasHeld && !Held() && !afterDrag.isEmpty()) {
            // After the release has reached its widget, which may make the gesture's last change.
            QMetaObject::invokeMethod(this, &GestureCounter::RunAfterDrag, Qt::QueuedConnection);
        }
    }
};

GestureCounter* Counter()
{
    static QPointer<GestureCounter> counter;
    if (!counter && QCoreApplication::instance())
        counter = new GestureCounter(QCoreApplication::instance());
    return counter;
}

// From the application's start, so that the first drag is seen whole.
void StartCounting()
{
    Counter();
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(StartCounting)

quint64 GestureCount()
{
    const GestureCounter* counter = Counter();
    return counter ? counter->count : 0;
}

bool GestureHeld()
{
    const GestureCounter* counter = Counter();
    return counter && counter->Held();
}

bool GestureHeldDown()
{
    const GestureCounter* counter = Counter();
    return counter && counter->HeldDown();
}

void AfterDrag(std::function<void()> action)
{
    GestureCounter* counter = Counter();
    if (counter && counter->Held())
        counter->afterDrag.append(std::move(action));
    else
        action();
}

} // namespace hx::input
