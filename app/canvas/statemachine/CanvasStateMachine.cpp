#include "app/canvas/statemachine/CanvasStateMachine.h"

#include "app/canvas/Canvas.h"
#include "app/canvas/statemachine/CanvasState.h"
#include "app/canvas/toolbars/CanvasFloatingToolbar.h"

#include <QMap>
#include <QTimer>

struct CanvasStateMachine::Self {
    Canvas* canvas = nullptr;
    QMap<QString, CanvasState*> states;
    CanvasState* current = nullptr;
    CanvasState* initial = nullptr;
    int topExtraPaddingPx = 0;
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
    if (CanvasState* state = m_self->current) {
        state->DestroyUI();
        state->Exit();
        m_self->canvas->GetLeftToolbar()->Clear();
        m_self->current = nullptr;
    }
    m_self->states.clear();
}

bool CanvasStateMachine::SetInitialState(const QString& id)
{
    CanvasState* state = m_self->states.value(id);
    if (state)
        m_self->initial = state;
    return state != nullptr;
}

bool CanvasStateMachine::TransitionTo(const QString& id)
{
    CanvasState* previous = m_self->current;
    CanvasState* next = m_self->states.value(id);
    if (!next || (previous && previous->StateID().compare(id, Qt::CaseInsensitive) == 0))
        return false;

    if (previous) {
        previous->DestroyUI();
        previous->Exit();
        previous->ExecuteExitCallbacks();
        for (CanvasFloatingToolbar* toolbar : {m_self->canvas->GetLeftToolbar(), m_self->canvas->GetBottomToolbar()}) {
            toolbar->Clear();
            toolbar->hide();
        }
        ScheduleRepaintFor(*previous);
    }

    m_self->current = next;
    next->CreateUI();
    next->Enter();
    m_self->canvas->UpdateToolbarPositions();
    ScheduleRepaintFor(*next);
    emit stateChanged(next->StateID());
    return true;
}

void CanvasStateMachine::ScheduleRepaintFor(const CanvasState& state)
{
    if (PaintsOverViewport(state.Flags()))
        QTimer::singleShot(0, this, [this] { m_self->canvas->viewport()->update(); });
}

void CanvasStateMachine::GoToInitialState()
{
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
        state->DrawStateDisplayName(painter, rect);
    state->DrawHints(painter, rect);
}

void CanvasStateMachine::Translate()
{
    for (CanvasState* state : std::as_const(m_self->states))
        state->Translate();
}

void CanvasStateMachine::SetTopExtraPadding(int pixels)
{
    m_self->topExtraPaddingPx = pixels;
}

int CanvasStateMachine::GetTopExtraPadding() const
{
    return m_self->topExtraPaddingPx;
}
