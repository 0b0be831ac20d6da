-- Capture thumbnails
-- Prerequisite: select at least one item.
-- Outcome: the first selected item is rendered as a JPEG of at most 512 pixels.
-- A capture does not depend on the current zoom. Its Base64 text can be sent
-- to an LLM or decoded by an automation client.
local items = tessary.selection.items()
if #items == 0 then
    print("Select an item.")
    return
end

local capture = items[1]:capture({ maxSize = 512, format = "jpeg" })
print(string.format("%dx%d %s, %d base64 bytes", capture.width, capture.height, capture.mime, #capture.base64))
