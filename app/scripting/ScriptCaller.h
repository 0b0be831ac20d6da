#pragma once

namespace tessary::scripting {

/// Who started a run: Tessary itself (the console, script files, plug-ins and their actions) or a program outside it,
/// through one of the local servers. What an outside program's script does is never its user's own: such a run always
/// has a time limit, which holds through the forms and dialogs it brings up, a form it opens says who asks, only that
/// server's cancel stops it, the user's own runs are refused while it waits rather than run inside it, and the value it
/// returns arrives whole or as an error.
enum class ScriptCaller {
    Tessary,
    McpClient,
    AutomationClient,
};

} // namespace tessary::scripting
