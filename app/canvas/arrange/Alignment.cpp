/*
 * Computes new places for rectangles, without knowing of the items behind them. Align() and
 * Distribute() pick a mirror and a layout function that works along x only; LayOutMirrored() maps
 * the rectangles, runs the layout on them and maps them back. The layouts change rectangles in
 * place and never reorder the list, because callers match the results to their items by index.
 */
#include "app/canvas/arrange/Alignment.h"

#include <QTransform>

#include <algorithm>
#include <cmath>
#include <utility>

namespace alignment {
namespace {

constexpr qreal kAlignedWithin = 0.1; // Scene units.
// Each move goes left by more than kAlignedWithin and stops at the wall at the latest, so the
// passes end by themselves; this caps their cost.
constexpr int kMaxSlidePasses = 100;

// Everything is worked out along x and towards the left. These mirrors bring the other directions there and back.
const QTransform kMirrorX(-1, 0, 0, 1, 0, 0);
const QTransform kSwapAxes(0, 1, 1, 0, 0, 0);
// The lowest edge becomes the leftmost: y = 5 turns into x = -5.
const QTransform kMirrorAndSwapAxes(0, -1, -1, 0, 0, 0);

using Layout = void (*)(QList<QRectF>& rects, qreal spacing);

QList<QRectF> LayOutMirrored(QList<QRectF> rects, const QTransform& mirror, Layout layout, qreal spacing)
{
    for (QRectF& rect : rects)
        rect = mirror.mapRect(rect);
    layout(rects, spacing);
    // The same mirror leads back, since each one in use is its own inverse. With
    // kMirrorAndSwapAxes, (2, 5) becomes (-5, -2) and then (2, 5) again.
    for (QRectF& rect : rects)
        rect = mirror.mapRect(rect);
    return rects;
}

/// The leftmost place that `rect` can slide to.
qreal SlideLimit(const QRectF& rect, const QList<QRectF>& all, qreal wall, qreal spacing)
{
    qreal limit = wall;
    for (const QRectF& other : all) {
        // The comparison is strict, so rectangles that merely touch along a horizontal edge slide
        // past each other.
        const bool sameBand = std::max(rect.top(), other.top()) < std::min(rect.bottom(), other.bottom());
        // Only what starts further left is in the way, which also rules out `rect` itself. With
        // the wall at 0, a neighbour from 0 to 100 and a spacing of 10, the limit is 110.
        if (sameBand && other.left() < rect.left())
            limit = std::max(limit, other.right() + spacing);
    }
    return limit;
}

void SlideLeft(QList<QRectF>& rects, qreal spacing)
{
    const qreal wall = CommonBounds(rects).left();
    bool moved = true;
    // One pass may not do: a rectangle can stop at a neighbour that slides on later in the same
    // pass, and then has room to follow it.
    for (int pass = 0; moved && pass < kMaxSlidePasses; ++pass) {
        moved = false;
        for (QRectF& rect : rects) {
            const qreal limit = SlideLimit(rect, rects, wall, spacing);
            // A limit to the right of the rectangle, as when two overlap already, leaves it where
            // it is.
            if (rect.left() > limit + kAlignedWithin) {
                rect.moveLeft(limit);
                moved = true;
            }
        }
    }
}

void CenterHorizontally(QList<QRectF>& rects, qreal /*spacing*/)
{
    const qreal middle = CommonBounds(rects).center().x();
    for (QRectF& rect : rects) {
        const qreal distance = middle - rect.center().x();
        if (std::abs(distance) > kAlignedWithin)
            rect.translate(distance, 0);
    }
}

void SpreadHorizontally(QList<QRectF>& rects, qreal minSpacing)
{
    // The gap is divided by size - 1, which has to be above 0.
    if (rects.size() < 2)
        return;
    // Sorting pointers leaves the list itself in the caller's order. They point into `rects`,
    // which must not grow or shrink while they are in use.
    QList<QRectF*> row;
    qreal totalWidth = 0;
    for (QRectF& rect : rects) {
        row.append(&rect);
        totalWidth += rect.width();
    }
    std::stable_sort(row.begin(), row.end(),
                     [](const QRectF* a, const QRectF* b) { return a->center().x() < b->center().x(); });

    qreal left = row.first()->left();
    // Widths of 10, 20 and 30 between 0 and 100 leave (100 - 60) / 2 = 20 for each gap. With a
    // minimum of 25 the row ends at 110 instead.
    const qreal gap = std::max(minSpacing, (row.last()->right() - left - totalWidth) / qreal(row.size() - 1));
    for (QRectF* rect : std::as_const(row)) {
        rect->moveLeft(left);
        left += rect->width() + gap;
    }
}

} // namespace

QRectF CommonBounds(const QList<QRectF>& rects)
{
    QRectF bounds;
    // Null rectangles add nothing to the union, and an empty list gives null bounds.
    for (const QRectF& rect : rects)
        bounds |= rect;
    return bounds;
}

QList<QRectF> CenterAt(QList<QRectF> rects, const QPointF& center)
{
    const QPointF offset = center - CommonBounds(rects).center();
    for (QRectF& rect : rects)
        rect.translate(offset);
    return rects;
}

QList<QRectF> Align(QList<QRectF> rects, Qt::Alignment alignment, qreal spacing)
{
    const struct {
        Qt::Alignment alignment;
        QTransform mirror;
        Layout layout;
    } ways[] = {
        {Qt::AlignLeft, {}, SlideLeft},
        {Qt::AlignRight, kMirrorX, SlideLeft},
        {Qt::AlignTop, kSwapAxes, SlideLeft},
        {Qt::AlignBottom, kMirrorAndSwapAxes, SlideLeft},
        {Qt::AlignHCenter, {}, CenterHorizontally},
        {Qt::AlignVCenter, kSwapAxes, CenterHorizontally},
    };
    for (const auto& way : ways) {
        if (way.alignment == alignment)
            return LayOutMirrored(std::move(rects), way.mirror, way.layout, spacing);
    }
    return rects;
}

QList<QRectF> Distribute(QList<QRectF> rects, Qt::Orientation orientation, qreal minSpacing)
{
    const QTransform mirror = orientation == Qt::Horizontal ? QTransform() : kSwapAxes;
    return LayOutMirrored(std::move(rects), mirror, SpreadHorizontally, minSpacing);
}

} // namespace alignment
