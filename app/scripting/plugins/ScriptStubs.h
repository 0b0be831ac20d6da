#pragma once

#include <QString>

namespace tessary::scripting {

class ScriptingService;

/// The Luau type definitions of the scripting API ("tessary.d.luau"), for editors and tools that check or complete
/// scripts, and for the console's signature help, which reads them line by line: one member to a line, four spaces to
/// a level. They describe the table `tessary` and its handles as the API builds them.
class ScriptStubs
{
public:
    /// Built anew on every call: the union `ActionId` lists the actions registered right now. `service` may be null;
    /// with an engine, its own definitions of value types and object bindings follow.
    static QString Generate(const ScriptingService* service);
};

} // namespace tessary::scripting
