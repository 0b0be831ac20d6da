#pragma once

#include <QString>

/// The word rules of the code editor's indentation and completion, on plain text. The block words fit Luau, the
/// language of the application's scripts, and are the same whatever the host.
namespace hx::ui::widgets::code {

/// A Unicode letter or digit, or "_".
bool IsIdentifierChar(QChar c);

/// The quote that opened a string which the line `text` leaves open at its end, or a null character. A backslash
/// escapes the character after it inside a string; "--" outside one starts a comment, which holds no strings.
QChar OpenQuoteAtEnd(QStringView text);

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

// The words and paths that completion and quick help look for in front of the caret: a word is an ASCII letter or "_"
// followed by ASCII letters, digits and "_", a path is words joined by "." or ":". Each function finds what the
// pattern beside it finds at the end of the text, reading back from the end only as far as the word or path goes: the
// pattern itself tries every position of the line, which takes seconds on a long one, or gives up and finds nothing.

/// The word at the end: the capture of "([A-Za-z_][A-Za-z0-9_]*)$", or empty.
QStringView TrailingWord(QStringView text);

/// The path at the end: the capture of "([A-Za-z_][A-Za-z0-9_]*(?:[.:][A-Za-z_][A-Za-z0-9_]*)*)$", or empty.
QStringView TrailingPath(QStringView text);

/// The owner path and the word of "(?:(path)[.:])?(word)?$" at the end, each empty when absent.
struct QualifiedWord {
    QStringView qualifier;
    QStringView prefix;
};
QualifiedWord TrailingQualifiedWord(QStringView text);

} // namespace hx::ui::widgets::code
