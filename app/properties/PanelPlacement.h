#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QHBoxLayout;
namespace hx::ui::components {
class Panel;
}

/// Where the floating panels over a canvas go, on plain values. All rectangles are in canvas pixels.
namespace panelplacement {

// The row of controls that both panels hold.
inline constexpr int kRowSpacingPx = 5;
inline constexpr int kRowMarginPx = 10;
inline constexpr int kPanelHeightPx = 60;

/// Gives `panel` the look and the one row of controls that both panels share, and returns that row.
QHBoxLayout* SetUpControlRow(hx::ui::components::Panel& panel);

inline constexpr int kEdgeMarginPx = 5;
inline constexpr int kGapBelowPx = 10;
inline constexpr double kOffsetAboveSelection = 70.0;

/// Above the selection, or below it when there is no room above; kept inside the canvas at the sides and the bottom.
/// A panel that would cover `keepClear` (the board's own toolbar) moves sideways past it, or under it when neither
/// side has room.
QPoint AboveSelection(const QSize& panel, const QRect& selection, const QRect& canvas, const QRect& keepClear = {});
/// Below the selection, kept inside the canvas at the sides and the bottom. A panel that would cover `keepClear` (the
/// properties panel, which goes below the selection too when there is no room above it) goes under it, or above it
/// where the canvas ends.
QPoint BelowSelection(const QSize& panel, const QRect& selection, const QRect& canvas, const QRect& keepClear = {});

} // namespace panelplacement
