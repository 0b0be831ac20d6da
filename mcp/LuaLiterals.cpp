#include "mcp/LuaLiterals.h"

#include "mcp/ToolContent.h"

#include <QJsonArray>
#include <QStringList>

#include <cmath>

namespace tessary::mcp {

QString LuaQuote(const QString& text)
{
    QString quoted;
    quoted.reserve(text.size() + 2);
    quoted += u'"';
    for (const QChar c : text) {
        const char16_t code = c.unicode();
        switch (code) {
        case u'\t':
            quoted += QLatin1StringView("\\t");
            break;
        case u'\n':
            quoted += QLatin1StringView("\\n");
            break;
        case u'\r':
            quoted += QLatin1StringView("\\r");
            break;
        case u'"':
            quoted += QLatin1StringView("\\\"");
            break;
        case u'\\':
            quoted += QLatin1StringView("\\\\");
            break;
        default:
            // Three digits always, so that a digit after the escape is not read as part of it.
            if (code < 32 || code == 127)
                quoted += QStringLiteral("\\%1").arg(int(code), 3, 10, QLatin1Char('0'));
            else
                quoted += c;
        }
    }
    quoted += u'"';
    return quoted;
}

QString LuaLiteral(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Double: {
        const double number = value.toDouble();
        return std::isfinite(number) ? NumberText(number) : QStringLiteral("nil");
    }
    case QJsonValue::String:
        return LuaQuote(value.toString());
    case QJsonValue::Array: {
        QStringList parts;
        for (const QJsonValue& element : value.toArray())
            parts << LuaLiteral(element);
        return QStringLiteral("{ %1 }").arg(parts.join(QStringLiteral(", ")));
    }
    case QJsonValue::Object: {
        const QJsonObject object = value.toObject();
        QStringList parts;
        for (auto it = object.begin(); it != object.end(); ++it)
            parts << QStringLiteral("[%1] = %2").arg(LuaQuote(it.key()), LuaLiteral(it.value()));
        return QStringLiteral("{ %1 }").arg(parts.join(QStringLiteral(", ")));
    }
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        break;
    }
    return QStringLiteral("nil");
}

QString LuaTable(const QJsonObject& object)
{
    return LuaLiteral(object);
}

} // namespace tessary::mcp
