/*
 * Draws a curve with its control points and lets the mouse reshape it. An edit copies the point
 * list, changes the copy and builds a new CurveProfile from it, which clamps, sorts and merges;
 * NotifyChanged() then repaints and reports. m_draggedIndex links the mouse events: a press sets
 * it, moves act on it through DragTo(), and a release, a removal or a different curve set from
 * outside clears it. Painting and hit testing share PlotRect() and CurveToPixel(), so points are
 * picked where they are drawn.
 */
#include "framework/ui/widgets/curve/CurvePlotArea.h"

#include "framework/ui/style/StylePainting.h"
#include "framework/ui/theme/ThemeManager.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace hx::ui::widgets {
namespace {

constexpr int kPlotMinimumSidePx = 120;
// Leaves room for the axis labels and for the circles of points on the plot's edge, which reach 5
// px beyond it.
constexpr qreal kPlotInsetPx = 11;
constexpr qreal kPointReachPx = 10;
constexpr qreal kPointRadiusPx = 5;
constexpr int kPlotSegments = 64;
/// The least distance in x between neighbouring points.
constexpr qreal kPointGap = 0.01;

void PaintPlotGrid(QPainter& painter, const QRectF& plot)
{
    painter.fillRect(plot, ThemeColor(BACKGROUND_LIGHT));
    painter.setPen(QPen(ThemeColor(BORDER_MUTED), 1));
    for (const qreal fraction : {0.25, 0.5, 0.75}) {
        const qreal x = plot.left() + fraction * plot.width();
        const qreal y = plot.top() + fraction * plot.height();
        painter.drawLine(QLineF(x, plot.top(), x, plot.bottom()));
        painter.drawLine(QLineF(plot.left(), y, plot.right(), y));
    }
    painter.setPen(QPen(ThemeColor(BORDER_MUTED), 1, Qt::DotLine));
    painter.drawLine(plot.bottomLeft(), plot.topRight());
    painter.setPen(ThemeColor(BORDER));
    painter.drawRect(plot);
}

void PaintAxisLabels(QPainter& painter, const QRectF& plot)
{
    // A line of text is taller than the margin, but these letters are not: centred in it, they stay whole.
    const ScopedPainterState state(&painter);
    const int flags = int(Qt::AlignCenter) | Qt::TextDontClip;
    painter.setPen(ThemeColor(TEXT_MUTED));
    painter.drawText(QRectF(plot.left(), plot.bottom(), plot.width(), kPlotInsetPx), flags, QStringLiteral("in"));
    // After the shift and the quarter turn, x runs up the widget and y to the right, so a
    // rectangle at the origin covers the left margin along the height of the plot.
    painter.translate(0, plot.bottom());
    painter.rotate(-90);
    painter.drawText(QRectF(0, 0, plot.height(), kPlotInsetPx), flags, QStringLiteral("out"));
}

} // namespace

CurvePlotArea::CurvePlotArea(QWidget* parent)
    : QWidget(parent)
{
    setMouseTracking(true);
    setCursor(Qt::CrossCursor);
    setMinimumSize(kPlotMinimumSidePx, kPlotMinimumSidePx);
}

void CurvePlotArea::SetCurve(const CurveProfile& curve)
{
    // An owner may hand back the curve it was just sent without ending the drag. A different curve
    // does end it, because the index might then mean another point.
    if (curve == m_curve)
        return;
    m_curve = curve;
    m_draggedIndex = kNoPoint;
    update();
}

QRectF CurvePlotArea::PlotRect() const
{
    return Inset(rect(), kPlotInsetPx);
}

// Pixel y grows downwards, so y is measured from the bottom: in a plot with left 11, bottom 111
// and sides of 100, the point (0.25, 0.75) lands on (36, 36).
QPointF CurvePlotArea::CurveToPixel(const QRectF& rect, const QPointF& point)
{
    return {rect.left() + point.x() * rect.width(), rect.bottom() - point.y() * rect.height()};
}

// Does not clamp: a pixel outside the plot gives values below 0 or above 1, which AddPointAt(),
// DragTo() or the CurveProfile constructor bring back into range.
QPointF CurvePlotArea::PixelToCurve(const QRectF& rect, const QPointF& pixel)
{
    return {(pixel.x() - rect.left()) / rect.width(), (rect.bottom() - pixel.y()) / rect.height()};
}

// Joins segments + 1 evenly spaced samples with straight lines, so `segments` sets how smooth the
// curve looks.
QPainterPath CurvePlotArea::CurvePath(const QRectF& rect, const CurveProfile& curve, int segments)
{
    QPainterPath path(CurveToPixel(rect, {0, curve.Evaluate(0)}));
    for (int i = 1; i <= segments; ++i) {
        const qreal x = qreal(i) / segments;
        path.lineTo(CurveToPixel(rect, {x, curve.Evaluate(x)}));
    }
    return path;
}

QSize CurvePlotArea::minimumSizeHint() const
{
    return {kPlotMinimumSidePx, kPlotMinimumSidePx};
}

