/*
 * Works out where two floating panels go around a selection, and gives both their common look.
 * Each placement starts centred on the selection, is pushed inside the canvas by KeptInside(), and
 * is changed further only if it would cover the rectangle to keep clear. The placements hold no
 * state and move nothing; the caller applies the returned point.
 */
#include "app/properties/PanelPlacement.h"

#include "framework/ui/components/containers/Panel.h"
#include "framework/ui/theme/UIComponent.h"

#include <QHBoxLayout>

namespace panelplacement {

QHBoxLayout* SetUpControlRow(hx::ui::components::Panel& panel)
{
    panel.GetUIComponent()->SetRole(hx::ui::BACKGROUND_LIGHT);
    // Installs the layout on the panel, which then owns it, so the panel must not have a layout
    // yet.
    auto* row = new QHBoxLayout(&panel);
    row->setSpacing(kRowSpacingPx);
    row->setAlignment(Qt::AlignCenter);
    row->setContentsMargins(kRowMarginPx, kRowMarginPx, kRowMarginPx, kRowMarginPx);
    row->setSizeConstraint(QLayout::SetMinAndMaxSize);
    panel.setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Minimum);
    panel.setFixedHeight(kPanelHeightPx);
    panel.SetResizingEnabled(false);
    panel.AddShadowEffect();
    return row;
}

namespace {

// The left rule compares with the margin alone, so the canvas must start at x 0. The right rule
// comes later and wins: a panel wider than the canvas keeps its right end in view and loses its
// left.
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

QPoint AboveSelection(const QSize& panel, const QRect& selection, const QRect& canvas, const QRect& keepClear)
{
    const int x = selection.center().x() - panel.width() / 2;
    // A selection at y 100 puts the panel at 30; being 60 px high, it ends 10 px above the
    // selection. At y 75 the result is 5, which counts as no room, and the panel goes below.
    int y = int(selection.top() - kOffsetAboveSelection);
    if (y <= kEdgeMarginPx)
        y = selection.bottom() + kGapBelowPx;
    QPoint at = KeptInside(panel, {x, y}, canvas);
    if (keepClear.isEmpty() || !QRect(at, panel).intersects(keepClear))
        return at;

    // Slide along the row to the nearer side of what must stay clear, as long as the panel still fits there;
    // the panel stays beside the selection and both remain in reach.
    const int leftOf = keepClear.left() - kGapBelowPx - panel.width();
    // right() is the last pixel inside, hence the + 1: with right() at 299 the panel starts at 310
    // and leaves 10 px free.
    const int rightOf = keepClear.right() + 1 + kGapBelowPx;
    const bool leftFits = leftOf > kEdgeMarginPx;
    const bool rightFits = rightOf + panel.width() < canvas.right() - kEdgeMarginPx;
    // The shorter way wins, and a tie goes left. From x 200, with 90 and 330 to choose from, the
    // moves are 110 and 130, so it goes to 90.
    if (leftFits && (!rightFits || at.x() - leftOf <= rightOf - at.x()))
        return {leftOf, at.y()};
    if (rightFits)
        return {rightOf, at.y()};
    at.setY(keepClear.bottom() + 1 + kGapBelowPx);
    return KeptInside(panel, at, canvas);
}

QPoint BelowSelection(const QSize& panel, const QRect& selection, const QRect& canvas, const QRect& keepClear)
{
    const QPoint at =
        KeptInside(panel, {selection.center().x() - panel.width() / 2, selection.bottom() + kGapBelowPx}, canvas);
    if (keepClear.isEmpty() || !QRect(at, panel).intersects(keepClear))
        return at;
    const QPoint under = KeptInside(panel, {at.x(), keepClear.bottom() + 1 + kGapBelowPx}, canvas);
    // Near the end of the canvas, KeptInside() can push the panel back up onto `keepClear`. With
    // the canvas bottom at 599, `keepClear` from 500 to 559 and a panel 60 px high, 570 becomes
    // 534, which overlaps, so the panel goes above, to 500 - 10 - 60 = 430.
    if (!QRect(under, panel).intersects(keepClear))
        return under;
    return {at.x(), keepClear.top() - kGapBelowPx - panel.height()};
}

} // namespace panelplacement
