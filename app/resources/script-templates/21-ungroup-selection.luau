-- Ungroup selection
-- Prerequisite: select one or more groups.
-- Outcome: the groups are dissolved; their items stay on the board where they
-- were.
local groups = {}
for _, item in ipairs(tessary.selection.items()) do
    if item.type == "group" then
        table.insert(groups, item)
    end
end
if #groups == 0 then
    print("Select one or more groups.")
    return
end

tessary.items.ungroup(groups)
print(string.format("Ungrouped %d group(s).", #groups))
