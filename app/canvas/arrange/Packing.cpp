/*
 * Works out where to put boxes of given sizes, and returns their top left corners in the order of
 * the sizes. Both shelf functions differ only in the order in which they feed PlaceOnShelves();
 * FreeRectangles() cuts up a bin and passes what does not fit to Rows(). Sorting is done on
 * indices, so that each corner can be written back under its box's own index. Each box reserves
 * the spacing on its right, and rows or cells reserve it below, which keeps neighbours apart.
 */
#include "app/canvas/arrange/Packing.h"

#include <QRectF>

#include <algorithm>
#include <functional>
#include <limits>
#include <numeric>
#include <optional>

namespace packing {
namespace {

using Indices = QList<qsizetype>;

struct Shelf {
    Indices boxes;
    qreal height = 0;
    qreal usedWidth = 0; ///< With the spacing after every box.
};

// std::invoke() accepts a member function such as &QSizeF::width as well as a lambda. Boxes of
// equal measure keep their order.
template <typename Measure>
Indices LargestFirst(const QList<QSizeF>& sizes, Measure measure)
{
    Indices order(sizes.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
        return std::invoke(measure, sizes[a]) > std::invoke(measure, sizes[b]);
    });
    return order;
}

QList<Shelf> FillShelves(const QList<QSizeF>& sizes, const Indices& order, qreal binWidth, qreal spacing)
{
    QList<Shelf> shelves;
    for (const qsizetype box : order) {
        const qreal needed = sizes[box].width() + spacing;
        Shelf* fullest = nullptr;
        for (Shelf& shelf : shelves) {
            // Among the shelves with room, the fullest wins, which saves the emptier ones for
            // wider boxes. In a bin of 100 with a spacing of 10, a box of 60 uses up 70, and one
            // of 20 needs 30 and just fits.
            if (binWidth - shelf.usedWidth >= needed && (!fullest || shelf.usedWidth > fullest->usedWidth))
                fullest = &shelf;
        }
        // A new shelf is not checked for room, so a box wider than the bin still gets a place. The
        // reference is good for this box only, as a later emplaceBack() may move the shelves.
        Shelf& shelf = fullest ? *fullest : shelves.emplaceBack();
        shelf.boxes.append(box);
        shelf.usedWidth += needed;
        shelf.height = std::max(shelf.height, sizes[box].height());
    }
    return shelves;
}

QList<QPointF> PlaceOnShelves(const QList<QSizeF>& sizes, const Indices& order, qreal binWidth, qreal spacing)
{
    QList<QPointF> corners(sizes.size());
    qreal top = 0;
    for (const Shelf& shelf : FillShelves(sizes, order, binWidth, spacing)) {
        // Centres the shelf in the bin, without the spacing after its last box. Boxes of 30 and 40
        // with a spacing of 10 use 90, span 80 and start at 10 in a bin of 100. A shelf wider than
        // the bin starts left of 0.
        qreal left = (binWidth - (shelf.usedWidth - spacing)) / 2;
        for (const qsizetype box : shelf.boxes) {
            corners[box] = {left, top};
            left += sizes[box].width() + spacing;
        }
        top += shelf.height + spacing;
    }
    return corners;
}

/// Cuts a cell out of the free rectangle that leaves the least room along one of its sides. What remains to its right
/// and below it becomes free, so free rectangles never overlap each other or a cell.
std::optional<QPointF> TakeCell(QList<QRectF>& freeRects, const QSizeF& cell)
{
    qsizetype best = -1;
    qreal bestSlack = std::numeric_limits<qreal>::infinity();
    for (qsizetype i = 0; i < freeRects.size(); ++i) {
        const QSizeF spare = freeRects.at(i).size() - cell;
        // Negative when the cell is too large in either direction, which the check below rules
        // out.
        const qreal slack = std::min(spare.width(), spare.height());
        if (slack >= 0 && slack < bestSlack) {
            best = i;
            bestSlack = slack;
        }
    }
    if (best < 0)
        return std::nullopt;

    const QRectF taken = freeRects.takeAt(best);
    // The right part is only as high as the cell, and the lower part keeps the full width. A cell
    // of 30 by 20 cut from 100 by 100 leaves 70 by 20 and 100 by 80.
    const QRectF right(taken.x() + cell.width(), taken.y(), taken.width() - cell.width(), cell.height());
    const QRectF below = taken.adjusted(0, cell.height(), 0, 0);
    for (const QRectF& remainder : {right, below}) {
        if (!remainder.isEmpty())
            freeRects.append(remainder);
    }
    return taken.topLeft();
}

} // namespace

QList<QPointF> ShelvesWidestFirst(const QList<QSizeF>& sizes, qreal binWidth, qreal spacing)
{
    return PlaceOnShelves(sizes, LargestFirst(sizes, &QSizeF::width), binWidth, spacing);
}

QList<QPointF> ShelvesTallestFirst(const QList<QSizeF>& sizes, qreal binWidth, qreal spacing)
{
    return PlaceOnShelves(sizes, LargestFirst(sizes, &QSizeF::height), binWidth, spacing);
}

QList<QPointF> FreeRectangles(const QList<QSizeF>& sizes, const QSizeF& bin, qreal spacing)
{
    QList<QPointF> corners(sizes.size());
    QList<QRectF> freeRects{QRectF(QPointF(), bin)};
    qreal blockBottom = 0;
    Indices leftOver;
    QList<QSizeF> leftOverSizes;
    for (const qsizetype box : LargestFirst(sizes, [](const QSizeF& size) { return size.width() * size.height(); })) {
        // The box sits in the top left corner of its cell, so the cell's corner is also the box's.
        const QSizeF cell = sizes[box] + QSizeF(spacing, spacing);
        if (const std::optional<QPointF> corner = TakeCell(freeRects, cell)) {
            corners[box] = *corner;
            // Includes the spacing below the cell, so the rows of leftovers start clear of the
            // block.
            blockBottom = std::max(blockBottom, corner->y() + cell.height());
        } else {
            leftOver.append(box);
            leftOverSizes.append(sizes[box]);
        }
    }

    // Rows() places every box it is given, whatever its size, so none ends up without a corner. If
    // nothing fitted the bin, blockBottom is still 0 and the rows start at the top.
    const QList<QPointF> rows = Rows(leftOverSizes, bin.width(), spacing);
    for (qsizetype i = 0; i < leftOver.size(); ++i)
        corners[leftOver[i]] = rows[i] + QPointF(0, blockBottom);
    return corners;
}

QList<QPointF> Rows(const QList<QSizeF>& sizes, qreal maxRowWidth, qreal spacing)
{
    QList<QPointF> corners;
    QPointF next;
    qreal rowHeight = 0;
    for (const QSizeF& size : sizes) {
        // The first box never breaks the row, however wide it is. With a limit of 100 and a
        // spacing of 10, two boxes of 40 reach exactly 100 and share a row; a third starts the
        // next one.
        if (!corners.isEmpty() && next.x() + size.width() + spacing > maxRowWidth) {
            next = {0, next.y() + rowHeight + spacing};
            rowHeight = 0;
        }
        corners.append(next);
        next.rx() += size.width() + spacing;
        rowHeight = std::max(rowHeight, size.height());
    }
    return corners;
}

} // namespace packing
