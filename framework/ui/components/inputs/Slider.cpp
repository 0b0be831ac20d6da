/*
 * Maps pointer positions to values and paints the slider in two layers, a background and then a
 * label, either of which a delegate can replace. Geometry comes from the style's groove and handle
 * rectangles, so drawing and hit-testing follow the same layout. Left presses and drags go through
 * JumpTo, while other buttons and the wheel end up in QSlider. The static drawing functions are
 * there for background delegates to call with the painter and option they receive.
 */
#include "framework/ui/components/inputs/Slider.h"

#include "framework/ui/components/inputs/WheelPolicy.h"
#include "framework/ui/style/StylePainting.h"
#include "framework/ui/theme/AppCursors.h"
#include "framework/ui/theme/ThemeManager.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionSlider>

#include <algorithm>
#include <cmath>

namespace hx::ui::components {
namespace {

constexpr int kSliderMinimumHeightPx = 24;
// Divides the knob rectangle's thickness to give the knob's diameter: 24 pixels give 16.
constexpr qreal kSliderThicknessPerKnob = 1.5;
constexpr qreal kHaloWidthPx = 5.0;

QRect SliderPart(const Slider* slider, const QStyleOptionSlider* option, QStyle::SubControl part)
{
    return slider->style()->subControlRect(QStyle::CC_Slider, option, part, slider);
}

// Never thicker than the groove, and centred across it: a thickness of 6 in a groove 24 high
// leaves a 6-pixel strip in the middle.
QRect NarrowedTrack(const QRect& groove, bool horizontal, int thickness)
{
    QRect track = groove;
    if (horizontal)
        track.setHeight(std::min(thickness, groove.height()));
    else
        track.setWidth(std::min(thickness, groove.width()));
    track.moveCenter(groove.center());
    return track;
}

/// The part of `track` between two coordinates along it.
QRect TrackSection(const QRect& track, bool horizontal, int from, int to)
{
    const QRect section = horizontal ? QRect(QPoint(from, track.top()), QPoint(to, track.bottom()))
                                     : QRect(QPoint(track.left(), from), QPoint(track.right(), to));
    return section.intersected(track);
}

// Fractions outside 0 to 1 are clamped. On a track 200 wide that starts at 0, 0.25 to 0.5 runs
// from x 50 to 100. A fraction of 1 gives 200, one past the last pixel, which the intersection in
// TrackSection cuts off.
QRect TrackBand(const QRect& track, bool horizontal, float start, float end)
{
    const auto coordinate = [&](float fraction) {
        const qreal bounded = std::clamp(fraction, 0.0f, 1.0f);
        return horizontal ? track.left() + qRound(bounded * track.width())
                          : track.top() + qRound(bounded * track.height());
    };
    return TrackSection(track, horizontal, coordinate(start), coordinate(end));
}

} // namespace

Slider::Slider(QWidget* parent)
    : QSlider(Qt::Horizontal, parent)
    , m_component(new UIComponent(SLIDER, this))
{
    setFont(ThemeManager::Get()->fontTitle(TYPOGRAPHY_SMALL));
    setCursor(GetAppCursors()->arrow);
    setMinimumHeight(kSliderMinimumHeightPx);
}

void Slider::SetStaticText(const QString& text)
{
    if (text == m_staticText)
        return;
    m_staticText = text;
    update();
}

// A maximum of 0 counts as 0 instead of dividing by it. An inverted slider reports the complement:
// 30 of 120 gives 0.25, or 0.75 when inverted.
float Slider::GetValueNormalized() const
{
    const float normalized = maximum() != 0 ? float(value()) / float(maximum()) : 0;
    return invertedAppearance() ? 1 - normalized : normalized;
}

void Slider::SetValueNormalized(float normalized)
{
    // NaN would pass through the clamp and has no integer to round to, so it counts as 0. With a
    // maximum of 200, 0.25 then sets 50, or 150 when inverted.
    const double bounded = std::isnan(normalized) ? 0 : std::clamp(normalized, 0.0f, 1.0f);
    const int scaled = qRound(bounded * maximum());
    setValue(invertedAppearance() ? maximum() - scaled : scaled);
}

float Slider::PixelPositionToRangeValue(const QPointF& position) const
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect groove = SliderPart(this, &option, QStyle::SC_SliderGroove);
    const QRect handle = SliderPart(this, &option, QStyle::SC_SliderHandle);

