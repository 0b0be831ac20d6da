/*
 * Measures two tools of the MCP server against a floor, which is the same result reached with less
 * machinery, and returns both times as a pair. The update case calls the tool in-process through a
 * backend; the listing case starts a real server and lets a child process time itself against it.
 * Both build their data through one fixture, whose constructor leaves a populated board and an
 * initialised service. Preferences and scripting hooks are shared by the whole process, so they
 * must be set before the step that reads them.
 */
#include "app/automation/McpBackend.h"
#include "app/automation/ServerHooks.h"
#include "app/board/canvas/BoardCanvas.h"
#include "app/board/window/BoardWindow.h"
#include "app/canvas/undo/UndoMacro.h"
#include "app/identifiers/Settings.h"
#include "app/items/BaseRectItem.h"
#include "app/items/undo/SetItemPropertyCommand.h"
#include "app/scripting/ScriptingHooks.h"
#include "app/scripting/ScriptingService.h"
#include "app/shell/factories/ItemFactory.h"
#include "bench/Benchmark.h"
#include "framework/input/InputManager.h"
#include "framework/settings/UserPreferences.h"
#include "mcp/McpTools.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/Files.h"

#include <QEvent>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTcpServer>
#include <QUndoStack>

namespace {

using namespace Settings;

// The expected reply in CompareUpdates spells this count out as 200, so the two must change
// together.
constexpr int kUpdates = 200;
constexpr int kUpdateRuns = 9;
constexpr int kListedItems = 5000;
constexpr int kListRuns = 5;

/// A board window with a started scripting service and one board of `count` boxes, each captioned and tagged.
struct Board {
    explicit Board(int count)
    {
        ItemFactory::Get()->RegisterItemType<BaseRectItem>();
        service.Initialize();
        window.NewBoard();
        for (int i = 0; i < count; ++i) {
            const auto item = QSharedPointer<BaseRectItem>::create();
            // Lays the boxes out in rows of 100, 120 units apart: item 250 lands at x = 50 * 120 =
            // 6000 and y = 2 * 120 = 240.
            item->SetItemTransform(QTransform::fromTranslate(i % 100 * 120, i / 100 * 120));
            item->SetLabel(QString("item %1").arg(i));
            item->SetTags({"one", "two"});
            canvas().AddItem(item);
            items << item.data();
        }
    }
    // Runs before the members are destroyed, so the service shuts down while the window it points
    // to still exists.
    ~Board() { service.Deinitialize(); }

    BoardCanvas& canvas() const { return *window.GetActiveBoardCanvas(); }

