-- One undo step
-- Prerequisite: select the items to update.
-- Outcome: every selected item gets five stars and the tag "reviewed", and one
-- Undo takes all of it back.
-- The console already makes each run one undo step; begin and commit are how a
-- plug-in groups its changes itself.
local items = tessary.selection.items()
if #items == 0 then
    print("Select some items.")
    return
end

tessary.undo.begin("Batch update")
for _, item in ipairs(items) do
    item.rating = 5
    item:addTags("reviewed")
end
tessary.undo.commit()

print(string.format("Updated %d item(s) as one undo step.", #items))
