-- Search and filter
-- Outcome: finds items by type, tag and label, searches the board as the search
-- bar does, and jumps to what it found.
-- tessary.items.find filters by type, tag or tags (an item must have them all),
-- labelContains (ignoring case), uid and limit.
-- A search result has title, description, kind ("navigation" or "action"),
-- rating, item (for a navigation), action (the action's id) and activate().
local images = tessary.items.find({ type = "image", limit = 50 })
tessary.log(string.format("Images: %d", #images))

local tagged = {}
local taggedCount = 0
for _, tag in ipairs({ "review", "todo" }) do
    for _, item in ipairs(tessary.items.find({ tags = { tag } })) do
        if not tagged[item.uid] then
            tagged[item.uid] = true
            taggedCount = taggedCount + 1
        end
    end
end
tessary.log(string.format("Tagged review/todo: %d", taggedCount))

local covers = tessary.items.find({ labelContains = "cover" })
tessary.selection.set(covers)
tessary.log(string.format("Selected %d label match(es).", #covers))

local navigation, action
for _, result in ipairs(tessary.search("cover")) do
    tessary.log(string.format("%s | %s | %s", result.kind, result.title, result.description))
    if result.kind == "navigation" and not navigation then
        navigation = result
    elseif result.kind == "action" and not action then
        action = result
    end
end

if navigation then
    if navigation.item then
        navigation.item:select()
    end
    -- Frames the item, on another board when it is there.
    navigation.activate()
    tessary.notify("Jumped to " .. navigation.title)
end
if action then
    tessary.log("First matching action: " .. action.action)
end

local selectAllText
for _, info in ipairs(tessary.actions.list()) do
    if info.id == "action_select_all" then
        selectAllText = string.gsub(info.text, "&", "")
    end
end
if selectAllText then
    for _, result in ipairs(tessary.search(selectAllText)) do
        if result.kind == "action" and result.action == "action_select_all" then
            result.activate()
            tessary.log("Activated Select All through search.")
            break
        end
    end
end
