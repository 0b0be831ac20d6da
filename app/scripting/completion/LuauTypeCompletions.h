#pragma once

#include "framework/codeeditor/CodeCompletion.h"

namespace tessary::scripting {

/// Whether the caret, at the end of `textBeforeCaret`, stands where Luau expects a type: after a local's or a
/// parameter's colon, after a function's return colon, after a type alias's "=", inside a generic parameter list, or
/// in a statement with a type operator ("::", "->", "|", "&"); never directly inside the parentheses of typeof.
/// `textVersion` as for ScanLuau().
bool IsLuauTypeContext(const QString& textBeforeCaret, quint64 textVersion = 0);

/// The built-in Luau types, the types that the API exports, and the aliases and generic parameters declared before
/// the caret, each once, that begin with `prefix` (ignoring case).
QList<hx::ui::widgets::CodeCompletion> BuildLuauTypeCompletions(const QString& textBeforeCaret, const QString& prefix,
                                                                quint64 textVersion = 0);

} // namespace tessary::scripting
