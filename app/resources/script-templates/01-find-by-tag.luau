-- Find by tag
-- Prerequisite: change the tag to one used on this board.
-- Outcome: the matching items replace the current selection, so you can
-- immediately move, tag or delete them.
local tag = "review"

local matches = tessary.items.find({ tag = tag })
tessary.selection.set(matches)

tessary.log(string.format("Selected %d item(s) tagged '%s'.",
                          #matches, tag))
