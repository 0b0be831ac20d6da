#pragma once

#include <QList>
#include <QPointF>
#include <QString>

#include <deque>
#include <optional>

namespace hx::paint {

enum class StabilizerMode {
    None = 0,
    Basic = 1,     ///< Exponential smoothing.
    Smoothing = 2, ///< A moving average.
    Deferred = 3,  ///< Points are held back until the pointer is some way ahead.
};

QString StabilizerModeName(StabilizerMode mode);

struct StabilizerSettings {
    StabilizerMode mode = StabilizerMode::None;
    int strength = 50; ///< 0 to 100.

    bool operator==(const StabilizerSettings&) const = default;
};

/// Steadies the pointer positions of a freehand stroke.
class StrokeStabilizer
{
public:
    StabilizerSettings Settings() const { return m_settings; }
    /// Also resets.
    void SetSettings(const StabilizerSettings& settings);
    void Reset();

    /// Appends to `out` the points that `point` releases, if any.
    void AddPoint(const QPointF& point, QList<QPointF>* out);
    /// Appends the points still held back at the end of a stroke.
    void Flush(QList<QPointF>* out);

private:
    QPointF Ease(const QPointF& point);
    QPointF Average(const QPointF& point);
    void Defer(const QPointF& point, QList<QPointF>& out);

    StabilizerSettings m_settings;
    std::optional<QPointF> m_lastOutput;
    std::deque<QPointF> m_window;
    std::deque<QPointF> m_pending;
};

} // namespace hx::paint
