#pragma once

#include "framework/paint/stroke/StrokeTaperSettings.h"

#include <QColor>
#include <QImage>
#include <QObject>

#include <tuple>

namespace hx::paint {

/// Describes the dab that is stamped along a stroke. The setters clamp and emit nothing: whoever edits a document's
/// brush announces that through the document.
class Brush : public QObject
{
    Q_OBJECT

public:
    enum class Shape { Circle = 0, Square = 1 };
    Q_ENUM(Shape)

    explicit Brush(const QString& id, QObject* parent = nullptr);

    QString Id() const { return m_id; }
    int Diameter() const { return m_diameter; }
    void SetDiameter(int diameter);
    /// The fraction of the radius that is fully covered.
    double Hardness() const { return m_hardness; }
    void SetHardness(double hardness);
    double Opacity() const { return m_opacity; }
    void SetOpacity(double opacity);
    /// The distance between dabs, as a fraction of the diameter.
    double Spacing() const { return m_spacing; }
    void SetSpacing(double spacing);
    /// Whether pen pressure scales the opacity.
    bool PressureEnabled() const { return m_pressureEnabled; }
    void SetPressureEnabled(bool enabled) { m_pressureEnabled = enabled; }
    Shape DabShape() const { return m_shape; }
    void SetDabShape(Shape shape) { m_shape = shape; }
    const StrokeTaperSettings& TaperSettings() const { return m_taper; }
    void SetTaperSettings(const StrokeTaperSettings& settings);

    /// The dab's coverage as an 8-bit alpha image, valid until the next call.
    const QImage& CoverageImage(int diameter) const;
    /// The premultiplied dab; the colour's alpha is not used. A diameter of 0 or less means the brush's own.
    QImage Stamp(const QColor& color, double pressure, int diameter = 0) const;
    /// The diameter of a dab `distance` pixels along the stroke.
    int TaperedDiameter(double distance) const;

private:
    using CoverageKey = std::tuple<int, double, Shape>;     // Size, hardness, shape.
    using StampKey = std::tuple<CoverageKey, double, QRgb>; // With flow and colour.

    const QString m_id;
    int m_diameter = 12;
    double m_hardness = 0.8;
    double m_opacity = 1.0;
    double m_spacing = 0.2;
    bool m_pressureEnabled = true;
    StrokeTaperSettings m_taper;
    Shape m_shape = Shape::Circle;

    mutable QImage m_coverage;
    mutable CoverageKey m_coverageKey;
    mutable QImage m_stamp;
    mutable StampKey m_stampKey;
};

} // namespace hx::paint
