/*
 * Blanks the comments and string literals of Luau text, starting again from a line start before
 * the first change rather than from the top. ScanLuau() compares the new text with a per-thread
 * copy, drops the line starts that the change may reach and lets ScanFrom() go on from the last
 * one left. Each rescan raises the version and records how much stayed, from which
 * UnchangedSince() tells IncrementalMatches::Update() where old matches still hold. SanitizeLuau()
 * goes through the same cache, so it too can alter the scan behind a reference that ScanLuau()
 * returned.
 */
#include "app/scripting/completion/LuauScan.h"

#include <algorithm>
#include <cstring>

namespace tessary::scripting {
namespace {

using State = LuauScan::State;

/// Reading a character may look this far ahead ("--[[" from its first hyphen).
constexpr int kLookahead = 3;

struct ScanCache {
    /// A copy of its own, which follows each new text where it differs: holding on to the caller's text would make
    /// the caller copy it whole at its next change.
    QString input;
    /// What the caller named `input`; 0 when it did not.
    quint64 inputVersion = 0;
    LuauScan scan;
};

/// Sanitises `text` from the line start `from`, whose state the scan already holds as its last line start.
void ScanFrom(const QString& text, const LuauScan::LineStart& from, LuauScan& scan)
{
    const int length = int(text.size());
    QString& out = scan.sanitized.code;
    out.resize(from.position);
    // The characters before from.position stay from the last scan; the loop below writes each one
    // after it.
    out.resize(length);
    const QChar* in = text.constData();
    QChar* code = out.data();
    State state = from.state;
    QChar quote = from.quote;
    int open = from.openParentheses;

    for (int i = from.position; i < length;) {
        // The line start the loop begins at is in the list already. A newline that ends the text
        // adds none, since the loop stops before the position after it.
        if (i > from.position && in[i - 1] == u'\n')
            scan.lineStarts.push_back({i, open, state, quote});
        const QChar c = in[i];
        switch (state) {
        case State::LineComment:
            code[i] = c == u'\n' ? c : QChar(u' ');
            if (c == u'\n')
                state = State::Code;
            ++i;
            break;
        case State::BlockComment:
            if (c == u']' && i + 1 < length && in[i + 1] == u']') {
                code[i] = code[i + 1] = u' ';
                i += 2;
                state = State::Code;
            } else {
                code[i] = c == u'\n' ? c : QChar(u' ');
                ++i;
            }
            break;
        case State::String:
            // An escaped character goes with its backslash, so the inner quote of "a\"b" does not
            // end the string.
            if (c == u'\\' && i + 1 < length) {
                code[i] = code[i + 1] = u' ';
                i += 2;
            } else {
                code[i] = c == u'\n' ? c : QChar(u' ');
                if (c == quote)
                    state = State::Code;
                ++i;
            }
            break;
        case State::Code:
            if (c == u'-' && i + 1 < length && in[i + 1] == u'-') {
                // A "--[" at the end of the text counts as a line comment until the second bracket
                // arrives.
                const bool block = i + 3 < length && in[i + 2] == u'[' && in[i + 3] == u'[';
                const int width = block ? 4 : 2;
                std::fill(code + i, code + i + width, QChar(u' '));
                i += width;
                state = block ? State::BlockComment : State::LineComment;
            } else if (c == u'"' || c == u'\'') {
                code[i] = u' ';
                quote = c;
                state = State::String;
                ++i;
            } else {
                code[i] = c;
                if (c == u'(')
                    ++open;
                else if (c == u')' && open > 0)
                    --open;
                ++i;
            }
            break;
        }
    }
    scan.sanitized.unterminated = state != State::Code;
    scan.sanitized.inString = state == State::String;
}

} // namespace

TopLevelCommas FindTopLevelCommas(const QString& code, int from, int end)
{
    // The three kinds of bracket share one depth. "a, f(b, c), d" read from 0 gives a count of 2
    // and a last part that starts at 11; the comma at 6 lies at depth 1.
    TopLevelCommas commas{0, from};
    int depth = 0;
    for (int index = from; index < end; ++index) {
        const QChar c = code[index];
        if (c == u'(' || c == u'[' || c == u'{') {
            ++depth;
        } else if ((c == u')' || c == u']' || c == u'}') && depth > 0) {
            --depth;
        } else if (c == u',' && depth == 0) {
            ++commas.count;
            commas.lastPartStart = index + 1;
        }
    }
    return commas;
}

int CommonPrefixLength(const QString& a, const QString& b)
{
    const qsizetype length = qMin(a.size(), b.size());
    const QChar* x = a.constData();
    const QChar* y = b.constData();
    if (x == y)
        return int(length);
    // Whole chunks are compared first, then single characters: texts that part at 1300 pass two
    // chunks, and the last 276 characters are stepped through.
    constexpr qsizetype kChunk = 512;
    qsizetype index = 0;
    while (index + kChunk <= length && std::memcmp(x + index, y + index, kChunk * sizeof(QChar)) == 0)
        index += kChunk;
    while (index < length && x[index] == y[index])
        ++index;
    return int(index);
}

const LuauScan& ScanLuau(const QString& text, quint64 textVersion)
{
    thread_local ScanCache cache;
    LuauScan& scan = cache.scan;
    const bool first = scan.lineStarts.empty();
    if (first) {
        // The default line start at 0, in code with nothing open, is never erased afterwards, so
        // there is always a place to restart from.
        scan.lineStarts.push_back({});
        cache.input = QString();
    } else if (textVersion != 0 && textVersion == cache.inputVersion && text.size() == cache.input.size()) {
        return scan;
    }
    const int unchanged = CommonPrefixLength(text, cache.input);
    cache.inputVersion = textVersion;
    // The first call scans even an empty text, so a returned scan has a version of at least 1.
    if (!first && unchanged == text.size() && text.size() == cache.input.size())
        return scan;
    // Everything before the last line start that the changed characters cannot have been read from stays as it was.
    const auto after =
        std::upper_bound(scan.lineStarts.begin(), scan.lineStarts.end(), unchanged - kLookahead,
                         [](int position, const LuauScan::LineStart& start) { return position < start.position; });
    // With 10 unchanged characters the line starts up to 7 stay: what lies before 7 was read with
    // a look at index 9 at most.
    scan.lineStarts.erase(std::max(after, scan.lineStarts.begin() + 1), scan.lineStarts.end());
    const LuauScan::LineStart from = scan.lineStarts.back();
    ScanFrom(text, from, scan);
    cache.input.truncate(unchanged);
    cache.input.append(QStringView(text).mid(unchanged));
    ++scan.version;
    // The slots form a ring, in which a version overwrites the one 64 before it.
    scan.unchangedByVersion[scan.version % LuauScan::kHistory] = from.position;
    return scan;
}

int LuauScan::UnchangedSince(quint64 since) const
{
    if (since > version || version - since >= kHistory)
        return 0;
    int unchanged = int(sanitized.code.size());
    // The smallest record counts: if version 10 kept 40 characters and version 11 kept 25, version
    // 9 shares 25 with version 11.
    for (quint64 later = since + 1; later <= version; ++later)
        unchanged = qMin(unchanged, unchangedByVersion[later % kHistory]);
    return unchanged;
}

SanitizedLuau SanitizeLuau(const QString& text)
{
    return ScanLuau(text).sanitized;
}

IncrementalMatches::IncrementalMatches(std::vector<QRegularExpression> expressions, RestartPoint restartPoint)
    : m_expressions(std::move(expressions))
    , m_restartPoint(restartPoint)
    , m_matches(m_expressions.size())
{
}

bool IncrementalMatches::Update(const LuauScan& scan)
{
    if (m_updated && scan.version == m_version)
        return false;
    const QString& code = scan.sanitized.code;
    // The first update searches the whole text, as there are no earlier matches to keep.
    int restart = m_updated ? m_restartPoint(code, scan.UnchangedSince(m_version)) : 0;
    // A match that runs past the restart point would be found again from a different start.
    for (const std::vector<Match>& matches : m_matches) {
        const auto straddles = [restart](const Match& match) { return match.start < restart && match.end > restart; };
        if (std::any_of(matches.begin(), matches.end(), straddles))
            restart = 0;
    }
    bool changed = !m_updated;
    for (size_t expression = 0; expression < m_expressions.size(); ++expression) {
        std::vector<Match>& matches = m_matches[expression];
        const auto kept = std::lower_bound(matches.begin(), matches.end(), restart,
                                           [](const Match& match, int position) { return match.start < position; });
        std::vector<Match> found;
        // Searching from an offset, rather than in a cut-off copy, lets \b still see the character
        // before the restart point and keeps positions relative to the whole text.
        for (QRegularExpressionMatchIterator it = m_expressions[expression].globalMatch(code, restart); it.hasNext();) {
            const QRegularExpressionMatch match = it.next();
            found.push_back({int(match.capturedStart()), int(match.capturedEnd()), match.captured(1)});
        }
        // The comparison has to come before the erase, while the old tail is still there.
        changed = changed || !std::equal(kept, matches.end(), found.begin(), found.end());
        matches.erase(kept, matches.end());
        matches.insert(matches.end(), found.begin(), found.end());
    }
    m_version = scan.version;
    m_updated = true;
    return changed;
}

} // namespace tessary::scripting
