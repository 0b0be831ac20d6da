#include "mcp/ToolArguments.h"

#include <QJsonArray>

#include <cmath>
#include <limits>

namespace tessary::mcp {

QString StringArg(const QJsonObject& args, const QString& name, const QString& fallback)
{
    const QJsonValue value = args.value(name);
    return value.isString() ? value.toString().trimmed() : fallback;
}

QStringList StringListArg(const QJsonObject& args, const QString& name)
{
    QStringList list;
    for (const QJsonValue& element : args.value(name).toArray()) {
        if (!element.isString())
            continue;
        const QString text = element.toString().trimmed();
        if (!text.isEmpty() && !list.contains(text))
            list << text;
    }
    return list;
}

int IntArg(const QJsonObject& args, const QString& name, int fallback)
{
    const QJsonValue value = args.value(name);
    if (!value.isDouble())
        return fallback;
    const double number = value.toDouble();
    if (number != std::trunc(number) || number < std::numeric_limits<int>::min() ||
        number > std::numeric_limits<int>::max())
        return 0;
    return int(number);
}

bool BoolArg(const QJsonObject& args, const QString& name, bool fallback)
{
    const QJsonValue value = args.value(name);
    return value.isBool() ? value.toBool() : fallback;
}

QJsonObject MakeOpts(const QJsonObject& args, const QString& tagMode)
{
    QJsonObject opts;
    if (const QString boardId = StringArg(args, QStringLiteral("boardId")); !boardId.isEmpty())
        opts.insert(QStringLiteral("boardId"), boardId);
    if (!tagMode.isEmpty())
        opts.insert(QStringLiteral("tagMode"), tagMode);
    return opts;
}

} // namespace tessary::mcp
