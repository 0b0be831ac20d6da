/*
 * Calls tools by name with JSON arguments and checks both the text or picture that comes back and
 * what happened to the board and its undo stack. A call passes from McpTools through McpBackend to
 * the ScriptingService, which works on the boards of the fixture's window. Answers arrive through
 * a callback, so a test either blocks in the helper Call or, where something must happen while the
 * tool is still running, starts the tool by hand and waits later. Results are read back from item
 * pointers, from the undo stack or through a short script. The image analysis tests also start a
 * test server and name it in an environment variable before the call.
 */
#include "app/automation/McpBackend.h"
#include "app/identifiers/Settings.h"
#include "app/items/BaseRectItem.h"
#include "app/items/structure/ItemGroup.h"
#include "app/scripting/ScriptingService.h"
#include "app/shell/factories/ItemFactory.h"
#include "mcp/McpTools.h"
#include "tests/support/BoardWindowFixture.h"
#include "tests/support/MediaFixtures.h"
#include "tests/support/VisionServer.h"
#include "tests/support/Waiting.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>

// The MCP tools that capture and edit, on real boards through the scripting service and its API.
namespace test {
namespace {

using namespace Settings;
using tessary::mcp::McpTools;
using tessary::mcp::ToolContext;

// What a tool handed to its callback. The content array mixes JSON text and pictures, so the
// helpers take the index of the entry to read.
struct ToolAnswer {
    QJsonArray content;
    bool isError = false;
    // Counts the callbacks rather than noting that one came, so that a tool answering twice is
    // noticed.
    int calls = 0;

    // An index past the end, or an entry without text, gives an empty string instead of failing.
    QString Text(int index = 0) const { return content[index]["text"].toString(); }
    // Text that is not a JSON object, such as a plain error message, gives an empty object, so a
    // comparison with an expected field then fails.
    QJsonObject Json(int index = 0) const { return QJsonDocument::fromJson(Text(index).toUtf8()).object(); }
};

// Gives each test a fresh board that remote edits may change, and a complete tool chain on top of
// the window.
class McpToolsOnBoards : public BoardWindowFixture
{
protected:
    McpToolsOnBoards()
    {
        ItemFactory::Get()->RegisterItemType<BaseRectItem>();
        service.Initialize();
        window.NewBoard();
        // Without this preference update_items answers with an error. One test below turns it off
        // again to check that.
        SetPreference(Categories::SCRIPTING, Scripting::ALLOW_REMOTE_SCENE_EDITS, true);
    }
    // The body runs before the members are destroyed, so the service shuts down while the backend
    // and the tools that point to it, and the window of the base class, still exist.
    ~McpToolsOnBoards() override { service.Deinitialize(); }

    /// Waits for a tool that answers later.
    ToolAnswer Call(const QString& name, const QJsonObject& arguments)
    {
        // Shared with the callback, because a tool that answers after the wait has timed out would
        // otherwise write into a local that is gone.
        auto answer = std::make_shared<ToolAnswer>();
        ToolContext context;
        context.arguments = arguments;
        context.cancelled = std::make_shared<std::atomic_bool>(false);
        tools.Call(name, context, [answer](const QJsonArray& content, bool isError) {
            ++answer->calls;
            answer->content = content;
            answer->isError = isError;
        });
        // These are EXPECT and not ASSERT since a gtest ASSERT returns without a value, which a
        // method returning ToolAnswer cannot do. After a timeout the test goes on with an empty
        // answer.
        EXPECT_TRUE(WaitUntil([&] { return answer->calls > 0; })) << qPrintable(name);
        EXPECT_EQ(answer->calls, 1);
        return *answer;
    }

    // The local shared pointer ends with the method, so the returned raw pointer is good for as
    // long as the board holds on to the item.
    BaseRectItem* AddBox(const QSizeF& size = {100, 100})
    {
        const auto item = QSharedPointer<BaseRectItem>::create();
        item->SetWidth(float(size.width()));
        item->SetHeight(float(size.height()));
        ActiveCanvas().AddItem(item);
        return item.data();
    }
    // Plain uids without braces are the spelling that the tools and scripts are given here. Some
    // tests add braces or upper case on purpose.
    static QString Uid(const BaseRectItem* item) { return item->GetUID().toString(QUuid::WithoutBraces); }
    QString BoardId(BoardCanvas* canvas) const { return service.BoardId(canvas).toString(QUuid::WithoutBraces); }
    // Runs a script directly through the service, past the tools, to prepare a board or to read
    // what the item pointers do not show. A failing script fails the test with its traceback, but
    // the value is still returned.
    QJsonValue Eval(const QString& source)
    {
        tessary::scripting::ScriptRunOptions options;
        options.showConsoleOnError = false;
        const tessary::scripting::ScriptRunOutcome outcome = service.RunSource(source, options);
        EXPECT_TRUE(outcome.ok) << outcome.traceback;
        return outcome.value;
    }

