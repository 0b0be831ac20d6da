-- Safe script errors
-- Prerequisite: select the items to process.
-- Outcome: every selected item gets " *" after its label and the tag
-- "processed". An item that fails is reported and skipped; the others go on.
local failures = 0
for _, item in ipairs(tessary.selection.items()) do
    local uid = item.uid
    local ok, message = pcall(function()
        item.label = item.label .. " *"
        item:addTags("processed")
    end)
    if not ok then
        failures = failures + 1
        tessary.log("Skipped " .. uid .. ": " .. tostring(message))
    end
end

print("Failures:", failures)
