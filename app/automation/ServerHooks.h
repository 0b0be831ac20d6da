#pragma once

namespace tessary::scripting {

/// Hands the scripting service the automation server, the MCP server and the MCP dialog. Call before the service is
/// registered. Nothing of Qt Network loads until a server starts.
void RegisterServerHooks();

} // namespace tessary::scripting
