/*
 * Draws a wheel of colour cells and turns pointer positions into a cell and its colour. The
 * selection is the pair m_segment and m_ring, while m_color is held apart: SetColor() keeps the
 * given colour and only moves the selection, whereas UpdateFromPosition() replaces it with the
 * cell's own. A left press starts a drag, moves update it and the release commits. Painting and
 * hit testing rest on the same angles and ring boundaries, so a change to these must suit both.
 */
#include "framework/ui/widgets/color/ColorWheel.h"

#include "framework/ui/theme/ThemeManager.h"
#include "framework/ui/widgets/color/ColorPainting.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPolygonF>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace hx::ui::widgets {
namespace {

constexpr int kSegmentCount = 12;
constexpr int kRingCount = 4;
constexpr float kRingSaturations[kRingCount] = {1.0f, 0.75f, 0.5f, 0.25f};
constexpr double kRingBoundaries[kRingCount + 1] = {1.0, 0.75, 0.5, 0.25, 0.0}; // fractions of the radius

constexpr double kTurnRadians = 2 * std::numbers::pi;
constexpr double kHubFraction = 0.11; // nearer to the centre, a tremor would spin the hue
constexpr int kWheelSelectorRadiusPx = 8;

// Neighbouring cells overlap a little, or antialiasing would leave seams between them.
constexpr double kSegmentSpanRadians = kTurnRadians / kSegmentCount + 0.004;
constexpr double kRingOverlapPx = 0.5;

float SegmentHue(int segment)
{
    return static_cast<float>(segment) / kSegmentCount;
}

// Screen y grows downwards, so angles run clockwise; the quarter turn taken off puts segment 0 at
// the top and segment 3 at the right.
double SegmentCenterAngle(int segment)
{
    return kTurnRadians * segment / kSegmentCount - kTurnRadians / 4;
}

// Rounds to the nearest segment centre. The modulo closes the circle: hue 0.97 gives floor(12.14)
// = 12, which is segment 0 again.
int SegmentForHue(float hue)
{
    return qFloor(hue * kSegmentCount + 0.5f) % kSegmentCount;
}

// Moves inwards past the midpoints between ring saturations, 0.875, 0.625 and 0.375, so 0.7 lands
// in ring 1.
int RingForSaturation(float saturation)
{
    int ring = 0;
    while (ring + 1 < kRingCount && saturation < (kRingSaturations[ring] + kRingSaturations[ring + 1]) / 2)
        ++ring;
    return ring;
}

// A boundary belongs to the inner ring: 0.75 gives ring 1. Beyond the rim, above 1, ring 0
// remains.
int RingForFraction(double fraction)
{
    int ring = 0;
    while (ring + 1 < kRingCount && fraction <= kRingBoundaries[ring + 1])
        ++ring;
    return ring;
}

QColor CellColor(int segment, int ring)
{
    return QColor::fromHsvF(SegmentHue(segment), kRingSaturations[ring], 1);
}

QPointF WheelPoint(const QPointF& center, double radius, double angle)
{
    return center + radius * QPointF(std::cos(angle), std::sin(angle));
}

/// With an inner radius of 0 this is a slice that reaches the centre.
QPolygonF AnnularSector(const QPointF& center, double innerRadius, double outerRadius, double start, double span)
{
    constexpr int kSteps = 24;
    QPolygonF sector;
    for (int step = 0; step <= kSteps; ++step) {
        const double angle = start + span * step / kSteps;
        sector.append(WheelPoint(center, outerRadius, angle));
        // Prepending runs the inner arc backwards, so the outline closes without crossing itself.
        sector.prepend(WheelPoint(center, innerRadius, angle));
    }
    return sector;
}

} // namespace

// The initialiser reads m_segment and m_ring, so both must stay declared before m_color.
ColorWheel::ColorWheel(QWidget* parent)
    : QWidget(parent)
    , m_color(GetWheelIndicatorColor())
{
    setCursor(Qt::PointingHandCursor);
}

