-- Plugin events and storage
-- Prerequisite: register this script with File > Register as Action... and run
-- it from the Scripts menu. Events, delayed calls and storage exist only for
-- plug-in actions, not for runs in the console.
-- Outcome: for two seconds every change of the selection is logged; then the
-- script stops watching and remembers in its storage that it ran.
local subscription = tessary.events.on("selection.changed", function(boardId)
    tessary.log(string.format("Selection on %s: %d item(s)", boardId, #tessary.selection.items()))
end)

tessary.async.delay(2.0, function()
    tessary.events.off(subscription)
    tessary.notify("Stopped watching the selection.")
end)

tessary.storage.set("lastRun", "watched the selection")
tessary.storage.save()
print("Last run:", tessary.storage.get("lastRun"))
