/*
 * Renders the dab of a brush in two steps: CoverageImage() works out the shape and its soft edge,
 * and Stamp() colours that through a lookup table. Both keep their last result under a key of the
 * values it depends on, so the setters need not invalidate anything. These caches are written from
 * const methods without a lock. TaperedDiameter() separately derives a dab size from the distance
 * along the stroke.
 */
#include "framework/paint/stroke/Brush.h"

#include "framework/paint/layers/LayerImage.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace hx::paint {

namespace {

// Keeps the step between dabs above zero, where a stroke would make no headway.
constexpr double kClosestSpacing = 0.01;

/// `distance` is from the dab's centre, in radii.
uchar CoverageAt(double distance, double hardness)
{
    if (distance >= 1.0)
        return 0;
    if (distance <= hardness)
        return 255;
    // Falls smoothly from 255 at the hard core to 0 at the rim. With hardness 0.5 and distance
    // 0.75, `linear` is 0.5 and the result 128. At hardness 1 the returns above have already
    // handled all distances.
    const double linear = 1.0 - (distance - hardness) / std::max(1e-6, 1.0 - hardness);
    return uchar(std::lround(255 * linear * linear * (3 - 2 * linear)));
}

} // namespace

Brush::Brush(const QString& id, QObject* parent)
    : QObject(parent)
    , m_id(id)
{
}

void Brush::SetDiameter(int diameter)
{
    m_diameter = std::max(1, diameter);
}

void Brush::SetHardness(double hardness)
{
    m_hardness = qBound(0.0, hardness, 1.0);
}

void Brush::SetOpacity(double opacity)
{
    m_opacity = qBound(0.0, opacity, 1.0);
}

void Brush::SetSpacing(double spacing)
{
    m_spacing = qBound(kClosestSpacing, spacing, 1.0);
}

void Brush::SetTaperSettings(const StrokeTaperSettings& settings)
{
    m_taper = settings;
    m_taper.length = std::max(0.0, m_taper.length);
    m_taper.startSize = qBound(0.0, m_taper.startSize, 1.0);
}

const QImage& Brush::CoverageImage(int diameter) const
{
    const int size = std::max(1, diameter);
    const CoverageKey key{size, m_hardness, m_shape};
    if (!m_coverage.isNull() && key == m_coverageKey)
        return m_coverage;

    m_coverageKey = key;
    m_coverage = QImage(size, size, QImage::Format_Alpha8);
    // Pixels are measured at their middles. For a size of 5 the centre is 2 and the radius 2.5, so
    // the end pixels of the middle row lie 0.8 radii out and still get coverage.
    const double centre = (size - 1) / 2.0;
    const double radius = size / 2.0;
    for (int y = 0; y < m_coverage.height(); ++y) {
        uchar* row = m_coverage.scanLine(y);
        const double dy = std::abs(y - centre);
        for (int x = 0; x < size; ++x) {
            const double dx = std::abs(x - centre);
            const double distance = m_shape == Shape::Square ? std::max(dx, dy) : std::sqrt(dx * dx + dy * dy);
            row[x] = CoverageAt(distance / radius, m_hardness);
        }
    }
    return m_coverage;
}

QImage Brush::Stamp(const QColor& color, double pressure, int diameter) const
{
    const int size = diameter > 0 ? diameter : m_diameter;
    const double flow = qBound(0.0, m_opacity * (m_pressureEnabled ? pressure : 1.0), 1.0);
    const QRgb rgb = color.rgb();
    const StampKey key{{size, m_hardness, m_shape}, flow, rgb};
    if (!m_stamp.isNull() && key == m_stampKey)
        return m_stamp;

    // There are just 256 coverage values, so each is coloured once instead of once per pixel.
    // Entry 0 stays transparent; with a flow of 0.5, coverage 200 becomes alpha 100.
    std::array<QRgb, 256> pixelForCoverage{};
    for (size_t coverage = 1; coverage < pixelForCoverage.size(); ++coverage)
        pixelForCoverage[coverage] = PremultipliedPixel(rgb, int(std::lround(double(coverage) * flow)));

    const QImage& coverage = CoverageImage(size);
    m_stampKey = key;
    m_stamp = QImage(coverage.size(), kLayerFormat);
    for (int y = 0; y < m_stamp.height(); ++y) {
        const uchar* row = coverage.constScanLine(y);
        std::transform(row, row + size, reinterpret_cast<QRgb*>(m_stamp.scanLine(y)),
                       [&](uchar value) { return pixelForCoverage[value]; });
    }
    return m_stamp;
}

int Brush::TaperedDiameter(double distance) const
{
    if (!m_taper.enabled || m_taper.length <= 0.0)
        return m_diameter;
    const double growth = m_taper.curve.Evaluate(std::clamp(distance / m_taper.length, 0.0, 1.0));
    // Runs from startSize to 1 as the growth goes from 0 to 1. A start size of 0.2 and a growth of
    // 0.5 give 0.6, which makes 7 out of a diameter of 12.
    const double factor = (1.0 - m_taper.startSize) * growth + m_taper.startSize;
    return std::max(1, int(std::lround(m_diameter * factor)));
}

} // namespace hx::paint
