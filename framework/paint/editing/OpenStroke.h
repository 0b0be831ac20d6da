#pragma once

#include "framework/paint/editing/PixelEdit.h"

#include <QHash>
#include <QPainter>
#include <QRegion>

#include <functional>
#include <optional>

namespace hx::paint {

/// A stroke between its beginning and its end. It paints straight into the layer, keeping the old pixels only of the
/// tiles it touches, so that its cost does not depend on the size of the document. It holds no painter between calls.
class OpenStroke
{
public:
    /// `clip`, in canvas coordinates, limits Paint().
    OpenStroke(const PixelEdit& edit, bool erases, const std::optional<QRegion>& clip);

    /// Lets `draw` paint in canvas coordinates. Nothing lands outside `area`.
    void Paint(const QRect& area, const std::function<void(QPainter&)>& draw);
    /// Fills the area around `seed` as it was when the stroke began, within what `selectionMask` selects at all unless
    /// that is null. Returns the bounds of the fill in canvas coordinates.
    QRect Fill(const QPoint& seed, const QColor& color, int tolerance, const QImage& selectionMask);

    /// Notes a dab and returns how far along the stroke it lies.
    double AdvanceTo(const QPointF& point);
    std::optional<QPointF> LastDab() const { return m_lastDab; }
    void SetLastDab(const std::optional<QPointF>& point) { m_lastDab = point; }

    void Commit();
    void Cancel();

private:
    // These take the coordinates of the layer's image.
    void Preserve(const QRect& rect);
    QImage PixelsBefore(const QRect& rect) const;

    PixelEdit m_edit;
    const QPoint m_position;
    const bool m_erases;
    const std::optional<QRegion> m_clip;
    QHash<QPoint, QImage> m_oldTiles; ///< By their top-left corners.
    QRect m_dirty;
    std::optional<QPointF> m_lastDab;
    std::optional<double> m_pathDistance;
};

} // namespace hx::paint
