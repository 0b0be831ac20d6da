#pragma once

#include <QString>

namespace hx::ui::widgets {

/// The kinds of block in a note. Note files store them by name, never by number.
enum class BlockType { Markdown, Audio, Image, Gif, Checklist };

/// The name in a note file; empty for a value outside the enumeration.
QString BlockTypeName(BlockType type);
/// Exact and case-sensitive; any other text counts as rich text.
BlockType BlockTypeFromName(const QString& name);

} // namespace hx::ui::widgets
