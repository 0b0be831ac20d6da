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

} // namespace

bool IsIdentifierChar(QChar c)
{
    return c.isLetter() || c.isDigit() || c == u'_';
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
