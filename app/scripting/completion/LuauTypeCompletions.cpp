/*
 * Tells whether the caret stands where a type is expected, and lists the type names to offer
 * there. Both public functions take the sanitised text from ScanLuau(), so words in comments and
 * strings play no part. IsLuauTypeContext() keeps its answer per scan version and otherwise asks
 * DecideTypeContext(), which finds the statement around the caret, tests it for typeof, type
 * operators and generic lists, and then judges by its last keyword. BuildLuauTypeCompletions()
 * joins fixed names with those that DeclaredTypeMatches() finds in the script.
 */
#include "app/scripting/completion/LuauTypeCompletions.h"

#include "app/scripting/completion/LuauScan.h"

#include <QSet>

namespace tessary::scripting {
namespace {

using hx::ui::widgets::CodeCompletion;

// The default position of -1 means that no keyword was found.
struct StatementKeyword {
    int position = -1;
    QString keyword;
};

// Letters outside ASCII count as well; digits do not, so callers that accept them test for them
// separately.
bool IsWordStart(QChar c)
{
    return c.isLetter() || c == u'_';
}

// Walks back from `end` to a ";" or a line break outside the brackets closed on the way. An
// opening bracket without its closer does not stop the walk, so the statement around an open call
// is still found. In "a = 1\nlocal x: " the newline at 5 follows a "1", and the statement starts
// at 6.
int FindStatementStart(const QString& code, int end)
{
    int depth = 0;
    for (int index = end - 1; index >= 0; --index) {
        const QChar c = code[index];
        if (c == u')' || c == u']' || c == u'}') {
            ++depth;
        } else if (c == u'(' || c == u'[' || c == u'{') {
            if (depth > 0)
                --depth;
        } else if (depth == 0 && c == u';') {
            return index + 1;
        } else if (depth == 0 && c == u'\n') {
            // Only blanks and tabs are skipped, so an empty line ends the statement: the character
            // found before it is a newline.
            int before = index - 1;
            while (before >= 0 && (code[before] == u' ' || code[before] == u'\t'))
                --before;
            if (before < 0)
                return 0;
            const QChar last = code[before];
            const bool arrow = last == u'>' && before > 0 && code[before - 1] == u'-';
            // A line that ends in one of these characters or in "->" goes on in the next; a lone
            // ">" does not continue it.
            if (!QStringView(u"{([,=:|&").contains(last) && !arrow)
                return index + 1;
        }
    }
    return 0;
}

/// Whether the innermost parenthesis open at `end` is that of typeof.
bool InsideTypeof(const LuauScan& scan, int end)
{
    const QString& code = scan.sanitized.code;
    int closers = 0;
    size_t line = scan.lineStarts.size();
    int open = -1;
    // In "typeof(f(x), " the ")" at 10 cancels the "(" at 8, which leaves the "(" at 6 as the open
    // one. The line starts allow an early stop: once the walk leaves a line before which nothing
    // was open, no earlier line can hold the answer.
    for (int index = end - 1; index >= 0 && open < 0; --index) {
        while (line > 0 && scan.lineStarts[line - 1].position > index) {
            --line;
            // Every "(" still open above this line is closed below it.
            if (scan.lineStarts[line].openParentheses <= closers)
                return false;
        }
        if (code[index] == u')')
            ++closers;
        else if (code[index] == u'(' && closers > 0)
            --closers;
        else if (code[index] == u'(')
            open = index;
    }
    if (open < 0)
        return false;
    int wordEnd = open;
    while (wordEnd > 0 && code[wordEnd - 1].isSpace())
        --wordEnd;
    int wordStart = wordEnd;
    while (wordStart > 0 && IsWordStart(code[wordStart - 1]))
        --wordStart;
    return QStringView(code).mid(wordStart, wordEnd - wordStart) == u"typeof";
}

// Looks for the last "<" of the statement with no ">" after it, and for a type or function
// declaration right before it. "type Map<K, " qualifies; "a < b" does not, as the run before its
// "<" is just "a".
bool InsideGenericDeclaration(const QString& code, int statementStart, int end)
{
    static const QRegularExpression declaration_expression(
        QStringLiteral("\\b(?:export\\s+)?(?:type|function)\\s+[A-Za-z_][A-Za-z0-9_]*$"));
    int angle = end - 1;
    while (angle >= statementStart && code[angle] != u'<')
        --angle;
    if (angle < statementStart)
        return false;
    for (int index = angle + 1; index < end; ++index) {
        if (code[index] == u'>')
            return false;
    }
    int trimmedEnd = angle;
    while (trimmedEnd > 0 && code[trimmedEnd - 1].isSpace())
        --trimmedEnd;
    // A declaration is made of words and blanks only: the expression is tried on that run alone.
    int start = trimmedEnd;
    while (start > 0 && (IsAsciiWordChar(code[start - 1]) || IsAsciiSpace(code[start - 1])))
        --start;
    while (start < trimmedEnd && code[start].isSpace())
        ++start;
    return declaration_expression.match(code.mid(start, trimmedEnd - start)).hasMatch();
}

/// The first character before `index` that is not white space; none at the start.
QChar PreviousNonSpace(const QString& code, int index)
{
    while (index > 0 && code[index - 1].isSpace())
        --index;
    return index > 0 ? code[index - 1] : QChar();
}

// Gives a null character at the end of the text, which the caller tests before it looks for a
// word.
QChar NextNonSpace(const QString& code, int index)
{
    while (index < code.size() && code[index].isSpace())
        ++index;
    return index < code.size() ? code[index] : QChar();
}

// The last keyword decides, so "if x then local y: " is judged as a local declaration. Words that
// look like keywords but serve as names are passed over.
StatementKeyword FindLastStatementKeyword(const QString& code, int statementStart, int end)
{
    static const QRegularExpression keyword_expression(
        QStringLiteral("\\b(local|function|type|return|if|for|while|repeat|until|else|elseif|then|do|end)\\b"));
    StatementKeyword last;
    for (QRegularExpressionMatchIterator it = keyword_expression.globalMatch(code, statementStart); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const int start = int(match.capturedStart());
        if (start >= end)
            break;
        // "obj.type" and "obj:type" name members.
        const QChar before = PreviousNonSpace(code, start);
        if (before == u'.' || before == u':')
            continue;
        // "type = 1" in a table and "type: string" in a table type name fields.
        const QChar after = NextNonSpace(code, int(match.capturedEnd()));
        if (after == u':' || after == u'=')
            continue;
        const QString keyword = match.captured(1);
        const bool word = !after.isNull() && IsWordStart(after);
        // In "local t = type(x)" the word type is a call, since "(" follows it, and local remains
        // the last keyword.
        if ((keyword == u"local" || keyword == u"type") && !word)
            continue;
        if (keyword == u"function" && !word && after != u'(')
            continue;
        last = {start, keyword};
    }
    return last;
}

// "local x: num" is a type context; "local x: number = " no longer is, since the "=" begins the
// value.
bool AnalyzeLocalTypeContext(const QString& code, int position, int end)
{
    const qsizetype equals = code.indexOf(u'=', position);
    if (equals >= 0 && equals < end)
        return false;
    const qsizetype colon = code.indexOf(u':', position);
    return colon >= 0 && colon < end;
}

bool AnalyzeFunctionTypeContext(const QString& code, int position, int end)
{
    // Once the parameter list is closed, a type can follow only after a colon, as in "function
    // f(a): ".
    static const QRegularExpression return_type_expression(QStringLiteral("^\\s*:"));
    const int open = int(code.indexOf(u'(', position));
    if (open < 0 || open >= end)
        return false;
    int depth = 0;
    int close = -1;
    for (int index = open; index < end && close < 0; ++index) {
        if (code[index] == u'(')
            ++depth;
        else if (code[index] == u')' && --depth == 0)
            close = index;
    }
    if (close >= 0)
        return return_type_expression.match(code.mid(close + 1, end - close - 1)).hasMatch();

    // The parameter being written has a type once it has a colon.
    const int segment = FindTopLevelCommas(code, open + 1, end).lastPartStart;
    // In "function f(a: number, b" the last part is " b", which has no colon yet. In "function
    // f(p: {x: number, y" the comma lies inside braces, so the part begins at p and does have one.
    return QStringView(code).mid(segment, end - segment).contains(u':');
}

// Angle brackets count as brackets here, so in "type A<T = string> = " the first "=" lies at depth
// 1 and only the second one starts the alias's type.
bool AnalyzeTypeAliasContext(const QString& code, int position, int end)
{
    int depth = 0;
    for (int index = position; index < end; ++index) {
        const QChar c = code[index];
        if (c == u'(' || c == u'[' || c == u'{' || c == u'<')
            ++depth;
        else if ((c == u')' || c == u']' || c == u'}' || c == u'>') && depth > 0)
            --depth;
        else if (c == u'=' && depth == 0)
            return true;
    }
    return false;
}

/// Every ">" ends the generic list of the declaration before it, and the words of every alias.
int RestartAfterAngle(const QString& code, int unchanged)
{
    // With 20 unchanged characters and the last ">" among them at 14, the search restarts at 15;
    // without any ">" it restarts at 0.
    const int angle = unchanged > 0 ? int(code.lastIndexOf(u'>', unchanged - 1)) : -1;
    return angle + 1;
}

IncrementalMatches& DeclaredTypeMatches()
{
    // Scan versions are counted per thread, so matches remembered by version must be per thread
    // too. Expression 0 captures alias names and expression 1 whole generic lists;
    // BuildLuauTypeCompletions() relies on that order.
    thread_local IncrementalMatches matches(
        {
            QRegularExpression(QStringLiteral("\\b(?:export\\s+)?type\\s+([A-Za-z_][A-Za-z0-9_]*)")),
            QRegularExpression(QStringLiteral("\\b(?:type|function)\\s+[A-Za-z_][A-Za-z0-9_]*\\s*<([^<>]*)>")),
        },
        &RestartAfterAngle);
    return matches;
}

const QList<QString>& PrimitiveTypes()
{
    static const QList<QString> primitive_types{"any",    "boolean", "buffer", "function", "never",  "nil",
                                                "number", "string",  "table",  "thread",   "typeof", "unknown"};
    return primitive_types;
}

bool DecideTypeContext(const LuauScan& scan);

const QList<QString>& ApiTypes()
{
    static const QList<QString> api_types{
        "Vec2",   "ItemType", "Arrangement", "Alignment", "Orientation",  "EventName",  "ActionId",  "ActionInfo",
        "Future", "Capture",  "Item",        "Board",     "SearchResult", "InputField", "InputForm", "Tessary",
    };
    return api_types;
}

} // namespace

bool IsLuauTypeContext(const QString& textBeforeCaret, quint64 textVersion)
{
    const LuauScan& scan = ScanLuau(textBeforeCaret, textVersion);
    // The editor asks several times for each keystroke.
    thread_local quint64 knownVersion = 0;
    // The initial 0 matches no finished scan, as versions start at 1, so the first call always
    // decides anew.
    thread_local bool known = false;
    if (scan.version != knownVersion) {
        knownVersion = scan.version;
        known = DecideTypeContext(scan);
    }
    return known;
}

namespace {

// The order of the tests matters. typeof comes first, because its argument is a value even when
// the statement has a type operator, as in "x :: typeof(y". The generic list comes before the
// keywords, because AnalyzeTypeAliasContext() would refuse the default in "type P<T = ".
bool DecideTypeContext(const LuauScan& scan)
{
    const QString& code = scan.sanitized.code;
    if (scan.sanitized.unterminated || code.isEmpty())
        return false;
    const int end = int(code.size());
    const int statementStart = FindStatementStart(code, end);
    if (InsideTypeof(scan, end))
        return false;
    const QStringView statement = QStringView(code).mid(statementStart);
    if (statement.contains(u"::") || statement.contains(u"->") || statement.contains(u'|') || statement.contains(u'&'))
        return true;
    if (InsideGenericDeclaration(code, statementStart, end))
        return true;
    const StatementKeyword keyword = FindLastStatementKeyword(code, statementStart, end);
    if (keyword.position < 0)
        return false;
    if (keyword.keyword == u"local")
        return AnalyzeLocalTypeContext(code, keyword.position, end);
    if (keyword.keyword == u"function")
        return AnalyzeFunctionTypeContext(code, keyword.position, end);
    if (keyword.keyword == u"type")
        return AnalyzeTypeAliasContext(code, keyword.position, end);
    return false;
}

} // namespace

QList<CodeCompletion> BuildLuauTypeCompletions(const QString& textBeforeCaret, const QString& prefix,
                                               quint64 textVersion)
{
    QList<CodeCompletion> completions;
    QSet<QString> seen;
    const auto addType = [&](const QString& text) {
        QString name = text.trimmed();
        // A generic parameter may carry a default: "K, V = string" is split at the comma below and
        // yields K and V.
        if (const qsizetype equals = name.indexOf(u'='); equals >= 0)
            name = name.left(equals).trimmed();
        if (name.isEmpty() || !IsWordStart(name.front()) || seen.contains(name))
            return;
        // Drops what is no plain name, such as the type pack "T...".
        if (std::any_of(name.begin() + 1, name.end(), [](QChar c) { return !IsWordStart(c) && !c.isDigit(); }))
            return;
        seen.insert(name);
        if (!prefix.isEmpty() && !name.startsWith(prefix, Qt::CaseInsensitive))
            return;
        CodeCompletion entry;
        entry.label = name;
        entry.insertText = name;
        entry.detail = name;
        entry.kind = "type";
        entry.documentation = name;
        completions.append(entry);
    };
    for (const QString& name : PrimitiveTypes())
        addType(name);
    for (const QString& name : ApiTypes())
        addType(name);

    IncrementalMatches& matches = DeclaredTypeMatches();
    // Must run before Matches() is read, or the matches would still be those of an earlier text.
    matches.Update(ScanLuau(textBeforeCaret, textVersion));
    for (const IncrementalMatches::Match& alias : matches.Matches(0))
        addType(alias.captured);
    for (const IncrementalMatches::Match& generic : matches.Matches(1)) {
        for (const QString& parameter : generic.captured.split(u','))
            addType(parameter);
    }
    return completions;
}

} // namespace tessary::scripting
