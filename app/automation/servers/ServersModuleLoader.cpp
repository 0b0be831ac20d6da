/*
 * Fetches the servers' module by name through the platform's loader and hands the resulting
 * pointer to the caller unchanged.
 */
#include "app/automation/servers/ServersModule.h"
#include "framework/platform/Modules.h"

namespace tessary::scripting::servers {

const Module* LoadModule()
{
    return hx::platform::LoadModuleOnce<Module>("tessary_servers", kModuleEntryName,
                                                "The local automation and MCP servers cannot start");
}

} // namespace tessary::scripting::servers
