-- Board report
-- Outcome: prints how many items of each type the active board holds.
-- A snapshot is plain data: it holds the values of the board and its items, no
-- live handles, and stays as it was when the board changes afterwards.
local board = tessary.boards.active()
if not board then
    print("No active board.")
    return
end

local snapshot = board:snapshot()
local counts = {}
for _, item in ipairs(snapshot.items) do
    counts[item.type] = (counts[item.type] or 0) + 1
end

local types = {}
for itemType in pairs(counts) do
    table.insert(types, itemType)
end
table.sort(types)
for _, itemType in ipairs(types) do
    print(string.format("%-18s %d", itemType, counts[itemType]))
end

tessary.log(string.format("%d item(s) on '%s'.", #snapshot.items, snapshot.title))
