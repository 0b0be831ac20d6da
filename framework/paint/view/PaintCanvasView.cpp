/*
 * Paints a document from a cached composite of its current frame and converts between the two
 * coordinate systems, where widget = document * m_zoom + m_pan. Content signals from the canvas
 * drop the cache or add to m_dirtyRegion, then schedule a repaint. The compositing itself waits
 * for paintEvent, which brings the cache up to date before drawing it and the overlays. Zooming
 * and panning leave the cache alone, as it is held in document pixels.
 */
#include "framework/paint/view/PaintCanvasView.h"

#include "framework/paint/composite/Compositor.h"
#include "framework/paint/document/PaintCanvas.h"
#include "framework/paint/tools/PaintTool.h"
#include "framework/ui/UiHelpers.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QPaintEvent>
#include <QPainter>
#include <QUrl>

#include <algorithm>

namespace hx::paint {

namespace {

constexpr double kMinZoom = 0.02;
constexpr double kMaxZoom = 64.0;

double BoundedZoom(double zoom)
{
    return std::clamp(zoom, kMinZoom, kMaxZoom);
}

/// Every local file of the drag, of any type, in the drag's order.
QStringList LocalFilePaths(const QMimeData* mime)
{
    // Stays empty for a null or URL-free drag, which the drag handlers take as a reason to refuse.
    QStringList paths;
    if (!mime || !mime->hasUrls())
        return paths;
    for (const QUrl& url : mime->urls()) {
        if (!url.isLocalFile())
            continue;
        const QString path = url.toLocalFile();
        if (!path.isEmpty())
            paths.append(path);
    }
    return paths;
}

} // namespace

PaintCanvasView::PaintCanvasView(PaintCanvas* canvas, QWidget* parent)
    : QWidget(parent)
    , m_canvas(canvas)
{
    // Delivers moves while no button is held, which hovering needs.
    setMouseTracking(true);
    // paintEvent fills the exposed area itself.
    setAutoFillBackground(false);
    setFocusPolicy(Qt::StrongFocus);
    // No native window of its own: the window delivers the pen's tablet events to it all the same, and a native
    // child would hide the editor's panels and timeline, which float over it in the window's own surface.
    setAcceptDrops(true);

    // A view without a canvas has nothing to listen to and paints just its background colour.
    if (!canvas)
        return;
    connect(canvas, &PaintCanvas::contentChanged, this, &PaintCanvasView::OnContentChanged);
    connect(canvas, &PaintCanvas::contentRegionChanged, this, &PaintCanvasView::OnContentRegionChanged);
    // Repaints from the cache as it stands, while the content signals make it composite again.
    connect(canvas, &PaintCanvas::changed, this, qOverload<>(&QWidget::update));
    connect(canvas, &PaintCanvas::structureChanged, this, &PaintCanvasView::OnContentChanged);
    connect(canvas, &PaintCanvas::frameChanged, this, &PaintCanvasView::OnContentChanged);
    connect(canvas, &PaintCanvas::strokeBrushChanged, this, &PaintCanvasView::OnStrokeBrushChanged);
}

PaintCanvasView::~PaintCanvasView() = default;

PaintCanvas* PaintCanvasView::Canvas() const
{
    return m_canvas;
}

void PaintCanvasView::SetCurrentTool(PaintTool* tool)
{
    if (tool == m_tool)
        return;
    // The old tool gets to drop its unfinished work while it is still current. The previews are
    // then cleared whatever it left behind.
    if (m_tool && m_canvas)
        m_tool->Deactivate(m_canvas);
    if (m_canvas) {
        m_canvas->SetAuxPreviewPath({});
        m_canvas->SetSelectionOutlinePreview({});
    }
    m_tool = tool;
    update();
}

// Zoom and pan

void PaintCanvasView::SetZoom(double zoom)
{
    const double bounded = BoundedZoom(zoom);
    // Compared after bounding, so asking for 100 at the largest zoom of 64 does nothing.
    if (bounded == m_zoom)
        return;
    ZoomAbout(QPointF(width() / 2.0, height() / 2.0), bounded);
}

void PaintCanvasView::ZoomAbout(const QPointF& position, double zoom)
{
    // Has to be read before m_zoom changes. With a pan of 10 and a zoom of 1, position 110 shows
    // document point 100; at zoom 2 the pan becomes -90, and 100 * 2 - 90 is 110 again.
    const QPointF document = MapToDocument(position);
    m_zoom = BoundedZoom(zoom);
    m_pan = position - document * m_zoom;
    update();
}

void PaintCanvasView::FitContent(double margin)
{
    if (!m_canvas)
        return;
    const QSize size = m_canvas->Size();
    // Insets that leave too little room are dropped rather than squeeze the canvas to nothing.
    QRect area = rect().marginsRemoved(m_fitInsets);
    if (area.width() < 2 * margin + 1 || area.height() < 2 * margin + 1)
        area = rect();
    // At least one pixel, so that a widget smaller than its margins does not give a zero or
    // negative zoom.
    const double available[] = {std::max(1.0, area.width() - 2 * margin), std::max(1.0, area.height() - 2 * margin)};
    // The tighter side decides. An 800 by 600 area with a margin of 20 and a 400 by 400 canvas
    // gives 1.9 and 1.4, so the zoom is 1.4 and the canvas starts at (120, 20).
    m_zoom = BoundedZoom(std::min(available[0] / size.width(), available[1] / size.height()));
    m_pan = QPointF(area.x() + (area.width() - m_zoom * size.width()) / 2,
                    area.y() + (area.height() - m_zoom * size.height()) / 2);
    update();
}

QTransform PaintCanvasView::DocumentToWidget() const
{
    // Points are scaled first and then moved, the inverse of MapToDocument.
    return QTransform::fromTranslate(m_pan.x(), m_pan.y()).scale(m_zoom, m_zoom);
}

QRectF PaintCanvasView::CanvasArea() const
{
    if (!m_canvas)
        return {};
    return {m_pan, QSizeF(m_canvas->Size()) * m_zoom};
}

QRegion PaintCanvasView::MapToWidget(const QRegion& region, int margin) const
{
    QRegion mapped;
    for (const QRect& rect : region) {
        const QRectF shown(rect.x() * m_zoom + m_pan.x(), rect.y() * m_zoom + m_pan.y(), rect.width() * m_zoom,
                           rect.height() * m_zoom);
        // Rounds outward so that partly covered pixels count. At zoom 0.5 and pan 10, a span from
        // 3 to 6 maps to 11.5 to 13, becomes 11 to 13, and with a margin of 1 ends as 10 to 14.
        mapped += shown.toAlignedRect().adjusted(-margin, -margin, margin, margin);
    }
    return mapped;
}

// Appearance

void PaintCanvasView::SetFilter(RenderFilter filter)
{
    if (filter == m_filter)
        return;
    m_filter = filter;
    update();
}

void PaintCanvasView::SetBackgroundMode(CanvasBackground mode)
{
    if (mode == m_backgroundMode)
        return;
    m_backgroundMode = mode;
    update();
}

void PaintCanvasView::SetBackgroundColor(const QColor& color)
{
    if (!color.isValid() || color == m_backgroundColor)
        return;
    m_backgroundColor = color;
    update();
}

void PaintCanvasView::SetBorderStyle(CanvasBorderStyle style)
{
    if (style == m_borderStyle)
        return;
    m_borderStyle = style;
    update();
}

void PaintCanvasView::SetBorderColor(const QColor& color)
{
    if (!color.isValid() || color == m_borderColor)
        return;
    m_borderColor = color;
    update();
}

void PaintCanvasView::SetToolPreviewVisible(bool visible)
{
    if (visible == m_toolPreviewVisible)
        return;
    m_toolPreviewVisible = visible;
    if (!visible)
        m_toolPreviewRect = {};
    update();
}

// Onion skins

void PaintCanvasView::SetOnionEnabled(bool enabled)
{
    m_onion.enabled = enabled;
    m_onion.cache.reset();
    update();
}

void PaintCanvasView::SetOnionRange(int before, int after)
{
    m_onion.before = std::max(0, before);
    m_onion.after = std::max(0, after);
    // Another range needs other frames, so the cached skins no longer fit.
    m_onion.cache.reset();
    update();
}

void PaintCanvasView::SetOnionOpacity(double opacity)
{
    // The skins' cache is kept here, unlike in the setters above, so it must not depend on the
    // opacity.
    m_onion.opacity = std::clamp(opacity, 0.0, 1.0);
    update();
}

// Repainting and the frame cache

void PaintCanvasView::InvalidateFrameCache()
{
    // Just marks the image as stale and keeps its memory for the next compositing. The dirty parts
    // are forgotten because the whole frame is due anyway.
    m_frameCacheValid = false;
    m_dirtyRegion = {};
    m_onion.cache.reset();
}

void PaintCanvasView::RepaintRegion(const QRegion& region)
{
    // Unsmoothed scaling rounds each document pixel to whole screen pixels across the whole picture, so a partial
    // repaint would leave seams.
    if (m_filter == RenderFilter::Nearest)
        update();
    else if (!region.isEmpty())
        update(region);
}

void PaintCanvasView::OnContentChanged()
{
    InvalidateFrameCache();
    update();
}

void PaintCanvasView::OnContentRegionChanged(const QRegion& region)
{
    if (!m_canvas || region.isEmpty())
        return;
    // The whole frame is already due, so the region need not be recorded.
    if (!m_frameCacheValid) {
        update();
        return;
    }
    // Adds up over several changes until the next paint composites them together.
    m_dirtyRegion += region;
    // Smooth scaling blends neighbouring pixels, so the change can show just outside its own area.
    const QRegion area = MapToWidget(region, 1);
    if (!area.isEmpty())
        RepaintRegion(area);
}

void PaintCanvasView::UpdateFrameCache()
{
    // Needs a canvas, which paintEvent checks first. A changed size forces a full pass even while
    // the cache is marked valid.
    if (!m_frameCacheValid || m_frameCache.size() != m_canvas->Size()) {
        // Into the image that the view already has: every stroke starts and ends with a whole repaint, and on a large
        // canvas a new image costs several times the compositing.
        if (m_canvas->Size().isEmpty())
            m_frameCache = {};
        else
            composite::CompositeInto(m_canvas, m_canvas->CurrentFrame(), m_frameCache, QRect({}, m_canvas->Size()));
        m_frameCacheValid = true;
        m_dirtyRegion = {};
    } else if (!m_dirtyRegion.isEmpty()) {
        composite::CompositeInto(m_canvas, m_canvas->CurrentFrame(), m_frameCache, m_dirtyRegion);
        // Without this, each later paint would composite the same parts again.
        m_dirtyRegion = {};
    }
}

void PaintCanvasView::DrawFrame(QPainter& painter, const QRect& exposed) const
{
    // The cache is a null image when the canvas has an empty size.
    if (m_frameCache.isNull() || m_zoom <= 0)
        return;
    // Maps the exposed area back to whole document pixels, rounding outward and staying inside the
    // image.
    const QRect source = QRectF((exposed.x() - m_pan.x()) / m_zoom, (exposed.y() - m_pan.y()) / m_zoom,
                                exposed.width() / m_zoom, exposed.height() / m_zoom)
                             .toAlignedRect()
                             .intersected(m_frameCache.rect());
    if (source.isEmpty())
        return;
    // Computed from the rounded source, not from the exposed area, so that pixels keep their
    // place. At pan 10 and zoom 2, exposing 15 to 20 takes pixels 2 to 5 and draws them at 14 to
    // 20; the clip cuts off the excess.
    const QRectF target(m_pan + QPointF(source.topLeft()) * m_zoom, QSizeF(source.size()) * m_zoom);
    painter.drawImage(target, m_frameCache, source);
}

void PaintCanvasView::paintEvent(QPaintEvent* event)
{
    const QRect exposed = event->rect();
    QPainter painter(this);
    painter.setClipRect(exposed, Qt::ReplaceClip);
    painter.fillRect(exposed, m_backgroundColor);
    if (!m_canvas)
        return;

    DrawCanvasBackground(painter);
    // Must precede DrawFrame, which only reads the cache. The calls below it paint over the frame
    // in their order, so moving one changes what covers what.
    UpdateFrameCache();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, m_filter == RenderFilter::Smooth);
    DrawFrame(painter, exposed);
    DrawOnion(painter);
    DrawCanvasBorder(painter);
    DrawSelectionOverlay(painter);
    DrawSelectionOutlinePreview(painter);
    DrawAuxPreviewPath(painter);
    DrawToolPreview(painter);
    DrawAdjustPreview(painter);
}

// Dropped files

void PaintCanvasView::dragEnterEvent(QDragEnterEvent* event)
{
    if (LocalFilePaths(event->mimeData()).isEmpty())
        event->ignore();
    else
        hx::ui::AcceptAsCopy(event);
}

void PaintCanvasView::dragMoveEvent(QDragMoveEvent* event)
{
    // Applies the same test as on entering, so the answer does not change on the way.
    if (LocalFilePaths(event->mimeData()).isEmpty())
        event->ignore();
    else
        hx::ui::AcceptAsCopy(event);
}

void PaintCanvasView::dropEvent(QDropEvent* event)
{
    // Editing is checked at the drop and not while dragging. A view without a canvas passes this
    // check.
    if (m_canvas && !m_canvas->IsEditable()) {
        event->ignore();
        return;
    }
    const QStringList paths = LocalFilePaths(event->mimeData());
    if (paths.isEmpty()) {
        event->ignore();
        return;
    }
    // The files are announced only once the drop has been accepted as a copy.
    if (!hx::ui::AcceptAsCopy(event))
        return;
    // The drop point goes out in document coordinates and may lie outside the canvas.
    emit imageFilesDropped(paths, MapToDocument(event->position()));
}

} // namespace hx::paint
