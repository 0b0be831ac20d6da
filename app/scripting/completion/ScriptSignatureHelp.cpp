#include "app/scripting/completion/ScriptSignatureHelp.h"

#include "app/scripting/completion/LuauScan.h"
#include "app/scripting/completion/ScriptCompletions.h"

#include <QRegularExpression>

namespace tessary::scripting {
namespace {

using hx::ui::widgets::CodeCompletion;
using hx::ui::widgets::CodeSignatureHelp;

bool IsPathChar(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_' || c == u'.' ||
           c == u':';
}

/// The path written right before `open`. The expression is tried only on the run of path characters and blanks
/// before it, where any match must begin, so that a long script is not searched from its start.
QString CalleeBefore(const QString& code, int open)
{
    static const QRegularExpression callee_expression(
        QStringLiteral("([A-Za-z_][A-Za-z0-9_]*(?:[.:][A-Za-z_][A-Za-z0-9_]*)*)\\s*$"));
    int start = open;
    while (start > 0 && IsAsciiSpace(code[start - 1]))
        --start;
    while (start > 0 && IsPathChar(code[start - 1]))
        --start;
    const QRegularExpressionMatch match = callee_expression.match(code.mid(start, open - start));
    return match.hasMatch() ? match.captured(1) : QString();
}

} // namespace

ScriptCallContext DetectScriptCallContext(const QString& textBeforeCaret, quint64 textVersion)
{
    ScriptCallContext context;
    const LuauScan& scan = ScanLuau(textBeforeCaret, textVersion);
    // In a string the argument is being typed; in a comment no call is.
    if (scan.sanitized.unterminated && !scan.sanitized.inString)
        return context;
    const QString& code = scan.sanitized.code;

    int parentheses = 0;
    int brackets = 0;
    int braces = 0;
    int open = -1;
    size_t line = scan.lineStarts.size();
    for (int index = int(code.size()) - 1; index >= 0 && open < 0; --index) {
        while (line > 0 && scan.lineStarts[line - 1].position > index) {
            --line;
            // Every "(" still open above this line is closed below it: none of them is the call.
            if (scan.lineStarts[line].openParentheses <= parentheses)
                return context;
        }
        switch (code[index].unicode()) {
        case u')':
            ++parentheses;
            break;
        case u']':
            ++brackets;
            break;
        case u'}':
            ++braces;
            break;
        case u'(':
            if (parentheses > 0)
                --parentheses;
            else if (brackets <= 0 && braces <= 0)
                open = index;
            break;
        case u'[':
            if (brackets <= 0)
                return context;
            --brackets;
            break;
        case u'{':
            if (braces <= 0)
                return context;
            --braces;
            break;
        case u';':
            if (parentheses == 0)
                return context;
            break;
        default:
            break;
        }
    }
    if (open < 0)
        return context;
    context.callee = CalleeBefore(code, open);
    if (context.callee.isEmpty())
        return context;

    context.argumentIndex = FindTopLevelCommas(code, open + 1, int(code.size())).count;
    context.inString = scan.sanitized.inString;
    context.valid = true;
    return context;
}

const CodeCompletion* FindScriptCompletion(const QList<CodeCompletion>& completions, const QString& path)
{
    if (path.isEmpty())
        return nullptr;
    const QString name = QString(path).replace(u':', u'.');
    // A handle member is called on something: a bare name is no method call.
    const qsizetype lastDot = name.lastIndexOf(u'.');
    const QString last = lastDot < 0 ? QString() : name.mid(lastDot + 1);
    const CodeCompletion* handleMember = nullptr;
    // Asked at every keystroke in a call: the entry's full name is compared in its parts, not put together.
    const auto named = [&name](const CodeCompletion& entry) {
        if (entry.scope.isEmpty())
            return entry.label == name;
        const qsizetype dot = entry.scope.size();
        return name.size() == dot + 1 + entry.label.size() && name[dot] == u'.' && name.startsWith(entry.scope) &&
               name.endsWith(entry.label);
    };
    for (const CodeCompletion& entry : completions) {
        if (named(entry))
            return &entry;
        if (!last.isEmpty() && entry.scope == u"*" && entry.label == last)
            handleMember = &entry;
    }
    return handleMember;
}

CodeSignatureHelp BuildScriptSignatureHelp(const QList<CodeCompletion>& completions, const QString& textBeforeCaret,
                                           quint64 textVersion)
{
    CodeSignatureHelp help;
    const ScriptCallContext context = DetectScriptCallContext(textBeforeCaret, textVersion);
    if (!context.valid)
        return help;
    const CodeCompletion* entry = FindScriptCompletion(completions, context.callee);
    if (!entry || entry->parameters.isEmpty())
        return help;

    help.valid = true;
    help.inLiteral = context.inString;
    help.activeParameter = qBound(0, context.argumentIndex, int(entry->parameters.size()) - 1);
    const QString name = ScriptQualifiedName(*entry);
    QString text = "<code>" + name.toHtmlEscaped() + u'(';
    for (int index = 0; index < entry->parameters.size(); ++index) {
        const hx::ui::widgets::CodeParameter& parameter = entry->parameters[index];
        QString piece = parameter.name.toHtmlEscaped();
        if (!parameter.type.isEmpty())
            piece += ": " + parameter.type.toHtmlEscaped();
        if (index == help.activeParameter)
            piece = "<b><u>" + piece + "</u></b>";
        text += (index > 0 ? ", " : "") + piece;
    }
    text += ")</code>";
    // "()" is a call that returns nothing: there is nothing to show.
    if (!entry->returnType.isEmpty() && entry->returnType != u"()")
        text += " -&gt; <code>" + entry->returnType.toHtmlEscaped() + "</code>";
    help.text = text;

    for (const hx::ui::widgets::CodeParameter& parameter : entry->parameters) {
        CodeCompletion row;
        row.label = parameter.name;
        row.insertText = parameter.name;
        row.detail = parameter.type;
        row.kind = "parameter";
        // The type is the row's detail already.
        row.documentation = ScriptParameterDescription(name, parameter.name);
        help.parameters.append(row);
    }
    return help;
}

} // namespace tessary::scripting
