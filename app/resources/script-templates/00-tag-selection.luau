-- Tag selection
-- Prerequisite: select one or more items on the board. Run with Ctrl+Enter.
-- Outcome: every selected item gets the tag below. Tags are stored on each item
-- and feed search, filtering and AI workflows.
local tag = "review"

local items = tessary.selection.items()
if #items == 0 then
    print("Nothing is selected.")
    return
end

for _, item in ipairs(items) do
    item:addTags(tag)
end

tessary.log(string.format("Tagged %d item(s) with '%s'.", #items, tag))
