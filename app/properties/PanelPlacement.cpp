#include "app/properties/PanelPlacement.h"

namespace panelplacement {

namespace {

QPoint KeptInside(const QSize& panel, QPoint at, const QRect& canvas)
{
    if (at.x() <= kEdgeMarginPx)
        at.setX(kEdgeMarginPx);
    if (at.x() + panel.width() >= canvas.right() - kEdgeMarginPx)
        at.setX(canvas.right() - panel.width() - kEdgeMarginPx);
    // Nothing keeps it below the top edge: the rule above already moved it under the selection.
    if (at.y() + panel.height() >= canvas.bottom() - kEdgeMarginPx)
        at.setY(canvas.bottom() - panel.height() - kEdgeMarginPx);
    return at;
}

} // namespace

QPoint AboveSelection(const QSize& panel, const QRect& selection, const QRect& canvas)
{
    const int x = selection.center().x() - panel.width() / 2;
    int y = int(selection.top() - kOffsetAboveSelection);
    if (y <= kEdgeMarginPx)
        y = selection.bottom() + kGapBelowPx;
    return KeptInside(panel, {x, y}, canvas);
}

QPoint BelowSelection(const QSize& panel, const QRect& selection, const QRect& canvas)
{
    return KeptInside(panel, {selection.center().x() - panel.width() / 2, selection.bottom() + kGapBelowPx}, canvas);
}

} // namespace panelplacement
