#include "app/canvas/Canvas.h"

#include "app/canvas/CanvasSelf.h"
#include "app/canvas/statemachine/CanvasState.h"
#include "app/canvas/statemachine/CanvasStateIds.h"
#include "app/states/EdgeCreationState.h"
#include "app/states/PortalPairCreationState.h"

void Canvas::CreateStates()
{
    // TODO(states): register IdleState (the initial state), PanZoomState, SelectState, ItemLocalPanZoomState,
    // CropSelectionState, ItemCreationState, TextEditingState and
    // SearchState, each under its ID.
    // TODO(drawing): register DrawingState.
    m_self->stateMachine->RegisterState(EdgeCreationState::ID, new EdgeCreationState(m_self->stateMachine));
    m_self->stateMachine->RegisterState(PortalPairCreationState::ID, new PortalPairCreationState(m_self->stateMachine));
    connect(m_self->stateMachine, &CanvasStateMachine::stateChanged, this, &Canvas::OnStateChanged);
}

void Canvas::OnStateChanged(const QString& /*newStateId*/)
{
    UpdateTopToolbarVisibility(true);
    UpdateWelcomeOverlayVisibility();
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
