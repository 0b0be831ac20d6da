/*
 * Paints on the active layer between BeginStroke and EndStroke or CancelStroke; without an open
 * m_stroke the drawing methods do nothing. StrokeSmoothTo passes pointer positions through the
 * stabilizer to StrokeSegmentTo, which spaces out the dabs that DabAt stamps. Shapes go through
 * StrokeShape, and both routes meet in PaintInStroke, which clips to the document and reports the
 * changed region. The brush, colour and smoothing settings are kept from one stroke to the next.
 */
#include "framework/paint/document/PaintCanvas.h"

#include "framework/paint/editing/OpenStroke.h"
#include "framework/paint/selection/Selection.h"
#include "framework/paint/stroke/Brush.h"

#include <QLineF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace hx::paint {

namespace {

// A QRegion has no soft edge, so the mask needs a level at which a pixel counts as selected.
constexpr int kHalfSelected = 128;
// Keeps a tiny brush or spacing from asking for a huge number of dabs, and a product of zero from
// dividing by zero.
constexpr double kShortestDabStepPx = 1.0;
constexpr double kShortestSegmentPx = 0.001;

} // namespace

void PaintCanvas::SetStrokeBrush(Brush* brush)
{
    if (!brush || brush == m_strokeBrush)
        return;
    // A brush without a parent becomes the document's own. One that already belongs to something
    // else is used but not deleted when replaced.
    if (!brush->parent())
        brush->setParent(this);
    // A brush the document owns is dropped once replaced, or every preset or mode switch would keep one more until
    // the document closes. Later, because the caller may still be reading it.
    if (m_strokeBrush && m_strokeBrush->parent() == this)
        m_strokeBrush->deleteLater();
    m_strokeBrush = brush;
    emit strokeBrushChanged();
}

int PaintCanvas::StrokeBrushDiameter() const
{
    return m_strokeBrush ? m_strokeBrush->Diameter() : 0;
}

void PaintCanvas::StepBrushDiameter(int delta)
{
    if (!m_strokeBrush)
        return;
    m_strokeBrush->SetDiameter(m_strokeBrush->Diameter() + delta);
    emit strokeBrushChanged();
    emit changed();
}

void PaintCanvas::SetStrokeColor(const QColor& color)
{
    m_strokeColor = m_config.ClampToPalette(color);
    emit strokeBrushChanged();
}

bool PaintCanvas::StrokeSmoothingEnabled() const
{
    return m_stabilizer.Settings().mode != StabilizerMode::None;
}

void PaintCanvas::SetStrokeSmoothingEnabled(bool enabled)
{
    // Only the mode changes; the strength is kept for when smoothing is turned on again.
    m_stabilizer.SetSettings(
        {enabled ? StabilizerMode::Smoothing : StabilizerMode::None, m_stabilizer.Settings().strength});
}

bool PaintCanvas::BeginStroke()
{
    if (m_stroke || !CanEditActiveLayer())
        return false;
    // Unlike BeginMove, which finishes an earlier move, this takes an open one back.
    CancelMovePixels();
    PixelEdit edit(*this, *m_activeLayer, EditFrame(m_currentFrame), PixelEdit::NewKey::Blank);
    // The content has to cover the whole document before painting, so that dabs can land anywhere
    // in it.
    edit.GrowToInclude(Rect());
    // nullopt means no clipping at all, which an empty region would not: that would let nothing
    // through.
    m_stroke = std::make_unique<OpenStroke>(edit, m_strokeErases,
                                            IsSelectionActive() ? std::optional(SelectionClipRegion()) : std::nullopt);
    m_smoothingBegun = false;
    NotifyChanged(this, false);
    return true;
}

// Needs an open stroke; the callers test m_stroke first.
void PaintCanvas::PaintInStroke(const QRect& area, const std::function<void(QPainter&)>& draw)
{
    const QRect visible = area & Rect();
    if (visible.isEmpty())
        return;
    m_stroke->Paint(visible, draw);
    emit contentRegionChanged(visible);
}

void PaintCanvas::DabAt(const QPointF& point, double pressure)
{
    if (!m_stroke || !m_strokeBrush)
        return;
    // The stroke advances even for a dab that falls outside the document, so the taper goes on
    // there as well.
    const int diameter = m_strokeBrush->TaperedDiameter(m_stroke->AdvanceTo(point));
    // Centred on the point: diameter 10 at (50, 50) gives a square starting at (45, 45).
    const QRect dab((point - QPointF(diameter, diameter) / 2).toPoint(), QSize(diameter, diameter));
    PaintInStroke(dab, [&](QPainter& painter) {
        painter.drawImage(dab.topLeft(), m_strokeBrush->Stamp(m_strokeColor, pressure, diameter));
    });
}

