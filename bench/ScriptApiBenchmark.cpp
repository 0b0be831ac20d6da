/*
 * Times a script that moves 5000 board items against the same moves made from C++ as canvas
 * commands. Both sides work on one canvas and one undo stack, and each run has to leave a single
 * undo step. Undoing that step is the reset, which puts the items back so that the runs start from
 * the same places.
 */
#include "app/board/canvas/BoardCanvas.h"
#include "app/board/window/BoardWindow.h"
#include "app/canvas/undo/UndoMacro.h"
#include "app/items/BaseRectItem.h"
#include "app/items/undo/SetItemTransformCommand.h"
#include "app/scripting/ScriptingService.h"
#include "app/shell/factories/ItemFactory.h"
#include "bench/Benchmark.h"
#include "framework/input/InputManager.h"
#include "framework/settings/UserPreferences.h"

#include <QUndoStack>

#include <cmath>

namespace {

constexpr int kScriptedItemCount = 5000;
constexpr int kScriptRuns = 7;

// Each item's place and tags are read through its handle, and each item moves by one step of its own.
constexpr char kMoveAllScript[] = R"(
    for _, item in ipairs(tessary.items.all()) do
        local x, y, tags = item.x, item.y, item.tags
        item:moveBy(1, #tags)
    end
)";

// The same edits as the canvas's own commands make them, in one undo step.
void MoveAllWithCommands(BoardCanvas& canvas)
{
    // Has to live until the loop is done: the commands pushed meanwhile become one undo entry,
    // where 5000 separate ones would fail the caller's check.
    const UndoMacro step(canvas.GetUndoStack(), QStringLiteral("Move"));
    for (const QWeakPointer<BaseRectItem>& weak : canvas.GetCanvasItems(false)) {
        const QSharedPointer<BaseRectItem> item = weak.toStrongRef();
        const QPointF place = item->scenePos();
        const QStringList tags = item->GetTags();
        const QTransform from = item->sceneTransform();
        // The translation is applied after the item's own transform, so the step is in scene units
        // even for a rotated or scaled item. With two tags it is (1, 2), as in the script.
        const QTransform to = from * QTransform::fromTranslate(1, double(tags.size()));
        bench::Require(std::isfinite(place.x()), "a place is not a number");
        canvas.PushCommand(new SetItemTransformCommand(&canvas, item->GetUID(), from, to, true));
    }
}

bench::Comparison CompareScriptedEdits()
{
    ItemFactory::Get()->RegisterItemType<BaseRectItem>();
    BoardWindow window(hx::ui::UserPreferences::Get(), hx::input::InputManager::Get());
    tessary::scripting::ScriptingService service(nullptr, &window);
    service.Initialize();
    window.NewBoard();
    BoardCanvas& canvas = *window.GetActiveBoardCanvas();
    for (int i = 0; i < kScriptedItemCount; ++i) {
        const auto item = QSharedPointer<BaseRectItem>::create();
        // A grid of 100 columns and 50 rows: item 250 goes to 50 * 120 = 6000, 2 * 120 = 240.
        item->SetItemTransform(QTransform::fromTranslate(i % 100 * 120, i / 100 * 120));
        item->SetTags({"one", "two"});
        canvas.AddItem(item);
    }
    QUndoStack& stack = *canvas.GetUndoStack();
    // An undone entry stays on the stack until the next push drops it, so count() is 1 after each
    // run instead of growing with the runs.
    const auto undoLast = [&] {
        if (stack.canUndo())
            stack.undo();
    };

    tessary::scripting::ScriptRunOptions options;
    options.name = "move all";
    options.showConsoleOnError = false;
    options.timeoutMs = 0;
    const double ours = bench::MedianMs(
        kScriptRuns,
        [&] {
            const tessary::scripting::ScriptRunOutcome outcome = service.RunSource(kMoveAllScript, options);
            bench::Require(outcome.ok, "the script failed");
            bench::Require(stack.count() == 1, "the script's edits are not one step");
        },
        undoLast);
    const double floor = bench::MedianMs(
        kScriptRuns,
        [&] {
            MoveAllWithCommands(canvas);
            bench::Require(stack.count() == 1, "the edits are not one step");
        },
        undoLast);
    // Comes while the window that the service was given still exists.
    service.Deinitialize();
    return {ours, floor};
}

const bench::Registration kScriptedEdits("script-items-5000", 3, CompareScriptedEdits);

} // namespace
