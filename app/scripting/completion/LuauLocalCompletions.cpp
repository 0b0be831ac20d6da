#include "app/scripting/completion/LuauLocalCompletions.h"

#include "app/scripting/completion/LuauScan.h"

#include <QCoreApplication>
#include <QSet>

namespace tessary::scripting {
namespace {

using hx::ui::widgets::CodeCompletion;

/// The length of "function".
constexpr int kFunctionLength = 8;
/// How many ")" to try before looking again from the start.
constexpr int kRestartCandidates = 8;

enum Expression : size_t { LocalNames, LocalFunction, Parameters, LoopVariables };

/// After a ")" every name list of a declaration or a loop has ended, and so has the parameter list of each function
/// before it, once a "(" stands between the last "function" and that ")".
int RestartAfterParenthesis(const QString& code, int unchanged)
{
    int closer = unchanged - 1;
    for (int candidate = 0; candidate < kRestartCandidates && closer >= 0; ++candidate, --closer) {
        closer = int(code.lastIndexOf(u')', closer));
        if (closer < 0)
            return 0;
        const int function =
            closer >= kFunctionLength ? int(code.lastIndexOf(u"function", closer - kFunctionLength)) : -1;
        if (function < 0)
            return closer + 1;
        for (int index = function + kFunctionLength; index < closer; ++index) {
            if (code[index] == u'(')
                return closer + 1;
        }
    }
    return 0;
}

IncrementalMatches& DeclarationMatches()
{
    thread_local IncrementalMatches matches(
        {
            QRegularExpression(QStringLiteral("\\blocal\\s+(?!function\\b)([A-Za-z_][A-Za-z0-9_]*(?:\\s*,\\s*[A-Za-z_]"
                                              "[A-Za-z0-9_]*)*)")),
            QRegularExpression(QStringLiteral("\\blocal\\s+function\\s+([A-Za-z_][A-Za-z0-9_]*)")),
            QRegularExpression(QStringLiteral("\\bfunction\\b[^(]*\\(([^)]*)\\)")),
            QRegularExpression(QStringLiteral("\\bfor\\s+([A-Za-z_][A-Za-z0-9_]*(?:\\s*,\\s*[A-Za-z_][A-Za-z0-9_]*)*)"
                                              "\\s+(?:in|=)")),
        },
        &RestartAfterParenthesis);
    return matches;
}

/// Every declared name once, in the order of the expressions and then of the text.
QStringList DeclaredNames(const IncrementalMatches& matches)
{
    QStringList names;
    // Views into the matches' captures, which outlive this call: a long script declares thousands of names, most of
    // them seen before, and only a new one is copied.
    QSet<QStringView> seen;
    seen.reserve(1024);
    const auto addName = [&](QStringView text) {
        const QStringView name = text.trimmed();
        if (name.isEmpty() || name == u"_" || seen.contains(name))
            return;
        seen.insert(name);
        names.append(name.toString());
    };
    const auto addList = [&](const QString& list) {
        for (const QStringView part : QStringView(list).tokenize(u',')) {
            const QStringView trimmed = part.trimmed();
            const qsizetype colon = trimmed.indexOf(u':');
            addName(colon >= 0 ? trimmed.left(colon) : trimmed);
        }
    };
    for (const Expression expression : {LocalNames, LocalFunction, Parameters, LoopVariables}) {
        for (const IncrementalMatches::Match& match : matches.Matches(expression)) {
            if (expression == LocalFunction)
                addName(match.captured);
            else
                addList(match.captured);
        }
    }
    return names;
}

} // namespace

QList<CodeCompletion> BuildLuauLocalCompletions(const QString& textBeforeCaret, const QString& prefix,
                                                quint64 textVersion)
{
    // A name left out by the prefix is still seen, so the names can be found once for every prefix.
    thread_local QStringList names;
    // The entries of the last call: typing a name narrows them down, and most keystrokes declare nothing new.
    thread_local struct {
        QString prefix;
        QString detail;
        QList<CodeCompletion> completions;
        bool valid = false;
    } last;
    IncrementalMatches& matches = DeclarationMatches();
    if (matches.Update(ScanLuau(textBeforeCaret, textVersion))) {
        names = DeclaredNames(matches);
        last.valid = false;
    }

    const QString detail = QCoreApplication::translate("ScriptCompletion", "local variable");
    if (last.valid && last.detail == detail && last.prefix == prefix)
        return last.completions;
    QList<CodeCompletion> completions;
    if (last.valid && last.detail == detail && prefix.startsWith(last.prefix, Qt::CaseInsensitive)) {
        for (const CodeCompletion& entry : std::as_const(last.completions)) {
            if (entry.label.startsWith(prefix, Qt::CaseInsensitive))
                completions.append(entry);
        }
    } else {
        for (const QString& name : std::as_const(names)) {
            if (!prefix.isEmpty() && !name.startsWith(prefix, Qt::CaseInsensitive))
                continue;
            CodeCompletion entry;
            entry.label = name;
            entry.detail = detail;
            entry.kind = "variable";
            entry.documentation = detail;
            completions.append(entry);
        }
    }
    last = {prefix, detail, completions, true};
    return completions;
}

} // namespace tessary::scripting
