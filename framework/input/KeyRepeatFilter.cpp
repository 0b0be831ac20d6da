#include "framework/input/KeyRepeatFilter.h"

#include <QKeyEvent>
#include <QWidget>

namespace hx::input {
namespace {

class KeyRepeatFilter : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type == QEvent::KeyPress || type == QEvent::KeyRelease || type == QEvent::ShortcutOverride) {
            if (static_cast<QKeyEvent*>(event)->isAutoRepeat()) {
                event->accept();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void IgnoreKeyRepeat(QWidget* widget)
{
    if (widget)
        widget->installEventFilter(new KeyRepeatFilter(widget));
}

} // namespace hx::input
