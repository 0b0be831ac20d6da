/*
 * Hands the platform layer the module's name, its entry function and a failure text, and returns
 * what comes back.
 */
#include "framework/network/NetworkModule.h"
#include "framework/platform/Modules.h"

namespace hx::net {

const Module* LoadModule()
{
    return hx::platform::LoadModuleOnce<Module>("tessary_network", kModuleEntryName,
                                                "Nothing can be sent over the network");
}

} // namespace hx::net
