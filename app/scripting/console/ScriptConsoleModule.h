#pragma once

namespace tessary::scripting {

/// Hands the scripting service the console window, which the service makes on first use. Call it before the service
/// is registered; GUI thread only.
void RegisterScriptConsole();

} // namespace tessary::scripting
