/*
 * Lets tests run the tools' scripts on a real Luau engine without the program. The constructor
 * writes the recorded boards into a Luau chunk as a table literal and runs it, which defines the
 * global `tessary`; RunScript then executes scripts against it. The active board lives in a local
 * of that chunk shared by its functions, so an activation in one run is still in force in later
 * runs on the same backend. RecordedBoard makes boards whose contents follow from the item index,
 * so expected results can be worked out by hand.
 */
#include "tests/mcp/LuauBoard.h"

#include "mcp/LuaLiterals.h"

#include <QJsonObject>

#include <limits>

namespace test {
namespace {

// %1: the recorded boards as a Luau table.
const char* const kRecordedApi = R"lua(local recorded = %1
local boards = {}
local active = nil
local function handleOf(item)
    local children = nil
    if item.type == "group" then
        children = table.clone(item.children or {})
    end
    return {
        uid = item.uid,
        type = item.type,
        label = item.label or "",
        tags = table.clone(item.tags or {}),
        children = children,
        x = item.x or 0,
        y = item.y or 0,
        width = item.width or 0,
        height = item.height or 0,
    }
end
for index, record in ipairs(recorded) do
    local items = record.items or {}
    local board = {
        id = record.id,
        title = record.title,
        path = record.path or "",
        readOnly = record.readOnly == true,
        dirty = record.dirty == true,
    }
    function board:items()
        local handles = {}
        for _, item in ipairs(items) do
            table.insert(handles, handleOf(item))
        end
        return handles
    end
    table.insert(boards, { handle = board, selection = record.selection or {} })
    if record.active then
        active = index
    end
end
local function activeBoard()
    if active == nil then
        error("No active board")
    end
    return boards[active]
end
tessary = {
    boards = {
        active = function()
            return active and boards[active].handle or nil
        end,
        list = function()
            local list = {}
            for _, board in ipairs(boards) do
                table.insert(list, board.handle)
            end
            return list
        end,
        activate = function(id)
            for index, board in ipairs(boards) do
                if board.handle.id == id then
                    active = index
                    return true
                end
            end
            return false
        end,
    },
    selection = {
        uids = function()
            return table.clone(activeBoard().selection)
        end,
    },
    items = {
        all = function()
            return activeBoard().handle:items()
        end,
    },
}
)lua";

// The level goes out as its number. Chunk and line are added only when known, so an entry without
// a position has no such keys.
QJsonArray LogsToJson(const QList<hx::scripting::ScriptLogEntry>& entries)
{
    QJsonArray logs;
    for (const hx::scripting::ScriptLogEntry& entry : entries) {
        QJsonObject log{{"level", int(entry.level)}, {"message", entry.message}};
        if (!entry.chunk.isEmpty())
            log.insert("chunk", entry.chunk);
        if (entry.line > 0)
            log.insert("line", entry.line);
        logs.append(log);
    }
    return logs;
}

} // namespace

LuauBoardBackend::LuauBoardBackend(const QJsonArray& boards)
{
    // The chunk has one marker, filled by one arg() call, so a "%1" inside a recorded label is
    // left as it is.
    const auto loaded =
        m_engine.ExecuteString(QString::fromUtf8(kRecordedApi).arg(tessary::mcp::LuaLiteral(boards)), "recorded-board");
    // Without the table no test could mean anything, so the process stops here with the engine's
    // message.
    if (!loaded)
        qFatal("The recorded board does not load: %s", loaded.message.c_str());
    // The chunk assigns the global `tessary`, so it has to run before the environment is sealed.
    m_engine.SealEnvironment();
}

tessary::mcp::ScriptResult LuauBoardBackend::RunScript(const QString& source, const QString& chunkName, bool,
                                                       int timeoutMs, tessary::mcp::ResultSize resultSize)
{
    hx::scripting::ScriptExecutionOptions options;
    options.chunkName = chunkName;
    // A negative timeout stands for ten seconds; zero is passed on as it is.
    options.timeoutMs = timeoutMs < 0 ? 10'000 : timeoutMs;
    // A new environment for this run keeps a script's globals from reaching the next one. It is
    // released below on success and failure alike, since Execute reports errors in its result.
    options.environmentRef = m_engine.CreateEnvironment();
    // The engine's limit on a result's entries would cut a large page, so a caller that needs the
    // whole result gets the highest limit; others keep the engine's default.
    if (resultSize == tessary::mcp::ResultSize::Whole)
        options.maxItems = std::numeric_limits<int>::max();
    const hx::scripting::ScriptResult run = m_engine.Execute(source, options);
    m_engine.ReleaseEnvironment(options.environmentRef);

    tessary::mcp::ScriptResult result;
    result.ok = run.ok;
    result.value = run.value;
    result.logs = LogsToJson(run.logs);
    result.errorMessage = run.error.message;
    result.traceback = run.error.traceback;
    result.chunk = run.error.chunk;
    result.line = run.error.line;
    result.durationMs = run.durationMs;
    return result;
}

// The index decides everything: multiples of 10 are groups, other even numbers texts, odd ones
// images. With 30 items that makes 3 groups, 12 texts and 15 images.
QJsonObject RecordedBoard(const QString& id, int count, bool active)
{
    QJsonArray items;
    for (int i = 0; i < count; ++i) {
        const QString uid = QStringLiteral("%1-%2").arg(id).arg(i);
        QJsonObject item{{"uid", uid},   {"type", i % 10 == 0 ? "group" : (i % 2 ? "image" : "text")},
                         {"x", i},       {"y", -i},
                         {"width", 100}, {"height", 50}};
        // The children are named without regard to `count`, so a board of one item has a group
        // whose children are not on the board.
        if (i % 10 == 0)
            item.insert("children", QJsonArray{QStringLiteral("%1-%2").arg(id).arg(i + 1),
                                               QStringLiteral("%1-%2").arg(id).arg(i + 2)});
        if (i % 2 == 0)
            item.insert("label", QStringLiteral("Item %1").arg(i));
        // Index 21 gets "Cat" and "t0", since 21 % 7 is 0; index 24 gets "Cat" and "t3".
        if (i % 3 == 0)
            item.insert("tags", QJsonArray{"Cat", QStringLiteral("t%1").arg(i % 7)});
        items.append(item);
    }
    // The selection names the same two positions whatever the count, even on a board with no
    // items.
    return {{"id", id},
            {"title", "Board " + id},
            {"path", "/boards/" + id + ".tessary"},
            {"readOnly", false},
            {"dirty", false},
            {"active", active},
            {"selection", QJsonArray{id + "-1", id + "-4"}},
            {"items", items}};
}

} // namespace test
