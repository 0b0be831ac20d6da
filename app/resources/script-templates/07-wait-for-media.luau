-- Wait for media
-- Prerequisite: select video, audio, PDF or image items that are still loading.
-- Outcome: each item is reported as soon as its media shows, or when its file
-- cannot be read.
-- Awaiting a future pumps the event loop until the future resolves, so the
-- application goes on drawing meanwhile.
local items = tessary.selection.items()
if #items == 0 then
    print("Select a media item.")
    return
end

for _, item in ipairs(items) do
    if item:awaitReady():await() then
        print(item.uid .. " is ready")
    else
        print(item.uid .. " cannot be read")
    end
end