    // The order of these three matters: each takes a pointer to the one before it, and C++
    // destroys them in reverse, so the tools go first and the service last.
    tessary::scripting::ScriptingService service{nullptr, &window};
    tessary::scripting::McpBackend backend{&service};
    McpTools tools{&backend, nullptr};
};

// Takes one picture entry of an answer. Data that cannot be decoded gives a null image, which
// callers catch by its null state or its size.
QImage Decoded(const QJsonObject& image)
{
    return QImage::fromData(QByteArray::fromBase64(image["data"].toString().toLatin1()));
}

// A call cancelled while its script waited for the user, the client told that it failed or timed out, used to go on
// once the form was answered, and changed the board behind that answer.
TEST_F(McpToolsOnBoards, ACallCancelledWhileItsScriptWaitsChangesNothing)
{
    BaseRectItem* box = AddBox();
    auto answer = std::make_shared<ToolAnswer>();
    std::function<void()> cancel;
    ToolContext context;
    // The label is written after the await, so an empty label at the end shows that the script did
    // not get past the form.
    context.arguments = {{"source", QString("tessary.input.form({fields = {{key = 'a'}}}):await()\n"
                                            "tessary.items.get('%1').label = 'written'")
                                        .arg(Uid(box))}};
    context.cancelled = std::make_shared<std::atomic_bool>(false);
    // Keeps the handler that the tool registers, so that the test can cancel from inside the
    // dialog. Call sets no such handler, which is why the tool is started by hand here.
    context.setCancelHandler = [&cancel](std::function<void()> handler) { cancel = std::move(handler); };
    // Has to be set up before the tool starts, as the script opens the form and waits on it. The
    // form is answered with OK, so the script would have had what it needs to go on.
    boxes.Answer("OK", [&](hx::ui::widgets::MessageBoxDialog&) {
        // Fails if the form appears before the tool has registered its handler. An ASSERT in a
        // lambda leaves the lambda, not the test.
        ASSERT_TRUE(cancel);
        // The flag is set before the handler runs, so that code woken by the handler already sees
        // the call as cancelled.
        context.cancelled->store(true);
        cancel();
    });
    tools.Call("run_script", context, [answer](const QJsonArray& content, bool isError) {
        ++answer->calls;
        answer->content = content;
        answer->isError = isError;
    });
    ASSERT_TRUE(WaitUntil([&] { return answer->calls > 0; }));
    EXPECT_TRUE(answer->isError);
    EXPECT_TRUE(answer->Text().contains("Script interrupted")) << qPrintable(answer->Text());
    EXPECT_EQ(box->GetLabel(), "");

    // The next call runs as ever.
    EXPECT_FALSE(Call("run_script", {{"source", "return 1"}}).isError);
}

// A result too large to return was answered as a failure, though the script had ended and its changes stayed, so that
// a client that retried made them twice. Too many log lines were taken for too large a result, and the value was lost.
TEST_F(McpToolsOnBoards, AScriptWhoseResultIsTooLargeToReturnHasStillRun)
{
    BaseRectItem* box = AddBox();
    // The table has 1000001 entries, one more than the limit named in the answer, and the label is
    // written before it is built.
    ToolAnswer answer =
        Call("run_script", {{"source", QString("tessary.items.get('%1').label = 'written'\n"
                                               "local t = {} for i = 1, 1000001 do t[i] = i end return t")
                                           .arg(Uid(box))}});
    EXPECT_FALSE(answer.isError);
    EXPECT_EQ(answer.Text(), "The script ran, but its result has more than 1000000 table entries: return less, such as "
                             "a page of items. Its changes were kept: do not run it again for the result.");
    EXPECT_EQ(box->GetLabel(), "written");

    answer = Call("run_script", {{"source", "for i = 1, 100000 do print(i) end return 'kept'"}});
    EXPECT_FALSE(answer.isError);
    EXPECT_LE(answer.Text().size(), 131'072);
    const QJsonObject result = answer.Json();
    EXPECT_EQ(result["value"], "kept") << qPrintable(answer.Text().left(300));
    const QJsonArray logs = result["logs"].toArray();
    // Guards the indexes below, which would reach outside the array if few or no lines came back.
    ASSERT_GT(logs.size(), 1000);
    EXPECT_EQ(logs[0]["message"], "1");
    // The last entry is the notice, so n entries hold n - 1 printed lines. With 2001 entries, the
    // one at index 1999 reads "2000" and the notice counts 98000 lines left out.
    EXPECT_EQ(logs[logs.size() - 2]["message"], QString::number(logs.size() - 1));
    EXPECT_EQ(logs.last()["message"],
              QString("%1 of the 100000 log lines are left out: the logs are too large to return with the result")
                  .arg(100'000 - (logs.size() - 1)));
}

// A script's undo after it had changed the board did nothing, the stack refusing inside the run's step, and the client
// was told that the script had run.
TEST_F(McpToolsOnBoards, AScriptsUndoInsideItsOwnStepFails)
{
    BaseRectItem* box = AddBox();
    // The label comes first so that the run already has a change of its own when it asks for the
    // undo.
    const ToolAnswer answer =
        Call("run_script",
             {{"source", QString("tessary.items.get('%1').label = 'written'\ntessary.undo.undo()").arg(Uid(box))}});
    EXPECT_TRUE(answer.isError);
    EXPECT_TRUE(answer.Text().contains("Cannot undo while the script's own undo step is open"))
        << qPrintable(answer.Text());
    // The error does not roll the run back: what the script wrote before it failed stays on the
    // board.
    EXPECT_EQ(box->GetLabel(), "written");
}

TEST_F(McpToolsOnBoards, CaptureFromABoardInTheBackgroundAtTheSizeAsked)
{
    ActiveCanvas().AddItemFromlocalFile(MakeImage("wide.png", {3000, 1000}, QColor(0, 160, 0)), {});
    // Lets the picture finish loading first, so that this test is about the board and the size.
    // Capturing without a wait has its own test below.
    Eval("tessary.items.all()[1]:awaitReady():await()");
    BoardCanvas* pictures = &ActiveCanvas();
    const QString uid = Eval("return tessary.items.all()[1].uid").toString();
    // The new board becomes the active one and leaves the board with the picture in the
    // background.
    window.NewBoard();
    BoardCanvas* other = &ActiveCanvas();
    ASSERT_NE(other, pictures);

    // The longer side is brought to maxSize and the shape is kept: 3000 by 1000 becomes 1536 by
    // 1000 * 1536 / 3000 = 512.
    ToolAnswer answer =
        Call("capture_items", {{"boardId", BoardId(pictures)}, {"uids", QJsonArray{uid}}, {"maxSize", 1536}});
    ASSERT_FALSE(answer.isError) << qPrintable(answer.Text());
    ASSERT_EQ(answer.content.size(), 3);
    EXPECT_EQ(answer.Json(), QJsonObject({{"uid", uid}, {"type", "image"}, {"width", 1536}, {"height", 512}}));
    const QImage image = Decoded(answer.content[1].toObject());
    ASSERT_EQ(image.size(), QSize(1536, 512));
    const QColor middle = image.pixelColor(768, 256);
    // The bounds leave some room around the source colour (0, 160, 0) instead of asking for exact
    // values.
    EXPECT_LT(middle.red(), 30);
    EXPECT_GT(middle.green(), 130);
    EXPECT_LT(middle.blue(), 30);
    // Capturing from a background board must not bring it to the front.
    EXPECT_EQ(&ActiveCanvas(), other);

    // The board's own spelling of a uid only, and no board of another id.
    answer =
        Call("capture_items", {{"boardId", BoardId(pictures)}, {"uids", QJsonArray{uid.toUpper(), "{" + uid + "}"}}});
    EXPECT_TRUE(answer.isError);
    EXPECT_EQ(answer.Text(0), QString("Item %1 was not found.").arg(uid.toUpper()));
    // An item's uid is a well-formed id that belongs to no board, so this must not fall back to
    // the active board, which is open.
    EXPECT_EQ(Call("capture_items", {{"boardId", uid}, {"uids", QJsonArray{uid}}}).Text(), "No board is open.");
}

// A picture captured just after its import, or one outside the view, was sent as the dark fill that stands in for
// a level still loading: the model captioned a grey square, and the caption became the picture's label.
TEST_F(McpToolsOnBoards, CapturesSendThePicturesOwnPixelsAtOnceAndOutOfView)
{
    const struct {
        const char* name;
        QSize size;
        QColor color;
        QPointF position;
    } pictures[] = {
        {"fresh-orange.png", {1600, 1200}, QColor(240, 140, 20), {0, 0}},
        {"far-teal.png", {400, 300}, QColor(20, 150, 160), {60'000, 40'000}},
    };
    VisionServer vision;
    qputenv("TESSARY_VISION_BASE_URL", vision.BaseUrl().toUtf8());
    // Runs also when an ASSERT leaves the test early, so that later tests in the process do not
    // inherit the address of a server that is gone.
    const auto unset = qScopeGuard([] { qunsetenv("TESSARY_VISION_BASE_URL"); });

    // Each channel may be off by up to 11, which is far less than the distance between either
    // picture's colour and a dark grey fill.
    const auto sameColor = [](const QColor& seen, const QColor& wanted) {
        return std::abs(seen.red() - wanted.red()) < 12 && std::abs(seen.green() - wanted.green()) < 12 &&
               std::abs(seen.blue() - wanted.blue()) < 12;
    };
    for (const auto& [name, size, color, position] : pictures) {
        const QString uid =
            ActiveCanvas().AddItemFromlocalFile(MakeImage(name, size, color), position).toString(QUuid::WithoutBraces);
        ASSERT_FALSE(uid.isEmpty()) << name;

        // There is deliberately no awaitReady between the import and this call: the tool itself
        // has to wait for the pixels.
        const ToolAnswer captured = Call("capture_items", {{"uids", QJsonArray{uid}}});
        ASSERT_FALSE(captured.isError) << qPrintable(captured.Text());
        const QImage image = Decoded(captured.content[1].toObject());
        ASSERT_FALSE(image.isNull()) << name;
        const QColor middle = image.pixelColor(image.width() / 2, image.height() / 2);
        EXPECT_TRUE(sameColor(middle, color)) << name << " " << qPrintable(middle.name());

        // The server lives through both rounds, so the count is taken anew to show that this call
        // sent exactly one request and that the last chat belongs to it.
        const int chats = int(vision.Chats().size());
        const ToolAnswer analysed = Call("analyze_images", {{"uids", QJsonArray{uid}}, {"apply", false}});
        ASSERT_FALSE(analysed.isError) << qPrintable(analysed.Text());
        ASSERT_EQ(vision.Chats().size(), chats + 1);
        const QImage sent = vision.Chats().constLast().image;
        EXPECT_TRUE(sameColor(sent.pixelColor(sent.width() / 2, sent.height() / 2), color)) << name;
    }

    // Decoded as finely as it is drawn: captured at its own size, a stripe of four pixels stays a stripe.
    QImage stripes(800, 600, QImage::Format_RGB32);
    // Columns 0 to 3 are black, 4 to 7 white, and so on. Column 401 is in stripe 100, which is
    // even and black; column 405 is in stripe 101, which is white.
    for (int x = 0; x < stripes.width(); ++x) {
        for (int y = 0; y < stripes.height(); ++y)
            stripes.setPixelColor(x, y, (x / 4) % 2 ? Qt::white : Qt::black);
    }
    // The extra picture is made just to learn the folder that MakeImage writes to.
    const QString path = QFileInfo(MakeImage("unused.png")).dir().filePath("stripes.png");
    ASSERT_TRUE(stripes.save(path));
    const QString uid = ActiveCanvas().AddItemFromlocalFile(path, {-5'000, 0}).toString(QUuid::WithoutBraces);
    // A maxSize equal to the width rules out scaling, and PNG is lossless, so any blurring would
    // come from a level decoded too coarsely.
    const ToolAnswer captured = Call("capture_items", {{"uids", QJsonArray{uid}}, {"maxSize", 800}, {"format", "png"}});
    ASSERT_FALSE(captured.isError) << qPrintable(captured.Text());
    const QImage image = Decoded(captured.content[1].toObject());
    ASSERT_EQ(image.size(), QSize(800, 600));
    // A coarser level would average the neighbouring stripes towards one grey, which cannot be
    // both below 60 and above 195.
    EXPECT_LT(qGray(image.pixel(401, 300)), 60);
    EXPECT_GT(qGray(image.pixel(405, 300)), 195);
}

// A document's page captured just after its import, or out of view, was sent as the fill of a render still to come.
TEST_F(McpToolsOnBoards, CapturesSendADocumentsPageAtOnceAndOutOfView)
{
    const QColor page = test::PdfPageColor(0);
    // The x position goes into the file name, so the second round imports a document of its own
    // and not the one already rendered in the first.
    for (const QPointF position : {QPointF(0, 0), QPointF(60'000, 40'000)}) {
        const QString uid =
            ActiveCanvas()
                .AddItemFromlocalFile(test::MakePdf(QString("pages-%1.pdf").arg(position.x()), 2), position)
                .toString(QUuid::WithoutBraces);
        ASSERT_FALSE(uid.isEmpty());
        const ToolAnswer captured = Call("capture_items", {{"uids", QJsonArray{uid}}, {"format", "png"}});
        ASSERT_FALSE(captured.isError) << qPrintable(captured.Text());
        const QImage image = Decoded(captured.content[1].toObject());
        ASSERT_FALSE(image.isNull());
        const QColor middle = image.pixelColor(image.width() / 2, image.height() * 3 / 4);
        // The three channel differences are added up: 9 off in each gives 27 and passes, 10 off in
        // each gives 30 and fails.
        EXPECT_LT(std::abs(middle.red() - page.red()) + std::abs(middle.green() - page.green()) +
                      std::abs(middle.blue() - page.blue()),
                  30)
            << qPrintable(middle.name()) << " for " << qPrintable(page.name()) << " at " << position.x();
    }
}

TEST_F(McpToolsOnBoards, TwoHundredUpdatesAreOneUndoStepAndReadBackExactly)
{
    QJsonArray updates;
    QList<BaseRectItem*> items;
    for (int i = 0; i < 200; ++i) {
        items << AddBox();
        // The caption tries what could break on its way into a script: quotes, a backslash, an
        // emoji, a line break and placeholders. The arg call fills the first %1 alone, so %2 and
        // the %1 appended afterwards stay as literal text that the tool must not substitute.
        updates << QJsonObject{{"uid", Uid(items.last())},
                               {"caption", QString("say \"%1\" \\ %2 \U0001F600\n").arg(i) + "%1"},
                               {"tags", QJsonArray{" cat ", "", "dog"}},
                               {"rating", i % 6}};
    }
    QUndoStack& stack = *ActiveCanvas().GetUndoStack();
    const int steps = stack.count();

    ToolAnswer answer = Call("update_items", {{"updates", updates}});
    ASSERT_FALSE(answer.isError) << qPrintable(answer.Text());
    EXPECT_EQ(answer.Text(), R"({"missing":[],"updated":200})");
    // All 200 updates must share one step, so that the user can take the whole call back at once.
    EXPECT_EQ(stack.count(), steps + 1);
    EXPECT_EQ(stack.text(stack.count() - 1), "Script: mcp-update-items");
    // The first, the last and one in between. The tags come back trimmed and without the empty
    // one.
    for (int i : {0, 7, 199}) {
        EXPECT_EQ(items[i]->GetLabel(), QString("say \"%1\" \\ %2 \U0001F600\n").arg(i) + "%1");
        EXPECT_EQ(items[i]->GetTags(), QStringList({"cat", "dog"}));
    }
    // Item 7 was given the rating 7 % 6 = 1.
    EXPECT_EQ(Eval(QString("return tessary.items.get('%1').rating").arg(Uid(items[7]))).toInt(), 1);
    stack.undo();
    EXPECT_EQ(items[7]->GetLabel(), "");
    EXPECT_TRUE(items[7]->GetTags().isEmpty());

    // This is update 201. The call is refused as a whole, not cut to the first 200, so the label
    // cleared by the undo stays empty.
    updates << QJsonObject{{"uid", Uid(items[0])}, {"rating", 5}};
    answer = Call("update_items", {{"updates", updates}});
    EXPECT_EQ(answer.Text(), "At most 200 updates are allowed per call.");
    EXPECT_EQ(items[0]->GetLabel(), "");
    // QUndoStack keeps an undone command in its count until the next push, so the count is still
    // one above the start.
    EXPECT_EQ(stack.count(), steps + 1);

    // The preference counts for the next call, without starting the service again.
    SetPreference(Categories::SCRIPTING, Scripting::ALLOW_REMOTE_SCENE_EDITS, false);
    answer = Call("update_items", {{"updates", QJsonArray{QJsonObject{{"uid", Uid(items[0])}, {"rating", 5}}}}});
    EXPECT_TRUE(answer.isError);
    EXPECT_TRUE(answer.Text().startsWith("Board edits are disabled.")) << qPrintable(answer.Text());
}

TEST_F(McpToolsOnBoards, TagModesAndMissingItems)
{
    BaseRectItem* item = AddBox();
    item->SetTags({"Cat", "red"});
    const QString uid = Uid(item);
    // The cases build on each other: each starts with the tags that the one before left, so their
    // order matters.
    const struct {
        const char* mode;
        QJsonArray tags;
        QStringList after;
    } cases[] = {
        {"add", {"cat", "Cat", "blue"}, {"Cat", "red", "cat", "blue"}},
        {"remove", {"cat", "red"}, {"Cat", "blue"}},
        {"Replace", {}, {"Cat", "blue"}},
        {"replace", {"only"}, {"only"}},
        {"replace", {}, {}},
    };
    // Tags are compared by case: adding "cat" beside "Cat" gives both, and removing "cat" leaves
    // "Cat". The mode is case-sensitive too, as "Replace" with an empty list changes nothing while
    // "replace" with one clears the tags.
    for (const auto& [mode, tags, after] : cases) {
        // Unlike capture_items, update_items accepts a uid in upper case.
        const ToolAnswer answer =
            Call("update_items",
                 {{"tagMode", mode}, {"updates", QJsonArray{QJsonObject{{"uid", uid.toUpper()}, {"tags", tags}}}}});
        EXPECT_EQ(answer.Text(), R"({"missing":[],"updated":1})") << mode;
        EXPECT_EQ(item->GetTags(), after) << mode;
    }
    // An unknown uid is reported and does not stop the updates that follow it.
    const ToolAnswer missing =
        Call("update_items", {{"updates", QJsonArray{QJsonObject{{"uid", "nope"}, {"rating", 1}},
                                                     QJsonObject{{"uid", uid}, {"rating", 4}}}}});
    EXPECT_EQ(missing.Text(), R"({"missing":["nope"],"updated":1})");
}

TEST_F(McpToolsOnBoards, GroupsUngroupsAndNamesGroups)
{
    BaseRectItem* a = AddBox();
    BaseRectItem* b = AddBox();
    BaseRectItem* loose = AddBox();
    QUndoStack& stack = *ActiveCanvas().GetUndoStack();
    const int steps = stack.count();

    // One uid comes twice and one names nothing, so four entries make a group of two. The label is
    // trimmed.
    ToolAnswer answer =
        Call("group_items", {{"uids", QJsonArray{Uid(a), Uid(a), Uid(b), "not-a-uid"}}, {"label", "  Cats  "}});
    ASSERT_FALSE(answer.isError) << qPrintable(answer.Text());
    QJsonObject grouped = answer.Json();
    EXPECT_EQ(grouped["label"], "Cats");
    // The uids asked were counted, also one that named no item.
    EXPECT_EQ(grouped["count"], 2);
    EXPECT_EQ(grouped["missing"].toArray(), QJsonArray({"not-a-uid"}));
    const QString group = grouped["groupUid"].toString();
    // The cast checks that the uid in the answer belongs to a real group on the board and not to
    // some other item.
    auto* item = qobject_cast<ItemGroup*>(ActiveCanvas().FindItemByUuid(QUuid(group)));
    ASSERT_TRUE(item);
    EXPECT_EQ(item->GetChildrenIds(), QSet<QUuid>({a->GetUID(), b->GetUID()}));
    EXPECT_EQ(stack.count(), steps + 1);

    // A group's name is its caption: an empty one clears it, as it does an item's.
    answer = Call("update_items", {{"updates", QJsonArray{QJsonObject{{"uid", group}, {"caption", ""}}}}});
    EXPECT_EQ(answer.Text(), R"({"missing":[],"updated":1})");
    EXPECT_EQ(item->GetLabelText(), "");
    EXPECT_EQ(Eval(QString("return tessary.items.get('%1').label").arg(group)).toString(), "");

    // A grouping that failed is answered as an error, not as a result that holds one.
    const ToolAnswer refused = Call("group_items", {{"uids", QJsonArray{"nothing"}}});
    EXPECT_TRUE(refused.isError);
    EXPECT_EQ(refused.Text(), "Could not group these items.");

    // One group named twice, in two spellings, is one group ungrouped.
    answer = Call("ungroup_items", {{"uids", QJsonArray{"nothing", group, Uid(loose), "{" + group.toUpper() + "}"}}});
    EXPECT_EQ(answer.Text(), QString(R"({"notGroups":["nothing","%1"],"ungrouped":1})").arg(Uid(loose)));
    // The group itself is gone, while its members stay on the board.
    EXPECT_FALSE(ActiveCanvas().FindItemByUuid(QUuid(group)));
    EXPECT_TRUE(ActiveCanvas().FindItemByUuid(a->GetUID()));
}

TEST_F(McpToolsOnBoards, AnalysedImagesAreTaggedOnTheBoardTheyCameFrom)
{
    VisionServer vision;
    // Holding the reply gives the test a moment, between the request and the answer, in which to
    // change the board.
    vision.holdAnswers = true;
    // A reply as a model may write it: fenced, with a repeat in another case and a list dash. It
    // must come out as "Cat" and "dog"; the repeat is dropped here, though update_items keeps both
    // spellings.
    vision.answer = [](const VisionServer::Chat&) { return QString("```json\n[\"Cat\", \"cat\", \"- dog\"]\n```"); };
    qputenv("TESSARY_VISION_BASE_URL", vision.BaseUrl().toUtf8());
    const auto unset = qScopeGuard([] { qunsetenv("TESSARY_VISION_BASE_URL"); });

    ActiveCanvas().AddItemFromlocalFile(MakeImage("cat.png", {300, 200}, Qt::gray), {});
    Eval("tessary.items.all()[1]:awaitReady():await()");
    BoardCanvas* pictures = &ActiveCanvas();
    const QString uid = Eval("return tessary.items.all()[1].uid").toString();
    QUndoStack& stack = *pictures->GetUndoStack();
    const int steps = stack.count();

    // Started by hand because Call would wait for an answer that the server is still holding back.
    auto answer = std::make_shared<ToolAnswer>();
    ToolContext context;
    context.arguments = {{"uids", QJsonArray{uid}}, {"mode", "tags"}};
    context.cancelled = std::make_shared<std::atomic_bool>(false);
    tools.Call("analyze_images", context, [answer](const QJsonArray& content, bool isError) {
        ++answer->calls, answer->content = content, answer->isError = isError;
    });
    // Once the request is held, the picture has been sent, so the switch of boards falls between
    // the sending and the writing of the tags.
    ASSERT_TRUE(WaitUntil([&] { return vision.Http().HeldCount() == 1; }));
    // The user moves on to another board while the server thinks.
    window.NewBoard();
    BoardCanvas* other = &ActiveCanvas();
    // Taken before the reply is released, so that a step landing on the wrong board would show.
    const int otherSteps = other->GetUndoStack()->count();
    vision.Http().ReleaseHeld();
    ASSERT_TRUE(WaitUntil([&] { return answer->calls == 1; }));

    EXPECT_FALSE(answer->isError) << qPrintable(answer->Text());
    EXPECT_EQ(answer->Json()["updated"], 1);
    EXPECT_EQ(answer->Json()["vision"].toObject()["model"], "qwen2-vl-7b");
    // The script activates the picture's board first, because the new board is still the active
    // one and tessary.items has to find the picture.
    EXPECT_EQ(
        Eval(QString("tessary.boards.activate('%1') return tessary.items.get('%2').tags").arg(BoardId(pictures), uid)),
        QJsonArray({"Cat", "dog"}));
    EXPECT_EQ(stack.count(), steps + 1);
    EXPECT_EQ(stack.text(stack.count() - 1), "Script: mcp-analyze-apply");
    EXPECT_EQ(other->GetUndoStack()->count(), otherSteps);
    ASSERT_EQ(vision.Chats().size(), 1);
    EXPECT_EQ(vision.Chats()[0].mimeType, "image/jpeg");
    EXPECT_TRUE(vision.Violations().isEmpty()) << qPrintable(vision.Violations().join('\n'));
}

} // namespace
} // namespace test
