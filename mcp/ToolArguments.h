#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

/// The readers every tool handler takes its arguments with. They are lenient: a value of the wrong JSON type reads as
/// the fallback, so a client's sloppy call still does something predictable.
namespace tessary::mcp {

/// The string trimmed; the fallback, unchanged, for anything that is not a string.
QString StringArg(const QJsonObject& args, const QString& name, const QString& fallback = {});
/// The non-empty trimmed strings of an array, first occurrences only; empty for anything that is not an array.
QStringList StringListArg(const QJsonObject& args, const QString& name);
/// A whole number as a 32-bit integer, the nearest that one holds when it does not fit; the fallback for anything
/// else, a fraction too.
int IntArg(const QJsonObject& args, const QString& name, int fallback);
bool BoolArg(const QJsonObject& args, const QString& name, bool fallback);
/// The options every board script starts from: "boardId" and "tagMode", each only when not empty.
QJsonObject MakeOpts(const QJsonObject& args, const QString& tagMode);

} // namespace tessary::mcp
