-- Duplicate grid
-- Prerequisite: select the items to repeat.
-- Outcome: the selection is repeated on a grid of 4 columns and 3 rows; the
-- originals keep the first cell.
local items = tessary.selection.items()
if #items == 0 then
    print("Select something to duplicate.")
    return
end

local columns, rows = 4, 3
local columnSpacing, rowSpacing = 240, 180
for row = 0, rows - 1 do
    for column = 0, columns - 1 do
        if row > 0 or column > 0 then
            for _, copy in ipairs(tessary.items.duplicate(items)) do
                copy:moveBy(column * columnSpacing, row * rowSpacing)
            end
        end
    end
end

print(string.format("Created %d copy(ies).", #items * (columns * rows - 1)))
