#pragma once

#include "tests/support/Sanitizers.h"

#include <QObject>
#include <QSemaphore>
#include <QTimer>

#include <functional>

namespace test {

/// Generous, because it only ever runs out when a test fails; the sanitizers make the heaviest work many times slower.
inline constexpr int kDefaultTimeoutMs = kSanitized ? 120'000 : 30'000;
/// For each step of the real program on a display of its own, such as its start, a window showing or a save ending:
/// a machine under full load slows those the most, and only a hang outlasts this.
inline constexpr int kProgramStepTimeoutMs = 4 * kDefaultTimeoutMs;

/// Runs the event loop until `condition` holds: `ASSERT_TRUE(test::WaitUntil([&] { return done; }));`
[[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, int timeoutMs = kDefaultTimeoutMs);

/// Delivers what is already pending: posted events, zero timers and deferred deletions.
void FlushEvents();

/// Runs `look` at each turn of the event loop for as long as it lives.
class EachTurn : public QObject
{
public:
    explicit EachTurn(std::function<void()> look);

private:
    std::function<void()> m_look;
    QTimer m_timer;
};

/// Holds the global thread pool, shrunk to one worker, until Release(), as a slow disk would: what is started meanwhile
/// waits. The pool's size comes back when it goes.
class HeldWorkers
{
public:
    HeldWorkers();
    ~HeldWorkers();
    HeldWorkers(const HeldWorkers&) = delete;
    HeldWorkers& operator=(const HeldWorkers&) = delete;

    void Release();
    bool Released() const { return m_released; }

private:
    const int m_threads;
    QSemaphore m_gate;
    bool m_released = false;
};

} // namespace test
