/*
 * Runs the reading tools and run_script end to end: McpTools builds its Luau, the real engine
 * executes it over recorded boards, and the tests look at the JSON that comes back. The expected
 * uids and counts follow from the index rules of RecordedBoard, so changing those rules changes
 * the tables here. BoardRig ties a backend to the tools and unpacks the answers. Boards stay as a
 * script left them within one rig, including which one is active.
 */
#include "mcp/McpTools.h"

#include "tests/mcp/LuauBoard.h"
#include "tests/mcp/RecordingBackend.h"
#include "tests/support/Testing.h"

namespace {

using namespace tessary::mcp;
using test::Json;

/// The tools over boards recorded for the real Luau engine.
struct BoardRig {
    explicit BoardRig(const QJsonArray& boards)
        : backend(boards)
    {
    }

    /// The JSON a tool answered, or what it said when it answered no JSON.
    QJsonValue Call(const QString& name, const QJsonObject& arguments = {})
    {
        // The callback writes to these locals, so the answer has to come before tools.Call
        // returns. If none came, `failed` would still be true beside an empty text, and the check
        // below would report it.
        QString text;
        bool failed = true;
        ToolContext context;
        context.arguments = arguments;
        context.cancelled = std::make_shared<std::atomic_bool>(false);
        tools.Call(name, context, [&](const QJsonArray& content, bool isError) {
            text = content[0]["text"].toString();
            failed = isError;
        });
        // Text that is not JSON parses to an empty document without an "error". A failed call that
        // answers in plain text therefore breaks the check below, and tests that expect one call
        // the tools directly.
        const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
        // A problem that the script reports is a failed call.
        EXPECT_EQ(failed, !document.object().value("error").toString().isEmpty()) << qPrintable(text);
        if (document.isObject())
            return document.object();
        return text;
    }
    QStringList Uids(const QJsonObject& arguments)
    {
        // The order of the rows is kept, so comparing the joined uids also checks the order of the
        // items.
        QStringList uids;
        for (const QJsonValue& row : Call("list_items", arguments)["items"].toArray())
            uids << row["uid"].toString();
        return uids;
    }

