/*
 * Drives the MCP tools through a backend that records the Lua scripts it is given, then checks
 * both what was sent and what the caller hears. A rig holds the backend, the tools and a cancel
 * flag; a test scripts the backend's answer, calls a tool by name, and compares the recorded chunk
 * names and the `local opts` line with what it expects. Editing and capture calls must answer
 * before the call returns. Image analysis also goes over a local vision server, so those tests
 * wait for the answer. Editing tests that are to get past the permission check must set
 * `writesAllowed` first. The recorded runs pile up over a rig's life, so later checks in a test
 * look at the last run.
 */
#include "mcp/LuaLiterals.h"
#include "mcp/McpTools.h"

#include "tests/mcp/RecordingBackend.h"
#include "tests/support/Testing.h"
#include "tests/support/VisionServer.h"
#include "tests/support/Waiting.h"

#include <QBuffer>

#include <algorithm>

// The tools that capture, edit and analyse items, over a backend that records their scripts: what they make of their
// arguments and of what the scripts return.
namespace {

using namespace tessary::mcp;
using test::Json;

// What one tool call reported. The callback fills it in, possibly long after the call was started,
// so it is read only once `calls` has risen.
struct ToolAnswer {
    QJsonArray content;
    bool isError = false;
    // Counts the reports rather than noting that one came, so that a tool which answers twice is
    // caught.
    int calls = 0;

    // Content without a text, such as an image entry or an index past the end, gives an empty
    // string, so a wrong answer fails a comparison instead of crashing.
    QString Text(int index = 0) const { return content[index]["text"].toString(); }
};

// Holds all that a call touches. `tools` keeps a pointer to `backend`, so `backend` has to stay
// declared before it: it is then built first and destroyed last.
struct ToolRig {
    test::RecordingBackend backend;
    McpTools tools{&backend, nullptr};
    // Shared by every call started on this rig. Once a test has set it, later calls on the same
    // rig start out cancelled.
    std::shared_ptr<std::atomic_bool> cancelled = std::make_shared<std::atomic_bool>(false);
    // The handler that a tool registered last; empty until one does.
    std::function<void()> cancelHandler;

