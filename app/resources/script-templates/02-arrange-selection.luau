-- Arrange selection
-- Prerequisite: select at least two items.
-- Outcome: the selection is packed into rows, then aligned along its top edge.
-- The whole run is one step that Undo takes back.
-- Packing modes: "bfdw", "bfdh", "mer", "added_date", "file_creation_date",
-- "file_modification_date", "file_name".
-- Alignment modes: "left", "right", "top", "bottom", "horizontal_center",
-- "vertical_center".
local items = tessary.selection.items()
if #items < 2 then
    print("Select at least two items.")
    return
end

tessary.items.arrange(items, "mer", 16)
tessary.items.align(items, "top")

tessary.log(string.format("Arranged %d item(s).", #items))
