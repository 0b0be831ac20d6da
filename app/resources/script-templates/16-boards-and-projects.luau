-- Boards and projects
-- Outcome: lists the open boards and the current project, then saves the
-- active board.
-- Boards are live handles; their snapshots are plain data.
for index, board in ipairs(tessary.boards.list()) do
    local snapshot = board:snapshot()
    print(string.format("%d. %s - %d item(s)%s", index, snapshot.title, #snapshot.items,
                        snapshot.readOnly and " [read-only]" or ""))
end

local project = tessary.project.current()
print("Project:", project.name)
print("Main board:", project.mainBoard)

local board = tessary.boards.active()
if board then
    board:save()
    tessary.log("Saved board '" .. board.title .. "'.")
end