    const bool horizontal = orientation() == Qt::Horizontal;
    const qreal handleLength = horizontal ? handle.width() : handle.height();
    // The handle's centre can travel only the groove's length less one handle. With a groove of
    // 210, a handle of 10 and a range of 0 to 100, a point 105 along gives (105 - 5) / 200 = 0.5,
    // so 50. With no room to travel or an empty range, the minimum is the answer.
    const qreal span = (horizontal ? groove.width() : groove.height()) - handleLength;
    if (span <= 0 || minimum() >= maximum())
        return float(minimum());

    const qreal alongGroove = horizontal ? position.x() - groove.left() : position.y() - groove.top();
    qreal fraction = std::clamp((alongGroove - handleLength / 2) / span, 0.0, 1.0);
    // Qt sets this for an ordinary vertical slider too, whose maximum is at the top.
    if (option.upsideDown)
        fraction = 1 - fraction;
    // Subtracting as qreal keeps a range wider than an int from overflowing.
    return float(minimum() + fraction * (qreal(maximum()) - minimum()));
}

void Slider::DrawFilledTrack(QPainter* painter, const QStyleOptionSlider* option, const Slider* slider, int thickness,
                             bool drawHandle, float rangeStart, float rangeEnd)
{
    const ScopedPainterState state(painter);
    painter->setRenderHint(QPainter::Antialiasing);

    const bool horizontal = option->orientation == Qt::Horizontal;
    const QRect handle = SliderPart(slider, option, QStyle::SC_SliderHandle);
    const QRect track = NarrowedTrack(SliderPart(slider, option, QStyle::SC_SliderGroove), horizontal, thickness);
    const auto fillSection = [&](const QRect& section, const QColor& color) {
        // The whole rounded track is filled each time and the clip picks the section, so inner
        // edges stay straight and only the track's own ends are round. Later sections paint over
        // earlier ones: groove, band, then value.
        painter->setClipRect(section);
        FillRoundedRect(painter, track, ThemeMetric(SLIDER, CORNER_RADIUS), color);
    };

    // A groove darker than any panel: the light background is the very colour of the panels that hold media bars.
    fillSection(track, ThemeColor(BACKGROUND_DARK));
    // The default of -1 for both ends draws no band.
    if (rangeEnd > rangeStart) {
        fillSection(TrackBand(track, horizontal, rangeStart, rangeEnd),
                    ThemeManager::Get()->Color(BORDER_MUTED, QColor(120, 120, 120)));
    }
    if (option->sliderPosition > option->minimum) {
        const QRect upToHandle = horizontal ? TrackSection(track, true, track.left(), handle.center().x())
                                            : TrackSection(track, false, handle.center().y(), track.bottom());
        // The handle's centre stops half a handle short of the end, so at the maximum the whole
        // track is filled instead.
        fillSection(option->sliderPosition < option->maximum ? upToHandle : track, ThemeColor(PRIMARY));
    }

    if (drawHandle) {
        // The clip of the last section would otherwise cut the knob.
        painter->setClipping(false);
        painter->setBrush(ThemeColor(PRIMARY));
        DrawCustomHandleCircle(painter, option, slider, handle, false);
    }
}

