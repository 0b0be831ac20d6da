#include "app/scripting/completion/ScriptEditorCompletion.h"

#include "app/scripting/completion/LuauLocalCompletions.h"
#include "app/scripting/completion/LuauTypeCompletions.h"
#include "app/scripting/completion/ScriptSignatureHelp.h"
#include "framework/codeeditor/CodeEditor.h"

namespace tessary::scripting {

void InstallScriptCompletion(hx::ui::widgets::CodeEditor* editor,
                             const QList<hx::ui::widgets::CodeCompletion>* catalogue)
{
    // The editor hands each of them the text before its caret, several times a keystroke: its version spares the scan
    // comparing that text with the one it read before.
    editor->SetTypeContextPredicate(
        [editor](const QString& text) { return IsLuauTypeContext(text, editor->TextBeforeCaretVersion()); });
    editor->SetLocalCompletionProvider([editor](const QString& text, const QString& prefix) {
        const quint64 version = editor->TextBeforeCaretVersion();
        return IsLuauTypeContext(text, version) ? BuildLuauTypeCompletions(text, prefix, version)
                                                : BuildLuauLocalCompletions(text, prefix, version);
    });
    editor->SetCompletions(*catalogue);
    editor->SetCallSignatureProvider([editor, catalogue](const QString& text) {
        return BuildScriptSignatureHelp(*catalogue, text, editor->TextBeforeCaretVersion());
    });
}

} // namespace tessary::scripting
