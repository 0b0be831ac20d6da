-- Transform around a point
-- Prerequisite: select some items.
-- Outcome: every item turns by 30 degrees and shrinks to nine tenths around the
-- scene point 0, 0.
-- The properties rotation and scale are absolute; the methods are relative.
local items = tessary.selection.items()
if #items == 0 then
    print("Select some items.")
    return
end

local origin = { x = 0, y = 0 }
for _, item in ipairs(items) do
    item:rotateAround(origin, 30)
    item:scaleAround(origin, 0.9)
    print(string.format("%s  rotation %.1f  scale %.2f", item.uid, item.rotation, item.scale))
end
