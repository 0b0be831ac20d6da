-- Align and distribute
-- Prerequisite: select at least two items.
-- Outcome: the items line up along their top edges and are spread out
-- horizontally, 24 pixels apart.
-- Alignment modes: "left", "right", "top", "bottom", "horizontal_center",
-- "vertical_center". Orientations: "horizontal" and "vertical".
local items = tessary.selection.items()
if #items < 2 then
    print("Select at least two items.")
    return
end

tessary.items.align(items, "top")
tessary.items.distribute(items, "horizontal", 24)

tessary.log(string.format("Aligned and distributed %d item(s).", #items))
