/*
 * Installs a factory in the shared scripting hooks that builds a new console window for a given
 * service and board window.
 */
#include "app/scripting/console/ScriptConsoleModule.h"

#include "app/scripting/ScriptingHooks.h"
#include "app/scripting/console/ScriptConsoleWindow.h"

namespace tessary::scripting {

void RegisterScriptConsole()
{
    RegisteredScriptingHooks().createConsole = [](ScriptingService* service, BoardWindow* window) {
        return new ScriptConsoleWindow(service, window);
    };
}

} // namespace tessary::scripting
