-- Batch edit labels
-- Prerequisite: select the items to relabel.
-- Outcome: every label gets the prefix below; an item without a label is named
-- after its type.
local prefix = "Review - "

local items = tessary.selection.items()
if #items == 0 then
    print("Select some items.")
    return
end

for _, item in ipairs(items) do
    local label = item.label
    if label == nil or label == "" then
        label = item.type
    end
    item.label = prefix .. label
end

print(string.format("Renamed %d item(s).", #items))
