/*
 * Steadies the points of a stroke in the chosen mode and appends the results to the caller's list.
 * Basic follows the input with inertia, Smoothing averages recent points, and Deferred passes
 * points on unchanged but late. Their state carries over from point to point, so Reset() belongs
 * before a new stroke, and Flush() after the last point to release what Deferred still holds.
 */
#include "framework/paint/stroke/StrokeStabilizer.h"

#include <QCoreApplication>
#include <QLineF>

#include <algorithm>
#include <numeric>

namespace hx::paint {

namespace {

// What the strengths 0 and 100 stand for.
constexpr double kLeastInertia = 0.05;
// Strength 100 comes to 0.95; at 1 the output would never leave its first point.
constexpr double kInertiaRange = 0.9;
constexpr double kShortestLagPx = 1.0;
constexpr double kLagRangePx = 9.0;
constexpr int kStrengthPerWindowPoint = 5;
constexpr int kLargestWindow = 21;

} // namespace

QString StabilizerModeName(StabilizerMode mode)
{
    switch (mode) {
    case StabilizerMode::Basic:
        return QCoreApplication::translate("hx::paint::Stabilizer", "Basic");
    case StabilizerMode::Smoothing:
        return QCoreApplication::translate("hx::paint::Stabilizer", "Smoothing");
    case StabilizerMode::Deferred:
        return QCoreApplication::translate("hx::paint::Stabilizer", "Deferred");
    case StabilizerMode::None:
        break;
    }
    return QCoreApplication::translate("hx::paint::Stabilizer", "None");
}

// Points that Defer() still holds are dropped here and not emitted, so flush first to keep them.
void StrokeStabilizer::SetSettings(const StabilizerSettings& settings)
{
    m_settings = settings;
    Reset();
}

void StrokeStabilizer::Reset()
{
    m_lastOutput.reset();
    m_window.clear();
    m_pending.clear();
}

void StrokeStabilizer::AddPoint(const QPointF& point, QList<QPointF>* out)
{
    if (!out)
        return;
    switch (m_settings.mode) {
    case StabilizerMode::None:
        out->append(point);
        break;
    case StabilizerMode::Basic:
        out->append(Ease(point));
        break;
    case StabilizerMode::Smoothing:
        out->append(Average(point));
        break;
    case StabilizerMode::Deferred:
        Defer(point, *out);
        break;
    }
}

void StrokeStabilizer::Flush(QList<QPointF>* out)
{
    if (!out)
        return;
    for (const QPointF& point : m_pending)
        out->append(point);
    m_pending.clear();
}

QPointF StrokeStabilizer::Ease(const QPointF& point)
{
    // At strength 50 the inertia is 0.5, and an input that jumps from 0 to 10 moves the output to
    // 5. The first point passes through as it is.
    const double inertia = kLeastInertia + kInertiaRange * m_settings.strength / 100.0;
    m_lastOutput = m_lastOutput ? *m_lastOutput + (point - *m_lastOutput) * (1.0 - inertia) : point;
    return *m_lastOutput;
}

QPointF StrokeStabilizer::Average(const QPointF& point)
{
    // Strength 0 gives a window of 1, which leaves points unchanged; 50 gives 11 and 100 gives 21.
    // Until the window is full, the average is over the points so far.
    const auto size = size_t(std::clamp(m_settings.strength / kStrengthPerWindowPoint + 1, 1, kLargestWindow));
    m_window.push_back(point);
    while (m_window.size() > size)
        m_window.pop_front();
    return std::accumulate(m_window.begin(), m_window.end(), QPointF()) / double(m_window.size());
}

void StrokeStabilizer::Defer(const QPointF& point, QList<QPointF>& out)
{
    const double lag = kShortestLagPx + kLagRangePx * m_settings.strength / 100.0;
    m_pending.push_back(point);
    // Measures the straight line to the newest point, not the length of the path. At strength 50 a
    // point waits until the pen is 5.5 pixels away from it, and the newest point is always held
    // back.
    while (m_pending.size() >= 2 && QLineF(m_pending.front(), point).length() >= lag) {
        out.append(m_pending.front());
        m_pending.pop_front();
    }
}

} // namespace hx::paint
