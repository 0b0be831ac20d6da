/*
 * Polls conditions while running the event loop on the calling thread, and blocks the global
 * thread pool with a task that waits on a semaphore.
 */
#include "tests/support/Waiting.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <QThreadPool>

#include <utility>

namespace test {

bool WaitUntil(const std::function<bool()>& condition, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        // Checked after the condition, so even a timeout of 0 tests it once.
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
        // processEvents() alone doesn't deliver deferred deletions.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

EachTurn::EachTurn(std::function<void()> look)
    : m_look(std::move(look))
{
    m_timer.callOnTimeout(this, [this] { m_look(); });
    m_timer.start(0);
}

HeldWorkers::HeldWorkers()
    : m_threads(QThreadPool::globalInstance()->maxThreadCount())
{
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    QThreadPool::globalInstance()->start([this] { m_gate.acquire(); });
}

HeldWorkers::~HeldWorkers()
{
    // The blocked task must be let go first, or the wait below would never end.
    Release();
    QThreadPool::globalInstance()->waitForDone();
    QThreadPool::globalInstance()->setMaxThreadCount(m_threads);
}

void HeldWorkers::Release()
{
    // Only the first call opens the gate, so the destructor may follow an explicit release.
    if (!std::exchange(m_released, true))
        m_gate.release();
}

} // namespace test
