-- One call of the library allocated at once what its small arguments asked for, far past the memory limit.
pcall(function() return buffer.create(2 ^ 28) end)
pcall(function() table.move(getmetatable(""), 1, 2 ^ 26, 1, {}) end)
pcall(function() return table.create(2 ^ 26, true) end)
return pcall(string.rep, "x", 2 ^ 30 - 1)
