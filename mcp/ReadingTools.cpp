/*
 * Answers tessary_help from the guide texts and the API reference, and get_board and list_items by
 * running a fixed Luau script. The two board handlers work alike: they turn the client's arguments
 * into a Lua literal, put it in the script's %1, run the script through RunScript without write
 * access and pass the result to FinishScript. Filtering, counting and paging happen inside the
 * scripts, so a new option has to be handled on both sides. A problem that a script finds comes
 * back in its `error` member, which FinishScript flags as a failed call.
 */
#include "mcp/Guide.h"
#include "mcp/LuaLiterals.h"
#include "mcp/McpTools.h"
#include "mcp/ToolArguments.h"

#include <QSet>

#include <algorithm>

// The tools that read boards and the guide. Their scripts never write and never change the active board.
namespace tessary::mcp {
namespace {

constexpr int kReadTimeoutMs = 30'000;
// Bounds a filtered reference, in UTF-16 units; the whole reference, given for an empty query, is
// not cut.
constexpr int kMaxStubsChars = 12'000;
constexpr int kDefaultLimit = 50;
constexpr int kMaxLimit = 500;
constexpr int kMaxOffset = 1'000'000;

// %1: the requested board id, or nil.
const char* const kGetBoardScript = R"lua(local requested = %1
local active = tessary.boards.active()
local activeId = nil
if active ~= nil then
    activeId = active.id
end
local boards = {}
local target = active
for _, board in ipairs(tessary.boards.list()) do
    local id = board.id
    table.insert(boards, { id = id, title = board.title, active = id == activeId })
    if requested ~= nil and id == requested then
        target = board
    end
end
if target == nil then
    return { boards = boards, error = "No board is open." }
end
local total = 0
local counts = {}
local tagCounts = {}
local groups = {}
for _, item in ipairs(target:items()) do
    total = total + 1
    local kind = item.type
    counts[kind] = (counts[kind] or 0) + 1
    for _, tag in ipairs(item.tags) do
        tagCounts[tag] = (tagCounts[tag] or 0) + 1
    end
    if kind == "group" then
        local children = item.children or {}
        table.insert(groups, { uid = item.uid, label = item.label, count = #children })
    end
end
local tags = {}
for tag, count in pairs(tagCounts) do
    table.insert(tags, { tag = tag, count = count })
end
table.sort(tags, function(a, b)
    return a.count > b.count
end)
while #tags > 30 do
    table.remove(tags)
end
local selected = 0
if activeId ~= nil and target.id == activeId then
    selected = #tessary.selection.uids()
end
return {
    id = target.id,
    title = target.title,
    path = target.path,
    readOnly = target.readOnly,
    dirty = target.dirty,
    total = total,
    counts = counts,
    selected = selected,
    groups = groups,
    tags = tags,
    boards = boards,
    hint = "Use list_items to query items. Call tessary_help for workflows.",
}
)lua";

// %1: the options table.
const char* const kListItemsScript = R"lua(local opts = %1
local board = nil
if opts.boardId == nil then
    board = tessary.boards.active()
else
    for _, candidate in ipairs(tessary.boards.list()) do
        if candidate.id == opts.boardId then
            board = candidate
            break
        end
    end
end
if board == nil then
    return { error = "Board not found." }
end
local active = tessary.boards.active()
local items = board:items()
local groupOf = {}
for _, item in ipairs(items) do
    if item.type == "group" then
        for _, child in ipairs(item.children or {}) do
            groupOf[child] = item.uid
        end
    end
end
local selection = nil
if opts.selectedOnly == true then
    if active == nil or active.id ~= board.id then
        return { error = "selectedOnly requires the active board." }
    end
    selection = {}
    for _, uid in ipairs(tessary.selection.uids()) do
        selection[uid] = true
    end
end
local types = nil
if opts.types ~= nil then
    types = {}
    for _, name in ipairs(opts.types) do
        types[name] = true
    end
end
local wanted = nil
if opts.tags ~= nil then
    wanted = {}
    for _, tag in ipairs(opts.tags) do
        table.insert(wanted, string.lower(tag))
    end
end
local needle = nil
if opts.labelContains ~= nil then
    needle = string.lower(opts.labelContains)
end
local function accepts(item, uid, label, itemTags)
    if types ~= nil and not types[item.type] then
        return false
    end
    if needle ~= nil and string.find(string.lower(label), needle, 1, true) == nil then
        return false
    end
    if opts.hasCaption ~= nil and (label ~= "") ~= opts.hasCaption then
        return false
    end
    if opts.hasTags ~= nil and (#itemTags > 0) ~= opts.hasTags then
        return false
    end
    if wanted ~= nil then
        local carried = {}
        for _, tag in ipairs(itemTags) do
            carried[string.lower(tag)] = true
        end
        local all = opts.tagMatch == "all"
        local found = false
        for _, tag in ipairs(wanted) do
            if carried[tag] then
                found = true
            elseif all then
                return false
            end
        end
        if not found then
            return false
        end
    end
    if selection ~= nil and not selection[uid] then
        return false
    end
    if opts.groupUid ~= nil and groupOf[uid] ~= opts.groupUid then
        return false
    end
    if opts.ungroupedOnly == true and groupOf[uid] ~= nil then
        return false
    end
    return true
end
local rows = {}
local matched = 0
for _, item in ipairs(items) do
    local uid = item.uid
    local label = item.label or ""
    local itemTags = item.tags or {}
    if accepts(item, uid, label, itemTags) then
        matched = matched + 1
        if matched > opts.offset and #rows < opts.limit then
            local row = { uid = uid, type = item.type }
            if label ~= "" then
                row.label = label
            end
            if #itemTags > 0 then
                row.tags = itemTags
            end
            if groupOf[uid] ~= nil then
                row.group = groupOf[uid]
            end
            if opts.includeGeometry == true then
                row.x = item.x
                row.y = item.y
                row.w = item.width
                row.h = item.height
            end
            table.insert(rows, row)
        end
    end
end
return {
    board = { id = board.id, title = board.title },
    total = #items,
    matched = matched,
    offset = opts.offset,
    limit = opts.limit,
    hasMore = matched > opts.offset + #rows,
    items = rows,
}
)lua";

} // namespace

void McpTools::HandleHelp(const ToolContext& context, const ToolCallback& callback)
{
    // Call refuses before this point without a ready backend, so even the guide topics, which run
    // no script, need one.
    const QString topic = StringArg(context.arguments, QStringLiteral("topic"), QStringLiteral("overview")).toLower();
    // This topic is answered before the guide is asked. A query that matches nothing gives a
    // normal answer here, not a failed call.
    if (topic == QLatin1StringView("api")) {
        AnswerText(callback, FilterStubs(StringArg(context.arguments, QStringLiteral("query"))), false);
        return;
    }
    const QString text = HelpTopic(topic);
    if (text.isEmpty()) {
        AnswerText(callback,
                   QStringLiteral("Unknown guide topic \"%1\". Available topics: %2.")
                       .arg(topic, HelpTopics().join(QStringLiteral(", "))),
                   true);
        return;
    }
    AnswerText(callback, text, false);
}

QString McpTools::FilterStubs(const QString& query) const
{
    const QString stubs = m_backend ? m_backend->Stubs() : QString();
    if (stubs.isEmpty())
        return QStringLiteral("The Luau API reference is not available. Open a board and retry.");
    if (query.trimmed().isEmpty())
        return stubs;

    const QStringList lines = stubs.split(u'\n');
    // Lines are marked first and collected afterwards, so that a neighbour shared by two matches
    // comes out once and in its place: matches at indexes 4 and 6 keep 3 to 7, with 5 only once.
    QList<bool> keep(lines.size(), false);
    bool any = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (!lines[i].contains(query, Qt::CaseInsensitive))
            continue;
        any = true;
        for (qsizetype j = std::max<qsizetype>(0, i - 1); j <= std::min(lines.size() - 1, i + 1); ++j)
            keep[j] = true;
    }
    if (!any) {
        return QStringLiteral(
                   "No API entries match \"%1\". Try a shorter query such as capture, tags, group, or label.")
            .arg(query);
    }
    QStringList kept;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (keep[i])
            kept << lines[i];
    }
    QString text = kept.join(u'\n');
    // The cut may fall inside a line, and the note comes on top of the limit.
    if (text.size() > kMaxStubsChars)
        text = text.left(kMaxStubsChars) + QStringLiteral("\n... (truncated)");
    return text;
}

