#pragma once

#include <QString>

/// The word rules of the code editor's indentation, on plain text. The block words fit Luau, the language of the
/// application's scripts, and are the same whatever the host.
namespace hx::ui::widgets::code {

/// A Unicode letter or digit, or "_".
bool IsIdentifierChar(QChar c);

/// The leading run of spaces and tabs.
QString LeadingWhitespace(const QString& text);

/// The text ends with `word` (case-sensitive), and no identifier character stands right before it.
bool EndsWithWord(const QString& text, const QString& word);

/// The text starts with `word` (case-sensitive), and no identifier character stands right after it.
bool StartsWithWord(const QString& text, const QString& word);

/// The text ends with an opening bracket or with one of the words that open a block ("then", "do", "function",
/// "repeat", "else", "elseif").
bool EndsWithBlockOpener(const QString& text);

/// The text starts with a closing bracket or with one of the words that close a block ("end", "until", "else",
/// "elseif").
bool StartsWithBlockCloser(const QString& text);

} // namespace hx::ui::widgets::code
