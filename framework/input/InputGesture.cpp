#include "framework/input/InputGesture.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>

#include <utility>

namespace hx::input {
namespace {

class GestureCounter : public QObject
{
public:
    explicit GestureCounter(QObject* application)
        : QObject(application)
    {
        application->installEventFilter(this);
    }

    ~GestureCounter() override { RunAfterDrag(); }

    quint64 count = 0;
    bool dragging = false;
    QList<std::function<void()>> afterDrag;

    void RunAfterDrag()
    {
        for (const std::function<void()>& action : std::exchange(afterDrag, {}))
            action();
    }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            count += !static_cast<const QKeyEvent*>(event)->isAutoRepeat();
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::TabletPress:
        case QEvent::TabletRelease:
            ++count;
            SetDragging(static_cast<const QSinglePointEvent*>(event)->buttons() != Qt::NoButton);
            break;
        case QEvent::TouchBegin:
        case QEvent::TouchEnd:
            ++count;
            SetDragging(event->type() == QEvent::TouchBegin);
            break;
        default:
            break;
        }
        return false;
    }

private:
    void SetDragging(bool down)
    {
        if (std::exchange(dragging, down) && !down && !afterDrag.isEmpty()) {
            // After the release has reached its widget, which may make the drag's last change.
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

void AfterDrag(std::function<void()> action)
{
    GestureCounter* counter = Counter();
    if (counter && counter->dragging)
        counter->afterDrag.append(std::move(action));
    else
        action();
}

} // namespace hx::input
