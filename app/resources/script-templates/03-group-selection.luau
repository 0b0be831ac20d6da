-- Group selection
-- Prerequisite: select the items to group.
-- Outcome: the items become one group labelled "My group". Setting the label
-- updates the group's caption in the same undoable run.
local items = tessary.selection.items()
if #items == 0 then
    print("Nothing is selected.")
    return
end

local group = tessary.items.group(items)
if group then
    group.label = "My group"
    tessary.log("Created group " .. group.uid)
end
