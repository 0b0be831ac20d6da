/*
 * Holds a mask the size of the canvas and changes it by combining other masks with it, byte by
 * byte. Rectangles are filled into a temporary mask, while ellipses, polygons and paths are
 * rasterised with antialiasing; both kinds then pass through ApplyMask(). Changes end in
 * MarkChanged(), which drops the cached bounds, raises the revision and emits changed(). Bounds()
 * searches the mask again when it is next asked.
 */
#include "framework/paint/selection/Selection.h"

#include "framework/paint/effects/BoxBlur.h"
#include "framework/paint/selection/SelectionTools.h"

#include <QPainter>

#include <algorithm>
#include <vector>

namespace hx::paint {

namespace {

// Subtract scales the current value by what the incoming one leaves over: 200 less 128 is 200 *
// 127 / 255 = 99, and an incoming 255 gives 0. Adding or intersecting the same mask twice has no
// further effect, whereas subtracting a soft one twice removes more.
uchar CombineCoverage(uchar current, uchar incoming, SelectionOp op)
{
    switch (op) {
    case SelectionOp::Add:
        return std::max(current, incoming);
    case SelectionOp::Subtract:
        return uchar(current * (255 - incoming) / 255);
    case SelectionOp::Intersect:
        return std::min(current, incoming);
    case SelectionOp::Replace:
        break;
    }
    return incoming;
}

QImage PathCoverage(const QPainterPath& path, const QSize& size)
{
    QImage coverage(size, QImage::Format_Alpha8);
    if (coverage.isNull())
        return coverage;
    coverage.fill(0);
    QPainter painter(&coverage);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(path, Qt::white);
    painter.end();
    return selectiontools::MaskFromAlpha(coverage);
}

/// Sets each of `count` bytes that lie `stride` apart to whether any within `radius` of it was set.
void DilateLine(uchar* first, int count, qsizetype stride, int radius)
{
    // The distance from each byte back to the nearest set one.
    const qint64 far = qint64(radius) + 1;
    // The first pass only reads, so the second can overwrite the bytes in place; a 0 in here still
    // tells which were set. With radius 1, the bytes 0 255 0 0 give the distances 2 0 1 2 and end
    // as 255 255 255 0.
    std::vector<qint64> behind(count);
    for (int i = 0; i < count; ++i)
        behind[i] = first[i * stride] ? 0 : (i > 0 ? behind[i - 1] + 1 : far);
    qint64 ahead = far;
    for (int i = count - 1; i >= 0; --i) {
        ahead = behind[i] == 0 ? 0 : ahead + 1;
        first[i * stride] = std::min(behind[i], ahead) <= radius ? 255 : 0;
    }
}

// Growing along the rows and then along the columns reaches a square area: one set pixel and a
// radius of 2 make a block of 5 by 5. The cost does not depend on the radius.
void Dilate(QImage& mask, int radius)
{
    for (int y = 0; y < mask.height(); ++y)
        DilateLine(mask.scanLine(y), mask.width(), 1, radius);
    for (int x = 0; x < mask.width(); ++x)
        DilateLine(mask.bits() + x, mask.height(), mask.bytesPerLine(), radius);
}

} // namespace

Selection::Selection(const QSize& size, QObject* parent)
    : QObject(parent)
    , m_size(size)
    , m_mask(selectiontools::EmptyMask(size))
{
}

QRect Selection::Bounds() const
{
    if (!m_bounds)
        m_bounds = selectiontools::MaskBounds(m_mask);
    return *m_bounds;
}

int Selection::PixelAt(const QPoint& point) const
{
    return m_mask.rect().contains(point) ? m_mask.constScanLine(point.y())[point.x()] : 0;
}

QRegion Selection::Region(int threshold) const
{
    return selectiontools::RegionFromMask(m_mask, threshold);
}

void Selection::Resize(const QSize& size)
{
    if (size == m_size)
        return;
    // The new size must be stored first, because Replace() crops or pads to m_size.
    m_size = size;
    Replace(m_mask);
}

void Selection::Replace(const QImage& mask)
{
    // This image holds on to the pixels, so `mask` may be m_mask itself, as it is in Resize().
    // Where copy() reaches beyond the source it fills in 0, which leaves the added pixels
    // unselected.
    const QImage gray = mask.convertToFormat(QImage::Format_Grayscale8);
    if (gray.isNull() || m_size.isEmpty())
        m_mask = selectiontools::EmptyMask(m_size);
    else
        m_mask = gray.size() == m_size ? gray : gray.copy(QRect(QPoint(), m_size));
    MarkChanged();
}

void Selection::ApplyMask(const QImage& mask, SelectionOp op, const QPoint& offset)
{
    const QImage gray = mask.convertToFormat(QImage::Format_Grayscale8);
    // The overlap is in canvas coordinates, and taking off the offset gives those of the mask.
    // With an offset of (10, 5), canvas pixel (12, 7) combines with mask pixel (2, 2). Without an
    // overlap the loop does not run, yet the change is still announced.
    const QRect overlap = m_mask.rect() & gray.rect().translated(offset);
    for (int y = overlap.top(); y <= overlap.bottom(); ++y) {
        uchar* current = m_mask.scanLine(y) + overlap.left();
        const uchar* incoming = gray.constScanLine(y - offset.y()) + (overlap.left() - offset.x());
        std::transform(current, current + overlap.width(), incoming, current,
                       [op](uchar a, uchar b) { return CombineCoverage(a, b, op); });
    }
    MarkChanged();
}

void Selection::SetRect(const QRect& rect)
{
    ApplyRect(rect, SelectionOp::Replace);
}

void Selection::AddRect(const QRect& rect)
{
    ApplyRect(rect, SelectionOp::Add);
}

void Selection::SubtractRect(const QRect& rect)
{
    ApplyRect(rect, SelectionOp::Subtract);
}

void Selection::IntersectRect(const QRect& rect)
{
    ApplyRect(rect, SelectionOp::Intersect);
}

void Selection::AddEllipse(const QRect& rect)
{
    QPainterPath path;
    path.addEllipse(rect);
    AddPath(path);
}

void Selection::AddPolygon(const QPolygonF& polygon)
{
    QPainterPath path;
    path.addPolygon(polygon);
    AddPath(path);
}

void Selection::AddPath(const QPainterPath& path)
{
    ApplyMask(PathCoverage(path, m_size), SelectionOp::Add);
}

void Selection::Invert()
{
    m_mask.invertPixels();
    MarkChanged();
}

void Selection::Clear()
{
    m_mask.fill(0);
    MarkChanged();
}

void Selection::SelectAll()
{
    m_mask.fill(255);
    MarkChanged();
}

void Selection::Feather(int radius)
{
    if (radius <= 0)
        return;
    BoxBlur(m_mask, radius);
    MarkChanged();
}

void Selection::Expand(int radius)
{
    if (radius <= 0)
        return;
    Dilate(m_mask, radius);
    MarkChanged();
}

void Selection::Shrink(int radius)
{
    if (radius <= 0)
        return;
    // Growing what is not selected leaves alone a selection that touches the edge of the canvas.
    m_mask = selectiontools::ThresholdCopy(m_mask, 1);
    // From here 255 marks what is not selected. Without the threshold before it, a soft 100 would
    // invert to 155, and Dilate(), which takes any byte but 0 as set, would grow it as unselected.
    // The closing Invert() turns the mask back and announces the change.
    m_mask.invertPixels();
    Dilate(m_mask, radius);
    Invert();
}

// The temporary mask spans the whole canvas because ApplyMask() leaves pixels outside a mask
// alone. Its zeros around `rect` are what lets Replace and Intersect clear the rest of the
// selection.
void Selection::ApplyRect(const QRect& rect, SelectionOp op)
{
    QImage mask = selectiontools::EmptyMask(m_size);
    const QRect inside = rect & mask.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        std::fill_n(mask.scanLine(y) + inside.left(), inside.width(), 255);
    ApplyMask(mask, op);
}

// The signal comes last so that a slot that asks for Bounds() or Revision() gets the new state.
void Selection::MarkChanged()
{
    m_bounds.reset();
    ++m_revision;
    emit changed();
}

} // namespace hx::paint
