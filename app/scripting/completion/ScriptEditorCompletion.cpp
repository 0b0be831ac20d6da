#include "app/scripting/completion/ScriptEditorCompletion.h"

#include "app/scripting/completion/LuauLocalCompletions.h"
#include "app/scripting/completion/LuauScan.h"
#include "app/scripting/completion/LuauTypeCompletions.h"
#include "app/scripting/completion/ScriptSignatureHelp.h"
#include "framework/codeeditor/CodeEditor.h"

namespace tessary::scripting {

namespace {

/// The caret stands in a comment or a string literal.
bool InProse(const QString& text, quint64 version)
{
    return ScanLuau(text, version).sanitized.unterminated;
}

} // namespace

void InstallScriptCompletion(hx::ui::widgets::CodeEditor* editor,
                             const QList<hx::ui::widgets::CodeCompletion>* catalogue)
{
    // The editor hands each of them the text before its caret, several times a keystroke: its version spares the scan
    // comparing that text with the one it read before.
    // In a comment or a string nothing is offered, as in a type position that has no names: the words of a sentence
    // ("in a table", "and then") would otherwise open the list, and Return would complete them instead of ending the
    // line.
    editor->SetTypeContextPredicate([editor](const QString& text) {
        const quint64 version = editor->TextBeforeCaretVersion();
        return InProse(text, version) || IsLuauTypeContext(text, version);
    });
    editor->SetLocalCompletionProvider([editor](const QString& text, const QString& prefix) {
        const quint64 version = editor->TextBeforeCaretVersion();
        if (InProse(text, version))
            return QList<hx::ui::widgets::CodeCompletion>();
        return IsLuauTypeContext(text, version) ? BuildLuauTypeCompletions(text, prefix, version)
                                                : BuildLuauLocalCompletions(text, prefix, version);
    });
    editor->SetCompletions(*catalogue);
    editor->SetCallSignatureProvider([editor, catalogue](const QString& text) {
        return BuildScriptSignatureHelp(*catalogue, text, editor->TextBeforeCaretVersion());
    });
}

} // namespace tessary::scripting
