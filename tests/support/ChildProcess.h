#pragma once

#include <QByteArray>
#include <QPoint>
#include <QStringList>

#include <gtest/gtest.h>

namespace test {

struct ProcessResult {
    int exitCode = -1; ///< -1 when the program did not start, crashed or had to be killed.
    QByteArray output;
    QByteArray errors;
};

/// Runs a program to its end. The event loop runs meanwhile, so the program can talk to an `HttpServer` of the test.
ProcessResult RunProcess(const QString& program, const QStringList& arguments);

/// Runs the current test again in a new process with the same home and scratch folder, to see what survives a restart:
///
///     if (test::IsSecondProcess()) { /* check */ return; }
///     /* prepare */
///     EXPECT_TRUE(test::RunSecondProcess());
testing::AssertionResult RunSecondProcess();
bool IsSecondProcess();

/// Leaves each of `copies`, named "file.Ab12Cd" or "file.Ab12Cd.part", as a save of its file that a crash cut off
/// leaves it: the save noted as under way and never ended. It runs the current test again in a process that, where the
/// test calls this, makes the copies that the first process named and ends.
testing::AssertionResult LeaveCopiesOfCutOffSaves(const QStringList& copies);

/// Like RunSecondProcess(), with the new process started through `launcher`, such as {"unshare", "-rm"}.
testing::AssertionResult RunSecondProcessThrough(const QStringList& launcher);

/// Like RunSecondProcess(), from a copy of the tests in a folder of the scratch folder: one without the modules that
/// the program loads on first use beside it.
testing::AssertionResult RunSecondProcessWithoutModules();

/// Runs the current test again on a virtual X display with a window manager, for what only a real window system
/// shows: the real pointer driven by xdotool, or how the window manager stacks windows.
///
///     if (QGuiApplication::platformName() != "xcb") { EXPECT_TRUE(test::RunOnVirtualDisplay()); return; }
testing::AssertionResult RunOnVirtualDisplay();

/// On the virtual display: presses mouse `button` (1 is the left) at `from`, moves the real pointer to `to` in small
/// steps and releases it there. Points are global.
void DragRealPointer(QPoint from, QPoint to, int button);

} // namespace test
