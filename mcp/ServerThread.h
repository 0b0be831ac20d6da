#pragma once

#include <functional>

class QThread;

namespace tessary::mcp {

/// The thread on which the local servers read and answer their sockets, so that a ping or a cancel never waits for a
/// script that holds the GUI thread. It starts on first use and ends with the program.
QThread* ServerThread();

/// Runs `work` on the server thread and returns once it has run; at once when called there. `work` must not wait for
/// the thread that calls this.
void RunOnServerThread(const std::function<void()>& work);

} // namespace tessary::mcp
