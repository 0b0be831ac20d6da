#pragma once

#include "app/canvas/undo/CanvasUndoCommand.h"
#include "app/items/content/SvgItem.h"
#include "app/items/undo/CommandIds.h"

#include <QList>

/// Gives drawings a new stroke colour, and each its own file back on undo, since the strokes of one drawing need not
/// share a colour. A colour chosen for the same drawings right after joins the step, as other property changes do.
class RecolorDrawingsCommand : public CanvasUndoCommand
{
public:
    struct Recoloring {
        QUuid uid;
        SvgItem::FileState before;
        SvgItem::FileState after;
    };

    RecolorDrawingsCommand(Canvas* canvas, QList<Recoloring> drawings, const QString& text);

    int id() const override { return commandids::kRecolorDrawings; }
    bool mergeWith(const QUndoCommand* other) override;
    void undo() override { Apply(&Recoloring::before); }
    void redo() override { Apply(&Recoloring::after); }

private:
    void Apply(SvgItem::FileState Recoloring::*state);

    QList<Recoloring> m_drawings;
};
