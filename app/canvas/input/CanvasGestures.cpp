#include "app/canvas/Canvas.h"

#include "app/canvas/CanvasSelf.h"
#include "app/identifiers/Settings.h"
#include "framework/settings/UserPreferences.h"

#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QTouchEvent>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

using Gesture = TouchState::Gesture;

constexpr double kTouchPanGain = 6;
constexpr double kGestureThresholdPx = 10;
constexpr double kPinchSpreadPx = 4;
constexpr double kMinPinchStep = 0.001;

constexpr double kVelocitySmoothing = 0.3; // The share of the newest sample.
constexpr double kRestingDecay = 0.5;      // For each event in which the fingers do not move.
constexpr double kGlideDecay = 0.9;        // For each step of the glide.
constexpr double kMinGlideSpeedPxPerS = 0.5;
constexpr qint64 kMaxRestBeforeGlideMs = 80;
constexpr double kMsPerSecond = 1000;

void SlowDown(QPointF& velocity, double decay)
{
    velocity *= decay;
    if (velocity.manhattanLength() < kMinGlideSpeedPxPerS)
        velocity = {};
}

void DecideGesture(TouchState& touch, const QLineF& fingers, double viewScale)
{
    const double spread = std::abs(fingers.length() - touch.startDistance);
    const double travel = (fingers.center() - touch.startCentroid).manhattanLength();
    if (travel + spread <= kGestureThresholdPx)
        return;
    touch.gesture = spread < kPinchSpreadPx ? Gesture::Pan : Gesture::Pinch;
    // A pinch zooms from here on, so that the view does not jump.
    touch.startDistance = fingers.length();
    touch.startScale = viewScale;
}

void TrackVelocity(TouchState& touch, const QPointF& panDelta, qint64 nowMs)
{
    if (panDelta.isNull() || nowMs <= touch.lastTimestamp)
        return;
    const double seconds = static_cast<double>(nowMs - touch.lastTimestamp) / kMsPerSecond;
    touch.velocity = touch.velocity * (1 - kVelocitySmoothing) + panDelta / seconds * kVelocitySmoothing;
}

} // namespace

bool Canvas::viewportEvent(QEvent* event)
{
    // While the canvas goes, its panels hide and hand the pointer to the viewport, whose states are gone by then.
    if (!m_self->stateMachine)
        return false;
    switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        if (!HandleTouch(static_cast<QTouchEvent*>(event)))
            break;
        event->accept();
        return true;
    case QEvent::Wheel:
        // A trackpad reports a two-finger pan as wheel events too, which would zoom.
        if (m_self->touch.activeTouchCount == 0 && !m_self->momentumTimer.isActive())
            break;
        event->accept();
        return true;
    case QEvent::MouseButtonDblClick:
        return HandleDoubleClick(static_cast<QMouseEvent*>(event));
    case QEvent::Enter:
    case QEvent::Leave:
        // A brush circle or an anchor that followed the pointer must not stay behind when it leaves the board.
        if (PaintsOverViewport(m_self->stateMachine->ActiveStateFlags()))
            viewport()->update();
        break;
    default:
        break;
    }
    return QGraphicsView::viewportEvent(event);
}

