#include "mcp/ToolScripts.h"

namespace tessary::mcp::scripts {

const char* const kCapture = R"lua(local opts = %1
local board = nil
if opts.boardId ~= nil then
    for _, candidate in ipairs(tessary.boards.list()) do
        if candidate.id == opts.boardId then
            board = candidate
            break
        end
    end
else
    board = tessary.boards.active()
end
if board == nil then
    return { error = "No board is open." }
end
local byUid = {}
for _, item in ipairs(board:items()) do
    byUid[item.uid] = item
end
local records = {}
for _, uid in ipairs(opts.uids) do
    local item = byUid[uid]
    if item == nil then
        table.insert(records, { uid = uid, missing = true })
    else
        local ok, shot = pcall(function()
            return item:capture({ maxSize = opts.maxSize, format = opts.format })
        end)
        if ok and shot ~= nil then
            table.insert(records, {
                uid = uid,
                type = item.type,
                label = item.label,
                mime = shot.mime,
                base64 = shot.base64,
                width = shot.width,
                height = shot.height,
            })
        else
            table.insert(records, { uid = uid, error = tostring(shot) })
        end
    end
end
return { board = board.id, items = records }
)lua";

// Compiled once for one run over a literal of up to 200 records, where the optimiser's passes over the literal cost
// more than they save.
const char* const kUpdate = R"lua(--!optimize 0
local opts = %1
local get = tessary.items.get
local mode = opts.tagMode
local updated, missing = 0, {}
for _, update in ipairs(opts.updates) do
    local item = get(update.uid)
    if item == nil then
        missing[#missing + 1] = update.uid
    else
        if update.caption ~= nil then
            item.label = update.caption
        end
        if update.rating ~= nil then
            item.rating = update.rating
        end
        local tags = update.tags
        if tags ~= nil then
            if mode == "replace" then
                item.tags = tags
            elseif mode == "remove" then
                item:removeTags(tags)
            else
                item:addTags(tags)
            end
        end
        updated = updated + 1
    end
end
return { updated = updated, missing = missing }
)lua";

// The count is of the items that the group holds; a uid that names none of them, or an item that could not be
// grouped, is named in "missing".
const char* const kGroup = R"lua(local opts = %1
local group = tessary.items.group(opts.uids)
if group == nil then
    return { error = "Could not group these items." }
end
if opts.label ~= nil and opts.label ~= "" then
    group.label = opts.label
end
local children = group.children
local held = {}
for _, uid in ipairs(children) do
    held[uid] = true
end
local missing = {}
for _, uid in ipairs(opts.uids) do
    local item = tessary.items.get(uid)
    if item == nil or not held[item.uid] then
        table.insert(missing, uid)
    end
end
return { groupUid = group.uid, label = group.label, count = #children, missing = missing }
)lua";

// A group that two spellings of its uid name is ungrouped, and counted, once.
const char* const kUngroup = R"lua(local opts = %1
local groups = {}
local seen = {}
local notGroups = {}
for _, uid in ipairs(opts.uids) do
    local item = tessary.items.get(uid)
    if item == nil or item.type ~= "group" then
        table.insert(notGroups, uid)
    elseif not seen[item.uid] then
        seen[item.uid] = true
        table.insert(groups, item.uid)
    end
end
if #groups > 0 then
    tessary.items.ungroup(groups)
end
return { ungrouped = #groups, notGroups = notGroups }
)lua";

} // namespace tessary::mcp::scripts
