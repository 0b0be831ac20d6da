/*
 * Fills the canvas's state machine with its states and passes requests on to it: entering a state
 * by id, returning to the initial one, and committing or cancelling the current one.
 * CreateStates() needs the machine to exist already, while the requests that follow also cope with
 * its absence. Changes of state come back through stateChanged to OnStateChanged(), which brings
 * the widgets over the board and the gizmo into line.
 */
#include "app/canvas/Canvas.h"

#include "app/canvas/CanvasSelf.h"
#include "app/canvas/statemachine/CanvasState.h"
#include "app/identifiers/CanvasStateIds.h"
#include "app/states/CropSelectionState.h"
#include "app/states/EdgeCreationState.h"
#include "app/states/IdleState.h"
#include "app/states/ItemCreationState.h"
#include "app/states/ItemLocalPanZoomState.h"
#include "app/states/PanZoomState.h"
#include "app/states/PortalPairCreationState.h"
#include "app/states/SearchState.h"
#include "app/states/SelectState.h"
#include "app/states/TextEditingState.h"
#include "app/states/drawing/DrawingState.h"

namespace {

// The fold over the comma operator registers the states one by one in the order of the template
// arguments, each under its own ID and built with the machine as its argument.
template <typename... States>
void RegisterStates(CanvasStateMachine* machine)
{
    (machine->RegisterState(States::ID, new States(machine)), ...);
}

} // namespace

void Canvas::CreateStates()
{
    RegisterStates<IdleState, PanZoomState, SelectState, ItemLocalPanZoomState, CropSelectionState, ItemCreationState,
                   EdgeCreationState, PortalPairCreationState, DrawingState, TextEditingState, SearchState>(
        m_self->stateMachine);
    // Comes after the registration, so that the id already belongs to a registered state.
    m_self->stateMachine->SetInitialState(IdleState::ID);
    // Connected last, so that nothing emitted during the set-up above reaches OnStateChanged().
    connect(m_self->stateMachine, &CanvasStateMachine::stateChanged, this, &Canvas::OnStateChanged);
}

void Canvas::OnStateChanged(const QString& /*newStateId*/)
{
    UpdateTopToolbarVisibility(true);
    UpdateWelcomeOverlayVisibility();
    // Whether the gizmo shows depends on the state.
    ScheduleGizmoRefit();
}

CanvasStateMachine* Canvas::GetStateMachine() const
{
    return m_self->stateMachine;
}

// The machine goes before the items do, and an item that is being edited leaves its state as it goes.

CanvasState* Canvas::GetCurrentState() const
{
    return m_self->stateMachine ? m_self->stateMachine->CurrentState() : nullptr;
}

bool Canvas::TransitionToState(const QString& id)
{
    // False without a machine, otherwise the machine's own answer.
    return m_self->stateMachine && m_self->stateMachine->TransitionTo(id);
}

void Canvas::GoToInitialState()
{
    if (m_self->stateMachine)
        m_self->stateMachine->GoToInitialState();
}

QString Canvas::GetCurrentStateId() const
{
    const CanvasState* state = GetCurrentState();
    // The id is a null string both without a machine and without a current state.
    return state ? state->StateID() : QString();
}

void Canvas::CommitAndExitCurrentState()
{
    if (CanvasState* state = GetCurrentState())
        state->CommitAndExit();
}

void Canvas::CancelAndExitCurrentState()
{
    if (CanvasState* state = GetCurrentState())
        state->CancelAndExit();
}

void Canvas::StartDrawing()
{
    TransitionToState(stateids::DRAW);
}

void Canvas::EnterItemCreation(std::vector<std::function<void()>> exitCallbacks, ItemCreator creator)
{
    if (m_self->readOnly)
        return;
    TransitionToState(ItemCreationState::ID);
    // The cast settles whether the creation state was really entered, since the result of the
    // transition goes unread. If it was not, the creator and the callbacks are dropped uncalled.
    auto* state = qobject_cast<ItemCreationState*>(GetCurrentState());
    if (!state)
        return;
    // The state gets these only once it is current, so its entry runs without them.
    state->SetItemCreator(std::move(creator));
    for (std::function<void()>& callback : exitCallbacks)
        state->AddExitCallback(std::move(callback));
}
