/*
 * Colours Luau one line at a time in layers, each replacing the formats below it: token rules,
 * member chains, type positions, and last comments and strings, which must win over whatever
 * matched inside them. The state stored with a line carries an open long comment or string into
 * the next one. Colours come from theme roles and are copied into the rules, so a theme change
 * rebuilds the rules before the document is coloured again. The API's names arrive separately
 * through SetSymbols(); until then chains are coloured by their shape alone.
 */
#include "app/scripting/highlighting/LuauHighlighter.h"

#include "framework/ui/theme/ThemeManager.h"

namespace tessary::scripting {
namespace {

using hx::ui::ERole;

/// What a line ends inside.
enum BlockState : int { kCode = 0, kLongComment = 1, kLongString = 2 };

constexpr int kBold = 700;

QTextCharFormat MakeFormat(const QColor& colour, bool bold, bool italic)
{
    QTextCharFormat format;
    format.setForeground(QBrush(colour));
    if (bold)
        format.setFontWeight(kBold);
    if (italic)
        format.setFontItalic(true);
    return format;
}

/// The theme's colour for the role; the fixed one only where no theme manager exists.
QColor RoleColour(ERole role, const char* withoutTheme)
{
    const hx::ui::ThemeManager* theme = hx::ui::ThemeManager::Get();
    return theme ? theme->Color(role, Qt::black) : QColor(withoutTheme);
}

} // namespace

LuauHighlighter::LuauHighlighter(QTextDocument* document)
    : QSyntaxHighlighter(document)
{
    RebuildRules();
    if (hx::ui::ThemeManager* theme = hx::ui::ThemeManager::Get()) {
        connect(theme, &hx::ui::ThemeManager::themeChanged, this, &LuauHighlighter::RefreshTheme);
        connect(theme, &hx::ui::ThemeManager::themeModified, this, &LuauHighlighter::RefreshTheme);
    }
}

bool LuauHighlighter::IsIdentifierStart(QChar c)
{
    return c.isLetter() || c == u'_';
}

bool LuauHighlighter::IsIdentifierChar(QChar c)
{
    return c.isLetter() || c.isDigit() || c == u'_';
}

void LuauHighlighter::RefreshTheme()
{
    // The rules hold copies of the formats, so highlighting again without this step would repaint
    // the old colours.
    RebuildRules();
    rehighlight();
}

void LuauHighlighter::SetSymbols(const LuauHighlightSymbols& symbols)
{
    m_highlightSymbols = symbols;
    // Starts from zero because the new symbols may be shorter than the previous ones.
    m_longestQualifiedSymbol = 0;
    // Only these three sets hold whole paths. The member sets are looked up by a single segment,
    // so their names don't count towards the limit. "tessary.items.find" alone would make it 18.
    for (const QSet<QString>* qualified : {&symbols.namespaces, &symbols.functions, &symbols.properties}) {
        for (const QString& name : *qualified)
            m_longestQualifiedSymbol = qMax(m_longestQualifiedSymbol, name.size());
    }
    rehighlight();
}

void LuauHighlighter::RebuildRules()
{
    const QColor muted = RoleColour(hx::ui::TEXT_MUTED, "#8a8f98");
    const QColor success = RoleColour(hx::ui::SUCCESS, "#6fbf73");
    const QColor secondary = RoleColour(hx::ui::SECONDARY, "#d7ba7d");
    const QColor info = RoleColour(hx::ui::INFO, "#3dc9d6");
    const QColor primary = RoleColour(hx::ui::PRIMARY, "#4f8cff");
    const QColor warning = RoleColour(hx::ui::WARNING, "#e0a04a");

    m_commentFormat = MakeFormat(muted, false, true);
    m_stringFormat = MakeFormat(success, false, false);
    m_typeFormat = MakeFormat(secondary, false, true);
    m_callFormat = MakeFormat(info, true, false);
    m_memberFormat = MakeFormat(primary, false, false);
    m_namespaceFormat = MakeFormat(secondary, false, false);
    m_apiRootFormat = MakeFormat(warning, true, false);

    const auto rule = [](const char* pattern, const QTextCharFormat& format, int group) {
        return Rule{QRegularExpression(QString::fromLatin1(pattern)), format, group};
    };
    // The order decides ties, as a later rule replaces an earlier one's format: `if (` first
    // matches as a call and ends up a keyword, `print(` ends up a builtin, and `type`, which is in
    // both word lists, takes the builtin format.
    m_rules = {
        rule("\\b([A-Za-z_][A-Za-z0-9_]*)\\s*(?=\\()", m_callFormat, 1),
        rule("\\b(and|break|continue|do|else|elseif|end|false|for|function|if|in|local|nil|not|or|repeat|return|then|"
             "true|until|while|export|type)\\b",
             MakeFormat(primary, true, false), 0),
        rule("\\b(print|warn|error|assert|tostring|tonumber|typeof|type|pairs|ipairs|next|select|pcall|xpcall|"
             "setmetatable|getmetatable|rawget|rawset|rawequal|rawlen|unpack|string|table|math|coroutine|os|utf8|"
             "bit32|buffer|task)\\b",
             MakeFormat(info, false, false), 0),
        rule("\\b(0[xX][0-9A-Fa-f]+|\\d+(?:\\.\\d+)?(?:[eE][+-]?\\d+)?)\\b", MakeFormat(info, false, false), 0),
    };
    // In the fourth rule the two lookaheads work together. The last one keeps `obj:find(x)` from
    // being read as a type annotation; the one before it stops the pattern from backtracking to
    // `fin` and matching that instead. The fifth rule captures the text before the type argument
    // as group 1, so it formats group 2: `string` in `Array<string>`.
    m_typeRules = {
        rule("\\btype\\s+([A-Za-z_][A-Za-z0-9_]*)", m_typeFormat, 1),
        rule("\\btype\\s+[A-Za-z_][A-Za-z0-9_]*(?:\\s*<[^>\\n]*>)?\\s*=\\s*([A-Za-z_][A-Za-z0-9_]*)", m_typeFormat, 1),
        rule("\\b(?:type|function)\\s+[A-Za-z_][A-Za-z0-9_]*\\s*<\\s*([A-Za-z_][A-Za-z0-9_]*)", m_typeFormat, 1),
        rule("(?:[:|&]|->)\\s*([A-Za-z_][A-Za-z0-9_]*(?:\\.[A-Za-z_][A-Za-z0-9_]*)*)(?![A-Za-z0-9_])(?!\\s*\\()",
             m_typeFormat, 1),
        rule("([A-Za-z_][A-Za-z0-9_.]*<\\s*)([A-Za-z_][A-Za-z0-9_]*)(?=\\s*>)", m_typeFormat, 2),
    };
}

void LuauHighlighter::ApplyRules(const QList<Rule>& rules, const QString& text, int start)
{
    for (const Rule& rule : rules) {
        // Matching from an offset still searches the whole line, so `\b` sees the character before
        // `start` and the captured positions can go to setFormat() as they are.
        for (QRegularExpressionMatchIterator it = rule.pattern.globalMatch(text, start); it.hasNext();) {
            const QRegularExpressionMatch match = it.next();
            const qsizetype from = match.capturedStart(rule.captureGroup);
            const qsizetype length = match.capturedLength(rule.captureGroup);
            // A group that took no part in the match reports a start of -1.
            if (from >= 0 && length > 0)
                setFormat(int(from), int(length), rule.format);
        }
    }
}

void LuauHighlighter::highlightBlock(const QString& text)
{
    // QSyntaxHighlighter goes on to the following line when a line's state changes, which is how
    // opening or closing a long comment recolours the lines below it.
    setCurrentBlockState(kCode);
    int start = 0;
    // This is -1 where there is no earlier line or it has no state yet, which counts as code.
    const int previous = previousBlockState();
    if (previous == kLongComment || previous == kLongString) {
        const QTextCharFormat& format = previous == kLongComment ? m_commentFormat : m_stringFormat;
        const qsizetype close = text.indexOf(QLatin1String("]]"));
        // The whole line lies inside the comment or string, so the state passes on unchanged and
        // no rule may run.
        if (close < 0) {
            setFormat(0, int(text.size()), format);
            setCurrentBlockState(previous);
            return;
        }
        setFormat(0, int(close) + 2, format);
        // With "]]" at column 5, seven characters take the format and code begins at column 7.
        start = int(close) + 2;
    }
    // Type rules follow the member chains so that a dotted name in a type position, as in `x:
    // tessary.Item`, ends up in the type format.
    ApplyRules(m_rules, text, start);
    HighlightMemberChains(text, start);
    ApplyRules(m_typeRules, text, start);
    setCurrentBlockState(HighlightCommentsAndStrings(text, start));
}

int LuauHighlighter::HighlightCommentsAndStrings(const QString& text, int start)
{
    const int length = int(text.size());
    // One scan from left to right lets the opener that comes first win: "--" inside a quoted
    // string starts no comment, and a quote inside a comment starts no string.
    for (int i = start; i < length;) {
        const QChar c = text[i];
        if (c == u'-' && i + 1 < length && text[i + 1] == u'-') {
            // A plain comment takes the rest of the line but never reaches the next one, hence the
            // code state.
            if (QStringView(text).mid(i, 4) != u"--[[") {
                setFormat(i, length - i, m_commentFormat);
                return kCode;
            }
            const qsizetype close = text.indexOf(QLatin1String("]]"), i + 4);
            if (close < 0) {
                setFormat(i, length - i, m_commentFormat);
                return kLongComment;
            }
            setFormat(i, int(close) + 2 - i, m_commentFormat);
            i = int(close) + 2;
        } else if (c == u'"' || c == u'\'') {
            int j = i + 1;
            // A backslash skips the character after it, so in `"a\"b"` the scan passes the inner
            // quote and stops at column 5, giving a length of 6.
            while (j < length && text[j] != c)
                j += text[j] == u'\\' ? 2 : 1;
            // An unclosed string, or a backslash at the end of the line, leaves `j` at or past the
            // end; the limit keeps the format within the line. Such a string does not carry over
            // to the next line.
            j = qMin(j + 1, length);
            setFormat(i, j - i, m_stringFormat);
            i = j;
        } else if (c == u'[' && i + 1 < length && text[i + 1] == u'[') {
            const qsizetype close = text.indexOf(QLatin1String("]]"), i + 2);
            if (close < 0) {
                setFormat(i, length - i, m_stringFormat);
                return kLongString;
            }
            setFormat(i, int(close) + 2 - i, m_stringFormat);
            i = int(close) + 2;
        } else {
            ++i;
        }
    }
    return kCode;
}

void LuauHighlighter::HighlightMemberChains(const QString& text, int start)
{
    const int length = int(text.size());
    const auto startsSegment = [&](int separator) {
        // The separator must touch an identifier, so the concatenation `a..b` is two roots and not
        // a chain.
        return separator + 1 < length && (text[separator] == u'.' || text[separator] == u':') &&
               IsIdentifierStart(text[separator + 1]);
    };
    for (int i = qMax(0, start); i < length;) {
        if (!IsIdentifierStart(text[i])) {
            ++i;
            continue;
        }
        int rootEnd = i;
        while (rootEnd < length && IsIdentifierChar(text[rootEnd]))
            ++rootEnd;
        const QStringView root = QStringView(text).mid(i, rootEnd - i);
        // Other roots keep what the token rules gave them, such as the builtin format of `math`.
        if (root == u"tessary")
            setFormat(i, rootEnd - i, m_apiRootFormat);

        // A chain longer than the longest qualified symbol names none of them. Looking it up all the same would hash
        // the whole chain at each of its segments, and a long chain on one line would take the square of its length.
        QString key;
        bool keyed = root.size() <= m_longestQualifiedSymbol;
        if (keyed)
            key = root.toString();
        int p = rootEnd;
        while (startsSegment(p)) {
            int segmentEnd = p + 1;
            while (segmentEnd < length && IsIdentifierChar(text[segmentEnd]))
                ++segmentEnd;
            const QString segment = text.mid(p + 1, segmentEnd - p - 1);
            // Once a chain is too long it stays unkeyed, as further segments only lengthen it. The
            // 1 is for the separator.
            keyed = keyed && key.size() + 1 + segment.size() <= m_longestQualifiedSymbol;
            // A colon is stored as a dot too, so a method call finds the same path as a field
            // access.
            if (keyed)
                key += u'.' + segment;
            // In `a.b().c` the parenthesis ends the chain at `b`; `c` is then scanned as a new
            // root.
            const bool last = !startsSegment(segmentEnd);
            int next = segmentEnd;
            while (next < length && text[next].isSpace())
                ++next;
            const bool called = next < length && text[next] == u'(';

            // Full paths are tried before bare member names, so a known path decides over a
            // handle's member of the same name. With no match the shape decides: in
            // `foo.bar.baz(1)`, `bar` is coloured as a namespace and `baz` as a call.
            const QTextCharFormat* format = nullptr;
            if (keyed && m_highlightSymbols.functions.contains(key))
                format = &m_callFormat;
            else if (keyed && m_highlightSymbols.namespaces.contains(key))
                format = &m_namespaceFormat;
            else if (keyed && m_highlightSymbols.properties.contains(key))
                format = &m_memberFormat;
            else if (m_highlightSymbols.memberFunctions.contains(segment))
                format = &m_callFormat;
            else if (m_highlightSymbols.memberProperties.contains(segment))
                format = &m_memberFormat;
            else if (last)
                format = called ? &m_callFormat : &m_memberFormat;
            else
                format = &m_namespaceFormat;
            setFormat(p + 1, segmentEnd - p - 1, *format);
            p = segmentEnd;
        }
        i = qMax(p, rootEnd);
    }
}

} // namespace tessary::scripting
