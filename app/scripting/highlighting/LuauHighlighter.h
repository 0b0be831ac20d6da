#pragma once

#include <QRegularExpression>
#include <QSet>
#include <QSyntaxHighlighter>
#include <QTextCharFormat>

namespace tessary::scripting {

/// The names of the scripting API that the highlighter colours in member chains such as tessary.items.find(...).
struct LuauHighlightSymbols {
    /// Qualified paths of tables: "string", "tessary.items".
    QSet<QString> namespaces;
    /// Qualified paths of functions: "string.format", "tessary.items.find", the builtins by their bare names.
    QSet<QString> functions;
    /// Qualified paths of fields that are neither functions nor tables: "math.pi".
    QSet<QString> properties;
    /// Bare names of the methods every handle offers, whatever the handle's path.
    QSet<QString> memberFunctions;
    /// Bare names of the properties of handles.
    QSet<QString> memberProperties;
};

/// Colours the Luau source of a document: keywords, builtins, numbers, calls, type positions, member chains with the
/// API's table and names, strings and comments, long comments and strings across lines included. Every colour is a
/// role of the theme; a change of theme colours the whole document again.
class LuauHighlighter : public QSyntaxHighlighter
{
    Q_OBJECT

public:
    struct Rule {
        QRegularExpression pattern;
        QTextCharFormat format;
        /// 0 formats the whole match.
        int captureGroup = 0;
    };

    explicit LuauHighlighter(QTextDocument* document);

    /// Reads the theme's colours and highlights the document again.
    void RefreshTheme();
    void SetSymbols(const LuauHighlightSymbols& symbols);

    /// A letter of any script, or "_".
    static bool IsIdentifierStart(QChar c);
    /// A letter or digit of any script, or "_".
    static bool IsIdentifierChar(QChar c);

protected:
    void highlightBlock(const QString& text) override;

private:
    void RebuildRules();
    void ApplyRules(const QList<Rule>& rules, const QString& text, int start);
    void HighlightMemberChains(const QString& text, int start);
    /// Comments and strings, over everything before them; returns the state the line ends in.
    int HighlightCommentsAndStrings(const QString& text, int start);

    QList<Rule> m_rules;
    QList<Rule> m_typeRules;
    QTextCharFormat m_commentFormat;
    QTextCharFormat m_stringFormat;
    QTextCharFormat m_typeFormat;
    QTextCharFormat m_callFormat;
    QTextCharFormat m_memberFormat;
    QTextCharFormat m_namespaceFormat;
    QTextCharFormat m_apiRootFormat;
    LuauHighlightSymbols m_highlightSymbols;
    /// Of the qualified paths among the symbols.
    qsizetype m_longestQualifiedSymbol = 0;
};

} // namespace tessary::scripting
