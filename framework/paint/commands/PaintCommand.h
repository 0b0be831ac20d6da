#pragma once

#include <QUndoCommand>

class QUndoStack;

namespace hx::paint {

class PaintCanvas;

/// One undo step of a painting document. Commands have no text, merge only where one says so, and own none of the
/// layers, tracks or effects they point to. Each puts back exactly what it found, growth of the layer's images
/// included, because the steps below it hold offsets and rectangles that are only right for that state.
class PaintCommand : public QUndoCommand
{
public:
    /// Both first cancel an open stroke or move, which would otherwise go on from a state that no longer exists.
    void redo() final;
    void undo() final;
    /// Whether the step changes what the document holds. A change of the selection does not: it belongs to the
    /// editing, and no file keeps it.
    virtual bool ChangesDrawing() const { return true; }

protected:
    explicit PaintCommand(PaintCanvas* document)
        : m_document(document)
    {
    }

    enum class Direction { Redo, Undo };
    virtual void Apply(Direction direction) = 0;

    PaintCanvas* Document() const { return m_document; }
    void Notify() const;

private:
    PaintCanvas* const m_document;
};

/// Whether the document holds other than at the stack's clean state: a step between the two that changes the drawing
/// (see PaintCommand::ChangesDrawing(); a step of another kind counts as one), or a clean state that is gone.
bool ChangedSinceClean(const QUndoStack& stack);

} // namespace hx::paint
