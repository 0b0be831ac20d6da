/*
 * Keeps the full selection mask of both states, so undo needs no recalculation.
 */
#pragma once

#include "framework/paint/commands/PaintCommand.h"

#include <QImage>

namespace hx::paint {

/// Takes the selection from one mask to another.
class PaintSelectionCommand : public PaintCommand
{
public:
    PaintSelectionCommand(PaintCanvas* document, const QImage& before, const QImage& after)
        : PaintCommand(document)
        , m_before(before)
        , m_after(after)
    {
    }

    // Lets ChangedSinceClean() pass over this step, so selecting alone does not make a document
    // count as changed.
    bool ChangesDrawing() const override { return false; }

private:
    void Apply(Direction direction) override;

    const QImage m_before;
    const QImage m_after;
};

} // namespace hx::paint
