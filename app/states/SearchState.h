#pragma once

#include "app/canvas/statemachine/CanvasState.h"
#include "app/identifiers/CanvasStateIds.h"

struct CanvasBookmark;
struct SearchResult;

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
    /// False for a place of an item that its board no longer holds, or of a board closed since.
    bool IsStillThere(const SearchResult& result) const;
    void Navigate(Canvas* target, const CanvasBookmark& bookmark);
};
