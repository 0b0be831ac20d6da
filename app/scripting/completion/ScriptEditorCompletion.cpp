#include "app/scripting/completion/ScriptEditorCompletion.h"

#include "app/scripting/completion/LuauLocalCompletions.h"
#include "app/scripting/completion/LuauTypeCompletions.h"
#include "app/scripting/completion/ScriptSignatureHelp.h"
#include "framework/codeeditor/CodeEditor.h"

namespace tessary::scripting {

void InstallScriptCompletion(hx::ui::widgets::CodeEditor* editor,
                             const QList<hx::ui::widgets::CodeCompletion>* catalogue)
{
    editor->SetTypeContextPredicate(&IsLuauTypeContext);
    editor->SetLocalCompletionProvider([](const QString& text, const QString& prefix) {
        return IsLuauTypeContext(text) ? BuildLuauTypeCompletions(text, prefix)
                                       : BuildLuauLocalCompletions(text, prefix);
    });
    editor->SetCompletions(*catalogue);
    editor->SetCallSignatureProvider(
        [catalogue](const QString& text) { return BuildScriptSignatureHelp(*catalogue, text); });
}

} // namespace tessary::scripting
