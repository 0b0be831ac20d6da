#pragma once

#include "app/scripting/highlighting/LuauHighlighter.h"

namespace tessary::scripting {

/// The API's names for the highlighter, taken once per process from the completion catalogue; every script
/// document's highlighter gets a copy (LuauHighlighter::SetSymbols).
const LuauHighlightSymbols& HighlightSymbols();

} // namespace tessary::scripting
