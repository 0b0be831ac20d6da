#pragma once

#include "framework/codeeditor/CodeCompletion.h"

namespace hx::ui::widgets {
class CodeEditor;
}

namespace tessary::scripting {

/// Gives a code editor the script console's completion: the catalogue's entries, the names the script declares (or,
/// where a type is written, the type names), nothing in comments and strings, and signature help from the catalogue.
/// Signature help reads `catalogue` whenever it is asked, so the list must outlive the editor's use of it; after
/// changing it, install it again.
void InstallScriptCompletion(hx::ui::widgets::CodeEditor* editor,
                             const QList<hx::ui::widgets::CodeCompletion>* catalogue);

} // namespace tessary::scripting
