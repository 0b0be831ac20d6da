#pragma once

#include "framework/codeeditor/CodeCompletion.h"

namespace tessary::scripting {

/// Gives the function entries of the API and of its handles the signature, parameters and return type that the API
/// stub text declares for them. The stub text is read line by line as the scripting service lays it out; the
/// engine's own definitions after its marker line are not read. An entry whose name the text does not declare is
/// left as it is.
void ApplyStubSignatures(const QString& apiStubs, QList<hx::ui::widgets::CodeCompletion>* completions);

} // namespace tessary::scripting
