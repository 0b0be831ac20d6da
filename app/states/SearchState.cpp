#include "app/states/SearchState.h"

#include "app/board/canvas/BoardCanvas.h"
#include "app/canvas/CanvasBookmark.h"
#include "app/canvas/search/SearchBar.h"
#include "app/canvas/search/SearchResult.h"
#include "app/canvas/statemachine/CanvasStateMachine.h"
#include "framework/input/InputManager.h"

#include <QAction>
#include <QEvent>
#include <QTimer>

namespace {

/// Dynamic property of an action that enters a state, though perhaps not at once.
constexpr char kChangesCanvasStateProperty[] = "changes_canvas_state";

} // namespace

SearchState::SearchState(CanvasStateMachine* machine)
    : CanvasState(machine)
{
}

SearchState::~SearchState()
{
    qDebug("~SearchState()");
}

void SearchState::Enter()
{
    qDebug("SearchState::Enter");
    GetCanvas()->GetSearchBar()->show();
}

void SearchState::Exit()
{
    qDebug("SearchState::Exit");
    GetCanvas()->GetSearchBar()->hide();
}

bool SearchState::Update(QEvent* event)
{
    if (!CanvasState::Update(event) && event->type() == QEvent::MouseButtonRelease)
        CancelAndExit();
    return true;
}

void SearchState::CancelAndExit()
{
    Machine()->GoToInitialState();
}

void SearchState::CommitAndExit()
{
    const auto result = GetCanvas()->GetSearchBar()->GetResult().value<SearchResult>();
    if (result.kind == SearchResult::Action) {
        if (TriggerAction(result.data.toString()))
            return;
    } else if (result.data.canConvert<CanvasBookmark>() && IsStillThere(result)) {
        Navigate(result.canvas, result.data.value<CanvasBookmark>());
    }
    Machine()->GoToInitialState();
}

bool SearchState::IsStillThere(const SearchResult& result) const
{
    // A closed board leaves the hit without its board, and its place would be taken for one on this board.
    const Canvas* board = result.canvas ? result.canvas.data() : GetCanvas();
    return result.itemUid.isNull() || !board->GetItemByUuid(result.itemUid).isNull();
}

bool SearchState::TriggerAction(const QString& actionId)
{
    QAction* action = hx::input::InputManager::Get()->GetAction(actionId);
    if (!action)
        return false;
    GetCanvas()->GetSearchBar()->HideResults();

    const bool announcesState = action->property(kChangesCanvasStateProperty).toBool();
    const QPointer<SearchState> alive(this);
    action->trigger();
    // The action may have closed this very board.
    if (!alive)
        return true;
    if (!announcesState && Machine()->CurrentState() == this)
        return false;
    // Or the release of the Return key would commit the new state.
    Machine()->setProperty(kSkipUpdateProperty, true);
    return true;
}

void SearchState::Navigate(Canvas* target, const CanvasBookmark& bookmark)
{
    Canvas* canvas = GetCanvas();
    if (target && target != canvas) {
        canvas->RequestCrossTabSearchNavigation(target, bookmark);
        return;
    }
    CanvasBookmark::Apply(canvas, bookmark);
    if (auto* board = qobject_cast<BoardCanvas*>(canvas)) {
        QTimer::singleShot(0, this, [board] {
            board->CommitAllGroupLabelsEditing(/*spareUnderMouse=*/false);
            board->CommitAllTextItemsEditing(/*spareUnderMouse=*/false);
        });
    }
}
