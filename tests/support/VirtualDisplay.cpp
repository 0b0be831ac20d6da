/*
 * Starts a script as a child process and takes the display's name from its first line of output.
 */
#include "tests/support/VirtualDisplay.h"

#include "tests/support/Files.h"

namespace test {
namespace {

constexpr int kDisplayStartTimeoutMs = 90'000;

} // namespace

VirtualDisplay::VirtualDisplay()
{
    // The display lasts until `cat` sees its input close.
    m_display.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_display.start(SourcePath("scripts/with-display"), {"sh", "-c", "echo $DISPLAY; exec cat"});
    if (!m_display.waitForReadyRead(kDisplayStartTimeoutMs))
        qFatal("Cannot start a virtual display");
    m_name = QString::fromLocal8Bit(m_display.readLine().trimmed());
}

VirtualDisplay::~VirtualDisplay()
{
    // Must come before the wait, which would otherwise run into its timeout of 30 seconds.
    m_display.closeWriteChannel();
    m_display.waitForFinished();
}

} // namespace test
