/*
 * Keeps states by id and makes one of them current. ChangeTo() does a single change in a fixed
 * order: the old state's UI, exit and callbacks, then the toolbars, then the new state's UI and
 * entry, then the signal. TransitionTo() guards it with a queue, so a request made by a hook or
 * listener runs after the change in progress. Events and painting go to the current state; while
 * there is none, an event brings in the initial one.
 */
#include "app/canvas/statemachine/CanvasStateMachine.h"

#include "app/canvas/Canvas.h"
#include "app/canvas/statemachine/CanvasState.h"
#include "app/canvas/toolbars/CanvasFloatingToolbar.h"

#include <QMap>
#include <QQueue>
#include <QTimer>

#include <utility>

namespace {

/// States that keep asking each other for a change would otherwise never let the caller return.
constexpr int kMaxFollowingTransitions = 16;

} // namespace

struct CanvasStateMachine::Self {
    Canvas* canvas = nullptr;
    // Only for lookup: removing an id deletes no state, as the states are deleted as children of
    // the machine.
    QMap<QString, CanvasState*> states;
    CanvasState* current = nullptr;
    CanvasState* initial = nullptr;
    int topExtraPaddingPx = 0;
    /// While a transition or Clear() runs, a state's hook or a listener may ask for another one.
    bool changing = false;
    // Set while Clear() runs, when a queued request would find no states left.
    bool refusesRequests = false;
    QQueue<QString> requested;
};

CanvasStateMachine::CanvasStateMachine(Canvas* canvas)
    : QObject(canvas)
    , m_self(std::make_unique<Self>())
{
    m_self->canvas = canvas;
}

CanvasStateMachine::~CanvasStateMachine()
{
    // While the states can still ask for their canvas.
    qDeleteAll(findChildren<CanvasState*>(Qt::FindDirectChildrenOnly));
    qDebug("~CanvasStateMachine()");
}

Canvas* CanvasStateMachine::GetCanvas() const
{
    return m_self->canvas;
}

void CanvasStateMachine::RegisterState(const QString& id, CanvasState* state)
{
    m_self->states.insert(id, state);
}

int CanvasStateMachine::RemoveState(const QString& id)
{
    return static_cast<int>(m_self->states.remove(id));
}

void CanvasStateMachine::Clear()
{
    // The states are forgotten, so no change that their exit asks for can be carried out.
    const bool wasChanging = std::exchange(m_self->changing, true);
    const bool wasRefusing = std::exchange(m_self->refusesRequests, true);
    if (CanvasState* state = m_self->current) {
        state->DestroyUI();
        state->Exit();
        m_self->canvas->GetLeftToolbar()->Clear();
        m_self->current = nullptr;
    }
    m_self->states.clear();
    m_self->requested.clear();
    // The earlier values are put back, not false, since Clear() may be called from a hook in the
    // middle of a change that still needs its guard.
    m_self->refusesRequests = wasRefusing;
    m_self->changing = wasChanging;
}

bool CanvasStateMachine::SetInitialState(const QString& id)
{
    CanvasState* state = m_self->states.value(id);
    // An unknown id leaves the earlier initial state in place.
    if (state)
        m_self->initial = state;
    return state != nullptr;
}

bool CanvasStateMachine::TransitionTo(const QString& id)
{
    if (m_self->changing) {
        // Run inside the change, the request would leave the state being left a second time, and the change would
        // then enter its own state over the one requested.
        if (m_self->refusesRequests || !m_self->states.contains(id))
            return false;
        m_self->requested.enqueue(id);
        // Means accepted, not done: the queued change may still turn out to be to the current
        // state, or be dropped at the limit.
        return true;
    }

    m_self->changing = true;
    const bool changed = ChangeTo(id);
    // Two states that request each other on entry get 17 changes, the first and 16 following,
    // before the rest is dropped. The result tells only about the caller's own change.
    for (int following = 0; following < kMaxFollowingTransitions && !m_self->requested.isEmpty(); ++following)
        ChangeTo(m_self->requested.dequeue());
    if (!m_self->requested.isEmpty()) {
        qWarning("Canvas states keep asking for one another; %d changes dropped",
                 static_cast<int>(m_self->requested.size()));
        m_self->requested.clear();
    }
    m_self->changing = false;
    return changed;
}

