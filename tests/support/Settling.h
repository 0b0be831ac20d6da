#pragma once

#include "tests/support/Waiting.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>

namespace test {

/// Whether the program still works in the background: on a thread pool (Qt's or one of its own), in a child process,
/// on the network, loading a picture into the image cache, or by a timer that is due in a moment.
bool BackgroundWorkRuns();

/// Runs the event loop until the work that the last step started has ended and two looks in a row agree, so that what
/// comes next sees the same program on any machine under any load. Gives the last look. `look` is any callable whose
/// result compares with `==`.
template <typename Look>
auto Settle(const Look& look) -> decltype(look())
{
    using Seen = decltype(look());
    // The first look comes before any turn of the event loop, so it only sets the mark.
    std::optional<Seen> last;
    const bool settled = WaitUntil([&] {
        if (BackgroundWorkRuns())
            return false;
        Seen now = look();
        const bool same = last == now;
        last = std::move(now);
        return same;
    });
    EXPECT_TRUE(settled) << "never settled";
    return last ? *std::move(last) : look();
}

} // namespace test
