#pragma once

#include "framework/codeeditor/CodeCompletion.h"

/// The completion catalogue of the script console: Luau's keywords, builtins and standard libraries and the whole
/// `tessary` API, with the signatures that the API's type stubs declare.
namespace tessary::scripting {

class ScriptingService;

/// The catalogue, in a fixed order. The functions of the API and of its handles take their signatures from the
/// service's stub text; without a service they have none. Nothing is kept between calls: a caller that wants a
/// changed stub text builds the catalogue again.
QList<hx::ui::widgets::CodeCompletion> BuildScriptCompletions(const ScriptingService* service = nullptr);
/// The same with the stub text given (ScriptingService::GenerateStubs).
QList<hx::ui::widgets::CodeCompletion> BuildScriptCompletions(const QString& apiStubs);

/// The entry's name as signature help and quick help show it: "tessary.items.find", or the bare label of a global
/// entry or of a member of any handle ("moveBy").
QString ScriptQualifiedName(const hx::ui::widgets::CodeCompletion& entry);

/// The translated one-line description of a parameter of the function with that qualified name; empty for the
/// parameters that have none.
QString ScriptParameterDescription(const QString& qualifiedName, const QString& parameterName);

} // namespace tessary::scripting
