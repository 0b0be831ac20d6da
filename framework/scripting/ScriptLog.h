#pragma once

#include <QString>

namespace hx::scripting {

/// How loud a log line of a script is. The numbers are part of what the local servers send.
enum class ScriptLogLevel : int {
    Info = 0,    ///< `print` and the host's plain messages
    Warning = 1, ///< `warn`
    Error = 2,   ///< the host, for errors outside a run's result (a failed script callback)
};

/// One line that a script printed or warned, or that the host logged on a script's behalf.
struct ScriptLogEntry {
    ScriptLogLevel level = ScriptLogLevel::Info;
    QString message;
    /// Short source name of the Luau function that logged, as Luau reports it; empty for entries the host made.
    QString chunk;
    /// Line of the call in `chunk`; -1 when it cannot be told and for entries the host made.
    int line = -1;
};

} // namespace hx::scripting
