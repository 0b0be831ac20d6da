#pragma once

#include <QUndoCommand>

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

} // namespace hx::paint
