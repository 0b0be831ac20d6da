-- Actions and settings
-- Outcome: lists every action with its shortcut, runs Select All, and reads a
-- preference and writes it back.
-- Action ids stay the same; their texts are translated and their shortcuts are
-- the user's to change.
local actions = tessary.actions.list()
for _, action in ipairs(actions) do
    print(string.format("%s  %s  %s", action.id, action.shortcut, tostring(action.enabled)))
end

for _, action in ipairs(actions) do
    if action.id == "action_select_all" and action.enabled then
        tessary.actions.run(action.id)
        tessary.log(string.format("Ran '%s' (%s).", action.text, action.id))
    end
end

local drawBorders = tessary.settings.get("appearance", "draw_image_borders")
print("Draw item borders:", drawBorders)
if drawBorders ~= nil and tessary.settings.set("appearance", "draw_image_borders", drawBorders)
    and tessary.settings.get("appearance", "draw_image_borders") == drawBorders then
    tessary.notify("Preference round-trip succeeded.")
end