void ColorWheel::SetColor(const QColor& color)
{
    if (!color.isValid())
        return;
    m_color = color;
    // A grey has a hue of -1; the segment then stays where it was.
    if (color.hsvHueF() >= 0)
        m_segment = SegmentForHue(color.hsvHueF());
    m_ring = RingForSaturation(color.hsvSaturationF());
    update();
}

QColor ColorWheel::GetWheelIndicatorColor() const
{
    return CellColor(m_segment, m_ring);
}

QRectF ColorWheel::WheelSquare() const
{
    const double side = std::min(width(), height());
    return {(width() - side) / 2, (height() - side) / 2, side, side};
}

QPointF ColorWheel::SelectorPosition() const
{
    const QRectF square = WheelSquare();
    // Half way across the ring: ring 0 gives 0.875, or 87.5 px on a radius of 100.
    const double fraction = (kRingBoundaries[m_ring] + kRingBoundaries[m_ring + 1]) / 2;
    return WheelPoint(square.center(), fraction * square.width() / 2, SegmentCenterAngle(m_segment));
}

void ColorWheel::UpdateFromPosition(const QPointF& position)
{
    const QRectF square = WheelSquare();
    if (square.isEmpty())
        return;
    const QPointF offset = position - square.center();
    const double fraction = std::hypot(offset.x(), offset.y()) / (square.width() / 2);
    if (fraction > kHubFraction) {
        // Turns clockwise from the top, from -0.25 to 0.75. Taking off the floor wraps the upper
        // left quarter, so -1/6 becomes 5/6, which is segment 10.
        const double turns = (std::atan2(offset.y(), offset.x()) - SegmentCenterAngle(0)) / kTurnRadians;
        m_segment = SegmentForHue(static_cast<float>(turns - std::floor(turns)));
    }
    m_ring = RingForFraction(fraction);
    m_color = GetWheelIndicatorColor();
    update();
    emit colorChanged(GetColor());
}

QSize ColorWheel::sizeHint() const
{
    return {180, 180};
}

QSize ColorWheel::minimumSizeHint() const
{
    return {140, 140};
}

void ColorWheel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    m_dragging = true;
    UpdateFromPosition(event->position());
}

void ColorWheel::mouseMoveEvent(QMouseEvent* event)
{
    if (m_dragging && event->buttons().testFlag(Qt::LeftButton))
        UpdateFromPosition(event->position());
}

void ColorWheel::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_dragging || event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    m_dragging = false;
    // The colour is that of the last press or move; the release point is not sampled.
    emit colorCommitted(GetColor());
}

void ColorWheel::paintEvent(QPaintEvent*)
{
    const QPointF center = WheelSquare().center();
    const double radius = WheelSquare().width() / 2;

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    for (int segment = 0; segment < kSegmentCount; ++segment) {
        const double start = SegmentCenterAngle(segment) - kSegmentSpanRadians / 2;
        for (int ring = 0; ring < kRingCount; ++ring) {
            const double outer = kRingBoundaries[ring] * radius + kRingOverlapPx;
            // Without the limit the innermost ring would get -0.5, and its points would cross to
            // the far side of the centre.
            const double inner = std::max(0.0, kRingBoundaries[ring + 1] * radius - kRingOverlapPx);
            painter.setBrush(CellColor(segment, ring));
            painter.drawPolygon(AnnularSector(center, inner, outer, start, kSegmentSpanRadians));
        }
    }

    painter.setPen(ThemeColor(BACKGROUND_DARK));
    painter.setBrush(Qt::NoBrush);
    // The half pixel keeps the outline's one-pixel pen inside the square.
    painter.drawEllipse(center, radius - 0.5, radius - 0.5);

    painter.setBrush(m_color);
    DrawSelectorRing(painter, SelectorPosition(), kWheelSelectorRadiusPx, 2, 120);
}

} // namespace hx::ui::widgets
