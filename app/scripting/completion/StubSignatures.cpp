/*
 * Reads API stub text line by line and copies the function signatures declared there into the
 * matching completion entries. Two lookup tables are built first: one keyed by dotted path below
 * the global table, one keyed by bare method name for the handle types. The scope of a function
 * entry then decides which table it is looked up in. A signature that is found is cut into
 * parameters and a return type by small scanners that track nesting, so a comma or colon inside a
 * parenthesised type does not split it. Only constants outlive a call.
 */
#include "app/scripting/completion/StubSignatures.h"

#include <QHash>
#include <QRegularExpression>

namespace tessary::scripting {
namespace {

using hx::ui::widgets::CodeCompletion;
using hx::ui::widgets::CodeParameter;

// Has to match the line in the stub text character for character; when it is not found, the whole
// text is read.
const QString kEngineSectionMarker = QStringLiteral("-- Value types and QObject bindings registered by Tessary.");

/// Indentation counts spaces only; a tab ends it.
int LeadingSpaces(const QString& line)
{
    int count = 0;
    while (count < line.size() && line[count] == u' ')
        ++count;
    return count;
}

/// Without the trailing commas and blanks of a member line.
QString TrimTypeValue(QString text)
{
    // Loops because a blank may stand before a comma: "number , ," loses one comma per round until
    // "number" is left.
    for (;;) {
        text = text.trimmed();
        if (!text.endsWith(u','))
            return text;
        text.chop(1);
    }
}

/// The index of the parenthesis that closes the one at `open`, counting parentheses only; -1 when none does.
int MatchingParenthesis(const QString& text, int open)
{
    // The parenthesis at `open` raises the depth to 1, so in "(f: (x) -> y)" the first ")" only
    // brings it back from 2 to 1 and the last one is returned.
    int depth = 0;
    for (int index = open; index < text.size(); ++index) {
        if (text[index] == u'(') {
            ++depth;
        } else if (text[index] == u')' && --depth == 0) {
            return index;
        }
    }
    return -1;
}

/// Walks `text` at nesting depth 0 outside quotes, calling `atTopLevel` with each index there; stops when it
/// returns true.
template <typename Visit>
void WalkTopLevel(const QString& text, Visit atTopLevel)
{
    int depth = 0;
    // Null outside a string; otherwise the quote character that has to come again to end it.
    QChar quote;
    for (int index = 0; index < text.size(); ++index) {
        const QChar c = text[index];
        if (!quote.isNull()) {
            // A backslash hides the next character, so an escaped quote does not end the string.
            if (c == u'\\')
                ++index;
            else if (c == quote)
                quote = QChar();
            continue;
        }
        if (c == u'"' || c == u'\'') {
            quote = c;
        } else if (c == u'(' || c == u'[' || c == u'{' || c == u'<') {
            ++depth;
        } else if (c == u')' || c == u']' || c == u'}' || c == u'>') {
            // The ">" of a top-level "->" has no opening partner; without the clamp it would take
            // the depth to -1 and the commas after it would be missed.
            depth = qMax(0, depth - 1);
        } else if (depth == 0 && atTopLevel(index)) {
            return;
        }
    }
}

// Separators inside brackets or quotes stay in their part. Empty parts are kept, so an empty text
// gives one empty part, which ParseSignature() skips.
QList<QString> SplitTopLevel(const QString& text, QChar separator)
{
    QList<QString> parts;
    int start = 0;
    WalkTopLevel(text, [&](int index) {
        if (text[index] == separator) {
            parts.append(text.mid(start, index - start));
            start = index + 1;
        }
        return false;
    });
    parts.append(text.mid(start));
    return parts;
}

// The first colon outside brackets parts a name from its type; in "cb: (x: number) -> ()" that is
// the one after "cb", not the one after "x". Gives -1 when there is none.
int FindTopLevelColon(const QString& text)
{
    int colon = -1;
    WalkTopLevel(text, [&](int index) {
        if (text[index] != u':')
            return false;
        colon = index;
        return true;
    });
    return colon;
}

/// "(self: Item, dx: number) -> ()" as "(dx: number) -> ()".
QString StripSelfParameter(const QString& signature, const QString& typeName)
{
    if (!signature.startsWith(u'('))
        return signature;
    const int close = MatchingParenthesis(signature, 0);
    if (close < 0)
        return signature;
    // For "(self: Item, dx: number) -> ()" `close` is 23 and this is "self: Item, dx: number".
    // `self` is 10 characters long, the loop below moves `rest` past the comma and blank to 12,
    // and "dx: number" remains.
    const QString parameters = signature.mid(1, close - 1);
    const QString self = QStringLiteral("self: %1").arg(typeName);
    if (parameters.trimmed() == self)
        return "()" + signature.mid(close + 1);
    if (!parameters.trimmed().startsWith(self))
        return signature;
    int rest = int(parameters.indexOf(self)) + int(self.size());
    while (rest < parameters.size() && (parameters[rest] == u',' || parameters[rest].isSpace()))
        ++rest;
    // `close` itself is included here, which puts the closing parenthesis back.
    return u'(' + parameters.mid(rest) + signature.mid(close);
}

const QRegularExpression& MemberExpression()
{
    // Captures the member name and everything after the colon, trailing comma included; callers
    // pass the second capture through TrimTypeValue().
    static const QRegularExpression field_expression(QStringLiteral("^([A-Za-z_][A-Za-z0-9_]*):\\s*(.*)$"));
    return field_expression;
}

/// Every function of the global table's type, at any depth of its sub-tables, keyed by its dotted path.
void ParseTessarySignatures(const QString& stubs, QHash<QString, QString>* signatures)
{
    static const QRegularExpression start_expression(QStringLiteral("^export type Tessary = \\{"));
    const QRegularExpression& field_expression = MemberExpression();
    struct Frame {
        int indent;
        QString tableName;
    };
    // The sub-tables open around the current line, outermost first. Their names give the middle of
    // the dotted path, and their indentation tells when they end.
    QList<Frame> frames;
    // A line indented no deeper than a frame cannot belong to it, so nesting depends on the layout
    // of the stub text and not on counting braces.
    const auto popFrom = [&frames](int indent) {
        while (!frames.isEmpty() && frames.back().indent >= indent)
            frames.removeLast();
    };

    bool started = false;
    for (const QString& line : stubs.split(u'\n')) {
        const QString trimmed = line.trimmed();
        if (!started) {
            started = start_expression.match(trimmed).hasMatch();
            continue;
        }
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1String("--")))
            continue;
        const int indent = LeadingSpaces(line);
        if (trimmed == u"}" || trimmed == u"},") {
            // Only an unindented brace with no sub-table open ends the type; an indented one
            // closes the sub-tables at its depth or deeper.
            if (indent == 0 && frames.isEmpty())
                return;
            popFrom(indent);
            continue;
        }
        if (trimmed.endsWith(u'{') && trimmed.contains(u':')) {
            popFrom(indent);
            frames.append({indent, trimmed.left(trimmed.indexOf(u':')).trimmed()});
            continue;
        }
        const QRegularExpressionMatch member = field_expression.match(trimmed);
        if (!member.hasMatch())
            continue;
        const QString type = TrimTypeValue(member.captured(2));
        // A type that begins with a parenthesis is taken for a function; plain values such as
        // "name: string" are skipped.
        if (!type.startsWith(u'('))
            continue;
        // With "items: {" at indent 4 and "find: (...)" at indent 8 the frame stays, and the key
        // becomes "tessary.items.find".
        popFrom(indent);
        QStringList path{"tessary"};
        for (const Frame& frame : frames)
            path.append(frame.tableName);
        path.append(member.captured(1));
        signatures->insert(path.join(u'.'), type);
    }
}