    // The tools hold a pointer to the backend. Declared first, it is built before them and
    // destroyed after them.
    test::LuauBoardBackend backend;
    McpTools tools{&backend, nullptr};
};

TEST(McpBoardTools, ListItemsPagesAWholeBoard)
{
    BoardRig rig({test::RecordedBoard("b", 600, true)});
    QJsonObject page = rig.Call("list_items", {{"limit", 500}}).toObject();
    EXPECT_EQ(page["board"], Json(R"({"id": "b", "title": "Board b"})"));
    // `total` counts the items of the board, `matched` those that pass the filters; with no filter
    // they agree, and neither shrinks to the page size.
    EXPECT_EQ(page["total"], 600);
    EXPECT_EQ(page["matched"], 600);
    EXPECT_EQ(page["limit"], 500);
    EXPECT_EQ(page["items"].toArray().size(), 500);
    EXPECT_EQ(page["hasMore"], true);
    EXPECT_EQ(page["items"][0], Json(R"({"uid": "b-0", "type": "group", "label": "Item 0", "tags": ["Cat", "t0"]})"));
    // Empty fields are left out: index 1 is odd and no multiple of 3, so it has neither label nor
    // tags. The group's uid comes from the children of b-0.
    EXPECT_EQ(page["items"][1], Json(R"({"uid": "b-1", "type": "image", "group": "b-0"})"));

    page = rig.Call("list_items", {{"limit", 500}, {"offset", 500}}).toObject();
    // The second page starts at index 500 and holds the remaining 600 - 500 = 100 items.
    EXPECT_EQ(page["items"].toArray().size(), 100);
    EXPECT_EQ(page["items"][0]["uid"], "b-500");
    EXPECT_EQ(page["hasMore"], false);

    // An empty list is a list still: the engine alone would make an object of the empty table.
    page = rig.Call("list_items", {{"offset", 600}}).toObject();
    EXPECT_EQ(QJsonValue(page["items"]), QJsonValue(QJsonArray()));
    EXPECT_EQ(page["hasMore"], false);
    EXPECT_EQ(page["offset"], 600);
}

// A full page of well-tagged items used to come back as "<truncated>": the engine's limit on a client's result counts
// more entries than such a page has.
TEST(McpBoardTools, ListItemsReturnsAFullPageOfTaggedItemsWhole)
{
    QJsonObject board = test::RecordedBoard("b", 500, true);
    QJsonArray items = board["items"].toArray();
    QJsonArray tags;
    for (int i = 0; i < 20; ++i)
        tags.append(QStringLiteral("tag %1").arg(i));
    // The loop yields references into the array, but a nested field cannot be set through them.
    // The record is copied out, changed and assigned back; `items` is itself a copy and goes back
    // into the board afterwards.
    for (QJsonValueRef item : items) {
        QJsonObject record = item.toObject();
        record["tags"] = tags;
        item = record;
    }
    board["items"] = items;
    BoardRig rig({board});
    const QJsonObject page = rig.Call("list_items", {{"limit", 500}, {"includeGeometry", true}}).toObject();
    const QJsonArray rows = page["items"].toArray();
    // The page carries 500 x 20 = 10,000 tags before any other field is counted. The last row is
    // checked because a cut would show at the end.
    ASSERT_EQ(rows.size(), 500);
    EXPECT_EQ(rows.last()["tags"].toArray().size(), 20);
    EXPECT_EQ(rows.last()["w"], 100);
    EXPECT_FALSE(QJsonDocument(page).toJson().contains("<truncated>"));
}

TEST(McpBoardTools, ListItemsFilters)
{
    // Two levels of groups: "deep" belongs to "inner", which belongs to "outer". Asking for the
    // items of "outer" must give its direct children without "deep".
    const QJsonObject nested = Json(R"({"id": "n", "title": "Nested", "items": [
        {"uid": "outer", "type": "group", "label": "Outer", "children": ["inner", "loose"]},
        {"uid": "inner", "type": "group", "children": ["deep"]},
        {"uid": "deep", "type": "image", "label": "a.b"},
        {"uid": "loose", "type": "image", "tags": ["CAT"]}
    ]})");
    BoardRig rig({test::RecordedBoard("b", 30, true), nested});
    // Types match with their case, tags and labels without it. Several tags match when one of them
    // is present unless tagMatch is "all": of the images, 3 has t3 and 21 has t0. A "%" in
    // labelContains is plain text, not a Luau pattern, and finds nothing here.
    const struct {
        const char* arguments;
        const char* uids;
    } cases[] = {
        {R"({"types": ["group"]})", "b-0 b-10 b-20"},
        {R"({"types": ["Image"]})", ""},
        {R"({"tags": ["cat"], "types": ["text"]})", "b-6 b-12 b-18 b-24"},
        {R"({"tags": ["t0", "t3"], "types": ["image"]})", "b-3 b-21"},
        {R"({"tags": ["cat", "t0"], "tagMatch": "all"})", "b-0 b-21"},
        {R"({"tags": ["cat", "t3"], "tagMatch": "ALL", "types": ["group"]})", "b-0"},
        {R"({"labelContains": "ITEM 2", "types": ["text"]})", "b-2 b-22 b-24 b-26 b-28"},
        {R"({"labelContains": "%"})", ""},
        {R"({"hasCaption": false, "hasTags": true})", "b-3 b-9 b-15 b-21 b-27"},
        {R"({"hasCaption": "true", "hasTags": true, "types": ["group"]})", "b-0"},
        {R"({"groupUid": "b-10"})", "b-11 b-12"},
        {R"({"ungroupedOnly": true, "types": ["image"]})", "b-3 b-5 b-7 b-9 b-13 b-15 b-17 b-19 b-23 b-25 b-27 b-29"},
        {R"({"selectedOnly": true})", "b-1 b-4"},
        {R"({"selectedOnly": false, "limit": 2, "offset": 28})", "b-28 b-29"},
        {R"({"boardId": "n", "groupUid": "outer"})", "inner loose"},
        {R"({"boardId": "n", "groupUid": "inner"})", "deep"},
        {R"({"boardId": "n", "labelContains": "a.b"})", "deep"},
        {R"({"boardId": "n", "tags": ["cat"]})", "loose"},
    };
    for (const auto& [arguments, uids] : cases)
        EXPECT_EQ(rig.Uids(Json(arguments)).join(' '), uids) << arguments;

    // The selection is known for the active board alone, so the filter is refused for another one
    // instead of giving an empty page.
    EXPECT_EQ(rig.Call("list_items", {{"boardId", "n"}, {"selectedOnly", true}}),
              Json(R"({"error": "selectedOnly requires the active board."})"));
    // Ids match with their case, and list_items reports an unknown one where get_board falls back
    // to the active board.
    EXPECT_EQ(rig.Call("list_items", {{"boardId", "N"}}), Json(R"({"error": "Board not found."})"));
    const QJsonObject geometry =
        rig.Call("list_items", {{"boardId", "n"}, {"includeGeometry", true}, {"limit", 1}}).toObject();
    // The recorded item has no position or size; the handles fill these in as 0, and the row shows
    // them because geometry was asked for.
    EXPECT_EQ(geometry["items"][0], Json(R"({"uid": "outer", "type": "group", "label": "Outer",
                                            "x": 0, "y": 0, "w": 0, "h": 0})"));
    // The limit of 1 cuts the rows, not the count of matches.
    EXPECT_EQ(geometry["matched"], 4);
}

