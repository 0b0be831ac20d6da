#pragma once

#include "framework/scripting/ScriptLog.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>

namespace tessary::scripting {

/// A run's log lines as both local servers send them: the level as its number, the chunk only when known and the line
/// only when greater than 0.
inline QJsonArray LogsToJson(const QList<hx::scripting::ScriptLogEntry>& entries)
{
    QJsonArray logs;
    for (const hx::scripting::ScriptLogEntry& entry : entries) {
        QJsonObject log{{QStringLiteral("level"), int(entry.level)}, {QStringLiteral("message"), entry.message}};
        if (!entry.chunk.isEmpty())
            log.insert(QStringLiteral("chunk"), entry.chunk);
        if (entry.line > 0)
            log.insert(QStringLiteral("line"), entry.line);
        logs.append(log);
    }
    return logs;
}

} // namespace tessary::scripting
