#pragma once

// Modules are libraries that the program loads the first time it needs them, so that a start which does not use
// them does not pay for loading them and the libraries behind them. Each exports one entry function; only plain
// values and interfaces of the program's own cross between the two.

#include <QtGlobal>

namespace hx::platform {

/// The function `entryName` of the module `moduleName`, looked for beside the program (as in the build tree), then
/// where an installation puts modules on Linux, then in the bundle's PlugIns folder on macOS. A module that loaded
/// stays loaded until the program ends: what it made may still use its code. Null, with a warning that says what
/// `purpose` cannot be done, when no folder has a module that exports the entry.
QFunctionPointer ResolveModuleEntry(const char* moduleName, const char* entryName, const char* purpose);

/// The one `Module` that the module `moduleName` gives through its entry, a `const Module* ()`: loaded on the first
/// call, as ResolveModuleEntry() says, and null on every call when it did not load.
template <typename Module>
const Module* LoadModuleOnce(const char* moduleName, const char* entryName, const char* purpose)
{
    static const Module* const module = [&] {
        using Entry = const Module* (*)();
        const auto entry = reinterpret_cast<Entry>(ResolveModuleEntry(moduleName, entryName, purpose));
        return entry ? entry() : nullptr;
    }();
    return module;
}

} // namespace hx::platform
