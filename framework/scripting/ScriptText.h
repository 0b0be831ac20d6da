#pragma once

#include <QString>

/// Splitting the texts that Luau makes of locations and errors, for the engine's log and errors alone.
namespace hx::scripting::script_text_detail {

/// The text before the first line feed, or all of it.
QString FirstLine(const QString& text);

/// Splits a location such as the one `luaL_where` gives ("chunk:12: ") into the chunk and the line; a text without
/// a colon past its first character is all chunk, with line -1.
void ParseLocation(const QString& text, QString* chunk, int* line);

/// The line of the location that the first line of a Luau error text begins with: the first run of digits between
/// two colons; -1 when there is none.
int ErrorLine(const QString& text);

} // namespace hx::scripting::script_text_detail