// `rect` gives only the size; the position comes from the option's handle and the middle of the
// groove. A horizontal `rect` 24 high gives a radius of 8, and a ring then reaches 10.5 with half
// its halo, so in a groove from 0 to 200 its centre stays between 10.5 and 189.5.
void Slider::DrawCustomHandleCircle(QPainter* painter, const QStyleOptionSlider* option, const Slider* slider,
                                    const QRect& rect, bool filled)
{
    const ScopedPainterState state(painter);
    painter->setRenderHint(QPainter::Antialiasing);

    const bool horizontal = option->orientation == Qt::Horizontal;
    const QRectF groove = SliderPart(slider, option, QStyle::SC_SliderGroove);
    const QPointF handle = QRectF(SliderPart(slider, option, QStyle::SC_SliderHandle)).center();
    QPointF center = horizontal ? QPointF(handle.x(), groove.center().y()) : QPointF(groove.center().x(), handle.y());
    const qreal radius = (horizontal ? rect.height() : rect.width()) / kSliderThicknessPerKnob / 2;
    // At either end the knob would hang half outside the slider and be cut off: keep the whole ring, halo included,
    // inside the groove, which is the slider's own rectangle.
    const qreal reach = radius + (filled ? 0.0 : kHaloWidthPx / 2.0);
    const QRectF inside = groove.adjusted(reach, reach, -reach, -reach);
    // std::clamp needs its bounds in order, so in a groove too short for the knob the centre stays
    // where the handle is.
    if (horizontal && inside.width() >= 0)
        center.setX(std::clamp(center.x(), inside.left(), inside.right()));
    else if (!horizontal && inside.height() >= 0)
        center.setY(std::clamp(center.y(), inside.top(), inside.bottom()));

    if (filled) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(Qt::white);
        painter->drawEllipse(center, radius, radius);
        return;
    }
    const QPen halo(QColor(0, 0, 0, 100), kHaloWidthPx);
    const QPen ring(Qt::white, 3);
    // The wider halo goes first, and 1 pixel of it remains visible outside the white ring.
    for (const QPen& pen : {halo, ring}) {
        painter->setPen(pen);
        painter->drawEllipse(center, radius, radius);
    }
}

void Slider::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QSlider::mousePressEvent(event);
        return;
    }
    // The value is set before the slider goes down, so whoever answers sliderPressed already reads
    // the value under the pointer.
    JumpTo(event->position());
    setSliderDown(true);
}

void Slider::mouseMoveEvent(QMouseEvent* event)
{
    if (isSliderDown())
        JumpTo(event->position());
    else
        QSlider::mouseMoveEvent(event);
}

void Slider::mouseReleaseEvent(QMouseEvent* event)
{
    QSlider::mouseReleaseEvent(event);
    // QSlider never saw the left press, so the drag has to be ended here; this also emits
    // sliderReleased.
    setSliderDown(false);
}

void Slider::wheelEvent(QWheelEvent* event)
{
    DeliverWheelEvent(event, m_wheelInverted, [this](QWheelEvent* wheel) { QSlider::wheelEvent(wheel); });
}

void Slider::paintEvent(QPaintEvent* event)
{
    // The background comes first, as the label lies on top of it. QSlider and the helpers use
    // painters of their own, one after the other, since a widget takes only one active painter at
    // a time.
    if (m_backgroundPolicy == BG_USE_CUSTOM_DELEGATE)
        PaintWith(m_backgroundDelegate);
    else
        QSlider::paintEvent(event);

    if (m_labelPolicy == LB_USE_CUSTOM_DELEGATE)
        PaintWith(m_labelDelegate);
    else if (m_labelPolicy == LB_RENDER_STATIC_TEXT && !m_staticText.isEmpty())
        PaintCaption();
}

void Slider::JumpTo(const QPointF& position)
{
    // A float cannot hold every int, so the value may have been rounded past the end of the range.
    const double value = std::clamp<double>(PixelPositionToRangeValue(position), minimum(), maximum());
    setValue(qRound(value));
}

void Slider::PaintWith(const RenderDelegate& delegate)
{
    if (!delegate)
        return;
    QPainter painter(this);
    QStyleOptionSlider option;
    initStyleOption(&option);
    delegate(this, &painter, &option, rect());
}

void Slider::PaintCaption()
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QPoint handle = SliderPart(this, &option, QStyle::SC_SliderHandle).center();
    // The filled side is left of the handle's centre, or below it when vertical. The caption is
    // drawn twice in the same place, clipped to either side, so its colour can change in the
    // middle of a letter: with the handle at x 60, the first 60 columns use TEXT and the rest
    // TEXT_MUTED.
    const QRect filledSide = orientation() == Qt::Horizontal ? QRect(0, 0, handle.x(), height())
                                                             : QRect(0, handle.y(), width(), height() - handle.y());
    QPainter painter(this);
    const auto drawInside = [&](const QRegion& region, ERole role) {
        painter.setClipRegion(region);
        painter.setPen(ThemeColor(role));
        painter.drawText(rect(), Qt::AlignCenter, m_staticText);
    };
    drawInside(filledSide, TEXT);
    drawInside(QRegion(rect()).subtracted(filledSide), TEXT_MUTED);
}

} // namespace hx::ui::components
