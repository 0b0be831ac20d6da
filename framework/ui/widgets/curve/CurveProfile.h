#pragma once

#include <QCoreApplication>
#include <QList>
#include <QMetaType>
#include <QPointF>
#include <QString>

class QJsonObject;

namespace hx::ui {

/// A response curve from [0, 1] to [0, 1]. It passes through its control points as a monotone cubic, so it never
/// overshoots where they rise or fall steadily. Without points it is the identity.
class CurveProfile
{
    Q_DECLARE_TR_FUNCTIONS(hx::ui::CurveProfile)

public:
    enum class Preset { Linear, Smooth, EaseIn, EaseOut, EaseInOut, Constant };

    /// The linear curve.
    CurveProfile();
    /// Clamps the points to [0, 1], merges neighbours of equal x and sorts by x.
    explicit CurveProfile(const QList<QPointF>& points);

    static CurveProfile FromPreset(Preset preset);
    static QString PresetName(Preset preset);

    /// Reads {"points": [[x, y], ...]}, skipping malformed points.
    static CurveProfile FromJson(const QJsonObject& json);
    QJsonObject ToJson() const;

    const QList<QPointF>& Points() const { return m_points; }
    double Evaluate(double x) const;

    bool operator==(const CurveProfile& other) const { return m_points == other.m_points; }

private:
    double Secant(qsizetype segment) const;
    double Tangent(qsizetype point) const;

    QList<QPointF> m_points;
};

} // namespace hx::ui

Q_DECLARE_METATYPE(hx::ui::CurveProfile)
