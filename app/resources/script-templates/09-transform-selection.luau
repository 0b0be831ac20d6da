-- Transform selection
-- Prerequisite: select at least one item.
-- Outcome: every item turns by 15 degrees, grows by a tenth, moves 20 pixels to
-- the right and then turns by 10 degrees around the first item.
-- Angles are in degrees, clockwise. Scale is uniform, about the item's centre;
-- text items change their width and height instead. The "Around" methods are
-- relative and take a scene point or an item handle (its visual centre).
local items = tessary.selection.items()
if #items == 0 then
    print("Select at least one item.")
    return
end

local pivot = items[1]
for _, item in ipairs(items) do
    item.rotation = item.rotation + 15
    if item.type ~= "text" then
        item.scale = item.scale * 1.1
    end
    item:moveBy(20, 0)
    item:rotateAround(pivot, 10)
end

print(string.format("Transformed %d item(s).", #items))
