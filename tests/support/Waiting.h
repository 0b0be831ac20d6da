#pragma once

#include "tests/support/Sanitizers.h"

#include <functional>

namespace test {

/// Generous, because it only ever runs out when a test fails; the sanitizers make the heaviest work many times slower.
inline constexpr int kDefaultTimeoutMs = kSanitized ? 120'000 : 30'000;

/// Runs the event loop until `condition` holds: `ASSERT_TRUE(test::WaitUntil([&] { return done; }));`
[[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, int timeoutMs = kDefaultTimeoutMs);

/// Delivers what is already pending: posted events, zero timers and deferred deletions.
void FlushEvents();

} // namespace test
