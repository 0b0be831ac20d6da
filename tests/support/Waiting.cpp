#include "tests/support/Waiting.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

#include <utility>

namespace test {

bool WaitUntil(const std::function<bool()>& condition, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(1);
        FlushEvents();
    }
    return true;
}

void FlushEvents()
{
    // Delivering one event often posts the next.
    constexpr int kRounds = 3;
    for (int round = 0; round < kRounds; ++round) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

EachTurn::EachTurn(std::function<void()> look)
    : m_look(std::move(look))
{
    m_timer.callOnTimeout(this, [this] { m_look(); });
    m_timer.start(0);
}

} // namespace test
