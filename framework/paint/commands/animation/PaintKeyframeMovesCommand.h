#pragma once

#include "framework/paint/commands/PaintCommand.h"
#include "framework/paint/layers/KeyMove.h"

#include <QList>
#include <QPoint>

#include <optional>

namespace hx::paint {

/// Moves drawing keys with their holds and position keys. The moves come in an order in which each finds its target
/// frame free.
class PaintKeyframeMovesCommand : public PaintCommand
{
public:
    PaintKeyframeMovesCommand(PaintCanvas* document, const QList<KeyMove>& moves);

private:
    struct Step {
        KeyMove move;
        std::optional<QPoint> sourcePosition; ///< The position keys that the move found.
        std::optional<QPoint> targetPosition;

        void Redo();
        void Undo() const;
    };

    void Apply(Direction direction) override;

    QList<Step> m_steps;
};

} // namespace hx::paint
