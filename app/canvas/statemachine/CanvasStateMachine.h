#pragma once

#include "app/canvas/statemachine/CanvasStateFlag.h"

#include <QObject>
#include <QString>

#include <memory>

class Canvas;
class CanvasState;
class QPainter;
class QRectF;

/// Keeps the interaction states of a canvas by id, and hands input and painting to the current one.
/// No state is current until the canvas is shown or gets its first event.
class CanvasStateMachine : public QObject
{
    Q_OBJECT

public:
    explicit CanvasStateMachine(Canvas* canvas);
    ~CanvasStateMachine() override;

    Canvas* GetCanvas() const;

    /// Replaces a state of the same id. Neither this nor RemoveState() nor Clear() deletes a state.
    void RegisterState(const QString& id, CanvasState* state);
    /// The number of states removed. A state that is current stays so.
    int RemoveState(const QString& id);
    /// Leaves the current state, without its exit callbacks, and forgets all states.
    void Clear();
    bool SetInitialState(const QString& id);

    /// False for an unknown id and for the current state's. Asked for while a transition runs (from a state's
    /// hooks, its exit callbacks or a listener of stateChanged()), the transition waits until the running one has
    /// finished, and the result only says whether the id is known. While Clear() runs, every request is refused.
    bool TransitionTo(const QString& id);
    void GoToInitialState();
    CanvasState* CurrentState() const;
    CanvasStateFlags ActiveStateFlags() const;

    /// True when the current state consumed the event.
    bool Update(QEvent* event);
    void Draw(QPainter* painter, const QRectF& rect);
    void Translate();

    /// The room left free above the badge with the state's name.
    void SetTopExtraPadding(int pixels);
    int GetTopExtraPadding() const;

signals:
    void stateChanged(const QString& id);

private:
    bool ChangeTo(const QString& id);
    void ScheduleRepaintFor(const CanvasState& state);

    struct Self;
    std::unique_ptr<Self> m_self;
};
