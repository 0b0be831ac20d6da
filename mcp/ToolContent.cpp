/*
 * Builds the JSON blocks that tool calls answer with and the text that goes into them.
 * FormatScriptError turns a failed run into one message and quotes the source through SourceLine;
 * CompactJson writes a JSON value as text and leaves numbers to NumberText. The functions keep no
 * state, so they can be called in any order.
 */
#include "mcp/ToolContent.h"

#include "mcp/BoardBackend.h"

#include <QJsonDocument>

#include <cmath>

namespace tessary::mcp {

QJsonObject TextContent(const QString& text)
{
    return {{QStringLiteral("type"), QStringLiteral("text")}, {QStringLiteral("text"), text}};
}

QJsonObject ImageContent(const QString& data, const QString& mimeType)
{
    return {{QStringLiteral("type"), QStringLiteral("image")},
            {QStringLiteral("data"), data},
            {QStringLiteral("mimeType"), mimeType}};
}

QJsonObject ToolResult(const QJsonArray& content, bool isError)
{
    return {{QStringLiteral("content"), content}, {QStringLiteral("isError"), isError}};
}

QString ServerVersion()
{
    return QStringLiteral("%1.%2.%3").arg(1).arg(3).arg(0);
}

QString SourceLine(const QString& source, int line)
{
    if (line <= 0 || source.isEmpty())
        return {};
    const QStringList lines = source.split(u'\n');
    // Lines count from 1 and the list from 0: in a source of three lines, 3 reads lines[2] and 4
    // gives an empty string.
    return line <= lines.size() ? lines[line - 1] : QString();
}

QString FormatScriptError(const ScriptResult& result, const QString& source)
{
    QString text = QStringLiteral("Luau error: %1").arg(result.errorMessage);
    if (result.line > 0)
        text += QStringLiteral(" (line %1)").arg(result.line);
    // An unknown line, one past the end and a blank one all leave nothing to quote.
    if (const QString quoted = SourceLine(source, result.line).trimmed(); !quoted.isEmpty())
        text += QStringLiteral("\n> %1").arg(quoted);
    const QString traceback = result.traceback.trimmed();
    // A traceback that only repeats the message adds nothing.
    if (!traceback.isEmpty() && traceback != result.errorMessage.trimmed())
        text += QStringLiteral("\n\n%1").arg(traceback);
    text += QStringLiteral("\n\nCheck the UIDs and arguments with list_items, or call "
                           "tessary_help(topic=\"scripting\") for Luau guidance.");
    return text;
}

QString NumberText(double value)
{
    // %.17g writes a whole number below 10^17 as its plain digits; formatting it costs many times more, and most
    // numbers a tool writes are such.
    if (value == std::trunc(value) && std::abs(value) < 1e17)
        return QString::number(qint64(value));
    // Fractions and larger numbers come here: 0.1 becomes 0.10000000000000001, which reads back as
    // the same double.
    return QString::asprintf("%.17g", value);
}

QString CompactJson(const QJsonValue& value)
{
    // QJsonDocument holds only an object or an array at the top, so scalars are written by hand.
    switch (value.type()) {
    case QJsonValue::Object:
        return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    case QJsonValue::Array:
        return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Double:
        return NumberText(value.toDouble());
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        break;
    }
    return QStringLiteral("null");
}

} // namespace tessary::mcp
