#include "framework/codeeditor/CodeText.h"

#include <QStringList>

namespace hx::ui::widgets::code {
namespace {

const QStringList& BlockOpenerWords()
{
    static const QStringList words{"then", "do", "function", "repeat", "else", "elseif"};
    return words;
}

const QStringList& BlockCloserWords()
{
    static const QStringList words{"end", "until", "else", "elseif"};
    return words;
}

bool IsWordChar(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_';
}

bool IsWordStart(QChar c)
{
    return IsWordChar(c) && !(c >= u'0' && c <= u'9');
}

bool IsPathSeparator(QChar c)
{
    return c == u'.' || c == u':';
}

/// Where the run of word characters that ends the text begins.
qsizetype RunStart(QStringView text)
{
    qsizetype start = text.size();
    while (start > 0 && IsWordChar(text[start - 1]))
        --start;
    return start;
}

} // namespace

QStringView TrailingWord(QStringView text)
{
    // A word cannot start with a digit: the longest one is the run from its first letter on.
    qsizetype start = RunStart(text);
    while (start < text.size() && !IsWordStart(text[start]))
        ++start;
    return text.mid(start);
}

QStringView TrailingPath(QStringView text)
{
    qsizetype start = text.size() - TrailingWord(text).size();
    if (start == text.size())
        return {};
    // Over a separator to the word before it; a word that does not take its whole run ends the path at a digit.
    while (start > 0 && IsPathSeparator(text[start - 1])) {
        const QStringView owner = TrailingWord(text.left(start - 1));
        if (owner.isEmpty())
            break;
        start -= 1 + owner.size();
    }
    return text.mid(start);
}

QualifiedWord TrailingQualifiedWord(QStringView text)
{
    QualifiedWord found;
    found.prefix = TrailingWord(text);
    // An owner stands before the word only when the word takes the whole run of word characters before the caret.
    const qsizetype wordStart = text.size() - found.prefix.size();
    if (wordStart != RunStart(text) || wordStart == 0 || !IsPathSeparator(text[wordStart - 1]))
        return found;
    found.qualifier = TrailingPath(text.left(wordStart - 1));
    return found;
}

bool IsIdentifierChar(QChar c)
{
    return c.isLetter() || c.isDigit() || c == u'_';
}

QChar OpenQuoteAtEnd(QStringView text)
{
    QChar open;
    for (qsizetype index = 0; index < text.size(); ++index) {
        const QChar c = text[index];
        if (!open.isNull()) {
            if (c == u'\\')
                ++index;
            else if (c == open)
                open = QChar();
        } else if (c == u'"' || c == u'\'') {
            open = c;
        } else if (c == u'-' && index + 1 < text.size() && text[index + 1] == u'-') {
            break;
        }
    }
    return open;
}

QString LeadingWhitespace(const QString& text)
{
    qsizetype length = 0;
    while (length < text.size() && (text[length] == u' ' || text[length] == u'\t'))
        ++length;
    return text.left(length);
}

bool EndsWithWord(const QString& text, const QString& word)
{
    if (!text.endsWith(word))
        return false;
    const qsizetype start = text.size() - word.size();
    return start == 0 || !IsIdentifierChar(text[start - 1]);
}

bool StartsWithWord(const QString& text, const QString& word)
{
    if (!text.startsWith(word))
        return false;
    return text.size() == word.size() || !IsIdentifierChar(text[word.size()]);
}

bool EndsWithBlockOpener(const QString& text)
{
    if (text.isEmpty())
        return false;
    const QChar last = text.back();
    if (last == u'{' || last == u'(' || last == u'[')
        return true;
    for (const QString& word : BlockOpenerWords()) {
        if (EndsWithWord(text, word))
            return true;
    }
    return false;
}

bool StartsWithBlockCloser(const QString& text)
{
    if (text.isEmpty())
        return false;
    const QChar first = text.front();
    if (first == u'}' || first == u')' || first == u']')
        return true;
    for (const QString& word : BlockCloserWords()) {
        if (StartsWithWord(text, word))
            return true;
    }
    return false;
}

} // namespace hx::ui::widgets::code