bool Canvas::HandleTouch(QTouchEvent* event)
{
    TouchState& touch = m_self->touch;
    if (event->type() == QEvent::TouchCancel) {
        touch = {};
        m_self->momentumTimer.stop();
        return true;
    }

    const QList<QEventPoint>& points = event->points();
    const auto nowMs = static_cast<qint64>(event->timestamp());
    const bool ending = event->type() == QEvent::TouchEnd;
    touch.activeTouchCount = static_cast<int>(
        std::ranges::count_if(points, [](const QEventPoint& point) { return point.state() != QEventPoint::Released; }));
    if (touch.activeTouchCount > 0)
        m_self->momentumTimer.stop();

    if (touch.gesture != Gesture::None && touch.activeTouchCount < 2) {
        if (ending)
            EndTwoFingerGesture(nowMs);
        return true;
    }

    if (points.size() == 1 && ending) {
        // No mouse release follows a touch, and the state may be waiting for one.
        const QPointF globalPos = points.first().globalPosition();
        QMouseEvent release(QEvent::MouseButtonRelease, viewport()->mapFromGlobal(globalPos), globalPos, Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        m_self->stateMachine->Update(&release);
        touch.activeTouchCount = 0;
    }
    // Two fingers that lift without having begun a gesture must not begin one that never ends.
    if (points.size() != 2 || ending) {
        touch.fingersChanged = touch.gesture != Gesture::None;
        return false;
    }

    const QLineF fingers(points[0].position(), points[1].position());
    // A finger lifted and put down again, elsewhere, begins anew: measured from before, the midpoint would leap.
    const bool fingerPutDown =
        std::ranges::any_of(points, [](const QEventPoint& point) { return point.state() == QEventPoint::Pressed; });
    if (event->type() == QEvent::TouchBegin || touch.gesture == Gesture::None || fingerPutDown ||
        std::exchange(touch.fingersChanged, false)) {
        touch.gesture = Gesture::Undecided;
        touch.startCentroid = fingers.center();
        touch.startDistance = fingers.length();
        touch.velocity = {};
        touch.lastMoveTime = nowMs;
    } else {
        UpdateTwoFingerGesture(fingers, nowMs);
    }
    touch.lastCentroid = fingers.center();
    touch.lastTimestamp = nowMs;
    return true;
}

void Canvas::UpdateTwoFingerGesture(const QLineF& fingers, qint64 nowMs)
{
    TouchState& touch = m_self->touch;
    const QPointF move = (fingers.center() - touch.lastCentroid) * kTouchPanGain;
    if (move.isNull())
        SlowDown(touch.velocity, kRestingDecay);
    else
        touch.lastMoveTime = nowMs;

    if (touch.gesture == Gesture::Undecided) {
        DecideGesture(touch, fingers, ViewScale());
    } else if (touch.gesture == Gesture::Pan && !m_self->StateHas(CanvasStateFlag::BlocksPan)) {
        const bool inverted =
            hx::ui::PreferenceOr(Settings::Categories::INPUT, Settings::Input::TRACKPAD_INVERT_PAN, false);
        const QPointF delta = inverted ? -move : move;
        Pan(delta);
        TrackVelocity(touch, delta, nowMs);
        HidePropertiesWidget();
    } else if (touch.gesture == Gesture::Pinch && !m_self->StateHas(CanvasStateFlag::BlocksZoom) &&
               touch.startDistance > 0) {
        // The zoom takes a logarithm: the factor itself would overshoot on a quick spread and come back after.
        const double step = std::log(touch.startScale * fingers.length() / touch.startDistance / ViewScale());
        if (std::abs(step) > kMinPinchStep)
            ZoomAnchored(fingers.center().toPoint(), static_cast<float>(step));
        HidePropertiesWidget();
    }
}

void Canvas::EndTwoFingerGesture(qint64 nowMs)
{
    TouchState& touch = m_self->touch;
    const bool flicked = touch.gesture == Gesture::Pan && touch.activeTouchCount == 0 &&
                         nowMs - touch.lastMoveTime <= kMaxRestBeforeGlideMs &&
                         touch.velocity.manhattanLength() > kMinGlideSpeedPxPerS;
    if (flicked && !m_self->StateHas(CanvasStateFlag::BlocksPan))
        m_self->momentumTimer.start();
    touch.gesture = Gesture::None;
    touch.activeTouchCount = 0;
    TryFillPropertiesOnSelection();
}

void Canvas::OnMomentumTimer()
{
    QPointF& velocity = m_self->touch.velocity;
    Pan(velocity * (TouchState::kGlideStepMs / kMsPerSecond));
    SlowDown(velocity, kGlideDecay);
    if (velocity.isNull() || m_self->StateHas(CanvasStateFlag::BlocksPan))
        m_self->momentumTimer.stop();
}

bool Canvas::HandleDoubleClick(QMouseEvent* event)
{
    using boardtypes::EDoubleClickAction;
    const auto action = hx::ui::PreferenceOr(Settings::Categories::INPUT, Settings::Input::DOUBLE_CLICK_ACTION,
                                             EDoubleClickAction::FocusOnItem);
    if (action == EDoubleClickAction::None)
        return false;
    if (action != EDoubleClickAction::RightMouseButton) {
        const QScopedValueRollback handling(m_self->handlingDoubleClick, true);
        return QGraphicsView::viewportEvent(event);
    }

    event->ignore();
    QMouseEvent press(QEvent::MouseButtonPress, event->position(), event->globalPosition(), Qt::RightButton,
                      Qt::RightButton, event->modifiers());
    QGraphicsView::viewportEvent(&press);
    return true;
}
