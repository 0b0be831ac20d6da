#pragma once

namespace hx::ui::widgets {

/// The kinds of block in a note. Note files store them by name, never by number.
enum class BlockType { Markdown, Audio, Image, Gif, Checklist };

} // namespace hx::ui::widgets
