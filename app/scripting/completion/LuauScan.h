#pragma once

#include <QRegularExpression>
#include <QString>

#include <array>
#include <vector>

/// What the script console's completion logic reads of the Luau text before the caret. The editor hands it the whole
/// text on every keystroke; each piece here keeps what it found in the text before and works again only from where
/// the new text differs, so that a keystroke costs about the same at the end of a long script as in a short one.
namespace tessary::scripting {

/// Luau text with every character of its comments and string literals blanked, of the input's length, so that an
/// index in the one names the same character in the other.
struct SanitizedLuau {
    QString code;
    /// A comment or a string literal is still open at the end.
    bool unterminated = false;
    /// What is open at the end is a string literal.
    bool inString = false;
};

/// The sanitised text, and what walks backwards from its end need to stop early.
struct LuauScan {
    enum class State : quint8 { Code, LineComment, BlockComment, String };

    /// A place where a line starts, with what the sanitiser knew there.
    struct LineStart {
        int position = 0;
        /// "(" of the code before this place that no ")" closes before it.
        int openParentheses = 0;
        State state = State::Code;
        QChar quote;
    };

    SanitizedLuau sanitized;
    /// Ascending; the first is the start of the text. A walk backwards that reaches a line start with at least as
    /// many ")" unmatched as "(" are open there meets no "(" above it that those leave open.
    std::vector<LineStart> lineStarts;

    /// Counts the texts scanned; the same text scanned again keeps its version.
    quint64 version = 0;
    /// How many leading characters of the sanitised text are as they were in version `since`; all of them for this
    /// version, none for one too long ago to tell.
    int UnchangedSince(quint64 since) const;

    /// Per version, how much of the sanitised text the one before it left as it was.
    static constexpr quint64 kHistory = 64;
    std::array<int, kHistory> unchangedByVersion{};
};

/// Scans `text`, starting again from the last line start before the first character that differs from the text
/// scanned before. The result stays valid until the next call on the same thread. A `textVersion` other than 0 names
/// the text (as the code editor numbers the text before its caret): asked again for the version scanned last, the scan
/// is taken as it stands, without reading the text.
const LuauScan& ScanLuau(const QString& text, quint64 textVersion = 0);

/// Blanks comments and string literals (see SanitizedLuau).
SanitizedLuau SanitizeLuau(const QString& text);

/// The number of leading characters that `a` and `b` share.
int CommonPrefixLength(const QString& a, const QString& b);

/// The commas of code[from, end) outside any bracket, brace or parenthesis opened there: how many, and where the
/// text after the last one begins (`from` when there is none). A closer that nothing opened there is passed over.
struct TopLevelCommas {
    int count = 0;
    int lastPartStart = 0;
};
TopLevelCommas FindTopLevelCommas(const QString& code, int from, int end);

/// What \s matches in the expressions: ASCII white space only.
inline bool IsAsciiSpace(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f' || c == u'\v';
}

/// What \w matches in the expressions.
inline bool IsAsciiWordChar(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_';
}

/// The matches of a few regular expressions over sanitised text, each found by a global match of its own. A new text
/// keeps the matches that start before a restart point and looks again only from there.
class IncrementalMatches
{
public:
    struct Match {
        int start = 0;
        int end = 0;
        /// Capture group 1.
        QString captured;

        bool operator==(const Match&) const = default;
    };

    /// `restartPoint(code, unchanged)` gives a position at or before `unchanged` (the length that the new sanitised
    /// text shares with the old) such that no attempt of any expression that starts before it reads it or anything
    /// after it.
    using RestartPoint = int (*)(const QString& code, int unchanged);

    IncrementalMatches(std::vector<QRegularExpression> expressions, RestartPoint restartPoint);

    /// True when the matches of the scanned text differ from those of the text before.
    bool Update(const LuauScan& scan);
    const std::vector<Match>& Matches(size_t expression) const { return m_matches[expression]; }

private:
    std::vector<QRegularExpression> m_expressions;
    RestartPoint m_restartPoint;
    quint64 m_version = 0;
    std::vector<std::vector<Match>> m_matches;
    bool m_updated = false;
};

} // namespace tessary::scripting
