/*
 * Colours the script output one text block at a time. The formats are built once from the theme's
 * colours and again on each theme signal, after which the whole document is coloured anew. For
 * each block, Qt calls `highlightBlock`, which reads the category and first-line flag that the
 * view stored in the block, colours the marker and tag, then runs the patterns over the rest.
 * Formats replace one another rather than merge, so the order in which patterns run decides which
 * colour stays.
 */
#include "app/scripting/output/ScriptOutputHighlighter.h"

#include "app/scripting/output/ScriptOutputView.h"
#include "framework/ui/theme/ThemeManager.h"

#include <QFont>
#include <QTextBlock>

#include <array>

namespace tessary::scripting {
namespace {

enum class Style { Normal, Bold, Italic };

// Looks the theme up on every call, so a rebuild picks up its present colours; `fallback` counts
// only while there is no theme manager.
QTextCharFormat MakeFormat(hx::ui::ERole role, const char* fallback, Style style = Style::Normal)
{
    const hx::ui::ThemeManager* theme = hx::ui::ThemeManager::Get();
    QTextCharFormat format;
    format.setForeground(QBrush(theme ? theme->Color(role, Qt::black) : QColor(QLatin1String(fallback))));
    if (style == Style::Bold)
        format.setFontWeight(QFont::Bold);
    if (style == Style::Italic)
        format.setFontItalic(true);
    return format;
}

const QRegularExpression& ErrorWordPattern()
{
    static const QRegularExpression pattern(QStringLiteral(R"(\bERROR\b)"));
    return pattern;
}

const QRegularExpression& FinishedPattern()
{
    static const QRegularExpression pattern(QStringLiteral(R"(\bFinished in\b)"));
    return pattern;
}

/// A path or chunk name, a colon and a line number.
const QRegularExpression& LocationPattern()
{
    // In `C:\lib\a.lua:3` the match is `lib\a.lua:3`: a colon must be followed by digits, and a
    // match starts at a word character.
    static const QRegularExpression pattern(QStringLiteral(R"(\b[A-Za-z0-9_./\\-]+:\d+\b)"));
    return pattern;
}

// These must equal the tags that the view writes; one that differs would be left uncoloured and be
// scanned as part of the message.
const std::array<QString, 3>& Tags()
{
    static const std::array<QString, 3> tags{QStringLiteral("[info]"), QStringLiteral("[warn]"),
                                             QStringLiteral("[error]")};
    return tags;
}

} // namespace

ScriptOutputHighlighter::ScriptOutputHighlighter(QTextDocument* document)
    : QSyntaxHighlighter(document)
{
    RebuildFormats();
    if (const hx::ui::ThemeManager* theme = hx::ui::ThemeManager::Get()) {
        connect(theme, &hx::ui::ThemeManager::themeChanged, this, &ScriptOutputHighlighter::RefreshTheme);
        connect(theme, &hx::ui::ThemeManager::themeModified, this, &ScriptOutputHighlighter::RefreshTheme);
    }
}

void ScriptOutputHighlighter::RefreshTheme()
{
    RebuildFormats();
    // Blocks already shown keep their old colours until they are highlighted again.
    rehighlight();
}

void ScriptOutputHighlighter::RebuildFormats()
{
    using namespace hx::ui;
    // The rules below hold copies of these formats, so the formats have to be set first.
    m_infoFormat = MakeFormat(INFO, "#3dc9d6");
    m_warningFormat = MakeFormat(WARNING, "#e0a04a", Style::Bold);
    m_errorFormat = MakeFormat(DANGER, "#e06a6a", Style::Bold);
    m_resultFormat = MakeFormat(PRIMARY, "#4f8cff");
    m_successFormat = MakeFormat(SUCCESS, "#6fbf73");
    m_separatorFormat = MakeFormat(TEXT_MUTED, "#8a8f98");
    m_traceFormat = MakeFormat(TEXT_MUTED, "#8a8f98", Style::Italic);
    m_jsonKeyFormat = MakeFormat(SECONDARY, "#d7ba7d");
    m_stringFormat = MakeFormat(SUCCESS, "#6fbf73");
    m_numberFormat = MakeFormat(INFO, "#3dc9d6");
    m_keywordFormat = MakeFormat(PRIMARY, "#4f8cff", Style::Bold);
    m_locationFormat = MakeFormat(TEXT_MUTED, "#8a8f98");
    m_errorWordFormat = MakeFormat(DANGER, "#e06a6a", Style::Bold);

    // Later rules win where they colour the same characters: a key is also a string.
    m_rules = {
        {QRegularExpression(QStringLiteral(R"(-?\b\d+(?:\.\d+)?(?:[eE][+-]?\d+)?\b)")), m_numberFormat, 0},
        {QRegularExpression(QStringLiteral(R"(\b(true|false|null|nil)\b)")), m_keywordFormat, 0},
        {QRegularExpression(QStringLiteral(R"re("((?:[^"\\]|\\.)*)")re")), m_stringFormat, 1},
        {QRegularExpression(QStringLiteral(R"re("((?:[^"\\]|\\.)*)"\s*:)re")), m_jsonKeyFormat, 1},
    };
}

const QTextCharFormat& ScriptOutputHighlighter::CategoryFormat(int category) const
{
    switch (ScriptOutputCategory(category)) {
    case ScriptOutputCategory::Warning:
        return m_warningFormat;
    case ScriptOutputCategory::Error:
        return m_errorFormat;
    case ScriptOutputCategory::Result:
        return m_resultFormat;
    case ScriptOutputCategory::Timing:
        return m_successFormat;
    case ScriptOutputCategory::Separator:
        return m_separatorFormat;
    case ScriptOutputCategory::Traceback:
        return m_traceFormat;
    default:
        return m_infoFormat;
    }
}

// `start` is an offset into the whole line, so the captured positions can go to `setFormat` as
// they are. A group that took no part has the start -1, and the text of `""` has length 0; both
// are skipped.
void ScriptOutputHighlighter::ApplyEvery(const QRegularExpression& pattern, const QString& text, qsizetype start,
                                         const QTextCharFormat& format, int captureGroup)
{
    for (auto matches = pattern.globalMatch(text, start); matches.hasNext();) {
        const QRegularExpressionMatch match = matches.next();
        if (match.capturedStart(captureGroup) >= 0 && match.capturedLength(captureGroup) > 0)
            setFormat(int(match.capturedStart(captureGroup)), int(match.capturedLength(captureGroup)), format);
    }
}

void ScriptOutputHighlighter::highlightBlock(const QString& text)
{
    // Every block ends in the same state, as no line's colours depend on the line before it.
    setCurrentBlockState(0);
    const auto* data = dynamic_cast<const ScriptOutputBlockData*>(currentBlock().userData());
    // A block without data, such as the empty one left by a clear, counts as the first line of an
    // info entry.
    const ScriptOutputCategory category = data ? data->category : ScriptOutputCategory::Info;
    const bool firstLine = data ? data->firstLine : true;
    const QTextCharFormat& categoryFormat = CategoryFormat(int(category));

    qsizetype start = 0;
    // For `│ [warn] x 3` the marker is at 0, the tag at 2 to 7, and `start` ends at 9, on the `x`.
    // Continuation lines have no marker and are scanned from 0.
    if (firstLine && !text.isEmpty()) {
        setFormat(0, 1, categoryFormat);
        start = 1;
        if (start < text.size() && text[start] == u' ')
            start = 2;
        // Tags are recognised by their text, whatever the category.
        for (const QString& tag : Tags()) {
            if (QStringView(text).sliced(start).startsWith(tag)) {
                setFormat(int(start), int(tag.size()), categoryFormat);
                start += tag.size();
                if (start < text.size() && text[start] == u' ')
                    ++start;
                // Only one tag is taken: in `[info] [warn] x` the second belongs to the message.
                break;
            }
        }
    }

    for (const Rule& rule : std::as_const(m_rules))
        ApplyEvery(rule.pattern, text, start, rule.format, rule.captureGroup);
    if (category == ScriptOutputCategory::Error)
        ApplyEvery(ErrorWordPattern(), text, start, m_errorWordFormat);
    if (category == ScriptOutputCategory::Timing)
        ApplyEvery(FinishedPattern(), text, start, m_successFormat);
    // Runs last, so that in `main.lua:12` the line number takes the location's colour instead of
    // the number's.
    if (category == ScriptOutputCategory::Error || category == ScriptOutputCategory::Separator ||
        category == ScriptOutputCategory::Traceback)
        ApplyEvery(LocationPattern(), text, start, m_locationFormat);
}

} // namespace tessary::scripting
