#pragma once

#include "framework/paint/commands/pixels/PaintPixelCommand.h"

#include <QImage>

namespace hx::paint {

/// An edit of one frame's pixels in the making. It gives the frame a key and the image the room it needs, and ends
/// either as one undo step or with both taken back.
class PixelEdit
{
public:
    /// What a key starts as when the edit has to create one: blank, or a copy of what the frame displays. On a mask it
    /// is always a copy: a blank one would hide the whole layer.
    enum class NewKey { Blank, Copy };

    PixelEdit(PaintCanvas& document, PaintLayer& layer, int frame, NewKey newKey);

    QImage& Content() const;
    /// Where Content() lies on the canvas.
    QPoint Position() const;
    void GrowToInclude(const QRect& canvasRect);
    /// To be called whenever Content() is painted on before Commit(), so that what shows follows the paint.
    void MarkPainted();

    /// Pushes the step that turns `rect` of Content() from `before` into `after`. When the two are equal it discards
    /// the edit and returns false.
    bool Commit(const QRect& rect, const QImage& before, const QImage& after);
    void Discard();

private:
    PaintCanvas& m_document;
    PaintLayer& m_layer;
    const int m_frame;
    PaintPixelCommand::Preparation m_preparation;
};

} // namespace hx::paint
