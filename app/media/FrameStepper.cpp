/*
 * Runs queued requests one at a time on a shared decoder; each answer starts the next request. The
 * object must be owned by a shared_ptr, since RunFirst() calls shared_from_this().
 */
#include "app/media/FrameStepper.h"

#include "framework/async/Background.h"

#include <QCoreApplication>

#include <utility>

FrameStepper::FrameStepper(const QString& path)
    : m_decoder(path)
{
}

void FrameStepper::Enqueue(Request request)
{
    m_requests.append(std::move(request));
    if (m_requests.size() == 1)
        RunFirst();
}

void FrameStepper::RunFirst()
{
    const auto self = shared_from_this();
    hx::RunInBackground(
        qApp, [self, decode = m_requests.head().decode] { return decode(self->m_decoder); },
        [self](const Answer& answer) {
            // Dequeued before the callback runs, so an Enqueue() from within onAnswer starts a
            // decode only if none is running.
            const Request answered = self->m_requests.dequeue();
            if (!self->m_requests.isEmpty())
                self->RunFirst();
            answered.onAnswer(answer);
        });
}
