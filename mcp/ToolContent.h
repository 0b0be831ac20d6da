#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

namespace tessary::mcp {

struct ScriptResult;

/// The MCP text content block {"type": "text", "text": text}.
QJsonObject TextContent(const QString& text);
/// The MCP image content block: `data` is the Base64 of the encoded image, passed on as it stands.
QJsonObject ImageContent(const QString& data, const QString& mimeType);
/// {"content": content, "isError": isError}, the result of a tool call.
QJsonObject ToolResult(const QJsonArray& content, bool isError);
/// The version the server reports to its clients.
QString ServerVersion();
/// What a client reads of a failed run: the message, its line and the source line it names, the traceback, and a
/// hint where to look next.
QString FormatScriptError(const ScriptResult& result, const QString& source);
/// Line `line` of `source`, counted from 1; empty when there is none.
QString SourceLine(const QString& source, int line);
/// Compact JSON for objects and arrays; a string as it stands, without quotes; numbers with 17 significant digits.
QString CompactJson(const QJsonValue& value);
/// A number written with 17 significant digits, as JSON and Luau both read it back.
QString NumberText(double value);

} // namespace tessary::mcp
