/*
 * Lists the script functions by cutting up the generated stubs as text, without a real parser. A
 * block is cut out by its opening and closing lines and read line by line, and each function type
 * found is split into its parameters. This relies on the layout of the stubs: one member to a
 * line, and a block's closing brace alone and unindented.
 */
#include "tests/support/ScriptApi.h"

#include "app/scripting/plugins/ScriptStubs.h"

namespace test {

QStringList SplitTopLevel(const QString& text)
{
    QStringList parts;
    int depth = 0;
    QString part;
    for (const QChar c : text) {
        if (c == '(' || c == '{' || c == '<')
            ++depth;
        else if (c == ')' || c == '}' || c == '>')
            --depth;
        if (c == ',' && depth == 0) {
            parts << part.trimmed();
            part.clear();
            continue;
        }
        part += c;
    }
    if (!part.trimmed().isEmpty())
        parts << part.trimmed();
    return parts;
}

// The list ends at the parenthesis that brings the depth back to zero, so a parameter that is
// itself a function does not end it early. In "(a: T, b: U) -> R" that is index 11, which leaves
// "a: T, b: U" to split.
QList<QPair<QString, QString>> Parameters(const QString& type)
{
    int depth = 0;
    int end = 0;
    for (int index = 0; index < type.size(); ++index) {
        if (type[index] == '(')
            ++depth;
        else if (type[index] == ')' && --depth == 0) {
            end = index;
            break;
        }
    }
    QList<QPair<QString, QString>> parameters;
    for (const QString& parameter : SplitTopLevel(type.mid(1, end - 1))) {
        const QString name = parameter.section(':', 0, 0).trimmed();
        // Only the first colon separates name from type, so "o: {x: number}" keeps "{x: number}"
        // whole.
        if (name != "self")
            parameters.append({name, parameter.section(':', 1).trimmed()});
    }
    return parameters;
}

QList<ScriptFunction> Functions(const QString& stubs, const QString& block, const QString& prefix)
{
    QList<ScriptFunction> functions;
    // The brace of a nested table is indented, so it does not end the block. A block that is not
    // found gives an empty list.
    const QStringList lines = stubs.section("export type " + block + " = {\n", 1).section("\n}\n", 0, 0).split('\n');
    QString table;
    for (const QString& line : lines) {
        const QString trimmed = line.trimmed();
        if (trimmed.startsWith("--") || trimmed.isEmpty())
            continue;
        if (trimmed == "},") {
            table.clear();
            continue;
        }
        const QString name = trimmed.section(": ", 0, 0);
        const QString type = trimmed.section(": ", 1).chopped(trimmed.endsWith(',') ? 1 : 0);
        // After "items: {" with the prefix "tessary", functions are listed under "tessary.items"
        // until the line "},".
        if (type == "{") {
            table = name;
            continue;
        }
        if (!type.startsWith('(') || !type.contains(" -> "))
            continue;
        functions.append({table.isEmpty() ? prefix : prefix + '.' + table, name, Parameters(type)});
    }
    return functions;
}

QList<ScriptFunction> EveryScriptFunction(const tessary::scripting::ScriptingService& service)
{
    const QString stubs = tessary::scripting::ScriptStubs::Generate(&service);
    return Functions(stubs, "Tessary", "tessary") + Functions(stubs, "Item", "Item") +
           Functions(stubs, "Board", "Board");
}

} // namespace test
