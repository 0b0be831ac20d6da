-- Clipboard workflow
-- Outcome: copies the first ten images of the board and pastes them, moved by
-- 40 pixels so that the copies stand out.
-- copy and cut take the current selection; paste returns the new items.
local images = tessary.items.find({ type = "image", limit = 10 })
tessary.selection.set(images)
tessary.clipboard.copy()

local pasted = tessary.clipboard.paste()
for _, item in ipairs(pasted) do
    item:moveBy(40, 40)
end

print(string.format("Pasted %d item(s).", #pasted))
