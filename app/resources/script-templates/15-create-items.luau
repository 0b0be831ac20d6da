-- Create items
-- Outcome: a text, a note and a colour swatch appear one below the other, each
-- with a label.
-- createText takes HTML and the options; createNote and createColorSwatch take
-- the options with the position.
local created = 0

local title = tessary.items.createText("<b>Title</b><br>Created from a script.", { x = 0, y = 0 })
if title then
    title.label = "Script title"
    created = created + 1
end

local note = tessary.items.createNote({ x = 0, y = 160 })
if note then
    note.label = "Script note"
    created = created + 1
end

local swatch = tessary.items.createColorSwatch("#ff8800", { x = 0, y = 320 })
if swatch then
    swatch.label = "Accent color"
    created = created + 1
end

print("Created", created, "item(s).")