    // Declared before the service, which takes its address; members are destroyed in reverse
    // order, so the window also outlives the service.
    BoardWindow window{hx::ui::UserPreferences::Get(), hx::input::InputManager::Get()};
    tessary::scripting::ScriptingService service{nullptr, &window};
    QList<BaseRectItem*> items;
};

/// Counts the paint events of a widget.
struct PaintCounter : QObject {
    bool eventFilter(QObject*, QEvent* event) override
    {
        // The comparison adds 1 for a paint event and 0 for others; returning false lets the
        // widget handle the event as usual.
        paints += event->type() == QEvent::Paint;
        return false;
    }
    int paints = 0;
};

// 200 updates of caption, tags and rating in one call of the tool, against the same edits made as the canvas's own
// commands in one undo step.
bench::Comparison CompareUpdates()
{
    Board board(kUpdates);
    hx::ui::UserPreferences::Get()->SetSettingValue(Categories::SCRIPTING, Scripting::ALLOW_REMOTE_SCENE_EDITS, true);
    tessary::scripting::McpBackend backend(&board.service);
    tessary::mcp::McpTools tools(&backend, nullptr);
    QJsonArray updates;
    // Captions are captured once, from the untouched labels, so each run of the tool sends the
    // same request.
    for (BaseRectItem* item : std::as_const(board.items)) {
        updates << QJsonObject{{"uid", item->GetUID().toString(QUuid::WithoutBraces)},
                               {"caption", "renamed \"" + item->GetLabel() + "\""},
                               {"tags", QJsonArray{"three"}},
                               {"rating", 4}};
    }
    QUndoStack& stack = *board.canvas().GetUndoStack();
    // Resets the board for both measurements. Undone commands are dropped by the next push, so the
    // stack holds one step after each run instead of growing.
    const auto undoLast = [&] {
        while (stack.canUndo())
            stack.undo();
    };
    PaintCounter counter;
    board.canvas().viewport()->installEventFilter(&counter);

    tessary::mcp::ToolContext context;
    context.arguments = {{"updates", updates}, {"tagMode", "replace"}};
    context.cancelled = std::make_shared<std::atomic_bool>(false);
    const double ours = bench::MedianMs(
        kUpdateRuns,
        [&] {
            bool ok = false;
            tools.Call("update_items", context, [&](const QJsonArray& content, bool isError) {
                // An exact text match, which relies on compact JSON with its keys in alphabetical
                // order. The flag stays false if the callback has not run by the time Call
                // returns.
                ok = !isError && content[0]["text"] == R"({"missing":[],"updated":200})";
            });
            bench::Require(ok, "the updates failed");
            bench::Require(stack.count() == 1, "the updates are not one step");
        },
        undoLast);
    const double floor = bench::MedianMs(
        kUpdateRuns,
        [&] {
            BoardCanvas& canvas = board.canvas();
            // Lives until the lambda ends, so every command pushed in the loop falls within its
            // scope.
            const UndoMacro step(canvas.GetUndoStack(), QStringLiteral("Update"));
            for (BaseRectItem* item : std::as_const(board.items)) {
                const QUuid uid = item->GetUID();
                // The new text derives from the current label, so the undo between runs matters:
                // without it, renamed "item 7" would be wrapped in a second "renamed".
                canvas.PushCommand(new SetItemPropertyCommand(&canvas, uid, "label", item->GetLabel(),
                                                              "renamed \"" + item->GetLabel() + "\""));
                canvas.PushCommand(
                    new SetItemPropertyCommand(&canvas, uid, "tags", item->GetTags(), QStringList{"three"}));
                canvas.PushCommand(new SetItemPropertyCommand(&canvas, uid, "rating", item->property("rating"), 4));
            }
        },
        undoLast);
    // Painting waits for the event loop: the edits of a call are painted together, once.
    counter.paints = 0;
    tools.Call("update_items", context, [](const QJsonArray&, bool) {});
    // Delivers the paint events that the call left pending; without this the counter would be read
    // before they arrive.
    QCoreApplication::processEvents();
    bench::Require(counter.paints <= 1, "the board painted more than once for one call");
    return {ours, floor};
}

// list_items over every item of a board of 5000, page by page, through the protocol's own client SDK, against
// serialising the same board to JSON.
bench::Comparison CompareListing()
{
    tessary::scripting::RegisterServerHooks();
    Board board(kListedItems);
    quint16 port = 0;
    {
        // Listening without a port number makes the system pick a free one. The enclosing block
        // destroys the probe, which releases the port before the server is told to use it.
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost);
        port = probe.serverPort();
    }
    hx::ui::UserPreferences* preferences = hx::ui::UserPreferences::Get();
    preferences->SetSettingValue(Categories::SCRIPTING, Scripting::MCP_PORT, port);
    preferences->SetSettingValue(Categories::SCRIPTING, Scripting::MCP_ENABLED, true);
    board.service.OnHostReady();
    board.service.StartMcpServer();
    bench::Require(board.service.IsMcpServerRunning(), "the MCP server did not start");

    const test::ProcessResult client =
        test::RunProcess(test::SourcePath(".cache/test-python/bin/python"),
                         {test::SourcePath("bench/mcp_list_client.py"), board.service.McpUrl(),
                          QString::number(kListRuns), QString::number(kListedItems)});
    bench::Require(client.exitCode == 0, "the client failed");
    // The client must print a bare number in milliseconds, the unit of the floor it is compared
    // with.
    const double ours = client.output.trimmed().toDouble();
    const double floor = bench::MedianMs(kListRuns, [&] {
        const QByteArray json = QJsonDocument(board.canvas().Serialize(false, false)).toJson(QJsonDocument::Compact);
        // Asks for more than one byte per item, a coarse check that rules out an empty document.
        bench::Require(json.size() > kListedItems, "the board did not serialise");
    });
    board.service.StopMcpServer();
    // Clears the process-wide hooks registered at the start, so benchmarks that run later do not
    // inherit them.
    tessary::scripting::RegisteredScriptingHooks() = {};
    return {ours, floor};
}

const bench::Registration kUpdateBenchmark("mcp-update-200", 3, CompareUpdates);
const bench::Registration kListBenchmark("mcp-list-5000", 5, CompareListing);

} // namespace
