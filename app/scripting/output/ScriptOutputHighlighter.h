#pragma once

#include <QList>
#include <QRegularExpression>
#include <QSyntaxHighlighter>
#include <QTextCharFormat>

namespace tessary::scripting {

/// Colours the script output by its lines' categories: the marker and tag of each entry, and in the text numbers,
/// literals, quoted strings, object keys, ERROR, "Finished in" and source locations. Follows the theme.
class ScriptOutputHighlighter : public QSyntaxHighlighter
{
    Q_OBJECT

public:
    explicit ScriptOutputHighlighter(QTextDocument* document);

    void RefreshTheme();
    void RebuildFormats();

protected:
    void highlightBlock(const QString& text) override;

private:
    struct Rule {
        QRegularExpression pattern;
        QTextCharFormat format;
        /// 0 for the whole match.
        int captureGroup = 0;
    };

    const QTextCharFormat& CategoryFormat(int category) const;
    void ApplyEvery(const QRegularExpression& pattern, const QString& text, qsizetype start,
                    const QTextCharFormat& format, int captureGroup = 0);

    QTextCharFormat m_infoFormat;
    QTextCharFormat m_warningFormat;
    QTextCharFormat m_errorFormat;
    QTextCharFormat m_resultFormat;
    QTextCharFormat m_successFormat;
    QTextCharFormat m_separatorFormat;
    QTextCharFormat m_traceFormat;
    QTextCharFormat m_jsonKeyFormat;
    QTextCharFormat m_stringFormat;
    QTextCharFormat m_numberFormat;
    QTextCharFormat m_keywordFormat;
    QTextCharFormat m_locationFormat;
    QTextCharFormat m_errorWordFormat;
    QList<Rule> m_rules;
};

} // namespace tessary::scripting
