#pragma once

namespace hx::ui::widgets {

/// Registers the five built-in kinds of block: text, audio, image, GIF and checklist. Run it once at start-up,
/// before any note editor exists.
void RegisterBasicBlocks();

} // namespace hx::ui::widgets