void CurvePlotArea::mousePressEvent(QMouseEvent* event)
{
    const int hit = HitTestPoint(event->position());
    if (event->button() == Qt::RightButton) {
        // A miss needs no test here, as RemovePoint() ignores kNoPoint.
        RemovePoint(hit);
    } else if (event->button() == Qt::LeftButton) {
        // Picking up a point goes before adding one. AddPointAt() also sets m_draggedIndex, so a
        // new point can be dragged with the same press.
        if (hit != kNoPoint)
            m_draggedIndex = hit;
        else if (Inset(PlotRect(), -kPointReachPx).contains(event->position()))
            AddPointAt(event->position());
    }
}

void CurvePlotArea::mouseReleaseEvent(QMouseEvent*)
{
    m_draggedIndex = kNoPoint;
}

void CurvePlotArea::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt delivers the second press of a double click here and not to mousePressEvent(), so it
    // picks up no point.
    RemovePoint(HitTestPoint(event->position()));
}

void CurvePlotArea::mouseMoveEvent(QMouseEvent* event)
{
    // Mouse tracking sends moves without a button held as well; DragTo() returns at once when no
    // point is picked up.
    DragTo(event->position());
}

void CurvePlotArea::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF plot = PlotRect();
    PaintPlotGrid(painter, plot);
    painter.strokePath(CurvePath(plot, m_curve, kPlotSegments), QPen(ThemeColor(PRIMARY), 2));

    painter.setPen(ThemeColor(BORDER));
    painter.setBrush(ThemeColor(BACKGROUND));
    for (const QPointF& point : m_curve.Points())
        painter.drawEllipse(CurveToPixel(plot, point), kPointRadiusPx, kPointRadiusPx);
    PaintAxisLabels(painter, plot);
}

// Finds the nearest point within reach. The limit shrinks with each match, so of two points 7 and
// 4 px away the second wins; at equal distance the later one in the list does.
int CurvePlotArea::HitTestPoint(const QPointF& pixel) const
{
    int best = kNoPoint;
    qreal bestDistance = kPointReachPx;
    for (int i = 0; i < m_curve.Points().size(); ++i) {
        const qreal distance = QLineF(pixel, CurveToPixel(PlotRect(), m_curve.Points()[i])).length();
        if (distance <= bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

void CurvePlotArea::AddPointAt(const QPointF& pixel)
{
    QList<QPointF> points = m_curve.Points();
    if (points.isEmpty())
        return;

    const QPointF wanted = PixelToCurve(PlotRect(), pixel);
    const qreal x = std::clamp(wanted.x(), 0.0, 1.0);
    // Narrowed by the loop to the nearest points on either side of x; without such a point the
    // ends of the range stand in.
    qreal left = 0;
    qreal right = 1;
    for (const QPointF& point : std::as_const(points)) {
        if (point.x() < x)
            left = std::max(left, point.x());
        else if (point.x() > x)
            right = std::min(right, point.x());
    }
    // The new point needs the gap on both sides: between 0.5 and 0.515 there is no room, as 0.015
    // is less than 0.02.
    if (right - left < 2 * kPointGap)
        return;

    // Between points at 0.5 and 0.6, a press at 0.505 is moved to 0.51. Written with min and max
    // because rounding could put the lower bound just above the upper one, which std::clamp does
    // not allow.
    const QPointF added(std::min(std::max(x, left + kPointGap), right - kPointGap), std::clamp(wanted.y(), 0.0, 1.0));
    // Behind a point of the same x, which then takes the new height when the profile merges the two.
    const auto behind = std::upper_bound(points.cbegin(), points.cend(), added,
                                         [](const QPointF& a, const QPointF& b) { return a.x() < b.x(); });
    points.insert(behind - points.cbegin(), added);
    m_curve = CurveProfile(points);
    // Looked up in the finished profile, since merging can shift positions. Without a match
    // indexOf() gives -1, which equals kNoPoint, and no drag starts.
    m_draggedIndex = int(m_curve.Points().indexOf(added));
    NotifyChanged();
}

void CurvePlotArea::RemovePoint(int index)
{
    QList<QPointF> points = m_curve.Points();
    // Covers kNoPoint as well as both end points, so a curve of two points cannot lose any.
    if (index <= 0 || index >= points.size() - 1)
        return;
    points.removeAt(index);
    m_curve = CurveProfile(points);
    m_draggedIndex = kNoPoint;
    NotifyChanged();
}

void CurvePlotArea::DragTo(const QPointF& pixel)
{
    QList<QPointF> points = m_curve.Points();
    const int index = m_draggedIndex;
    if (index < 0 || index >= points.size())
        return;

    const QPointF wanted = PixelToCurve(PlotRect(), pixel);
    // Between neighbours at 0.25 and 0.75 a point moves from 0.26 to 0.74. Since it cannot pass
    // them, sorting leaves the order alone and m_draggedIndex stays valid throughout the drag.
    if (index > 0 && index < points.size() - 1) {
        const qreal left = points[index - 1].x() + kPointGap;
        const qreal right = points[index + 1].x() - kPointGap;
        // Hemmed in by its neighbours, a point keeps its x but still takes the new height.
        if (left < right)
            points[index].setX(std::clamp(wanted.x(), left, right));
    }
    // May lie outside the range; the CurveProfile constructor clamps it, so 1.3 becomes 1.
    points[index].setY(wanted.y());
    m_curve = CurveProfile(points);
    NotifyChanged();
}

void CurvePlotArea::NotifyChanged()
{
    update();
    if (m_onChanged)
        m_onChanged(m_curve);
}

} // namespace hx::ui::widgets
