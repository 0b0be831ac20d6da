#include "framework/ui/widgets/curve/CurveProfile.h"

#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>

namespace hx::ui {
namespace {

constexpr QLatin1String kCurvePointsKey("points");
/// Neighbouring input points closer than this in x become one.
constexpr double kCurveMergeDistance = 1e-9;
/// A narrower segment counts as flat.
constexpr double kCurveMinSegmentWidth = 1e-12;

double ClampToUnit(double value)
{
    return qBound(0.0, value, 1.0);
}

} // namespace

CurveProfile::CurveProfile()
    : m_points{{0, 0}, {1, 1}}
{
}

CurveProfile::CurveProfile(const QList<QPointF>& points)
{
    QList<QPointF> clamped;
    clamped.reserve(points.size());
    for (const QPointF& point : points)
        clamped.append({ClampToUnit(point.x()), ClampToUnit(point.y())});
    // Sorted first, and stably: points of one x that lay apart in the list would otherwise both survive, in no set
    // order, and the profile read back from its own JSON would not be the one that wrote it. The later one wins.
    std::ranges::stable_sort(clamped, {}, &QPointF::x);
    for (const QPointF& point : clamped) {
        if (!m_points.isEmpty() && qAbs(m_points.last().x() - point.x()) < kCurveMergeDistance)
            m_points.last().setY(point.y());
        else
            m_points.append(point);
    }
}

CurveProfile CurveProfile::FromPreset(Preset preset)
{
    using PointList = QList<QPointF>;
    switch (preset) {
    case Preset::Smooth:
        return CurveProfile(PointList{{0, 0}, {0.25, 0.156}, {0.5, 0.5}, {0.75, 0.844}, {1, 1}});
    case Preset::EaseIn:
        return CurveProfile(PointList{{0, 0}, {0.4, 0.1}, {1, 1}});
    case Preset::EaseOut:
        return CurveProfile(PointList{{0, 0}, {0.6, 0.9}, {1, 1}});
    case Preset::EaseInOut:
        return CurveProfile(PointList{{0, 0}, {0.25, 0.05}, {0.75, 0.95}, {1, 1}});
    case Preset::Constant:
        return CurveProfile(PointList{{0, 1}, {1, 1}});
    case Preset::Linear:
        break;
    }
    return {};
}

QString CurveProfile::PresetName(Preset preset)
{
    switch (preset) {
    case Preset::Smooth:
        return tr("Smooth");
    case Preset::EaseIn:
        return tr("Ease In");
    case Preset::EaseOut:
        return tr("Ease Out");
    case Preset::EaseInOut:
        return tr("Ease In-Out");
    case Preset::Constant:
        return tr("Constant");
    case Preset::Linear:
        break;
    }
    return tr("Linear");
}

CurveProfile CurveProfile::FromJson(const QJsonObject& json)
{
    const QJsonArray elements = json.value(kCurvePointsKey).toArray();
    QList<QPointF> points;
    for (const auto& element : elements) {
        if (const QJsonArray pair = element.toArray(); pair.size() == 2)
            points.append({pair[0].toDouble(), pair[1].toDouble()});
    }
    return CurveProfile(points);
}

QJsonObject CurveProfile::ToJson() const
{
    QJsonArray points;
    for (const QPointF& point : m_points)
        points.append(QJsonArray{point.x(), point.y()});
    return {{kCurvePointsKey, points}};
}

double CurveProfile::Evaluate(double x) const
{
    x = ClampToUnit(x);
    if (m_points.isEmpty())
        return x;
    if (x <= m_points.first().x())
        return m_points.first().y();
    if (x >= m_points.last().x())
        return m_points.last().y();

    // From here on start.x() < x <= end.x(), so the segment has a width.
    qsizetype k = 0;
    while (x > m_points[k + 1].x())
        ++k;
    const QPointF start = m_points[k];
    const QPointF end = m_points[k + 1];
    const double width = end.x() - start.x();
    const double t = (x - start.x()) / width;
    const double t2 = t * t;
    const double t3 = t2 * t;
    return ClampToUnit(start.y() * (2 * t3 - 3 * t2 + 1) + width * Tangent(k) * (t3 - 2 * t2 + t) +
                       end.y() * (3 * t2 - 2 * t3) + width * Tangent(k + 1) * (t3 - t2));
}

double CurveProfile::Secant(qsizetype segment) const
{
    const QPointF step = m_points[segment + 1] - m_points[segment];
    return step.x() > kCurveMinSegmentWidth ? step.y() / step.x() : 0.0;
}

double CurveProfile::Tangent(qsizetype point) const
{
    if (point == 0)
        return Secant(0);
    if (point == m_points.size() - 1)
        return Secant(point - 1);

    // Flat at an extremum, else a weighted harmonic mean of the secants: both keep the curve from overshooting.
    const double left = Secant(point - 1);
    const double right = Secant(point);
    if (left * right <= 0)
        return 0;
    const double leftWidth = m_points[point].x() - m_points[point - 1].x();
    const double rightWidth = m_points[point + 1].x() - m_points[point].x();
    const double leftWeight = 2 * rightWidth + leftWidth;
    const double rightWeight = rightWidth + 2 * leftWidth;
    return (leftWeight + rightWeight) / (leftWeight / left + rightWeight / right);
}

} // namespace hx::ui