void McpTools::HandleGetBoard(const ToolContext& context, const ToolCallback& callback)
{
    // The script reads the requested board, or the active one for nil. An id that matches no
    // listed board leaves the active one as the target, so the `id` in the answer tells which
    // board was read. `selected` is 0 for a board that is not active, and at most 30 tags are
    // returned, the most used first.
    const QString boardId = StringArg(context.arguments, QStringLiteral("boardId"));
    // The id goes in as a quoted Lua literal, and arg() does not look for place markers in what it
    // inserts, so an id containing %1 stays whole.
    const QString source =
        QString::fromUtf8(kGetBoardScript).arg(boardId.isEmpty() ? QStringLiteral("nil") : LuaQuote(boardId));
    // `counts` is not named as a list: it maps a type to its number and rightly stays {} for an
    // empty board.
    FinishScript(RunScript(source, QStringLiteral("mcp-get-board"), false, kReadTimeoutMs), source, callback,
                 {QStringLiteral("boards"), QStringLiteral("groups"), QStringLiteral("tags")});
}

// The script applies the given filters together, and a missing option filters nothing. It goes on
// counting after the page is full: with 120 matches, limit 50 and offset 50 it returns 50 rows and
// hasMore is true (120 > 100); with offset 100 it returns 20 rows and hasMore is false (120 >
// 120). `selectedOnly` on a board that is not active is an error.
void McpTools::HandleListItems(const ToolContext& context, const ToolCallback& callback)
{
    const QJsonObject& args = context.arguments;
    QJsonObject opts = MakeOpts(args, QString());
    for (const char* name : {"types", "tags"}) {
        const QString key = QString::fromLatin1(name);
        // An empty list is left out because the script takes a present one as a filter: an empty
        // `types` table would accept no item at all.
        if (const QStringList list = StringListArg(args, key); !list.isEmpty())
            opts.insert(key, QJsonArray::fromStringList(list));
    }
    // Anything but "all" counts as "any". For the tags a and b, an item that carries only a
    // matches under "any" but not under "all".
    const bool all = StringArg(args, QStringLiteral("tagMatch"), QStringLiteral("any")) == QLatin1StringView("all");
    opts.insert(QStringLiteral("tagMatch"), all ? QStringLiteral("all") : QStringLiteral("any"));
    for (const char* name : {"labelContains", "groupUid"}) {
        const QString key = QString::fromLatin1(name);
        // An empty groupUid would shut out ungrouped items, whose group is nil and not an empty
        // string. The script searches labelContains as plain text, ignoring case, so Lua pattern
        // characters have no special meaning.
        if (const QString text = StringArg(args, key); !text.isEmpty())
            opts.insert(key, text);
    }
    for (const char* name : {"hasCaption", "hasTags", "selectedOnly", "ungroupedOnly", "includeGeometry"}) {
        const QString key = QString::fromLatin1(name);
        // Absent and false differ: hasCaption false asks for items without a label, while leaving
        // it out asks for both kinds. A value of another type is ignored.
        if (args.value(key).isBool())
            opts.insert(key, args.value(key));
    }
    // A limit of 0 becomes 1 and 900 becomes 500. The script returns limit and offset as clamped,
    // so a client can page on from the values really used.
    opts.insert(QStringLiteral("limit"),
                std::clamp(IntArg(args, QStringLiteral("limit"), kDefaultLimit), 1, kMaxLimit));
    opts.insert(QStringLiteral("offset"), std::clamp(IntArg(args, QStringLiteral("offset"), 0), 0, kMaxOffset));

    const QString source = QString::fromUtf8(kListItemsScript).arg(LuaTable(opts));
    // Only `items` can be an empty list here: a row carries `tags` only when it has some.
    FinishScript(RunScript(source, QStringLiteral("mcp-list-items"), false, kReadTimeoutMs), source, callback,
                 {QStringLiteral("items")});
}

} // namespace tessary::mcp
