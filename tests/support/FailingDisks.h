#pragma once

#include <QString>

#include <gtest/gtest.h>

namespace test {

/// Folders on which saving fails for real: a full disk and a read-only folder. Permissions would not do, as the tests
/// may run as root. The mounts need a process with mounts of its own, so a test runs itself again in one:
///
///     if (!test::IsSecondProcess())
///         return test::RunWithOwnMounts();
///     test::MountSmallDisk(test::ScratchPath("full"), 1 << 20);
class FailingDisks
{
public:
    /// Runs the current test again in a process with mounts that no other process sees, or skips it, with the
    /// reason, where this machine allows no such process.
    static void RunWithOwnMounts();

    /// Puts an empty memory disk of about `bytes` on `folder`, hiding what was there.
    [[nodiscard]] static testing::AssertionResult MountSmallDisk(const QString& folder, qint64 bytes);
    /// Takes up all the room that is left on the disk of `folder`.
    [[nodiscard]] static testing::AssertionResult FillDisk(const QString& folder);
    /// Makes `folder` and all below it read-only, for root as well.
    [[nodiscard]] static testing::AssertionResult MakeReadOnly(const QString& folder);
};

} // namespace test
