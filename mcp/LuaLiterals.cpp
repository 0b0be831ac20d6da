/*
 * Writes JSON values as Luau source text. The three public functions each start an empty string
 * and pass it down; AppendLiteral walks the value, calling itself for nested arrays and objects,
 * and AppendQuoted writes each string and each object key. All of them append to the same string,
 * so no text is built for a nested value and then copied.
 */
#include "mcp/LuaLiterals.h"

#include "mcp/ToolContent.h"

#include <QJsonArray>
#include <QStringList>

#include <cmath>
#include <utility>

namespace tessary::mcp {

namespace {

// Everything is appended to one text: a board's worth of updates is written at every call.

void AppendQuoted(QString& out, QStringView text)
{
    out += u'"';
    // Runs that need no escape are copied whole; most texts are one such run.
    const char16_t* run = text.utf16();
    const char16_t* const end = run + text.size();
    for (const char16_t* at = run; at != end; ++at) {
        const char16_t code = *at;
        if (code >= 32 && code != u'"' && code != u'\\' && code != 127)
            continue;
        out.append(QStringView(run, at));
        // The next run starts after the escaped character. If that was the last one, the append
        // after the loop adds nothing.
        run = at + 1;
        switch (code) {
        case u'\t':
            out += QLatin1StringView("\\t");
            break;
        case u'\n':
            out += QLatin1StringView("\\n");
            break;
        case u'\r':
            out += QLatin1StringView("\\r");
            break;
        case u'"':
            out += QLatin1StringView("\\\"");
            break;
        case u'\\':
            out += QLatin1StringView("\\\\");
            break;
        default: {
            // Three digits always, so that a digit after the escape is not read as part of it.
            const char digits[] = {'\\', char('0' + code / 100), char('0' + code / 10 % 10), char('0' + code % 10)};
            // Codes that get here are below 32 or exactly 127, so three digits are enough: 7
            // becomes \007 and 127 becomes \127. The array has no terminating zero, so its size is
            // passed along.
            out += QLatin1StringView(digits, sizeof(digits));
        }
        }
    }
    out.append(QStringView(run, end));
    out += u'"';
}

// Appends one value. For example, {"a b": [true, null]} becomes { ["a b"] = { true, nil } }.
void AppendLiteral(QString& out, const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::Bool:
        out += value.toBool() ? QLatin1StringView("true") : QLatin1StringView("false");
        return;
    case QJsonValue::Double: {
        const double number = value.toDouble();
        // Infinity and NaN have no literal in Luau, so they become nil. As a table entry, nil
        // leaves its key absent.
        out += std::isfinite(number) ? NumberText(number) : QStringLiteral("nil");
        return;
    }
    case QJsonValue::String:
        AppendQuoted(out, value.toString());
        return;
    case QJsonValue::Array: {
        const QJsonArray array = value.toArray();
        out += QLatin1StringView("{ ");
        bool first = true;
        for (const QJsonValue& element : array) {
            if (!std::exchange(first, false))
                out += QLatin1StringView(", ");
            AppendLiteral(out, element);
        }
        out += QLatin1StringView(" }");
        return;
    }
    case QJsonValue::Object: {
        const QJsonObject object = value.toObject();
        out += QLatin1StringView("{ ");
        for (auto it = object.begin(); it != object.end(); ++it) {
            if (it != object.begin())
                out += QLatin1StringView(", ");
            out += u'[';
            // A quoted key in brackets works for any text, including spaces and Luau keywords,
            // which a bare key would not allow.
            AppendQuoted(out, it.key());
            out += QLatin1StringView("] = ");
            AppendLiteral(out, it.value());
        }
        out += QLatin1StringView(" }");
        return;
    }
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        break;
    }
    out += QLatin1StringView("nil");
}

} // namespace

QString LuaQuote(const QString& text)
{
    QString quoted;
    AppendQuoted(quoted, text);
    return quoted;
}

QString LuaLiteral(const QJsonValue& value)
{
    QString literal;
    AppendLiteral(literal, value);
    return literal;
}

QString LuaTable(const QJsonObject& object)
{
    return LuaLiteral(object);
}

} // namespace tessary::mcp
