#include "mcp/ToolArguments.h"

#include <QJsonArray>

#include <algorithm>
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
    if (number != std::trunc(number))
        return fallback;
    // The nearest that an int holds, which the caller's bounds take to the nearest of theirs: 0 took a huge timeout or
    // offset to the least, and a client paging by offset back to the start.
    return int(std::clamp(number, double(std::numeric_limits<int>::min()), double(std::numeric_limits<int>::max())));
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
