-- Layer order
-- Prerequisite: select the items to restack.
-- Outcome: the items come to the front, above all others.
local items = tessary.selection.items()
if #items == 0 then
    print("Select some items.")
    return
end

tessary.items.bringToFront(items)
-- To put them behind all others instead:
-- tessary.items.sendToBack(items)

tessary.log(string.format("Moved %d item(s) to the front.", #items))
