#pragma once

#include "app/canvas/statemachine/CanvasState.h"
#include "app/identifiers/CanvasStateIds.h"

/// Current while the text of an item is edited in place. The item gets all input, and leaves the state itself.
class TextEditingState : public CanvasState
{
    Q_OBJECT

public:
    static inline const QString ID = stateids::TEXT_EDITING;

    explicit TextEditingState(CanvasStateMachine* machine);
    ~TextEditingState() override;

    QString StateID() const override { return ID; }
    void CommitAndExit() override {}
    void CancelAndExit() override {}
    void Enter() override;
    void Exit() override;
    bool Update(QEvent*) override { return false; }
};
