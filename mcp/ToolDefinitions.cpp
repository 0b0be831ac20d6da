/*
 * Builds the list of tools the server offers, each with its texts, a JSON Schema for its arguments
 * and three behaviour flags. Small helpers make single schema properties, Schema joins them into
 * an object and Tool packs the result; BuildDefinitions calls one function per tool. Everything is
 * built anew on each call, and no state is kept. The schemas only tell a client what to send: no
 * code here enforces their limits and defaults, so a handler has to apply the same ones itself.
 */
#include "mcp/ToolDefinitions.h"

#include <QJsonArray>
#include <QStringList>

namespace tessary::mcp {
namespace {

QJsonObject Prop(const QString& type, const QString& description)
{
    return {{QStringLiteral("type"), type}, {QStringLiteral("description"), description}};
}

// Nothing here checks that the fallback is among the values, so a caller has to pass one of them,
// as tagMatch does with "any" out of any and all.
QJsonObject EnumProp(const QString& description, const QStringList& values, const QString& fallback)
{
    QJsonObject prop = Prop(QStringLiteral("string"), description);
    prop.insert(QStringLiteral("enum"), QJsonArray::fromStringList(values));
    if (!fallback.isEmpty())
        prop.insert(QStringLiteral("default"), fallback);
    return prop;
}

// Only a negative fallback drops the default, so 0 is a real one: offset passes 0 and declares a
// default of 0, while rating and timeoutMs pass -1 and declare none.
QJsonObject IntProp(const QString& description, int minimum, int maximum, int fallback)
{
    QJsonObject prop = Prop(QStringLiteral("integer"), description);
    prop.insert(QStringLiteral("minimum"), minimum);
    prop.insert(QStringLiteral("maximum"), maximum);
    // A negative default stands for none.
    if (fallback >= 0)
        prop.insert(QStringLiteral("default"), fallback);
    return prop;
}

QJsonObject BoolProp(const QString& description, bool fallback)
{
    QJsonObject prop = Prop(QStringLiteral("boolean"), description);
    prop.insert(QStringLiteral("default"), fallback);
    return prop;
}

// `items` is the schema of one element, which may itself be an object, as in update_items. A bound
// of 0 means no bound, and its keyword is left out: (0, 20) declares only maxItems, (1, 8)
// declares both.
QJsonObject ArrayProp(const QString& description, const QJsonObject& items, int minItems, int maxItems)
{
    QJsonObject prop = Prop(QStringLiteral("array"), description);
    prop.insert(QStringLiteral("items"), items);
    if (minItems > 0)
        prop.insert(QStringLiteral("minItems"), minItems);
    if (maxItems > 0)
        prop.insert(QStringLiteral("maxItems"), maxItems);
    return prop;
}

QJsonObject StringArrayProp(const QString& description, int minItems, int maxItems)
{
    return ArrayProp(description, Prop(QStringLiteral("string"), QString()), minItems, maxItems);
}

QJsonObject UidArrayProp(int minItems, int maxItems)
{
    return StringArrayProp(QStringLiteral("Item UIDs obtained from list_items."), minItems, maxItems);
}

// Serves both for a tool's whole argument object and for an object nested in an array. Each name
// in `required` has to be spelled like its key in `properties`, since nothing compares the two.
QJsonObject Schema(const QJsonObject& properties, const QStringList& required)
{
    QJsonObject schema{{QStringLiteral("type"), QStringLiteral("object")}, {QStringLiteral("properties"), properties}};
    if (!required.isEmpty())
        schema.insert(QStringLiteral("required"), QJsonArray::fromStringList(required));
    return schema;
}

QJsonObject BoardIdProp()
{
    return Prop(QStringLiteral("string"), QStringLiteral("Board id. Defaults to the active board."));
}

// The three flags stand side by side as plain bools, so a swapped pair still compiles: mind their
// order in every call. The texts go through fromLatin1, so keep them to ASCII: a UTF-8 character
// beyond that would come out as several wrong ones.
ToolDefinition Tool(const char* name, const char* title, const char* description, const QJsonObject& schema,
                    bool readOnly, bool destructive, bool idempotent)
{
    return {QString::fromLatin1(name),
            QString::fromLatin1(title),
            QString::fromLatin1(description),
            schema,
            readOnly,
            destructive,
            idempotent};
}

ToolDefinition HelpTool()
{
    const QJsonObject properties{
        {QStringLiteral("topic"),
         EnumProp(QStringLiteral("Guide section. overview is the default; api returns the live Luau API reference."),
                  {QStringLiteral("overview"), QStringLiteral("captioning"), QStringLiteral("tagging"),
                   QStringLiteral("grouping"), QStringLiteral("scripting"), QStringLiteral("troubleshooting"),
                   QStringLiteral("api")},
                  QStringLiteral("overview"))},
        {QStringLiteral("query"),
         Prop(QStringLiteral("string"), QStringLiteral("When topic=api, filter the reference by name or keyword."))},
    };
    return Tool("tessary_help", "Tessary guide",
                "Start here if you are new to Tessary. Returns an overview, task recipes, troubleshooting, or the live "
                "Luau API reference (topic=\"api\").",
                Schema(properties, {}), true, false, true);
}

ToolDefinition GetBoardTool()
{
    return Tool("get_board", "Get board summary",
                "Return boards, item counts by type, groups, the most common tags, and the selection count. Does not "
                "list every item; use list_items for that.",
                Schema({{QStringLiteral("boardId"), BoardIdProp()}}, {}), true, false, true);
}

ToolDefinition ListItemsTool()
{
    // hasCaption and hasTags can be left out, which is not the same as false: false asks for the
    // items without a caption or tags. They are therefore made with Prop, since BoolProp would
    // always declare a default.
    const QString boolean = QStringLiteral("boolean");
    // A client pages by raising offset by limit: with the default limit of 50, the third page
    // starts at offset 100.
    const QJsonObject properties{
        {QStringLiteral("boardId"), BoardIdProp()},
        {QStringLiteral("types"),
         ArrayProp(QStringLiteral("Only these item types."),
                   Prop(QStringLiteral("string"), QStringLiteral("image, video, gif, pdf, audio, text, note, group, "
                                                                 "shape, color_swatch, portal, weblink, edge, line, "
                                                                 "svg")),
                   0, 16)},
        {QStringLiteral("tags"),
         StringArrayProp(QStringLiteral("Only items with these tags. Matching is case-insensitive."), 0, 20)},
        {QStringLiteral("tagMatch"), EnumProp(QStringLiteral("Whether any or all tag filter values must match."),
                                              {QStringLiteral("any"), QStringLiteral("all")}, QStringLiteral("any"))},
        {QStringLiteral("labelContains"),
         Prop(QStringLiteral("string"), QStringLiteral("Only items whose caption contains this text "
                                                       "(case-insensitive)."))},
        {QStringLiteral("hasCaption"),
         Prop(boolean, QStringLiteral("true for captioned items, false for items without a caption."))},
        {QStringLiteral("hasTags"), Prop(boolean, QStringLiteral("true for tagged items, false for untagged."))},
        {QStringLiteral("selectedOnly"), BoolProp(QStringLiteral("Only items selected on the active board."), false)},
        {QStringLiteral("groupUid"),
         Prop(QStringLiteral("string"), QStringLiteral("Only direct children of this group UID."))},
        {QStringLiteral("ungroupedOnly"), BoolProp(QStringLiteral("Only items that are not inside a group."), false)},
        {QStringLiteral("includeGeometry"), BoolProp(QStringLiteral("Include x, y, width and height."), false)},
        {QStringLiteral("limit"), IntProp(QStringLiteral("Maximum items to return (1-500)."), 1, 500, 50)},
        {QStringLiteral("offset"), IntProp(QStringLiteral("Number of matching items to skip."), 0, 1000000, 0)},
    };
    return Tool("list_items", "List board items",
                "Find item UIDs and summaries. Filter by type, tags, caption, group, or selection and paginate with "
                "limit/offset. Use this before any write.",
                Schema(properties, {}), true, false, true);
}

ToolDefinition CaptureItemsTool()
{
    // uids is both required and at least one long, because `required` alone would let an empty
    // array through.
    const QJsonObject properties{
        {QStringLiteral("boardId"), BoardIdProp()},
        {QStringLiteral("uids"), UidArrayProp(1, 8)},
        {QStringLiteral("maxSize"),
         IntProp(QStringLiteral("Longest image side in pixels (128-1536)."), 128, 1536, 768)},
        {QStringLiteral("format"), EnumProp(QStringLiteral("Image encoding."),
                                            {QStringLiteral("jpeg"), QStringLiteral("png")}, QStringLiteral("jpeg"))},
    };
    return Tool("capture_items", "Capture item images",
                "Render one or more items and return them as MCP image content. If your client does not forward tool "
                "images to the model, use analyze_images instead.",
                Schema(properties, {QStringLiteral("uids")}), true, false, true);
}

ToolDefinition AnalyzeImagesTool()
{
    const QJsonObject properties{
        {QStringLiteral("boardId"), BoardIdProp()},
        {QStringLiteral("uids"), UidArrayProp(1, 8)},
        {QStringLiteral("mode"), EnumProp(QStringLiteral("What to generate."),
                                          {QStringLiteral("caption"), QStringLiteral("tags"), QStringLiteral("both")},
                                          QStringLiteral("caption"))},
        {QStringLiteral("apply"),
         BoolProp(QStringLiteral("Write the results to the board. Set false to preview only."), true)},
        {QStringLiteral("language"),
         Prop(QStringLiteral("string"), QStringLiteral("Language for captions/tags. Defaults to English."))},
        {QStringLiteral("maxChars"), IntProp(QStringLiteral("Maximum caption length."), 40, 300, 160)},
    };
    // Not marked read-only, since apply defaults to true and a plain call writes to the board. The
    // flag covers the whole tool, so a preview with apply set to false carries the same mark.
    return Tool("analyze_images", "Caption or tag images",
                "Use a local vision model to caption or tag images. This is the reliable path when you cannot see "
                "capture_items images. By default the results are written as one undoable step.",
                Schema(properties, {QStringLiteral("uids")}), false, false, false);
}

ToolDefinition UpdateItemsTool()
{
    // The schema of one element of `updates`. Only uid is required, and a field left out differs
    // from one that is sent: an empty caption clears the caption, and a rating of 0 is a value
    // within the range. A declared default for rating would blur that.
    const QJsonObject update = Schema(
        {
            {QStringLiteral("uid"),
             Prop(QStringLiteral("string"), QStringLiteral("Item or group UID from list_items."))},
            {QStringLiteral("caption"),
             Prop(QStringLiteral("string"),
                  QStringLiteral("New caption. For a group this is the group name. An empty string clears it."))},
            {QStringLiteral("tags"), StringArrayProp(QStringLiteral("Tags to add, remove, or replace."), 0, 30)},
            {QStringLiteral("rating"), IntProp(QStringLiteral("Rating from 0 to 5."), 0, 5, -1)},
        },
        {QStringLiteral("uid")});
    // tagMode stands beside `updates` and not inside an element, so one call has a single mode for
    // all its tags: adding to some items and removing from others takes two calls.
    const QJsonObject properties{
        {QStringLiteral("boardId"), BoardIdProp()},
        {QStringLiteral("updates"), ArrayProp(QStringLiteral("Items to update."), update, 1, 200)},
        {QStringLiteral("tagMode"),
         EnumProp(QStringLiteral("How tags are applied."),
                  {QStringLiteral("add"), QStringLiteral("remove"), QStringLiteral("replace")}, QStringLiteral("add"))},
    };
    return Tool("update_items", "Update item metadata",
                "Set captions, tags, or ratings in bulk. One call is one undoable step. For groups, caption sets the "
                "visible name.",
                Schema(properties, {QStringLiteral("updates")}), false, false, false);
}

ToolDefinition GroupItemsTool()
{
    const QJsonObject properties{
        {QStringLiteral("boardId"), BoardIdProp()},
        {QStringLiteral("uids"), UidArrayProp(1, 200)},
        {QStringLiteral("label"), Prop(QStringLiteral("string"), QStringLiteral("Group name shown on the board."))},
    };
    // Not idempotent: the tool makes a new group, so a repeated call is not the same as a single
    // one.
    return Tool("group_items", "Group items",
                "Group the given items into a new group with an optional label. Returns the group UID.",
                Schema(properties, {QStringLiteral("uids")}), false, false, false);
}

ToolDefinition UngroupItemsTool()
{
    const QJsonObject properties{
        {QStringLiteral("boardId"), BoardIdProp()},
        {QStringLiteral("uids"), UidArrayProp(1, 100)},
    };
    // Marked destructive, unlike the other writing tools with typed arguments: the groups
    // themselves go, though their children stay.
    return Tool("ungroup_items", "Ungroup items", "Remove the given group UIDs, keeping their children on the board.",
                Schema(properties, {QStringLiteral("uids")}), false, true, false);
}

ToolDefinition RunScriptTool()
{
    // boardId has its own text instead of BoardIdProp, to warn that naming a board changes what
    // the user sees. The range of timeoutMs equals kMinTimeoutMs to kMaxTimeoutMs in
    // mcp/ScriptTool.cpp, where TimeoutMs clamps to it, so 100 becomes 500; change both together.
    // When the argument is absent, TimeoutMs returns -1, which is why no default is declared here.
    const QJsonObject properties{
        {QStringLiteral("boardId"),
         Prop(QStringLiteral("string"), QStringLiteral("Board id. Activating a board changes the visible board."))},
        {QStringLiteral("source"),
         Prop(QStringLiteral("string"), QStringLiteral("Luau source. Return a JSON-serializable value."))},
        {QStringLiteral("filename"),
         Prop(QStringLiteral("string"), QStringLiteral("Chunk/undo label. Defaults to mcp."))},
        {QStringLiteral("timeoutMs"),
         IntProp(QStringLiteral("Timeout in milliseconds (500-60000). Defaults to the app setting."), 500, 60000, -1)},
    };
    // Marked as destructive whatever the script does, as its effect cannot be told from the
    // arguments.
    return Tool("run_script", "Run Luau",
                "Execute Luau against the active board. Use for operations not covered by the typed tools. Return a "
                "table; print() messages are returned as logs.",
                Schema(properties, {QStringLiteral("source")}), false, true, false);
}

} // namespace

QList<ToolDefinition> BuildDefinitions()
{
    // A new tool has to be added here too, or its definition is not part of the result.
    return {HelpTool(),        GetBoardTool(),   ListItemsTool(),    CaptureItemsTool(), AnalyzeImagesTool(),
            UpdateItemsTool(), GroupItemsTool(), UngroupItemsTool(), RunScriptTool()};
}

} // namespace tessary::mcp
