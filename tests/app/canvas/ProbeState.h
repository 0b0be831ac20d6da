/*
 * Lets a test see which calls the canvas makes on its current state, and in what order: each
 * life-cycle override adds a word to one shared list. Hooks run during entering and leaving, and a
 * flag and a list set by the test decide the answers to events and hint queries.
 */
#pragma once

#include "app/canvas/Canvas.h"
#include "app/canvas/statemachine/CanvasState.h"
#include "app/canvas/statemachine/CanvasStateMachine.h"

#include <QStringList>

#include <functional>

/// A state that notes what the canvas asks of it. Making one registers it.
class ProbeState : public CanvasState
{
public:
    ProbeState(Canvas& canvas, const QString& id)
        : CanvasState(canvas.GetStateMachine())
        , m_id(id)
    {
        Machine()->RegisterState(id, this);
    }

    /// Makes a state of this id current, in place of a real one.
    static ProbeState& Enter(Canvas& canvas, const QString& id)
    {
        canvas.GetStateMachine()->Clear();
        auto* state = new ProbeState(canvas, id);
        canvas.TransitionToState(id);
        // Forgets the words noted by the transition itself, such as "enter", so a test starts from
        // an empty list.
        state->calls.clear();
        return *state;
    }

    QString StateID() const override { return m_id; }
    void CommitAndExit() override { calls << "commit"; }
    void CancelAndExit() override { calls << "cancel"; }
    void CreateUI() override { calls << "create"; }
    void Enter() override
    {
        calls << "enter";
        // The word goes in first, so calls that the hook sets off are listed after it.
        if (onEnter)
            onEnter();
    }
    void DestroyUI() override { calls << "destroy"; }
    void Exit() override
    {
        calls << "exit";
        if (onExit)
            onExit();
    }
    bool Update(QEvent* event) override { return consumesEvents || CanvasState::Update(event); }
    QList<UsageHint> GetUsageHints() const override { return hints; }

    QStringList calls;
    std::function<void()> onEnter;
    std::function<void()> onExit;
    bool consumesEvents = false;
    QList<UsageHint> hints;

private:
    QString m_id;
};
