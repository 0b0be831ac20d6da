#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

/// Luau literals that read back as the values they were made from. A generated script puts a client's argument into
/// its one placeholder only through these, so no argument can change what the script does.
namespace tessary::mcp {

/// A string literal of `text`, code unit by code unit.
QString LuaQuote(const QString& text);
/// nil, a boolean, a number (nil when not finite), a string, or a table of nested literals.
QString LuaLiteral(const QJsonValue& value);
/// A table with one ["key"] = value entry per member, in key order.
QString LuaTable(const QJsonObject& object);

} // namespace tessary::mcp
