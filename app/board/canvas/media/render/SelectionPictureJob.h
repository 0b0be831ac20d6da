#pragma once

#include "app/board/canvas/media/render/RenderJob.h"

#include <QRectF>

/// Renders everything in the area that the selection covers into one picture, for a new item or for the clipboard.
class SelectionPictureJob : public RenderJob
{
public:
    enum class ETarget { Board, Clipboard };

    /// Clears the selection, and does nothing without one. A large area gets fewer than `scale` pixels to the unit.
    static void Start(BoardCanvas* canvas, ETarget target, double scale);

private:
    SelectionPictureJob(BoardCanvas* canvas, const QRectF& area, double scale, int progressMaximum);

    void BeginBands();
    void RenderBand(double top);
    void SavePicture();
    void InsertPicture(const QString& path);
    void CopyToClipboard();

    const QRectF m_area;
    const double m_scale;
    QImage m_picture;
};
