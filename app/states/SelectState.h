#pragma once

#include "app/canvas/statemachine/CanvasState.h"
#include "app/identifiers/CanvasStateIds.h"

#include <QList>
#include <QRect>
#include <QUuid>

/// One press, drag and release of the rubber band. It replaces the selection, adds to it with the extend modifier and
/// takes from it with Control.
class SelectState : public CanvasState
{
    Q_OBJECT

public:
    static inline const QString ID = stateids::SELECT;

    explicit SelectState(CanvasStateMachine* machine);
    ~SelectState() override;

    QString StateID() const override { return ID; }
    void CommitAndExit() override {}
    void CancelAndExit() override {}
    void Enter() override;
    void Exit() override;
    bool Update(QEvent* event) override;

private:
    void StretchBand(const QRect& viewportRect, Qt::KeyboardModifiers modifiers);

    QPoint m_origin; ///< Of the band, in the viewport.
    /// What the band adds to or takes from.
    QList<QUuid> m_selectionAtStart;
};
