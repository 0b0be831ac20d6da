-- Import media
-- Prerequisite: replace the two example paths below with files on this computer.
-- Outcome: the files are added to the active board from the point 0, 0; each
-- further file is offset by the spread, so that they do not overlap.
local paths = {
    "C:/path/to/image.png",
    "C:/path/to/clip.mp4",
}

local imported = tessary.items.import(paths, { x = 0, y = 0, spread = 20 })
if #imported == 0 then
    tessary.notify("No files were imported. Check the paths above.")
    return
end

tessary.log(string.format("Imported %d item(s).", #imported))
