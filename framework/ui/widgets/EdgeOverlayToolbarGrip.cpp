/*
 * Handles the mouse and the painting at the toolbar's inner side, the one that faces into the
 * parent. A left press in the grip records a start point and thickness, each move derives a new
 * thickness from them, and the release ends the drag. The slide offset decides what a press means:
 * above 0 it slides the toolbar back in, otherwise the grip can react. The hover and drag flags
 * set the strength of the grip marks, so a change of either needs a repaint.
 */
#include "framework/ui/widgets/EdgeOverlayToolbar.h"

#include "framework/ui/theme/AppCursors.h"
#include "framework/ui/theme/ThemeManager.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <utility>

namespace hx::ui::widgets {

namespace {

constexpr int kThicknessGripPx = 6;
// Measured from the inner side. With the 2 px pen the marks cover 1.5 to 3.5 px, inside the 6 px
// grip.
constexpr qreal kGripMarkInsetPx = 2.5;
constexpr qreal kGripMarkHalfLengthPx = 9;
constexpr qreal kGripMarkStepPx = 5;
constexpr int kGripMarkAlpha = 130;
constexpr int kActiveGripMarkAlpha = 220;
constexpr qreal kPeekDotRadiusPx = 1.4;
constexpr qreal kPeekDotStepPx = 4;

} // namespace

void EdgeOverlayToolbar::SetCrossEdgeResizable(bool resizable)
{
    if (std::exchange(m_crossEdgeResizable, resizable) == resizable)
        return;
    // Also ends a drag in progress, which would otherwise go on resizing, as moves test just the
    // drag flag.
    m_gripHovered = m_dragging = false;
    UpdateCursors();
    update();
}

void EdgeOverlayToolbar::SetCrossEdgeResizeLimits(int minimum, int maximum)
{
    m_crossEdgeMinimum = std::max(0, minimum);
    m_crossEdgeMaximum = std::max(0, maximum);
}

QRect EdgeOverlayToolbar::CrossEdgeGripRect() const
{
    // The strip lies opposite the docked edge: a left-docked toolbar 40 px wide has its grip at x
    // 34 to 39.
    switch (m_edge) {
    case Qt::TopEdge:
        return {0, std::max(0, height() - kThicknessGripPx), width(), kThicknessGripPx};
    case Qt::LeftEdge:
        return {std::max(0, width() - kThicknessGripPx), 0, kThicknessGripPx, height()};
    case Qt::RightEdge:
        return {0, 0, kThicknessGripPx, height()};
    case Qt::BottomEdge:
        return {0, 0, width(), kThicknessGripPx};
    }
    return {};
}

bool EdgeOverlayToolbar::InCrossEdgeGrip(const QPoint& position) const
{
    return m_crossEdgeResizable && m_slideOffset <= 0 && CrossEdgeGripRect().contains(position);
}

void EdgeOverlayToolbar::UpdateCrossEdgeCursor(const QPoint& position)
{
    const bool hovered = InCrossEdgeGrip(position);
    if (std::exchange(m_gripHovered, hovered) != hovered)
        update();
    if (hovered)
        SetGripCursor();
    else
        UpdateCursors();
}

void EdgeOverlayToolbar::SetGripCursor()
{
    setCursor(IsVerticalEdge() ? GetAppCursors()->sizeHor : GetAppCursors()->sizeVer);
}

void EdgeOverlayToolbar::ApplyCrossEdgeDrag(const QPoint& globalPosition)
{
    // Moving against the outward direction thickens: docked left, outward is (-1, 0), so 30 px to
    // the right adds 30. Global points are used because a right- or bottom-docked toolbar shifts
    // its own origin as it grows.
    int thickness = m_dragStartThickness - QPoint::dotProduct(globalPosition - m_dragStartPoint, OutwardDirection());

    int upperBound = m_crossEdgeMaximum;
    if (const QWidget* host = parentWidget(); host && upperBound <= 0)
        upperBound = (IsVerticalEdge() ? host->width() : host->height()) - 2 * m_padding;
    if (upperBound > 0)
        thickness = std::min(thickness, upperBound);
    // Applied after the upper bound, so the minimum wins in a small parent: a width of 30 with
    // padding 8 leaves 14, yet the result is at least 24.
    thickness = std::max({thickness, m_crossEdgeMinimum, kMinimumExtentPx});

    if (thickness != CurrentThickness()) {
        SetThickness(thickness);
        emit CrossEdgeThicknessChanged(thickness);
    }
}

void EdgeOverlayToolbar::mousePressEvent(QMouseEvent* event)
{
    // Tested before the grip and for any button, so a slid-out toolbar comes back rather than
    // starting a drag.
    if (m_slideOffset > 0) {
        SlideIn();
    } else if (event->button() == Qt::LeftButton && InCrossEdgeGrip(event->position().toPoint())) {
        m_dragging = true;
        m_dragStartPoint = event->globalPosition().toPoint();
        m_dragStartThickness = CurrentThickness();
        SetGripCursor();
    } else {
        Panel::mousePressEvent(event);
        return;
    }
    event->accept();
}

void EdgeOverlayToolbar::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_dragging) {
        UpdateCrossEdgeCursor(event->position().toPoint());
        Panel::mouseMoveEvent(event);
        return;
    }
    // The release may have gone elsewhere; a move without the left button ends the drag instead of
    // resizing further.
    m_dragging = event->buttons().testFlag(Qt::LeftButton);
    if (m_dragging)
        ApplyCrossEdgeDrag(event->globalPosition().toPoint());
    event->accept();
}

