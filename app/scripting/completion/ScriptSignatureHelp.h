#pragma once

#include "framework/codeeditor/CodeCompletion.h"

/// Signature help of the script console: the call that is open at the caret, and the catalogue entry it calls.
namespace tessary::scripting {

/// The innermost call still open at the end of a text.
struct ScriptCallContext {
    /// A call is open and a path stands before its parenthesis.
    bool valid = false;
    /// The dotted or colon path before the parenthesis, such as "tessary.items.find" or "item:moveBy".
    QString callee;
    /// The commas at the call's own level between its parenthesis and the end.
    int argumentIndex = 0;
    /// The text ends inside a string literal, which is part of the argument being typed.
    bool inString = false;
};

/// The call open at the end of `textBeforeCaret`, also while a string argument is typed; none when the text ends in a
/// comment, inside an index or a table constructor, or after a statement's ";". `textVersion` as for ScanLuau().
ScriptCallContext DetectScriptCallContext(const QString& textBeforeCaret, quint64 textVersion = 0);

/// The entry that `path` names ("tessary.items.find"), or, for a method of a handle variable ("item:moveBy"), the
/// last handle member of that name. Null when there is none; valid while `completions` is unchanged.
const hx::ui::widgets::CodeCompletion* FindScriptCompletion(const QList<hx::ui::widgets::CodeCompletion>& completions,
                                                            const QString& path);

/// The signature of the call open before the caret, with the argument being typed emphasised and one row per
/// parameter; not valid when the call names no entry with parameters. `textVersion` as for ScanLuau().
hx::ui::widgets::CodeSignatureHelp BuildScriptSignatureHelp(const QList<hx::ui::widgets::CodeCompletion>& completions,
                                                            const QString& textBeforeCaret, quint64 textVersion = 0);

} // namespace tessary::scripting
