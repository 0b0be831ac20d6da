/*
 * Decides whether a wheel event reaches a field's own handler, and in which direction.
 */
#include "framework/ui/components/inputs/WheelPolicy.h"

#include <QWheelEvent>

namespace hx::ui::components {

void DeliverWheelEvent(QWheelEvent* event, bool inverted, const std::function<void(QWheelEvent*)>& handler)
{
    if (!inverted) {
        handler(event);
        return;
    }
    // A copy carries the reversed angle: 120 becomes -120.
    QWheelEvent turned(event->position(), event->globalPosition(), event->pixelDelta(), -event->angleDelta(),
                       event->buttons(), event->modifiers(), event->phase(), event->inverted(), event->source());
    handler(&turned);
    // Qt reads the original to decide whether the parent gets the event, so the handler's verdict
    // is copied back.
    event->setAccepted(turned.isAccepted());
}

void WheelPolicy::ApplyWheelPolicy(QWheelEvent* event, bool inUse,
                                   const std::function<void(QWheelEvent*)>& handler) const
{
    // Ignoring the event lets it go on to the parent widget.
    if (m_ignore && !inUse)
        event->ignore();
    else
        DeliverWheelEvent(event, m_inverted, handler);
}

} // namespace hx::ui::components