void EdgeOverlayToolbar::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_dragging || event->button() != Qt::LeftButton) {
        Panel::mouseReleaseEvent(event);
        return;
    }
    m_dragging = false;
    UpdateCrossEdgeCursor(event->position().toPoint());
    // The marks also depend on the drag flag, and the call above repaints just for a hover change.
    update();
    event->accept();
}

void EdgeOverlayToolbar::leaveEvent(QEvent* event)
{
    // A drag keeps its highlight and cursor while the pointer is outside the toolbar.
    if (!m_dragging && std::exchange(m_gripHovered, false)) {
        UpdateCursors();
        update();
    }
    Panel::leaveEvent(event);
}

void EdgeOverlayToolbar::paintEvent(QPaintEvent* event)
{
    Panel::paintEvent(event);

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setTransform(InnerSideTransform());
    if (m_slideOffset < 1 && m_crossEdgeResizable)
        PaintGripMarks(painter);
    else if (m_slideOffset >= 1 && m_peekWidth >= 1)
        PaintPeekDots(painter);
}

/// Puts the origin at the middle of the side that faces into the parent, with x into the toolbar and y along it.
QTransform EdgeOverlayToolbar::InnerSideTransform() const
{
    const QPointF outward = OutwardDirection();
    // Docked left, 40 px thick and 200 px high: the centre (20, 100) moves by 20 against (-1, 0)
    // to (40, 100), the middle of the right side.
    const QPointF origin = QRectF(rect()).center() - outward * (CurrentThickness() / 2.0);
    return {outward.x(), outward.y(), outward.y(), outward.x(), origin.x(), origin.y()};
}

void EdgeOverlayToolbar::PaintGripMarks(QPainter& painter) const
{
    QColor color = ThemeColor(BORDER_MUTED);
    color.setAlpha(m_gripHovered || m_dragging ? kActiveGripMarkAlpha : kGripMarkAlpha);
    painter.setPen(QPen(color, 2, Qt::SolidLine, Qt::RoundCap));
    for (const qreal middle : {-kGripMarkStepPx, 0.0, kGripMarkStepPx}) {
        painter.drawLine(QPointF(kGripMarkInsetPx, middle - kGripMarkHalfLengthPx),
                         QPointF(kGripMarkInsetPx, middle + kGripMarkHalfLengthPx));
    }
}

void EdgeOverlayToolbar::PaintPeekDots(QPainter& painter) const
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(ThemeColor(BORDER));
    // Centred in the strip that stays in view: a peek width of 12 puts the dots 6 px from the
    // inner side.
    for (const qreal along : {-kPeekDotStepPx, 0.0, kPeekDotStepPx})
        painter.drawEllipse(QPointF(m_peekWidth / 2.0, along), kPeekDotRadiusPx, kPeekDotRadiusPx);
}

} // namespace hx::ui::widgets
