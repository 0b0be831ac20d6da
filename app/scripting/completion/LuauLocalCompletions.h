#pragma once

#include "framework/codeeditor/CodeCompletion.h"

namespace tessary::scripting {

/// The names that the script declares before the caret (locals, local functions, parameters and loop variables), each
/// once, that begin with `prefix` (ignoring case): first those of local declarations, then local functions,
/// parameters and loop variables, each in the order written. Comments and strings do not count. `textVersion` as for
/// ScanLuau().
QList<hx::ui::widgets::CodeCompletion> BuildLuauLocalCompletions(const QString& textBeforeCaret, const QString& prefix,
                                                                 quint64 textVersion = 0);

} // namespace tessary::scripting
