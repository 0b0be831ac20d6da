#include "framework/input/InputGesture.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>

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

    quint64 count = 0;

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
        case QEvent::TouchBegin:
        case QEvent::TouchEnd:
            ++count;
            break;
        default:
            break;
        }
        return false;
    }
};

} // namespace

quint64 GestureCount()
{
    static QPointer<GestureCounter> counter;
    if (!counter && QCoreApplication::instance())
        counter = new GestureCounter(QCoreApplication::instance());
    return counter ? counter->count : 0;
}

} // namespace hx::input