TEST(McpBoardTools, GetBoardSummarisesABoard)
{
    QJsonObject tagged = test::RecordedBoard("t", 0, false);
    QJsonArray items;
    // Item i carries tags 0 to i, so tag j is on 40 - j items. The counts all differ, which leaves
    // no ties in the order by count.
    for (int i = 0; i < 40; ++i) {
        QJsonArray tags;
        for (int j = 0; j <= i; ++j)
            tags.append(QStringLiteral("tag %1").arg(j));
        items.append(QJsonObject{{"uid", QStringLiteral("t-%1").arg(i)}, {"type", "image"}, {"tags", tags}});
    }
    tagged["items"] = items;
    BoardRig rig({test::RecordedBoard("b", 30, true), tagged, test::RecordedBoard("e", 0, false)});

    QJsonObject summary = rig.Call("get_board").toObject();
    EXPECT_EQ(summary["id"], "b");
    EXPECT_EQ(summary["path"], "/boards/b.tessary");
    EXPECT_EQ(summary["total"], 30);
    EXPECT_EQ(summary["counts"], Json(R"({"group": 3, "image": 15, "text": 12})"));
    EXPECT_EQ(summary["selected"], 2);
    // The helper parses to an object, so an expected list is wrapped under a key and taken out
    // again.
    EXPECT_EQ(summary["groups"], Json(R"({"g": [{"uid": "b-0", "label": "Item 0", "count": 2},
                                                {"uid": "b-10", "label": "Item 10", "count": 2},
                                                {"uid": "b-20", "label": "Item 20", "count": 2}]})")["g"]);
    // The multiples of 3 below 30 are ten, and each of them has "Cat".
    EXPECT_EQ(summary["tags"][0], Json(R"({"tag": "Cat", "count": 10})"));
    EXPECT_EQ(summary["boards"], Json(R"({"b": [{"id": "b", "title": "Board b", "active": true},
                                                {"id": "t", "title": "Board t", "active": false},
                                                {"id": "e", "title": "Board e", "active": false}]})")["b"]);
    EXPECT_EQ(summary["hint"], "Use list_items to query items. Call tessary_help for workflows.");
    EXPECT_EQ(summary["readOnly"], false);

    summary = rig.Call("get_board", {{"boardId", "t"}}).toObject();
    // The record does hold a selection, but this board is not the active one, so none is reported.
    EXPECT_EQ(summary["selected"], 0);
    const QJsonArray tags = summary["tags"].toArray();
    // Of the 40 different tags the 30 most used are listed; the last of them, tag 29, is on 40 -
    // 29 = 11 items.
    ASSERT_EQ(tags.size(), 30);
    EXPECT_EQ(tags[0], Json(R"({"tag": "tag 0", "count": 40})"));
    EXPECT_EQ(tags[29], Json(R"({"tag": "tag 29", "count": 11})"));

    // An id that names no open board falls back to the active one.
    EXPECT_EQ(rig.Call("get_board", {{"boardId", "{B}"}})["id"], "b");
    summary = rig.Call("get_board", {{"boardId", "e"}}).toObject();
    EXPECT_EQ(summary["total"], 0);
    // An empty Luau table could be a list or an object. `counts` must stay an object while
    // `groups` and `tags` must stay lists, or a client would see their type change with the
    // board's contents.
    EXPECT_EQ(QJsonValue(summary["counts"]), QJsonValue(QJsonObject()));
    for (const char* list : {"groups", "tags"})
        EXPECT_EQ(QJsonValue(summary[list]), QJsonValue(QJsonArray())) << list;

    // Boards are open but none is active. The error still lists them, so that a caller can choose
    // an id.
    BoardRig none({test::RecordedBoard("x", 1, false)});
    EXPECT_EQ(none.Call("get_board"), Json(R"({"boards": [{"id": "x", "title": "Board x", "active": false}],
                                               "error": "No board is open."})"));
    BoardRig empty(QJsonArray{});
    EXPECT_EQ(empty.Call("get_board"), Json(R"({"boards": [], "error": "No board is open."})"));
}

