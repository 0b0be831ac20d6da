/*
 * Pins the small conversions between JSON and Luau that the tools build on, and the catalogue of
 * tools they serve. Values go out as Luau source or compact JSON, arguments come in with fallbacks
 * for wrong types, and script errors are dressed with the line that failed. The catalogue tests
 * read BuildDefinitions() and compare its hints and schemas with fixed tables, so a change to a
 * tool's order, bounds or defaults has to be repeated here.
 */
#include "mcp/BoardBackend.h"
#include "mcp/LuaLiterals.h"
#include "mcp/ToolArguments.h"
#include "mcp/ToolContent.h"
#include "mcp/ToolDefinitions.h"

#include "tests/mcp/RecordingBackend.h"
#include "tests/support/Testing.h"

#include <limits>

namespace {

using namespace tessary::mcp;

// Control characters without a short escape are written as three decimal digits. Luau reads up to
// three digits after a backslash, so character 1 followed by the text "5" must become "\0015"; a
// bare "\15" would read back as the single character 15. Text beyond ASCII passes through
// unescaped.
TEST(McpLiterals, QuotesEveryCodeUnitSoLuauReadsItBack)
{
    const struct {
        QString text;
        const char* quoted;
    } cases[] = {
        {QStringLiteral("a\"b\\\n"), R"("a\"b\\\n")"},
        {QString(QChar(1)) + u'5', R"("\0015")"},
        {QString(QChar(0)) + QChar(27) + QChar(127), R"("\000\027\127")"},
        {QStringLiteral("\t\r'[]]"), R"("\t\r'[]]")"},
        {QStringLiteral("ü✓"), "\"ü✓\""},
    };
    for (const auto& [text, quoted] : cases)
        EXPECT_EQ(LuaQuote(text), QString::fromUtf8(quoted)) << quoted;
}

// Objects come out in key order because QJsonObject keeps its keys sorted: "limit" is given first,
// yet "boardId" is written first. The "%2": "%1" case guards against building the text with
// chained QString::arg calls, which would take markers inside the data for their own. Numbers
// carry up to 17 significant digits, enough to read back the same double, hence
// 0.10000000000000001 for 0.1.
TEST(McpLiterals, WritesJsonAsLuauExpressions)
{
    const struct {
        const char* json;
        const char* luau;
    } cases[] = {
        {"[1, true, null, 0.25]", "{ 1, true, nil, 0.25 }"},
        {"[]", "{  }"},
        {"{}", "{  }"},
        {R"({"b": [true]})", R"({ ["b"] = { true } })"},
        {R"({"limit": 50, "boardId": "x"})", R"({ ["boardId"] = "x", ["limit"] = 50 })"},
        {R"({"%2": "%1"})", R"({ ["%2"] = "%1" })"},
        {"[0.1, -3, 1e300]", "{ 0.10000000000000001, -3, 1.0000000000000001e+300 }"},
        // Whole numbers keep the 17-digit form too: plain digits below 10^17, the exponent from there.
        {"[99999999999999984, 1e17, -1e16, 2.5]", "{ 99999999999999984, 1e+17, -10000000000000000, 2.5 }"},
    };
    for (const auto& [json, luau] : cases) {
        const QJsonDocument document = QJsonDocument::fromJson(json);
        // A QJsonDocument holds an array or an object at its top, so the value has to be taken out
        // by kind.
        const QJsonValue value = document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
        EXPECT_EQ(LuaLiteral(value), QString::fromUtf8(luau)) << json;
    }
    EXPECT_EQ(LuaLiteral(QJsonValue()), "nil");
    EXPECT_EQ(LuaLiteral(QJsonValue(QJsonValue::Undefined)), "nil");
    // JSON has no infinity, and it is written as nil like null and undefined.
    EXPECT_EQ(LuaLiteral(std::numeric_limits<double>::infinity()), "nil");
    EXPECT_EQ(LuaTable(test::Json(R"({"a": "it's"})")), R"({ ["a"] = "it's" })");
}

// A text at the top level loses its quotes, but one inside an array or object keeps them, as "x"
// does in the last case. The result is therefore not JSON when the value is a plain text.
TEST(McpLiterals, CompactJsonWritesTextsBare)
{
    EXPECT_EQ(CompactJson(QStringLiteral("abc")), "abc");
    EXPECT_EQ(CompactJson(3), "3");
    EXPECT_EQ(CompactJson(0.1), "0.10000000000000001");
    EXPECT_EQ(CompactJson(false), "false");
    EXPECT_EQ(CompactJson(QJsonValue()), "null");
    EXPECT_EQ(CompactJson(QJsonValue(QJsonValue::Undefined)), "null");
    EXPECT_EQ(CompactJson(test::Json(R"({"b": 1, "a": [2, "x"]})")), R"({"a":[2,"x"],"b":1})");
}

TEST(McpLiterals, ScriptErrorsQuoteTheFailingLine)
{
    ScriptResult result;
    result.errorMessage = QStringLiteral("M");
    const QString hint = QStringLiteral("\n\nCheck the UIDs and arguments with list_items, or call "
                                        "tessary_help(topic=\"scripting\") for Luau guidance.");
    EXPECT_EQ(FormatScriptError(result, QStringLiteral("return 1")), "Luau error: M" + hint);

    // Trimmed, this traceback equals the message, so it is left out instead of saying "M" twice.
    result.traceback = QStringLiteral(" M \n");
    EXPECT_EQ(FormatScriptError(result, {}), "Luau error: M" + hint);

    result.line = 4;
    EXPECT_EQ(FormatScriptError(result, QStringLiteral("a\nb")), "Luau error: M (line 4)" + hint);

    // With a line inside the source, the parts follow in order: message with line number, the
    // quoted line without its indentation, the traceback without its last newline, then the hint.
    result.line = 2;
    result.traceback = QStringLiteral("M\nstack traceback:\n  [string \"mcp\"]:2\n");
    EXPECT_EQ(FormatScriptError(result, QStringLiteral("local a = 1\n   error('M')  \nreturn a")),
              "Luau error: M (line 2)\n> error('M')\n\nM\nstack traceback:\n  [string \"mcp\"]:2" + hint);

    // Lines count from 1 and are split at "\n" alone, so a "\r" before it stays in the line. A
    // number outside the text, 0 included, gives an empty string.
    EXPECT_EQ(SourceLine(QStringLiteral("a\nb"), 2), "b");
    EXPECT_EQ(SourceLine(QStringLiteral("a\nb"), 3), "");
    EXPECT_EQ(SourceLine(QStringLiteral("a\r\n\nc"), 1), "a\r");
    EXPECT_EQ(SourceLine(QStringLiteral("a"), 0), "");
}

TEST(McpArguments, ReadWrongTypesAsTheirFallback)
{
    const QJsonObject args = test::Json(R"({
        "num": 42, "spaced": "  b1 ", "blank": "   ", "tags": ["a", " a ", "A", "", 3, "  "], "single": "a",
        "whole": 20.0, "half": 20.5, "huge": 1e10, "low": -3e9, "text": "20", "yes": true, "word": "true", "one": 1
    })");
    EXPECT_EQ(StringArg(args, "num"), "");
    EXPECT_EQ(StringArg(args, "spaced"), "b1");
    // A blank text counts as absent, so the fallback is used as it is for a missing key.
    EXPECT_EQ(StringArg(args, "blank", "mcp"), "");
    EXPECT_EQ(StringArg(args, "missing", "mcp"), "mcp");
    // Entries are trimmed first and then compared with their case: " a " repeats "a" and is
    // dropped, while "A" stays. Blank entries and the number 3 are skipped. A lone text is not
    // taken as a list of one.
    EXPECT_EQ(StringListArg(args, "tags"), QStringList({"a", "A"}));
    EXPECT_EQ(StringListArg(args, "single"), QStringList());
    EXPECT_EQ(IntArg(args, "whole", 7), 20);
    // A number beyond an int read as 0, which callers took to their least: the shortest timeout, or paging from the
    // start again.
    EXPECT_EQ(IntArg(args, "half", 7), 7);
    // Whole numbers out of range stop at the nearest int, so 1e10 becomes 2147483647. That differs
    // from a fraction or a text, which gives the fallback.
    EXPECT_EQ(IntArg(args, "huge", 7), std::numeric_limits<int>::max());
    EXPECT_EQ(IntArg(args, "low", 7), std::numeric_limits<int>::min());
    EXPECT_EQ(IntArg(args, "text", 7), 7);
    EXPECT_EQ(IntArg(args, "missing", 7), 7);
    EXPECT_TRUE(BoolArg(args, "yes", false));
    EXPECT_FALSE(BoolArg(args, "word", false));
    EXPECT_FALSE(BoolArg(args, "one", false));
    // A text board id is copied trimmed and the tag mode is added under "tagMode"; an id of
    // another type or an empty mode leaves its key out altogether.
    EXPECT_EQ(MakeOpts(test::Json(R"({"boardId": " b "})"), "add"),
              test::Json(R"({"boardId": "b", "tagMode": "add"})"));
    EXPECT_EQ(MakeOpts(test::Json(R"({"boardId": 3})"), ""), QJsonObject());
}

TEST(McpCatalogue, DefinesNineToolsWithTheirHints)
{
    const QList<ToolDefinition> tools = BuildDefinitions();
    // Compared by position, so the order of the tools matters too. An empty `required` means that
    // the schema has no such key, not that it has an empty list.
    const struct {
        const char* name;
        bool readOnly, destructive, idempotent;
        const char* required;
    } expected[] = {
        {"tessary_help", true, false, true, ""},         {"get_board", true, false, true, ""},
        {"list_items", true, false, true, ""},           {"capture_items", true, false, true, "uids"},
        {"analyze_images", false, false, false, "uids"}, {"update_items", false, false, false, "updates"},
        {"group_items", false, false, false, "uids"},    {"ungroup_items", false, true, false, "uids"},
        {"run_script", false, true, false, "source"},
    };
    ASSERT_EQ(tools.size(), std::size(expected));
    for (qsizetype i = 0; i < tools.size(); ++i) {
        const ToolDefinition& tool = tools[i];
        EXPECT_EQ(tool.name, expected[i].name);
        EXPECT_EQ(tool.readOnly, expected[i].readOnly) << expected[i].name;
        EXPECT_EQ(tool.destructive, expected[i].destructive) << expected[i].name;
        EXPECT_EQ(tool.idempotent, expected[i].idempotent) << expected[i].name;
        EXPECT_EQ(tool.inputSchema["type"], "object");
        const QJsonValue required = tool.inputSchema.value("required");
        if (*expected[i].required)
            EXPECT_EQ(required, QJsonArray{expected[i].required}) << expected[i].name;
        else
            EXPECT_TRUE(required.isUndefined()) << expected[i].name;
    }
}

TEST(McpCatalogue, SchemasWriteOnlyTheBoundsAndDefaultsTheyHave)
{
    QHash<QString, QJsonObject> properties;
    for (const ToolDefinition& tool : BuildDefinitions())
        properties.insert(tool.name, tool.inputSchema["properties"].toObject());
    // The const return type makes a following [] pick the reading overload: a missing key then
    // reads as undefined, where the other overload would add a null entry to the object.
    const auto prop = [&](const char* tool, const char* name) -> const QJsonObject {
        return properties[tool][name].toObject();
    };

    EXPECT_EQ(prop("list_items", "limit"),
              test::Json(R"({"type": "integer", "description": "Maximum items to return (1-500).", "minimum": 1,
                             "maximum": 500, "default": 50})"));
    EXPECT_EQ(prop("list_items", "offset")["default"], 0);
    // These numbers have bounds but no default. The rating sits one level deeper, in the schema of
    // an entry of `updates`. The name is compared through std::string because two const char*
    // would compare as addresses.
    for (const auto& [tool, name] : {std::pair{"update_items", "updates"}, std::pair{"run_script", "timeoutMs"}}) {
        const QJsonObject schema = std::string(name) == "updates"
                                       ? prop(tool, name)["items"]["properties"]["rating"].toObject()
                                       : prop(tool, name);
        EXPECT_TRUE(schema.contains("minimum") && schema.contains("maximum")) << name;
        EXPECT_FALSE(schema.contains("default")) << name;
    }
    const QJsonObject stringItems{{"type", "string"}, {"description", ""}};
    EXPECT_EQ(prop("list_items", "tags"), (QJsonObject{{"type", "array"},
                                                       {"description", "Only items with these tags. Matching is "
                                                                       "case-insensitive."},
                                                       {"items", stringItems},
                                                       {"maxItems", 20}}));
    EXPECT_EQ(prop("list_items", "types")["maxItems"], 16);
    EXPECT_FALSE(prop("list_items", "types").contains("minItems"));
    EXPECT_TRUE(prop("list_items", "types")["items"]["description"].toString().startsWith("image, video, gif"));
    for (const char* tool : {"capture_items", "analyze_images", "group_items", "ungroup_items"}) {
        EXPECT_EQ(prop(tool, "uids")["items"], stringItems) << tool;
        EXPECT_EQ(prop(tool, "uids")["minItems"], 1) << tool;
    }
    EXPECT_EQ(prop("update_items", "updates")["items"]["required"], QJsonArray{"uid"});
    // Leaving these out differs from sending false, which asks for the items without a caption or
    // tags. A default of false would turn the filter on for callers who never named it.
    for (const char* name : {"hasCaption", "hasTags"})
        EXPECT_FALSE(prop("list_items", name).contains("default")) << name;
    for (const char* name : {"selectedOnly", "ungroupedOnly", "includeGeometry"})
        EXPECT_EQ(prop("list_items", name)["default"], false) << name;
    // Writing is the default here; a caller who wants suggestions alone must send false.
    EXPECT_EQ(prop("analyze_images", "apply")["default"], true);
    EXPECT_EQ(prop("tessary_help", "topic")["enum"].toArray().size(), 7);
    EXPECT_EQ(prop("tessary_help", "topic")["default"], "overview");
    // Whole numbers travel without a fraction.
    EXPECT_TRUE(QJsonDocument(prop("list_items", "limit")).toJson(QJsonDocument::Compact).contains("\"maximum\":500,"));
}

} // namespace