    /// Starts the call; the answer may come later.
    std::shared_ptr<ToolAnswer> Start(const QString& name, const QJsonObject& arguments,
                                      QDeadlineTimer deadline = QDeadlineTimer(QDeadlineTimer::Forever))
    {
        // Shared between the caller and the callback, since the callback may run after this method
        // has returned.
        auto answer = std::make_shared<ToolAnswer>();
        ToolContext context;
        context.arguments = arguments;
        context.deadline = deadline;
        context.cancelled = cancelled;
        // Captures the rig itself, so the rig must outlive the calls it started.
        context.setCancelHandler = [this](std::function<void()> handler) { cancelHandler = std::move(handler); };
        tools.Call(name, context, [answer](const QJsonArray& content, bool isError) {
            ++answer->calls;
            answer->content = content;
            answer->isError = isError;
        });
        return answer;
    }
    // For tools that answer before `Start` returns. It doesn't wait, so a tool that answers later
    // fails the count here; such tools go through a waiting helper like `AnalysisRig::Analyze`.
    ToolAnswer Call(const QString& name, const QJsonObject& arguments)
    {
        const std::shared_ptr<ToolAnswer> answer = Start(name, arguments);
        EXPECT_EQ(answer->calls, 1) << qPrintable(name);
        return *answer;
    }
    /// The options line of the last script run.
    /// The line of the last script that declares its options, after any directive to the compiler.
    QString LastOptions() const
    {
        // Needs at least one recorded run, because `constLast` may not be used on an empty list.
        const QStringList lines = backend.runs.constLast().source.split(u'\n');
        const auto found = std::find_if(lines.begin(), lines.end(),
                                        [](const QString& line) { return line.startsWith("local opts = "); });
        // A script without such a line gives a null string, which fails the comparison with any
        // expected options line.
        return found == lines.end() ? QString() : *found;
    }
    // The names of all runs so far, in order. Comparing the whole list shows that the expected
    // scripts ran, in that order, and also that nothing else did.
    QStringList Chunks() const
    {
        QStringList chunks;
        for (const test::RecordingBackend::Run& run : backend.runs)
            chunks << run.chunkName;
        return chunks;
    }
};

// Builds the expected line with the same `LuaTable` writer, so tests state options as JSON rather
// than Lua text. The whole line is compared: an option too many fails as well as one missing.
// `QJsonObject` sorts its keys, so the order they are listed in doesn't matter.
QString OptionsLine(const QJsonObject& opts)
{
    return "local opts = " + LuaTable(opts);
}

// A real 40 by 30 JPEG as base64 text, the form in which a capture script returns its pictures.
// The fill is needed because a new `QImage` has undefined pixels.
QString Jpeg(const QColor& color)
{
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG");
    return QString::fromLatin1(bytes.toBase64());
}

// The arguments are malformed for all three tools and the permission is left off. Getting the
// permission message rather than one about the arguments shows which check comes first.
TEST(EditingTools, AskForTheWritePermissionBeforeLookingAtTheArguments)
{
    ToolRig rig;
    for (const char* name : {"update_items", "group_items", "ungroup_items"}) {
        const ToolAnswer answer = rig.Call(name, {{"updates", "nonsense"}, {"uids", 5}});
        EXPECT_TRUE(answer.isError);
        EXPECT_EQ(answer.Text(), QString("Board edits are disabled. Enable \"Allow MCP clients to edit boards\" in "
                                         "Tessary's Scripts > MCP Integration dialog, then retry '%1'.")
                                     .arg(name));
    }
    EXPECT_TRUE(rig.backend.runs.isEmpty());
}

// Walks through one bad `updates` value after another, with the permission on so that the
// arguments are reached.
TEST(EditingTools, RefuseTheFirstMalformedUpdateAndChangeNothing)
{
    // One more than the 200 allowed. The same list serves the refusal below and, one shorter, the
    // accepted call at the end.
    QJsonArray valid;
    for (int i = 0; i < 201; ++i)
        valid << QJsonObject{{"uid", QString("u%1").arg(i)}, {"rating", 1}};
    // A missing list and an empty one get the same message. The case with a good update followed
    // by a 5 matters most: one bad entry refuses the entire call, including the good entry before
    // it.
    const struct {
        QJsonValue updates;
        const char* message;
    } cases[] = {
        {QJsonValue(), "Provide at least one update with a uid."},
        {QJsonArray(), "Provide at least one update with a uid."},
        {QJsonArray{5}, "Each update must be an object."},
        {QJsonArray{Json(R"({"uid": 7, "rating": 1})")}, "Each update needs a non-empty uid."},
        {QJsonArray{Json(R"({"uid": " a "})")}, "Each update needs at least one of caption, tags, or rating."},
        {QJsonArray{Json(R"({"uid": "a", "caption": 5})")}, "caption must be a string."},
        {QJsonArray{Json(R"({"uid": "a", "caption": null})")}, "caption must be a string."},
        {QJsonArray{Json(R"({"uid": "a", "tags": "cat"})")}, "tags must be an array of strings."},
        {QJsonArray{Json(R"({"uid": "a", "rating": 6})")}, "rating must be an integer from 0 to 5."},
        {QJsonArray{Json(R"({"uid": "a", "rating": -1})")}, "rating must be an integer from 0 to 5."},
        {QJsonArray{Json(R"({"uid": "a", "rating": 2.5})")}, "rating must be an integer from 0 to 5."},
        {QJsonArray{Json(R"({"uid": "a", "rating": "3"})")}, "rating must be an integer from 0 to 5."},
        {QJsonArray{Json(R"({"uid": "a", "rating": 1})"), 5}, "Each update must be an object."},
        {valid, "At most 200 updates are allowed per call."},
    };
    ToolRig rig;
    rig.backend.writesAllowed = true;
    for (const auto& [updates, message] : cases) {
        const ToolAnswer answer = rig.Call("update_items", {{"updates", updates}});
        EXPECT_TRUE(answer.isError);
        EXPECT_EQ(answer.Text(), message) << message;
    }
    EXPECT_TRUE(rig.backend.runs.isEmpty());

    // Exactly 200 updates pass, so the limit is inclusive.
    valid.removeLast();
    EXPECT_FALSE(rig.Call("update_items", {{"updates", valid}}).isError);
}

TEST(EditingTools, UpdatesPassNormalisedRecordsToOneWritingRun)
{
    ToolRig rig;
    rig.backend.writesAllowed = true;
    // Activation and update are separate scripts and need different answers. `missing` comes as
    // `{}` because an empty Lua table doesn't tell a list from an object; the tool's reply is
    // expected to turn it into `[]`.
    rig.backend.answer = [](const test::RecordingBackend::Run& run) {
        return test::Returned(run.chunkName == "mcp-activate" ? QJsonValue(true)
                                                              : Json(R"({"updated": 2, "missing": {}})"));
    };
    // Each entry carries something to be normalised or to be kept as it is: spaces around ids, an
    // unknown `tagMode`, blank and non-string tags, a rating of 0, and an empty tag list.
    const ToolAnswer answer = rig.Call(
        "update_items",
        {
            {"boardId", " b1 "},
            {"tagMode", "Replace"},
            {"updates", QJsonArray{Json(R"({"uid": "w", "rating": 0})"), Json(R"({"uid": " x ", "caption": "  spaced",
                                                                   "tags": [" cat ", "", 4, "dog"], "rating": 3.0, "other": 1})"),
                                   Json(R"({"uid": "y", "tags": []})")}},
        });
    EXPECT_FALSE(answer.isError);
    EXPECT_EQ(answer.Text(), R"({"missing":[],"updated":2})");
    // The board is made active before the update script runs, in a run of its own.
    EXPECT_EQ(rig.Chunks(), QStringList({"mcp-activate", "mcp-update-items"}));
    EXPECT_EQ(rig.backend.runs[0].source, "return tessary.boards.activate(\"b1\")");
    // A reference into the recorded runs. It is used up before the next call, which appends to the
    // list and may move its entries.
    const test::RecordingBackend::Run& run = rig.backend.runs[1];
    EXPECT_TRUE(run.allowWrites);
    EXPECT_EQ(run.timeoutMs, 30'000);
    // " x " becomes "x" and the tags " cat ", "", 4, "dog" become "cat", "dog", while the caption
    // keeps its leading spaces. "Replace" isn't a known mode and falls back to "add", and `other`
    // is dropped. Rating 0 and an empty tag list count as given, so both of those updates survive.
    EXPECT_EQ(rig.LastOptions(),
              OptionsLine({{"boardId", "b1"},
                           {"tagMode", "add"},
                           {"updates", QJsonArray{Json(R"({"uid": "w", "rating": 0})"),
                                                  Json(R"({"uid": "x", "caption": "  spaced", "tags": ["cat", "dog"],
                                                          "rating": 3})"),
                                                  Json(R"({"uid": "y", "tags": []})")}}}));

