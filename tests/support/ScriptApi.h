#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace tessary::scripting {
class ScriptingService;
}

namespace test {

/// One function of the script API as its definitions declare it: where it hangs, its name and its parameters.
struct ScriptFunction {
    /// "tessary.items", "Item" or "Board".
    QString table;
    QString name;
    /// Each "name: type".
    QList<QPair<QString, QString>> parameters;

    /// "tessary.items.all", "Item:move".
    QString Path() const { return table + (table.front().isUpper() ? ":" : ".") + name; }
};

/// The top-level parts of `text` between commas, outside any brackets.
QStringList SplitTopLevel(const QString& text);
/// The parameters of a function type "(a: T, b: U) -> R", less `self`.
QList<QPair<QString, QString>> Parameters(const QString& type);
/// The functions of one block of the definitions; a table of functions inside it gives its members as "table.name".
QList<ScriptFunction> Functions(const QString& stubs, const QString& block, const QString& prefix);
/// Every function of the API as the program's own definitions declare it: those of `tessary` and the methods of an
/// item and of a board, so that whatever is added to the API is listed without a line more.
QList<ScriptFunction> EveryScriptFunction(const tessary::scripting::ScriptingService& service);

} // namespace test
