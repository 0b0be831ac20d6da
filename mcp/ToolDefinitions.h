#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>

namespace tessary::mcp {

/// How one tool presents itself to clients. Of the schema, a call is checked only for whole numbers given with a
/// fraction; each handler reads its arguments leniently otherwise and applies its own bounds.
struct ToolDefinition {
    QString name;
    QString title;
    /// Written for an AI client, which decides from it when to call the tool.
    QString description;
    /// JSON Schema of the "arguments" object.
    QJsonObject inputSchema;
    bool readOnly = false;
    bool destructive = false;
    bool idempotent = false;
};

/// The nine tools in the order "tools/list" gives them.
QList<ToolDefinition> BuildDefinitions();

} // namespace tessary::mcp
