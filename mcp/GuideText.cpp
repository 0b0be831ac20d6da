/*
 * Holds the two long texts that Guide.cpp hands out. HelpTopic cuts the guide at lines that begin
 * with the topic marker, so a line of that form inside a topic would end it early, while headings
 * of another form pass through as text. What stands before the first marker is seen only in the
 * whole guide. The include is needed although no function is used: its extern declarations give
 * these constants external linkage, which a const at namespace scope lacks by default. Both are
 * built during static initialization, so initializers in other source files must not read them.
 */
#include "mcp/Guide.h"

namespace tessary::mcp {
namespace docs_data {

// Kept as the guide reads, one line of text a line here; a change of a tool, an argument or an error text named in
// them changes them too.
const QString kHelp = QString::fromUtf8(R"md(# Tessary MCP guide

## topic: overview

Tessary is a desktop application for organizing images, videos, GIFs, PDFs,
audio, notes, text, shapes, web links, and groups on a zoomable board.

Every board item has:

- `uid` - a stable identifier. Never invent one; read it with `list_items`.
- `type` - `image`, `video`, `gif`, `pdf`, `audio`, `text`, `note`, `group`,
  `shape`, `color_swatch`, `portal`, `weblink`, `edge`, `line`, or `svg`.
- `label` - the visible caption (for a group, this is the group name).
- `tags` - a list of short search tags.
- `rating` - 0 to 5.

Available tools:

- `tessary_help` - this guide; use `topic="api"` for live Luau definitions.
- `get_board` - board summary, item counts, groups, tags, selection.
- `list_items` - find item UIDs and summaries; filter by type, tag, caption,
  group, or selection.
- `capture_items` - return item renders as images for vision-capable clients.
- `analyze_images` - caption or tag images with a local vision model.
- `update_items` - write captions, tags, or ratings.
- `group_items` / `ungroup_items` - create or remove groups.
- `run_script` - run Luau for anything not covered by the typed tools.

Rules:

- Always obtain UIDs from `list_items`. If a UID is missing, call `list_items`
  again instead of guessing.
- Keep writes batched. Every tool call is one undoable step.
- Do not delete, move, or resize items unless the user explicitly asks.
- If a tool returns an error, read it, fix the arguments, and retry once.
- Board edits require "Allow MCP clients to edit boards" in Tessary's
  `Scripts > MCP Integration...` dialog.

## topic: captioning

Goal: write short captions for images.

If your client forwards MCP image content, you can look at the images yourself:

1. `list_items(types=["image"], hasCaption=false, limit=20)`
2. `capture_items(uids=[...], maxSize=768)` and inspect the images.
3. `update_items(updates=[{uid="...", caption="..."}])`

If you cannot see the images (LM Studio does not forward tool images to the
model), use the local vision tool instead:

1. `list_items(types=["image"], hasCaption=false, limit=8)`
2. `analyze_images(uids=[...], mode="caption", apply=true)`

Caption rules:

- One short sentence, at most 15 words.
- Describe subjects, objects, setting, and action.
- Do not start with "This image shows" or "A picture of".
- Preserve names and visible text when it matters.
- If the image is unreadable, skip it rather than inventing content.

`analyze_images(apply=false)` returns suggestions without writing.

## topic: tagging

Goal: add short search tags to images.

1. `get_board` to see the tags already used on this board.
2. `list_items(types=["image"], hasTags=false, limit=20)`
3. Either inspect the images with `capture_items` and decide the tags yourself,
   or call `analyze_images(uids=[...], mode="tags", apply=true)`.
4. When writing manually:
   `update_items(updates=[{uid="...", tags=["cat", "outdoors"]}],
   tagMode="add")`

Tag rules:

- 3 to 10 tags per image, each 1 to 2 words, lowercase.
- Reuse existing board tags when they fit; do not create near-duplicates.
- Describe content (subject, object, color, style, scene, action), not opinions.
- `tagMode` is `add` by default; use `replace` only when the user asks to
  replace existing tags, and `remove` to delete specific tags.

## topic: grouping

Goal: group items and give the group a name.

Create a group:

```
group_items(uids=["uid1", "uid2", ...], label="Cats")
```

- The tool returns the new `groupUid`, the number of items in the group as
  `count`, and in `missing` the uids that it does not hold.
- Group members keep their own captions and tags.
- To rename a group, pass its UID to `update_items` with a `caption`:
  `update_items(updates=[{uid="<groupUid>", caption="New name"}])`
  (for a group, `caption` and `label` both set the visible group name).

Remove groups:

```
ungroup_items(uids=["<groupUid>", ...])
```

Notes:

- Grouping is spatial: the items stay where they are.
- Do not group items that are already inside another group unless the user
  explicitly wants nested groups. Call `ungroup_items` first if needed.
- To group by a tag, first list the items with that tag, then pass their UIDs to
  `group_items`.

## topic: scripting

`run_script(source, filename?, boardId?, timeoutMs?)` executes Luau in Tessary.

The sandbox exposes the `tessary` API and standard Luau libraries, but not
`require`, `io`, `load`, or arbitrary file/network access. Use `tessary.items`
and the rest of the API instead.

Script contract:

- Return a JSON-serializable value (table, array, string, number, boolean).
- `print(...)` messages are returned in `logs`.
- Use `error("message")` for unrecoverable problems.
- Every transient script is wrapped in one undo macro.

Examples:

Count images:

```lua
local n = 0
for _, item in ipairs(tessary.items.all()) do
  if item.type == "image" then n = n + 1 end
end
return { images = n }
```

Add a tag to every image with an existing tag:

```lua
local changed = 0
for _, item in ipairs(tessary.items.find({ tag = "cat" })) do
  item:addTags({ "animal" })
  changed = changed + 1
end
return { changed = changed }
```

Rename every group whose name starts with "Old":

```lua
local renamed = 0
for _, item in ipairs(tessary.items.all()) do
  if item.type == "group" and item.label:sub(1, 3) == "Old" then
    item.label = "New" .. item.label:sub(4)
    renamed = renamed + 1
  end
end
return { renamed = renamed }
```

Find an item by UID and change one property:

```lua
local item = tessary.items.get("<uid>")
if not item then
  error("Item not found: <uid>")
end
item.label = "A new caption"
return { uid = item.uid }
```

Use `tessary_help(topic="api", query="capture")` for exact signatures.

## topic: troubleshooting

- "Tessary is not ready": open a board and enable the MCP server in
  `Scripts > MCP Integration...`.
- "No active board": call `get_board` to list boards, then pass `boardId`.
- "Board edits are disabled": enable "Allow MCP clients to edit boards" in
  `Scripts > MCP Integration...`.
- "Item not found" / empty updates: refresh UIDs with `list_items`; items may
  have been deleted.
- "Luau error" / timeout: scripts run on the UI thread and have a short timeout.
  Narrow the filter, batch the work, and avoid rendering many items at once.
- `analyze_images` cannot see images: start the local vision server (for LM
  Studio, Developer > Start Server) and check the `TESSARY_VISION_*` endpoint,
  model, and API key settings.
- The model cannot see `capture_items` images: use `analyze_images` instead;
  some clients display tool images but do not pass them to the model.
- Too many results: use `types`, `hasCaption`, `hasTags`, `groupUid`,
  `limit`, and `offset`.

## topic: api

The live Luau API reference is fetched from the running Tessary instance.

Use `tessary_help(topic="api", query="<name>")` to filter it, or call it with
no query to get the full type definitions. The reference includes the
`tessary.*` namespaces and all value types registered by Tessary.
)md");

// Sent whole, without any cutting by topic: SystemPrompt returns it, and the core sends it as the
// instructions in its replies to initialize and server/discover. It repeats limits that stand in
// the guide too, such as 15 words for a caption and 1 to 2 words for a tag, and the prompts in
// McpCore.cpp state them once more, so a new limit has to be written in all three. The raw string
// ends only at its closing delimiter with md in it, so quotes, parentheses and backticks need no
// escape, and each line break here reaches the client.
const QString kSystemPrompt =
    QString::fromUtf8(R"md(You are operating Tessary, a desktop board for organizing images, videos,
PDFs, notes and links.

Use the Tessary tools to inspect and edit the active board.

Rules:

- Always obtain UIDs from `get_board` or `list_items`. Never invent a UID.
- Use `capture_items` to view images if your client forwards MCP image content.
  If you cannot see the returned images, use `analyze_images`, which calls a
  local vision model.
- Use `update_items` for captions, tags and ratings, and `group_items` /
  `ungroup_items` for groups.
- Captions: one short sentence, at most 15 words, no "this image shows".
- Tags: 1-2 words, lowercase, reuse existing board tags when possible.
- Every write is one undoable step. Do not delete, move or resize items unless
  the user explicitly asks.
- If a tool fails, read the error, fix the UIDs or arguments, and retry once.
- Call `tessary_help` for workflows and
  `tessary_help(topic="api", query="...")` for Luau API details.
)md");

} // namespace docs_data
} // namespace tessary::mcp
