/*
 * Sorts the scripting API's completion entries into the name sets that member chains are looked up
 * in. The first call builds the sets, and every later call returns the same object.
 */
#include "app/scripting/highlighting/HighlightSymbols.h"

#include "app/scripting/completion/ScriptCompletions.h"

namespace tessary::scripting {

const LuauHighlightSymbols& HighlightSymbols()
{
    // Only names, kinds and scopes are read: the catalogue needs no signatures here.
    static const LuauHighlightSymbols symbols = [] {
        LuauHighlightSymbols sets;
        for (const hx::ui::widgets::CodeCompletion& entry : BuildScriptCompletions()) {
            const bool function = entry.kind == u"function";
            const bool property = entry.kind == u"property";
            // Scope "*" stands for no fixed path, so such an entry is kept under its bare label,
            // and one that is neither function nor property is dropped.
            if (entry.scope == u"*") {
                if (function)
                    sets.memberFunctions.insert(entry.label);
                else if (property)
                    sets.memberProperties.insert(entry.label);
                continue;
            }
            // Scope "math" with label "pi" gives "math.pi".
            const QString name = entry.scope.isEmpty() ? entry.label : entry.scope + u'.' + entry.label;
            if (entry.kind == u"namespace")
                sets.namespaces.insert(name);
            else if (function)
                sets.functions.insert(name);
            else if (property)
                sets.properties.insert(name);
        }
        return sets;
    }();
    return symbols;
}

} // namespace tessary::scripting
