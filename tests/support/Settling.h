#pragma once

#include "tests/support/Waiting.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <optional>
#include <utility>

namespace test {

/// What the program still does in the background, one line for each kind: work on a thread pool (Qt's or one of its
/// own), in a child process or on the network, pictures loading into the image cache, media players loading their
/// source or handing over what their owners wait for, jobs that show their progress, animations, and timers that are
/// due in a moment. Empty when it does nothing.
QStringList BackgroundWork();
inline bool BackgroundWorkRuns()
{
    return !BackgroundWork().isEmpty();
}
/// Leaves the media players that load now, or whose owners wait for them now, out of BackgroundWork() for as long as
/// they go on doing so: one that never tells would hold up every wait after the one that it failed.
void GiveUpOnLoadingPlayers();

/// Runs the event loop until the work that the last step started has ended and two looks in a row, taken after it
/// ended, agree, so that what comes next sees the same program on any machine under any load. Gives the last look.
/// `look` is any callable whose result compares with `==`. Work that never ends fails the test once the wait runs
/// out, naming what it waited for.
template <typename Look>
auto Settle(const Look& look) -> decltype(look())
{
    using Seen = decltype(look());
    // The first look comes before any turn of the event loop, so it only sets the mark. Work that ends hands its
    // result over at a later turn, so a look taken while it ran does not count either.
    std::optional<Seen> last;
    QStringList running;
    const bool settled = WaitUntil([&] {
        running = BackgroundWork();
        if (!running.isEmpty()) {
            last.reset();
            return false;
        }
        Seen now = look();
        const bool same = last == now;
        last = std::move(now);
        return same;
    });
    EXPECT_TRUE(settled) << "never settled"
                         << (running.isEmpty() ? std::string(", as what it saw kept changing")
                                               : ", waiting for " + running.join("; ").toStdString());
    if (!settled)
        GiveUpOnLoadingPlayers();
    return last ? *std::move(last) : look();
}

} // namespace test