void PaintCanvas::StrokeSegmentTo(const QPointF& point, double pressure)
{
    if (!m_stroke)
        return;
    if (!m_strokeBrush) {
        m_stroke->SetLastDab(point);
        return;
    }
    // With no earlier dab the segment has no length, which leads to a single dab at the point.
    const QLineF segment(m_stroke->LastDab().value_or(point), point);
    if (segment.length() < kShortestSegmentPx) {
        DabAt(point, pressure);
        return;
    }
    const double step = std::max(kShortestDabStepPx, m_strokeBrush->Diameter() * m_strokeBrush->Spacing());
    // Rounded up and spread evenly, so the last dab falls on the point. Diameter 20 and spacing
    // 0.25 give a step of 5; a segment of 12 px gets 3 dabs, 4 px apart. Counting starts at 1
    // because the start belongs to the previous dab.
    const int dabs = int(std::ceil(segment.length() / step));
    for (int dab = 1; dab <= dabs; ++dab)
        DabAt(segment.pointAt(double(dab) / dabs), pressure);
}

void PaintCanvas::BeginSmoothStroke()
{
    if (!m_stroke)
        return;
    m_stabilizer.Reset();
    // If the stroke already has a dab, smoothing starts there, which avoids a gap. What the
    // stabilizer releases for that point is thrown away, or it would be painted twice.
    if (const std::optional<QPointF> start = m_stroke->LastDab()) {
        QList<QPointF> alreadyPainted;
        m_stabilizer.AddPoint(*start, &alreadyPainted);
    }
    m_smoothingBegun = true;
}

void PaintCanvas::StrokeSmoothTo(const QPointF& point, double pressure)
{
    if (!m_stroke)
        return;
    if (!m_smoothingBegun)
        BeginSmoothStroke();
    QList<QPointF> released;
    // One input may release no point, one or several; the rest stay in the stabilizer until
    // EndStroke flushes them.
    m_stabilizer.AddPoint(point, &released);
    for (const QPointF& next : std::as_const(released))
        StrokeSegmentTo(next, pressure);
}

void PaintCanvas::StrokeLine(const QPointF& from, const QPointF& to)
{
    if (!m_stroke)
        return;
    // Starts the segment at `from` and not at the last dab, so the line isn't joined to what was
    // painted before.
    m_stroke->SetLastDab(from);
    StrokeSegmentTo(to, 1.0);
}

void PaintCanvas::StrokeShape(const QRectF& bounds, const std::function<void(QPainter&)>& draw)
{
    if (!m_stroke)
        return;
    // Forgets the last dab, so that a segment painted after the shape does not start from a point
    // before it.
    m_stroke->SetLastDab(std::nullopt);
    const int width = std::max(1, StrokeBrushDiameter());
    // Half of the pen lies outside the outline, rounded up: width 5 needs 3 px. Without it, edges
    // would be missing from the repainted region.
    const int margin = (width + 1) / 2;
    PaintInStroke(bounds.normalized().toAlignedRect().adjusted(-margin, -margin, margin, margin),
                  [&](QPainter& painter) {
                      painter.setPen(QPen(m_strokeColor, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
                      draw(painter);
                  });
}

void PaintCanvas::StrokeRect(const QRectF& rect)
{
    StrokeShape(rect, [&](QPainter& painter) { painter.drawRect(rect); });
}

void PaintCanvas::StrokeEllipse(const QRectF& rect)
{
    StrokeShape(rect, [&](QPainter& painter) { painter.drawEllipse(rect); });
}

void PaintCanvas::StrokePath(const QPainterPath& path)
{
    if (path.isEmpty())
        return;
    StrokeShape(path.boundingRect(), [&](QPainter& painter) { painter.drawPath(path); });
}

void PaintCanvas::FloodFill(const QPointF& point, int tolerance)
{
    if (!m_stroke)
        return;
    m_stroke->SetLastDab(std::nullopt);
    // A null image stands for no limit. The fill gets the mask itself, where painting is clipped
    // by the hard-edged region.
    const QImage limit = IsSelectionActive() ? m_selection->Mask() : QImage();
    const QRect filled = m_stroke->Fill(point.toPoint(), m_strokeColor, tolerance, limit);
    if (!filled.isEmpty())
        emit contentRegionChanged(filled & Rect());
}

void PaintCanvas::EndStroke()
{
    // The points held back are painted while m_stroke is still set, since StrokeSegmentTo returns
    // at once without it. Otherwise a smoothed stroke would stop short of the pointer. Their
    // pressure is not known any more, so they get 1.0.
    if (m_stroke && m_smoothingBegun) {
        QList<QPointF> heldBack;
        m_stabilizer.Flush(&heldBack);
        for (const QPointF& point : std::as_const(heldBack))
            StrokeSegmentTo(point, 1.0);
    }
    // Closed before its command is pushed, which would cancel an open stroke.
    if (const std::unique_ptr<OpenStroke> stroke = std::move(m_stroke)) {
        stroke->Commit();
        NotifyChanged(this, false);
    }
}

// Held back points are not painted; the next stroke resets the stabilizer before it uses it.
void PaintCanvas::CancelStroke()
{
    if (const std::unique_ptr<OpenStroke> stroke = std::move(m_stroke)) {
        stroke->Cancel();
        NotifyChanged(this, false);
    }
}

QRegion PaintCanvas::SelectionClipRegion() const
{
    // The region is built again only when the selection's revision has changed, so strokes within
    // the same selection share one.
    if (m_clipRevision != m_selection->Revision()) {
        m_clipRegion = m_selection->Region(kHalfSelected);
        m_clipRevision = m_selection->Revision();
    }
    return m_clipRegion;
}

} // namespace hx::paint
