#pragma once

#include "framework/codeeditor/CodeCompletion.h"

namespace tessary::scripting {

/// The names that the script declares before the caret (locals, local functions, parameters and loop variables), each
/// once, that begin with `prefix` (ignoring case): first those of local declarations, then local functions,
/// parameters and loop variables, each in the order written. Comments and strings do not count.
QList<hx::ui::widgets::CodeCompletion> BuildLuauLocalCompletions(const QString& textBeforeCaret, const QString& prefix);

} // namespace tessary::scripting