    // A board that cannot be made active ends the call before anything is written.
    rig.backend.answer = [](const auto&) { return test::Returned(false); };
    const ToolAnswer elsewhere =
        rig.Call("update_items", {{"boardId", "gone"}, {"updates", QJsonArray{Json(R"({"uid": "x",
                                                                                  "rating": 1})")}}});
    EXPECT_EQ(elsewhere.Text(), "Board not found: gone");
    // The two runs of the first call are still recorded, so the last name is what shows that no
    // update script followed the failed activation.
    EXPECT_EQ(rig.Chunks().constLast(), "mcp-activate");
}

// Checks the refusals that need no script first, then what the two scripts are given.
TEST(EditingTools, GroupAndUngroupBoundTheirUids)
{
    ToolRig rig;
    rig.backend.writesAllowed = true;
    QJsonArray many;
    for (int i = 0; i < 201; ++i)
        many << QString("u%1").arg(i);
    // Grouping allows 200 uids and ungrouping 100, so each list is one past its own limit: 201 and
    // 101.
    QJsonArray hundredAndOne = many;
    while (hundredAndOne.size() > 101)
        hundredAndOne.removeLast();
    // Entries that are blank or not strings are discarded before counting, so `[" ", 3]` is the
    // same as no uid at all. A bare string in place of the array is treated likewise.
    const struct {
        const char* tool;
        QJsonValue uids;
        const char* message;
    } refusals[] = {
        {"group_items", QJsonArray{" ", 3}, "Provide at least one uid from list_items."},
        {"group_items", many, "At most 200 UIDs are allowed."},
        {"ungroup_items", "g1", "Provide at least one group uid from list_items."},
        {"ungroup_items", hundredAndOne, "At most 100 UIDs are allowed."},
    };
    for (const auto& [tool, uids, message] : refusals) {
        const ToolAnswer answer = rig.Call(tool, {{"uids", uids}});
        EXPECT_TRUE(answer.isError);
        EXPECT_EQ(answer.Text(), message) << tool;
    }
    EXPECT_TRUE(rig.backend.runs.isEmpty());

    // The script runs but reports a failure in its result, which the tool has to pass on as an
    // error.
    rig.backend.answer = [](const auto&) {
        return test::Returned(Json(R"({"error": "Could not group these items."})"));
    };
    const ToolAnswer grouped =
        rig.Call("group_items", {{"uids", QJsonArray{"a", " a", "b"}}, {"label", QString(250, u'L')}});
    // A grouping that failed was answered as a success.
    EXPECT_TRUE(grouped.isError);
    EXPECT_EQ(grouped.Text(), "Could not group these items.");
    // " a" is trimmed to "a" and then dropped as a duplicate, leaving "a" and "b". The label of
    // 250 characters is cut to 200 rather than refused.
    EXPECT_EQ(rig.LastOptions(), OptionsLine({{"label", QString(200, u'L')}, {"uids", QJsonArray{"a", "b"}}}));
    EXPECT_EQ(rig.Chunks(), QStringList({"mcp-group-items"}));

    // The backend still returns the grouping error here, so only the script that was sent is
    // checked, not the answer.
    rig.Call("ungroup_items", {{"uids", QJsonArray{"g1", "x"}}});
    EXPECT_EQ(rig.LastOptions(), OptionsLine({{"uids", QJsonArray{"g1", "x"}}}));
    EXPECT_EQ(rig.backend.runs.constLast().chunkName, "mcp-ungroup-items");
}

// Covers the order and form of the answer, the bounds on the options, and the cases in which a
// capture counts as failed.
TEST(CaptureItems, AnswersEachItemInOrderWithItsImage)
{
    ToolRig rig;
    // Three items come back however many are asked for: one rendered, one missing and one that
    // failed.
    rig.backend.answer = [](const auto&) {
        return test::Returned(Json(R"({"board": "b1", "items": [
            {"uid": "a", "type": "image", "label": "", "mime": "image/jpeg", "base64": "QUJD", "width": 300,
             "height": 200},
            {"uid": "b", "missing": true},
            {"uid": "c", "error": "Could not render item"}]})"));
    };
    // One more than the eight that a single call captures; "i" is left out and the answer says so.
    const QJsonArray nine{"a", "b", "c", "d", "e", "f", "g", "h", "i"};
    const ToolAnswer answer = rig.Call("capture_items", {{"uids", nine}, {"maxSize", 50}, {"format", "PNG"}});
    EXPECT_FALSE(answer.isError);
    // The rendered item becomes two entries, its details as JSON text and then the picture. The
    // empty label is left out of the details, and `mime` and `base64` move to the picture entry.
    // Items that failed keep their place as a line of text, and the two general notes come last.
    EXPECT_EQ(
        answer.content,
        QJsonArray(
            {Json(R"({"type": "text", "text": "{\"height\":200,\"type\":\"image\",\"uid\":\"a\",\"width\":300}"})"),
             Json(R"({"type": "image", "data": "QUJD", "mimeType": "image/jpeg"})"),
             Json(R"({"type": "text", "text": "Item b was not found."})"),
             Json(R"({"type": "text", "text": "Item c could not be rendered: Could not render item"})"),
             Json(R"({"type": "text", "text": "Only the first 8 UIDs were captured. Call again for the rest."})"),
             Json(
                 R"({"type": "text", "text": "If you cannot see these images, call analyze_images with the same uids."})")}));
    const test::RecordingBackend::Run& run = rig.backend.runs.constLast();
    EXPECT_EQ(run.chunkName, "mcp-capture-items");
    EXPECT_FALSE(run.allowWrites);
    EXPECT_EQ(run.timeoutMs, 60'000);
    // The size 50 is raised to the lower bound of 128, and "PNG" in capitals isn't recognised, so
    // the format falls back to "jpeg".
    EXPECT_EQ(rig.LastOptions(), OptionsLine({{"format", "jpeg"},
                                              {"maxSize", 128},
                                              {"uids", QJsonArray{"a", "b", "c", "d", "e", "f", "g", "h"}}}));

    // The repeated uid is captured once, 5000 is lowered to the upper bound of 1536, and
    // lower-case "png" is accepted.
    rig.Call("capture_items", {{"uids", QJsonArray{"a", "a"}}, {"maxSize", 5000}, {"format", "png"}});
    EXPECT_EQ(rig.LastOptions(), OptionsLine({{"format", "png"}, {"maxSize", 1536}, {"uids", QJsonArray{"a"}}}));
    // A size that isn't a number gives the default of 768, not one of the bounds.
    rig.Call("capture_items", {{"uids", QJsonArray{"a"}}, {"maxSize", "big"}});
    EXPECT_EQ(rig.LastOptions(), OptionsLine({{"format", "jpeg"}, {"maxSize", 768}, {"uids", QJsonArray{"a"}}}));

    rig.backend.answer = [](const auto&) {
        return test::Returned(Json(R"({"board": "b1", "items": [{"uid": "x", "missing": true}]})"));
    };
    // With no picture at all the call is an error, though the line about the item is still given.
    // The hint to use `analyze_images` is left out, as there is nothing to see.
    const ToolAnswer none = rig.Call("capture_items", {{"uids", QJsonArray{"x"}}});
    EXPECT_TRUE(none.isError);
    EXPECT_EQ(none.content, QJsonArray({Json(R"({"type": "text", "text": "Item x was not found."})")}));

    rig.backend.answer = [](const auto&) { return test::Returned(Json(R"({"error": "No board is open."})")); };
    EXPECT_EQ(rig.Call("capture_items", {{"uids", QJsonArray{"x"}}}).Text(), "No board is open.");
    EXPECT_EQ(rig.Call("capture_items", {{"uids", "x"}}).Text(), "Provide at least one uid from list_items.");
}

/// The image analysis over a stand-in vision server: whatever is asked for, the capture returns three items of which
/// the second is missing.
struct AnalysisRig : ToolRig {
    test::VisionServer vision;

    AnalysisRig()
    {
        backend.vision = {vision.BaseUrl(), "", ""};
        backend.writesAllowed = true;
        // Captions and tags are asked for in separate prompts, told apart here by the word "tag".
        // The tag answer is deliberately untidy: a code fence, "cat" again in another case and a
        // list dash. The tests expect just "Cat" and "dog" from it.
        vision.answer = [](const test::VisionServer::Chat& chat) {
            return chat.prompt.contains("tag") ? QString("```json\n[\"Cat\", \"cat\", \"- dog\"]\n```")
                                               : QString("{\"caption\": \"A cat.\"}");
        };
        // Captures the rig, so `captureBoard` is read when a capture runs and a test may still
        // change it after construction.
        backend.answer = [this](const test::RecordingBackend::Run& run) {
            if (run.chunkName == "mcp-activate")
                return test::Returned(true);
            if (run.chunkName == "mcp-analyze-apply")
                return test::Returned(Json(R"({"updated": 2, "missing": {}})"));
            QJsonArray items{
                QJsonObject{{"uid", "a"}, {"type", "image"}, {"mime", "image/jpeg"}, {"base64", Jpeg(Qt::red)}},
                QJsonObject{{"uid", "b"}, {"missing", true}},
                QJsonObject{{"uid", "c"}, {"type", "image"}, {"mime", "image/jpeg"}, {"base64", Jpeg(Qt::green)}}};
            return test::Returned(QJsonObject{{"board", captureBoard}, {"items", items}});
        };
    }

    // The answer depends on replies from the vision server, so this waits for it, then checks that
    // it came only once.
    ToolAnswer Analyze(const QJsonObject& arguments)
    {
        const std::shared_ptr<ToolAnswer> answer = Start("analyze_images", arguments);
        EXPECT_TRUE(test::WaitUntil([&] { return answer->calls > 0; }));
        EXPECT_EQ(answer->calls, 1);
        return *answer;
    }

    // The board the capture script claims its items came from, which is where the results should
    // be written.
    QString captureBoard = "board-1";
};

TEST(AnalyzeImages, CaptionsOneImageAtATimeAndWritesTheResultsInOneRun)
{
    AnalysisRig rig;
    const ToolAnswer answer = rig.Analyze({{"uids", QJsonArray{"a", "b", "c"}}, {"mode", "both"}, {"maxChars", 10}});
    EXPECT_FALSE(answer.isError);
    // Both sides are parsed before comparing, so spacing and key order don't matter. The missing
    // item appears with an error, yet the call as a whole succeeds.
    EXPECT_EQ(Json(answer.Text().toUtf8()), Json(QString(R"({"applied": true, "updated": 2, "results": [
                  {"uid": "a", "caption": "A cat.", "tags": ["Cat", "dog"]},
                  {"uid": "b", "error": "Image could not be captured."},
                  {"uid": "c", "caption": "A cat.", "tags": ["Cat", "dog"]}],
                  "vision": {"endpoint": "%1", "model": "qwen2-vl-7b"}})")
                                                     .arg(rig.vision.BaseUrl())
                                                     .toUtf8()));
    // Two pictures, each asked about once for a caption and once for tags. The missing item is
    // never sent.
    EXPECT_EQ(rig.vision.Chats().size(), 4);
    for (const test::VisionServer::Chat& chat : rig.vision.Chats())
        EXPECT_EQ(chat.model, "qwen2-vl-7b");
    EXPECT_TRUE(rig.vision.Violations().isEmpty()) << qPrintable(rig.vision.Violations().join('\n'));

    EXPECT_EQ(rig.Chunks(), QStringList({"mcp-analyze-capture", "mcp-activate", "mcp-analyze-apply"}));
    EXPECT_EQ(rig.backend.runs[0].source.section(u'\n', 0, 0),
              OptionsLine({{"format", "jpeg"}, {"maxSize", 768}, {"uids", QJsonArray{"a", "b", "c"}}}));
    // Written to the board the images came from, whichever is active by the time the answers are in.
    EXPECT_EQ(rig.backend.runs[1].source, "return tessary.boards.activate(\"board-1\")");
    // Only "a" and "c" are written; an item that has an error gets no update.
    EXPECT_EQ(rig.LastOptions(), OptionsLine({{"tagMode", "add"},
                                              {"updates", QJsonArray{Json(R"({"uid": "a", "caption": "A cat.",
                                                                             "tags": ["Cat", "dog"]})"),
                                                                     Json(R"({"uid": "c", "caption": "A cat.",
                                                                             "tags": ["Cat", "dog"]})")}}}));
    EXPECT_TRUE(rig.backend.runs.constLast().allowWrites);
}

TEST(AnalyzeImages, WritesOnlyWhatItMayAndWhatWasAskedFor)
{
    AnalysisRig rig;
    rig.backend.vision.model = "llava-1.6";
    rig.backend.writesAllowed = false;
    // The text "false" isn't the boolean, so `apply` counts as not given and the results would be
    // written. Only the missing permission prevents it, which is why the reply carries a note.
    ToolAnswer answer = rig.Analyze({{"uids", QJsonArray{"a"}}, {"apply", "false"}});
    QJsonObject reply = Json(answer.Text().toUtf8());
    EXPECT_FALSE(answer.isError);
    EXPECT_EQ(reply["applied"], false);
    EXPECT_EQ(reply["updated"], 0);
    EXPECT_EQ(reply["note"], "Results were not written because board edits are disabled. Enable them in Scripts > "
                             "MCP Integration.");
    EXPECT_EQ(rig.Chunks(), QStringList({"mcp-analyze-capture"}));
    // Set in full: the server is not asked for its models.
    EXPECT_EQ(rig.vision.Http().RequestCount("/v1/models"), 0);

    rig.backend.writesAllowed = true;
    // A real `false` switches writing off, so no note is due even with the permission on. "Tags"
    // with a capital isn't a known mode and is treated as the caption mode, so the result has no
    // tags.
    answer = rig.Analyze({{"uids", QJsonArray{"a"}}, {"apply", false}, {"mode", "Tags"}});
    reply = Json(answer.Text().toUtf8());
    EXPECT_EQ(reply["results"][0], Json(R"({"uid": "a", "caption": "A cat."})"));
    EXPECT_FALSE(reply.contains("note"));
    EXPECT_EQ(rig.Chunks().constLast(), "mcp-analyze-capture");

    // A board that has closed by the time of writing.
    rig.backend.answer = [base = rig.backend.answer](const test::RecordingBackend::Run& run) {
        // `base` is a copy of the rig's handler, taken before this one replaces it. Captures
        // therefore still return their pictures and only the activation fails.
        return run.chunkName == "mcp-activate" ? test::Returned(false) : base(run);
    };
    reply = Json(rig.Analyze({{"uids", QJsonArray{"b"}}}).Text().toUtf8());
    EXPECT_EQ(reply["applied"], false);
    reply = Json(rig.Analyze({{"uids", QJsonArray{"a"}}, {"boardId", "board-1"}}).Text().toUtf8());
    EXPECT_EQ(reply["applyError"], "Board not found: board-1");
}

TEST(AnalyzeImages, CancellingDuringAnImageSendsNoMoreAndWritesNothing)
{
    AnalysisRig rig;
    // Held replies let the test stop at a known point, with one request under way and unanswered.
    rig.vision.holdAnswers = true;
    const std::shared_ptr<ToolAnswer> answer = rig.Start("analyze_images", {{"uids", QJsonArray{"a", "b", "c"}}});
    ASSERT_TRUE(test::WaitUntil([&] { return rig.vision.Http().HeldCount() == 1; }));
    rig.vision.Http().ReleaseHeld();
    // The missing one is passed over; the third image is the second sent.
    ASSERT_TRUE(test::WaitUntil([&] { return rig.vision.Http().HeldCount() == 1 && rig.vision.Chats().size() == 2; }));
    // The flag is set before the handler is called, so the tool already sees the call as cancelled
    // when it is woken.
    rig.cancelled->store(true);
    ASSERT_TRUE(rig.cancelHandler);
    rig.cancelHandler();
    ASSERT_TRUE(test::WaitUntil([&] { return answer->calls == 1; }));
    EXPECT_TRUE(answer->isError);
    EXPECT_EQ(answer->Text(), "Cancelled.");
    // The first image had been answered by then, but its result isn't written either: neither
    // activation nor the apply script ran.
    EXPECT_EQ(rig.Chunks(), QStringList({"mcp-analyze-capture"}));

    // Lets the late reply go out and events run, to show that it causes neither another request
    // nor a second answer.
    rig.vision.Http().ReleaseHeld();
    test::FlushEvents();
    EXPECT_EQ(rig.vision.Chats().size(), 2);
    EXPECT_EQ(answer->calls, 1);
}

// The vision server had 30 s for each image whatever the call's own limit: a slow local model never answered, and a
// call that outlasted its limit wrote its results after the client had been told that it timed out.
TEST(AnalyzeImages, AnswersWithinTheCallsTimeWhenTheServerIsSlow)
{
    AnalysisRig rig;
    // With the model named, no time goes on asking for the list, and the first request is the one
    // for image "a".
    rig.backend.vision.model = "llava-1.6";
    rig.vision.holdAnswers = true;
    const QDeadlineTimer callDeadline(4'000);
    const std::shared_ptr<ToolAnswer> answer =
        rig.Start("analyze_images", {{"uids", QJsonArray{"a", "b", "c"}}}, callDeadline);
    ASSERT_TRUE(test::WaitUntil([&] { return answer->calls > 0; }));
    // The answer has to come before the limit, not at it, so the tool must stop waiting for the
    // server somewhat earlier than the 4 seconds.
    EXPECT_FALSE(callDeadline.hasExpired());
    EXPECT_TRUE(answer->isError);
    const QJsonArray results = Json(answer->Text().toUtf8())["results"].toArray();
    ASSERT_EQ(results.size(), 3);
    // The picture the time ran out on says so, and how many pictures were not sent.
    EXPECT_EQ(results[0]["error"].toString(), "The call's time ran out before the vision server at " +
                                                  rig.vision.BaseUrl() + " answered. 1 more picture was left unasked.");
    // "c" is the one picture counted as unasked in the first error; "b" was missing from the
    // capture and isn't counted.
    EXPECT_EQ(results[2], Json(R"({"uid": "c", "error": "No time was left to ask the vision server."})"));
    // The client must also drop its connection, rather than leave the request open at the server
    // after giving up.
    EXPECT_TRUE(test::WaitUntil([&] { return rig.vision.Http().HeldOpenCount() == 0; }));

    // An answer that comes after all that is heard by nobody.
    rig.vision.Http().ReleaseHeld();
    test::FlushEvents();
    EXPECT_EQ(rig.vision.Chats().size(), 1);
    EXPECT_EQ(rig.Chunks(), QStringList({"mcp-analyze-capture"}));
    EXPECT_EQ(answer->calls, 1);
}

TEST(AnalyzeImages, ReportsAServerThatCannotBeUsed)
{
    AnalysisRig rig;
    rig.vision.models.clear();
    ToolAnswer answer = rig.Analyze({{"uids", QJsonArray{"a"}}});
    EXPECT_TRUE(answer.isError);
    EXPECT_TRUE(answer.Text().startsWith("No model was found at ")) << qPrintable(answer.Text());
    // The model is settled before anything is captured, so a server without models costs no script
    // run.
    EXPECT_TRUE(rig.backend.runs.isEmpty());

    rig.vision.models = {"llava-1.6"};
    // The server now answers, but with a caption that is empty. As no picture gets a usable
    // result, the whole call is an error, while the reason stays with the item.
    rig.vision.answer = [](const auto&) { return QString("{\"caption\": \"\"}"); };
    answer = rig.Analyze({{"uids", QJsonArray{"a"}}});
    EXPECT_TRUE(answer.isError);
    EXPECT_EQ(Json(answer.Text().toUtf8())["results"][0],
              Json(R"({"uid": "a", "error": "The vision model returned an empty caption."})"));
    EXPECT_EQ(rig.Analyze({{"uids", "a"}}).Text(), "Provide at least one uid from list_items.");
}

} // namespace
