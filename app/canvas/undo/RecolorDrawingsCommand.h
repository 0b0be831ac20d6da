#pragma once

#include "app/canvas/undo/CanvasUndoCommand.h"
#include "app/items/content/SvgItem.h"
#include "app/items/undo/CommandIds.h"

#include <QList>

/// Gives drawings a new stroke colour, and each its own file back on undo, since the strokes of one drawing need not
/// share a colour. A colour chosen for the same drawings within the same gesture (a drag in the colour field) joins
/// the step, as other property changes do.
class RecolorDrawingsCommand : public CanvasUndoCommand
{
public:
    struct Recoloring {
        QUuid uid;
        SvgItem::FileState before;
        SvgItem::FileState after;
    };

    /// `gesture` is that of the colour's choice (see hx::input::GestureCount()), which can come before the push.
    RecolorDrawingsCommand(Canvas* canvas, QList<Recoloring> drawings, const QString& text, quint64 gesture);

    int id() const override { return commandids::kRecolorDrawings; }
    bool mergeWith(const QUndoCommand* other) override;
    void undo() override { Apply(&Recoloring::before); }
    void redo() override { Apply(&Recoloring::after); }
    /// The files of both states: a drawing that shared its file with a copy was given one of its own, which stays on
    /// disk when undo takes it back to the shared one, for a redo to name again.
    QList<QString> RestorablePaths(const QSet<QUuid>& except) const override;
    void RewriteRestorablePaths(const PathRewrite& rewrite) override;

private:
    void Apply(SvgItem::FileState Recoloring::*state);

    QList<Recoloring> m_drawings;
    quint64 m_gesture;
};