bool CanvasStateMachine::ChangeTo(const QString& id)
{
    CanvasState* previous = m_self->current;
    CanvasState* next = m_self->states.value(id);
    // The current state is not left and entered again. It is recognised by its StateID(), ignoring
    // case, whereas the map lookup is exact; a state with an empty StateID() is therefore entered
    // afresh on each request.
    if (!next || (previous && previous->StateID().compare(id, Qt::CaseInsensitive) == 0))
        return false;

    if (previous) {
        previous->DestroyUI();
        previous->Exit();
        previous->ExecuteExitCallbacks();
        // Emptied only after the exit, so the old state's hooks still find their buttons, and
        // before CreateUI(), so the new state starts with bare toolbars.
        for (CanvasFloatingToolbar* toolbar : {m_self->canvas->GetLeftToolbar(), m_self->canvas->GetBottomToolbar()}) {
            toolbar->Clear();
            toolbar->hide();
        }
        ScheduleRepaintFor(*previous);
    }

    // Up to here CurrentState() gives the state being left, even in its exit callbacks; from
    // CreateUI() on it gives the new one.
    m_self->current = next;
    next->CreateUI();
    next->Enter();
    // Placed after entry, once the new state has had its chance to fill the toolbars.
    m_self->canvas->UpdateToolbarPositions();
    ScheduleRepaintFor(*next);
    emit stateChanged(next->StateID());
    return true;
}

void CanvasStateMachine::ScheduleRepaintFor(const CanvasState& state)
{
    // Called for the state left, to wipe its overlay, and for the one entered, to show its own.
    // The flags are read now, so a state must have set them by the end of Enter(). The repaint
    // itself waits for the event loop and is dropped if the machine is gone.
    if (PaintsOverViewport(state.Flags()))
        QTimer::singleShot(0, this, [this] { m_self->canvas->viewport()->update(); });
}

void CanvasStateMachine::GoToInitialState()
{
    // Goes by StateID(), so the initial state must also be registered under that id.
    if (m_self->initial)
        TransitionTo(m_self->initial->StateID());
}

CanvasState* CanvasStateMachine::CurrentState() const
{
    return m_self->current;
}

CanvasStateFlags CanvasStateMachine::ActiveStateFlags() const
{
    return m_self->current ? m_self->current->Flags() : CanvasStateFlag::NoState;
}

bool CanvasStateMachine::Update(QEvent* event)
{
    if (m_self->current)
        return m_self->current->Update(event);
    // The event that brings in the initial state is not passed to it, and counts as not consumed.
    GoToInitialState();
    return false;
}

void CanvasStateMachine::Draw(QPainter* painter, const QRectF& rect)
{
    CanvasState* state = m_self->current;
    if (!state)
        return;
    state->Draw(painter, rect);
    if (state->Flags().testFlag(CanvasStateFlag::ShowsDisplayName))
        state->DrawStateDisplayName(painter);
    // Drawn last, so the hints lie over the state's own painting, and whether or not the name is
    // shown.
    state->DrawHints(painter);
}

void CanvasStateMachine::Translate()
{
    // Covers states that are not current too, so their texts are right when they are entered.
    for (CanvasState* state : std::as_const(m_self->states)) {
        state->Translate();
        state->TranslateExitActions();
    }
}

void CanvasStateMachine::SetTopExtraPadding(int pixels)
{
    m_self->topExtraPaddingPx = pixels;
}

int CanvasStateMachine::GetTopExtraPadding() const
{
    return m_self->topExtraPaddingPx;
}