/// The methods of one handle type, without their self parameter; a name already in `signatures` keeps its value.
void ParseHandleSignatures(const QString& stubs, const QString& typeName, QHash<QString, QString>* signatures)
{
    const QRegularExpression& field_expression = MemberExpression();
    // The whole trimmed line has to equal this, so a longer type name that begins the same way
    // does not match.
    const QString head = QStringLiteral("export type %1 = {").arg(typeName);
    bool inside = false;
    for (const QString& line : stubs.split(u'\n')) {
        const QString trimmed = line.trimmed();
        if (!inside) {
            inside = trimmed == head;
            continue;
        }
        if (trimmed == u"}")
            return;
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1String("--")))
            continue;
        const QRegularExpressionMatch member = field_expression.match(trimmed);
        if (!member.hasMatch())
            continue;
        const QString type = TrimTypeValue(member.captured(2));
        if (type.startsWith(u'(') && !signatures->contains(member.captured(1)))
            signatures->insert(member.captured(1), StripSelfParameter(type, typeName));
    }
}

// Fills in what can be read and stops at the first missing piece: without a closed parameter list
// only `signature` is set. Parameters are appended to those already in the entry, so its list
// should be empty beforehand.
void ParseSignature(const QString& text, CodeCompletion* entry)
{
    if (!entry)
        return;
    const QString signature = text.trimmed();
    entry->signature = signature;
    const int open = int(signature.indexOf(u'('));
    if (open < 0)
        return;
    const int close = MatchingParenthesis(signature, open);
    if (close < 0)
        return;
    for (const QString& part : SplitTopLevel(signature.mid(open + 1, close - open - 1), u',')) {
        const QString parameter = part.trimmed();
        if (parameter.isEmpty())
            continue;
        const int colon = FindTopLevelColon(parameter);
        CodeParameter parsed;
        // A part without a top-level colon becomes a name with an empty type, and so is not
        // optional.
        parsed.name = colon < 0 ? parameter : parameter.left(colon).trimmed();
        parsed.type = colon < 0 ? QString() : parameter.mid(colon + 1).trimmed();
        // Drops a self parameter that StripSelfParameter() left in because its type was not the
        // expected one.
        if (parsed.name == u"self")
            continue;
        parsed.optional = parsed.type.endsWith(u'?');
        entry->parameters.append(parsed);
    }
    // Searched from the closing parenthesis on, so the arrow of a callback parameter is not
    // mistaken for the return arrow.
    const int arrow = int(signature.indexOf(QLatin1String("->"), close));
    if (arrow >= 0)
        entry->returnType = TrimTypeValue(signature.mid(arrow + 2));
}

} // namespace

void ApplyStubSignatures(const QString& apiStubs, QList<CodeCompletion>* completions)
{
    if (apiStubs.isEmpty() || !completions)
        return;
    const qsizetype marker = apiStubs.indexOf(kEngineSectionMarker);
    const QString stubs = marker >= 0 ? apiStubs.left(marker) : apiStubs;

    QHash<QString, QString> api;
    ParseTessarySignatures(stubs, &api);
    QHash<QString, QString> handles;
    // The order matters: a method name shared by several types keeps the signature of the first
    // one listed here.
    for (const char* typeName : {"Item", "Board", "SearchResult"})
        ParseHandleSignatures(stubs, typeName, &handles);

    for (CodeCompletion& entry : *completions) {
        if (entry.kind != u"function")
            continue;
        // Scope "*" marks a handle method. Keys in `api` start with "tessary.", so an entry
        // without a scope is found only if its label is the full dotted path.
        const QString signature = entry.scope == u"*"     ? handles.value(entry.label)
                                  : entry.scope.isEmpty() ? api.value(entry.label)
                                                          : api.value(entry.scope + u'.' + entry.label);
        if (!signature.isEmpty())
            ParseSignature(signature, &entry);
    }
}

} // namespace tessary::scripting
