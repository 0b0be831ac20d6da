-- Ask for input
-- Outcome: asks for a text and where to put it, then creates the text item.
-- Field types: "string", "int", "float", "bool" and "choice" (with "values";
-- its default is the position of one of them).
local form = tessary.input.form({
    title = "Create text",
    text = "Enter the text and its position.",
    fields = {
        { key = "text", label = "Text", type = "string", default = "New text" },
        { key = "x", label = "X", type = "int", default = 0 },
        { key = "y", label = "Y", type = "int", default = 0 },
        { key = "style", label = "Style", type = "choice", values = { "Plain", "Heading" }, default = 1 },
        { key = "locked", label = "Locked", type = "bool", default = false },
    },
})

local answers = form:await()
if answers == nil then
    print("Cancelled.")
    return
end

local html = answers.text
if answers.style == "Heading" then
    html = "<h1>" .. html .. "</h1>"
end
local item = tessary.items.createText(html, { x = answers.x, y = answers.y })
if answers.locked then
    item.locked = true
end

tessary.log("Created text item " .. item.uid)
