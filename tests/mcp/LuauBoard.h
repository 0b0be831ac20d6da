#pragma once

#include "mcp/BoardBackend.h"

#include "framework/scripting/ScriptEngine.h"

#include <QJsonArray>

namespace test {

/// A backend that runs scripts on the real Luau engine, against a `tessary` table of the program's shape (boards and
/// their fields, items with theirs, the selection) over boards recorded as JSON: one object per board with "id",
/// "title", "path", "readOnly", "dirty", "active", "selection" (uids) and "items" (topmost first, each with "uid",
/// "type", "label", "tags", "children" for a group, "x", "y", "width", "height"). Scripts read; none of them writes.
class LuauBoardBackend : public tessary::mcp::BoardBackend
{
public:
    explicit LuauBoardBackend(const QJsonArray& boards);

    bool IsReady() const override { return true; }
    bool AllowWrites() const override { return false; }
    tessary::mcp::ScriptResult RunScript(const QString& source, const QString& chunkName, bool allowWrites,
                                         int timeoutMs, tessary::mcp::ResultSize resultSize) override;
    QString Stubs() override { return {}; }
    tessary::mcp::VisionConfig GetVisionConfig() const override { return {}; }

private:
    hx::scripting::ScriptEngine m_engine;
};

/// A board of `count` items: every tenth a group of the next two, every third tagged, every other captioned.
QJsonObject RecordedBoard(const QString& id, int count, bool active);

} // namespace test
