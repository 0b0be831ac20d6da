// What the view draws around and over the document's frame: background, boundary, onion skins, selection marks and
// the previews of tools and of the brush adjustment.

#include "framework/paint/composite/Compositor.h"
#include "framework/paint/document/PaintCanvas.h"
#include "framework/paint/editor/BrushModes.h"
#include "framework/paint/selection/Selection.h"
#include "framework/paint/selection/SelectionTools.h"
#include "framework/paint/stroke/Brush.h"
#include "framework/paint/tools/PaintTool.h"
#include "framework/paint/view/PaintCanvasView.h"
#include "framework/ui/theme/ThemeManager.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <algorithm>
#include <cmath>

namespace hx::paint {

namespace {

constexpr int kAdjustPreviewMaxDabs = 32;
constexpr int kCheckerSquarePx = 16; ///< In document pixels.
constexpr int kAntsSquarePx = 4;     ///< In screen pixels, at every zoom.
constexpr double kCrosshairOuterPx = 7;
constexpr double kCrosshairInnerPx = 5;
// Added around the ring or crosshair for the pen's own width and the soft edge of antialiasing.
constexpr int kToolPreviewPaddingPx = 3;
/// Room below the rings of the adjustment preview for its label.
constexpr int kAdjustPreviewPaddingPx = 90;
// The total for both sides together: the centred text gets 6 pixels on each.
constexpr int kLabelPaddingPx = 12;
constexpr int kLabelGapPx = 8;
constexpr double kLabelCornerPx = 4;

const QColor kFlatCheckerColor(96, 96, 96);
const QPen kDarkOutlinePen(QColor(0, 0, 0, 180), 1);
const QPen kLightOutlinePen(QColor(255, 255, 255, 230), 1);

// One 32 by 32 pixel period of the pattern: two light squares on one diagonal over a dark fill, so
// that copies join without a seam. It is built on the first call rather than at program start,
// because a QPixmap needs the application object to exist.
QPixmap CheckerTile()
{
    static const QPixmap tile = [] {
        QPixmap pixmap(2 * kCheckerSquarePx, 2 * kCheckerSquarePx);
        pixmap.fill(QColor(100, 100, 100));
        QPainter painter(&pixmap);
        const QColor light(120, 120, 120);
        painter.fillRect(0, 0, kCheckerSquarePx, kCheckerSquarePx, light);
        painter.fillRect(kCheckerSquarePx, kCheckerSquarePx, kCheckerSquarePx, kCheckerSquarePx, light);
        return pixmap;
    }();
    return tile;
}

QPixmap AntsTile()
{
    static const QPixmap tile = [] {
        QPixmap pixmap(2 * kAntsSquarePx, 2 * kAntsSquarePx);
        pixmap.fill(Qt::white);
        QPainter painter(&pixmap);
        painter.fillRect(0, 0, kAntsSquarePx, kAntsSquarePx, Qt::black);
        painter.fillRect(kAntsSquarePx, kAntsSquarePx, kAntsSquarePx, kAntsSquarePx, Qt::black);
        return pixmap;
    }();
    return tile;
}

/// The pixels that differ in membership from their left or their upper neighbour: the first pixel inside along left
/// and top edges, the first outside along right and bottom edges.
QRegion SelectionBorder(const QRegion& region)
{
    // On one row, a region of columns 2 to 4 moved right by one covers 3 to 5, and the xor leaves
    // 2 and 5. The move down does the same for the horizontal edges, and the union joins both.
    if (region.isEmpty())
        return {};
    return region.xored(region.translated(1, 0)).united(region.xored(region.translated(0, 1)));
}

QPen RingPen(const QColor& color, Qt::PenStyle style)
{
    QPen pen(color, 1);
    pen.setStyle(style);
    return pen;
}

// A square of 2 * margin + 1 pixels around the pixel that holds `centre`. Rounding down, not
// towards zero, keeps this right left of and above the widget's origin: -0.5 belongs to pixel -1.
// For (10.7, 4.2) and a margin of 10, the square runs from (0, -6) to (20, 14).
QRect GrownPixel(const QPointF& centre, int margin)
{
    return QRect(int(std::floor(centre.x())), int(std::floor(centre.y())), 1, 1)
        .adjusted(-margin, -margin, margin, margin);
}

} // namespace

// Background and boundary

void PaintCanvasView::DrawCanvasBackground(QPainter& painter) const
{
    if (!m_canvas)
        return;
    if (m_backgroundMode == CanvasBackground::SolidColor)
        painter.fillRect(CanvasArea(), m_backgroundColor);
    else
        DrawCheckerboard(painter);
}

void PaintCanvasView::DrawCheckerboard(QPainter& painter) const
{
    if (!m_canvas)
        return;
    const QRectF area = CanvasArea();
    painter.save();
    painter.setClipRect(area, Qt::ReplaceClip);
    // Below a zoom of 1/16 a square is narrower than one screen pixel, and the pattern would turn
    // into noise; one flat colour stands in for it.
    if (kCheckerSquarePx * m_zoom < 1) {
        painter.fillRect(area, kFlatCheckerColor);
    } else {
        // The squares belong to the document: they zoom and move with it.
        QBrush brush(CheckerTile());
        brush.setTransform(DocumentToWidget());
        painter.fillRect(area, brush);
    }
    painter.restore();
}

void PaintCanvasView::DrawCanvasBorder(QPainter& painter) const
{
    if (!m_canvas || m_borderStyle == CanvasBorderStyle::None)
        return;
    QPen pen(m_borderColor, 1, m_borderStyle == CanvasBorderStyle::Dashed ? Qt::DashLine : Qt::SolidLine);
    pen.setCosmetic(true);
    painter.save();
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // Moved in by half the pen's width on each side, so that the line lies within the canvas area
    // instead of straddling its edge.
    painter.drawRect(CanvasArea().adjusted(0.5, 0.5, -0.5, -0.5));
    painter.restore();
}

// Onion skins

void PaintCanvasView::DrawOnion(QPainter& painter)
{
    if (!m_canvas || !m_onion.enabled || !m_canvas->IsAnimated())
        return;
    // Rendered at the first paint that needs it and kept until the cache is reset. A null image is
    // kept as well, so a frame with nothing to show is not rendered again at each repaint.
    if (!m_onion.cache)
        m_onion.cache = composite::RenderOnion(m_canvas, m_canvas->CurrentFrame(), m_onion.before, m_onion.after);
    const QImage& image = *m_onion.cache;
    if (image.isNull())
        return;
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.setOpacity(m_onion.opacity);
    painter.drawImage(QRectF(m_pan, QSizeF(image.size()) * m_zoom), image);
    painter.restore();
}

// Selection marks

void PaintCanvasView::DrawSelectionOverlay(QPainter& painter)
{
    if (!m_canvas)
        return;

    const Selection* selection = m_canvas->SelectionState();
    if (m_canvas->IsSelectionActive() && selection) {
        SelectionBorderCache& cache = m_selectionBorder;
        // The border is kept in document pixels, so panning and zooming reuse it; only another
        // size or revision of the selection pays for the region work again.
        if (selection->Size() != cache.size || selection->Revision() != cache.revision) {
            cache.size = selection->Size();
            cache.revision = selection->Revision();
            cache.border = SelectionBorder(selection->Region(128));
        }
        DrawAnts(painter, cache.border);
    } else {
        // The revision goes together with the border. Otherwise the same selection, once active
        // again, would match the cache and be drawn with the emptied border.
        m_selectionBorder.border = {};
        m_selectionBorder.revision = 0;
    }

    // The shape about to be selected: its coverage is the preview's alpha.
    const QImage preview = m_canvas->SelectionPreview();
    if (!preview.isNull()) {
        // The mask starts at the preview image's own corner, so the region is moved to the
        // preview's place in the document before its border is taken. Nothing is cached here: this
        // runs at each repaint while a preview exists.
        const QRegion region = selectiontools::RegionFromMask(selectiontools::MaskFromAlpha(preview), 128)
                                   .translated(m_canvas->SelectionPreviewOrigin());
        DrawAnts(painter, SelectionBorder(region));
    }
}

void PaintCanvasView::DrawAnts(QPainter& painter, const QRegion& border) const
{
    if (border.isEmpty())
        return;
    const QRegion shown = MapToWidget(border, 0);
    if (shown.isEmpty())
        return;
    // The pattern has no transform: its squares stay on the screen's grid and keep their size at every zoom.
    painter.save();
    // The clip makes the shape: the fill below covers the whole bounding rectangle, and only the
    // border's pixels let it through.
    painter.setClipRegion(shown, Qt::ReplaceClip);
    painter.fillRect(shown.boundingRect(), QBrush(AntsTile()));
    painter.restore();
}

void PaintCanvasView::DrawSelectionOutlinePreview(QPainter& painter)
{
    if (!m_canvas)
        return;
    const QPainterPath outline = m_canvas->SelectionOutlinePreview();
    if (outline.isEmpty())
        return;
    // The path is mapped, not the painter, so that the line width and the dashes stay in screen
    // pixels at every zoom.
    const QPainterPath shown = DocumentToWidget().map(outline);
    QPen light(QColor(255, 255, 255, 255), 1);
    light.setDashPattern({4, 4});
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    // The solid dark line goes first and shows through the gaps of the light dashes. In the other
    // order it would cover them.
    painter.setPen(QPen(QColor(0, 0, 0, 200), 1));
    painter.drawPath(shown);
    painter.setPen(light);
    painter.drawPath(shown);
    painter.restore();
}

void PaintCanvasView::DrawAuxPreviewPath(QPainter& painter) const
{
    const QPainterPath path = m_canvas->AuxPreviewPath();
    if (path.isEmpty())
        return;
    const Brush* brush = StrokeBrush();
    const double diameter = brush ? brush->Diameter() : 2;
    // The path is mapped to the widget beforehand, so the width has to be scaled by hand. It never
    // falls below one pixel: a diameter of 10 at a zoom of 0.05 would give 0.5.
    painter.setPen(
        QPen(m_canvas->StrokeColor(), std::max(1.0, diameter * m_zoom), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(DocumentToWidget().map(path));
}

// Tool preview

double PaintCanvasView::BrushScreenRadius() const
{
    const Brush* brush = StrokeBrush();
    return brush ? brush->Diameter() * 0.5 * m_zoom : 0;
}

// In widget pixels; 0 for a tool that does not paint with the brush's outline, which leaves
// DrawToolPreview() with the crosshair alone.
double PaintCanvasView::ToolScreenRadius() const
{
    const bool brushLike = m_tool && (m_tool->Id() == "brush" || m_tool->Id() == "eraser");
    return brushLike ? BrushScreenRadius() : 0;
}

bool PaintCanvasView::ShowsToolPreview() const
{
    return !IsAdjusting() && m_toolPreviewVisible && m_hover && m_canvas;
}

// Has to enclose everything that DrawToolPreview() paints, as pointer moves repaint just this
// rectangle and the one before it; a larger mark needs a larger reach here, or it leaves trails. A
// ring of radius 20 gives a margin of 23 and a square of 47 pixels; the crosshair alone gives 10
// and 21.
QRect PaintCanvasView::ToolPreviewRect(const QPointF& docPos) const
{
    if (!m_canvas)
        return {};
    const double reach = std::max(ToolScreenRadius(), kCrosshairOuterPx);
    return GrownPixel(m_pan + docPos * m_zoom, int(std::ceil(reach)) + kToolPreviewPaddingPx);
}

void PaintCanvasView::DrawToolPreview(QPainter& painter)
{
    if (!ShowsToolPreview())
        return;
    // The hover point is kept in document coordinates and mapped at each paint. Reading it relies
    // on ShowsToolPreview() having checked that it is set.
    const QPointF c = m_pan + *m_hover * m_zoom;
    const double radius = ToolScreenRadius();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setBrush(Qt::NoBrush);
    // Dark first, then the shorter light arms on top, so that dark tips stay visible at the ends
    // and the cross shows on bright and on dark pictures.
    for (const auto& [pen, arm] :
         {std::pair{kDarkOutlinePen, kCrosshairOuterPx}, {kLightOutlinePen, kCrosshairInnerPx}}) {
        painter.setPen(pen);
        painter.drawLine(QPointF(c.x() - arm, c.y()), QPointF(c.x() + arm, c.y()));
        painter.drawLine(QPointF(c.x(), c.y() - arm), QPointF(c.x(), c.y() + arm));
    }
    if (radius >= 0.5) {
        painter.setPen(kDarkOutlinePen);
        painter.drawEllipse(c, radius, radius);
        const double inner = std::max(0.5, radius - 1);
        painter.setPen(kLightOutlinePen);
        painter.drawEllipse(c, inner, inner);
    }
    painter.restore();
}

// Brush adjustment preview

QRect PaintCanvasView::AdjustPreviewRect() const
{
    // The starting size counts too: when a brush shrinks from radius 30 to 10 at zoom 1, the
    // dashed ring still needs 30, and the margin becomes 120. The anchor is already in widget
    // pixels, so only the radii are scaled.
    const double reach = std::max({BrushScreenRadius(), m_adjust.startRadius * m_zoom, 0.0});
    return GrownPixel(m_adjust.anchor, int(std::ceil(reach)) + kAdjustPreviewPaddingPx);
}

// The caller must have checked that there is a brush, which also implies a canvas, since
// StrokeBrush() returns null without one.
void PaintCanvasView::DrawAdjustDabs(QPainter& painter) const
{
    const Brush* brush = StrokeBrush();
    const QImage stamp = brush->Stamp(m_canvas->StrokeColor(), 1.0, 0);
    if (stamp.isNull())
        return;
    // As many dabs as overlap at one point of a stroke show the colour that a stroke builds up.
    const int count = std::clamp(qRound(1 / std::max(0.01, brush->Spacing())), 1, kAdjustPreviewMaxDabs);
    painter.save();
    // Translating before scaling keeps the anchor fixed in the widget while the stamp, in document
    // pixels, grows around it with the zoom.
    painter.translate(m_adjust.anchor);
    painter.scale(m_zoom, m_zoom);
    const QPointF topLeft(-stamp.width() * 0.5, -stamp.height() / 2.0);
    for (int i = 0; i < count; ++i)
        painter.drawImage(topLeft, stamp);
    painter.restore();
}

QString PaintCanvasView::AdjustLabel() const
{
    const Brush* brush = StrokeBrush();
    if (m_adjust.mode == BrushAdjustMode::Radius)
        return tr("Radius: %1 px").arg(DiameterToRadius(brush->Diameter()), 0, 10, QLatin1Char(' '));
    // Shows the slider's position, the scale on which the drag moves, not the brush's stored
    // opacity. Each mode other than Radius ends up here, so this is only meaningful during an
    // adjustment.
    return tr("Opacity: %1%").arg(qRound(OpacityToSlider(brush->Opacity()) * 100), 0, 10, QLatin1Char(' '));
}

void PaintCanvasView::DrawAdjustPreview(QPainter& painter)
{
    if (!IsAdjusting() || !StrokeBrush())
        return;
    const QPointF c = m_adjust.anchor;
    const double radius = std::max(0.5, BrushScreenRadius());
    const double startRadius = m_adjust.startRadius * m_zoom;

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    // The dabs go below the rings and the label, which would otherwise disappear under a large
    // opaque brush.
    DrawAdjustDabs(painter);

    painter.setBrush(Qt::NoBrush);
    // The starting size is marked only once it stands apart from the current ring by more than
    // half a pixel. Start radius 20 and current radius 25 at zoom 2 give a dashed ring at 40
    // inside the solid one at 50.
    if (m_adjust.mode == BrushAdjustMode::Radius && startRadius >= 0.5 && std::abs(startRadius - radius) > 0.5) {
        painter.setPen(RingPen(QColor(255, 255, 255, 160), Qt::DashLine));
        painter.drawEllipse(c, startRadius, startRadius);
    }
    painter.setPen(kDarkOutlinePen);
    painter.drawEllipse(c, radius, radius);
    const double inner = std::max(0.5, radius - 1);
    painter.setPen(kLightOutlinePen);
    painter.drawEllipse(c, inner, inner);

    const QString label = AdjustLabel();
    const QFont font = ui::ThemeManager::Get()->font(ui::TYPOGRAPHY_BODY);
    // Only the size is used. The rectangle's own offset is relative to the text's baseline and
    // does not matter, as the text is centred in the box.
    const QRect text = QFontMetrics(font).boundingRect(label);
    QRect box(0, 0, text.width() + kLabelPaddingPx, text.height() + kLabelPaddingPx);
    // Centred below the larger of the two rings, so that the label does not cover the starting
    // ring while the brush shrinks.
    box.moveTopLeft(
        QPoint(qRound(c.x() - box.width() * 0.5), qRound(c.y() + std::max(radius, startRadius) + kLabelGapPx)));
    painter.setFont(font);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 170));
    painter.drawRoundedRect(box, kLabelCornerPx, kLabelCornerPx);
    painter.setPen(Qt::white);
    painter.drawText(box, Qt::AlignCenter, label);
    painter.restore();
}

} // namespace hx::paint
