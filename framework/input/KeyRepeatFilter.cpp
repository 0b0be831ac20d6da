#include "framework/input/KeyRepeatFilter.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <memory>

namespace hx::input {
namespace {

/// How long a release waits for the press that would make it part of a repeat. The two come together, long before
/// the next repeat.
constexpr int kRepeatPairWaitMs = 30;

/// Drops the repeats of a held key. Most window systems mark them; some send each repeat as an unmarked release and
/// press that carry one timestamp, so a release is held back until it is clear that no such press follows.
class KeyRepeatFilter : public QObject
{
public:
    explicit KeyRepeatFilter(QWidget* widget)
        : QObject(widget)
        , m_widget(widget)
    {
        m_wait.setSingleShot(true);
        m_wait.setInterval(kRepeatPairWaitMs);
        connect(&m_wait, &QTimer::timeout, this, &KeyRepeatFilter::DeliverRelease);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (m_delivering || watched != m_widget ||
            (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride))
            return QObject::eventFilter(watched, event);

        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->isAutoRepeat())
            return Swallow(event);
        if (m_release) {
            if (key->key() == m_release->key() && key->timestamp() == m_release->timestamp()) {
                if (type == QEvent::KeyPress)
                    Forget();
                return Swallow(event);
            }
            DeliverRelease();
        }
        // Without a timestamp nothing can be told apart.
        if (type == QEvent::KeyRelease && key->timestamp() != 0) {
            m_release.reset(static_cast<QKeyEvent*>(key->clone()));
            m_wait.start();
            return Swallow(event);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    static bool Swallow(QEvent* event)
    {
        event->accept();
        return true;
    }

    void Forget()
    {
        m_wait.stop();
        m_release.reset();
    }

    void DeliverRelease()
    {
        m_wait.stop();
        const std::unique_ptr<QKeyEvent> release = std::move(m_release);
        if (!release || !m_widget)
            return;
        m_delivering = true;
        QCoreApplication::sendEvent(m_widget, release.get());
        m_delivering = false;
    }

    QPointer<QWidget> m_widget;
    QTimer m_wait;
    std::unique_ptr<QKeyEvent> m_release;
    bool m_delivering = false;
};

} // namespace

void IgnoreKeyRepeat(QWidget* widget)
{
    if (widget)
        widget->installEventFilter(new KeyRepeatFilter(widget));
}

} // namespace hx::input
