#pragma once

#include "app/canvas/statemachine/CanvasState.h"
#include "app/identifiers/CanvasStateIds.h"

struct CanvasBookmark;

/// Current while the search bar is open. Committing carries out the chosen result.
class SearchState : public CanvasState
{
    Q_OBJECT

public:
    static inline const QString ID = stateids::SEARCH;

    explicit SearchState(CanvasStateMachine* machine);
    ~SearchState() override;

    QString StateID() const override { return ID; }
    void CommitAndExit() override;
    void CancelAndExit() override;
    void Enter() override;
    void Exit() override;
    bool Update(QEvent* event) override;

private:
    /// True when the action has taken the canvas elsewhere, or is about to.
    bool TriggerAction(const QString& actionId);
    void Navigate(Canvas* target, const CanvasBookmark& bookmark);
};
