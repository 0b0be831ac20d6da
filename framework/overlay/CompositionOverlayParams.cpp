#include "framework/overlay/CompositionOverlayParams.h"

#include <QJsonObject>
#include <QJsonValue>

#include <algorithm>
#include <cmath>
#include <limits>

namespace hx::overlay {
namespace {

QJsonObject ColorToJson(const QColor& color)
{
    const QColor rgb = color.isValid() ? color.toRgb() : QColor(0, 0, 0, 0);
    return {{"r", rgb.red()}, {"g", rgb.green()}, {"b", rgb.blue()}, {"a", rgb.alpha()}};
}

QColor ColorFromJson(const QJsonValue& value, const QColor& fallback)
{
    return {value["r"].toInt(fallback.red()), value["g"].toInt(fallback.green()), value["b"].toInt(fallback.blue()),
            value["a"].toInt(fallback.alpha())};
}

/// A number beyond a float's range becomes the largest float of its sign: casting it would be undefined, and the
/// infinity it gives in practice cannot be written back to a board file, nor can what is not a number.
float FloatFromJson(const QJsonValue& value, float fallback)
{
    constexpr double kLargest = std::numeric_limits<float>::max();
    const double number = value.toDouble(fallback);
    return std::isnan(number) ? fallback : static_cast<float>(std::clamp(number, -kLargest, kLargest));
}

} // namespace

QJsonObject CompositionOverlayParams::ToJson() const
{
    return {
        {"line_thickness", line_thickness},
        {"line_color", ColorToJson(line_color)},
        {"draw_fill", draw_fill},
        {"fill_color", ColorToJson(fill_color)},
        {"opacity", opacity},
        {"flip_x", flip_x},
        {"flip_y", flip_y},
    };
}

CompositionOverlayParams CompositionOverlayParams::FromJson(const QJsonObject& json)
{
    const CompositionOverlayParams defaults;
    return {
        .line_thickness = FloatFromJson(json["line_thickness"], defaults.line_thickness),
        .line_color = ColorFromJson(json["line_color"], defaults.line_color),
        .draw_fill = json["draw_fill"].toBool(defaults.draw_fill),
        .fill_color = ColorFromJson(json["fill_color"], defaults.fill_color),
        .opacity = FloatFromJson(json["opacity"], defaults.opacity),
        .flip_x = json["flip_x"].toBool(defaults.flip_x),
        .flip_y = json["flip_y"].toBool(defaults.flip_y),
    };
}

} // namespace hx::overlay