TEST(McpBoardTools, RunScriptAnswersWhatLuauReturned)
{
    BoardRig rig({test::RecordedBoard("b", 30, true), test::RecordedBoard("c", 3, false)});
    // No return value gives null, one gives itself, and several give a list. An empty table that a
    // script returns is an object here.
    const struct {
        const char* source;
        const char* value;
    } cases[] = {
        {"print('hi')", "null"},
        {"return 'x'", R"("x")"},
        {"return {}", "{}"},
        {"return 1, 2", "[1,2]"},
        {"local n = 0\nfor _, item in ipairs(tessary.items.all()) do\n  if item.type == 'image' then n = n + 1 end\n"
         "end\nreturn { images = n }",
         R"({"images":15})"},
    };
    for (const auto& [source, value] : cases) {
        const QJsonObject answer = rig.Call("run_script", {{"source", source}}).toObject();
        // The value is wrapped in an object because a document cannot hold a bare one. An
        // undefined value would drop the key, so "v":null also shows that the answer really has a
        // `value`.
        EXPECT_EQ(QJsonDocument(QJsonObject{{"v", answer["value"]}}).toJson(QJsonDocument::Compact),
                  QByteArray("{\"v\":") + value + "}")
            << source;
    }
    const QJsonObject logged = rig.Call("run_script", {{"source", "print('a')\nwarn('b')"}}).toObject();
    // print logs at level 0 and warn at level 1, in the order of the calls.
    EXPECT_EQ(logged["logs"][0]["level"], 0);
    EXPECT_EQ(logged["logs"][0]["message"], "a");
    EXPECT_EQ(logged["logs"][1]["level"], 1);

    // The board named by boardId is made active before the source runs, so the script sees "c"
    // although "b" was active.
    EXPECT_EQ(rig.Call("run_script", {{"source", "return tessary.boards.active().id"}, {"boardId", "c"}})["value"],
              "c");

    // A Luau error is answered as plain text, which the rig's own Call would count as a mismatch,
    // so the tools are called directly.
    QString text;
    bool failed = false;
    ToolContext context;
    context.arguments = {{"source", "local a = 1\nlocal b = nil\n  return b.c  \n"}, {"filename", "fix/it"}};
    rig.tools.Call("run_script", context, [&](const QJsonArray& content, bool isError) {
        text = content[0]["text"].toString();
        failed = isError;
    });
    EXPECT_TRUE(failed);
    // The third source line is quoted without its surrounding spaces.
    EXPECT_TRUE(text.contains(" (line 3)\n> return b.c\n")) << qPrintable(text);
    // The slash of the file name is replaced before it is used as the name of the chunk.
    EXPECT_TRUE(text.contains("fix-it")) << qPrintable(text);
}

} // namespace
