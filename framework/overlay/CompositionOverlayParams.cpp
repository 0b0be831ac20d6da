/*
 * Stores overlay parameters as JSON and reads them back, and brings thickness and opacity into
 * range. Reading treats each key on its own, so one bad value costs that value and not the rest.
 * The fallbacks come from a default-constructed object, which leaves the member initialisers as
 * the one place where defaults are set.
 */
#include "framework/overlay/CompositionOverlayParams.h"

#include "framework/math/Math.h"

#include <QJsonObject>
#include <QJsonValue>

#include <cmath>

namespace hx::overlay {
namespace {

QJsonObject ColorToJson(const QColor& color)
{
    // An invalid colour is written as fully transparent black, so the file holds four valid
    // components in either case.
    const QColor rgb = color.isValid() ? color.toRgb() : QColor(0, 0, 0, 0);
    return {{"r", rgb.red()}, {"g", rgb.green()}, {"b", rgb.blue()}, {"a", rgb.alpha()}};
}

float BoundedFloat(double number, float lowest, float highest, float fallback)
{
    return static_cast<float>(hx::math::BoundedNumber(number, lowest, highest, fallback));
}

/// A component is a whole number, and QColor takes one beyond 0..255 as no colour at all.
int ColorComponentFromJson(const QJsonValue& value, int fallback)
{
    constexpr int kMaxComponent = 255;
    const double number = value.toDouble(fallback);
    // A fraction such as 12.5 is refused rather than cut to 12. Text or a missing key has already
    // become the fallback, which passes this test.
    if (number != std::trunc(number))
        return fallback;
    return static_cast<int>(hx::math::BoundedNumber(number, 0, kMaxComponent, fallback));
}

QColor ColorFromJson(const QJsonValue& value, const QColor& fallback)
{
    // Indexing a value that is not an object gives undefined, so the whole fallback results. With
    // only "r": 10 present and a fallback of 255, 255, 255, 180, the result is 10, 255, 255, 180.
    return {ColorComponentFromJson(value["r"], fallback.red()), ColorComponentFromJson(value["g"], fallback.green()),
            ColorComponentFromJson(value["b"], fallback.blue()), ColorComponentFromJson(value["a"], fallback.alpha())};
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
        .line_thickness = BoundedFloat(json["line_thickness"].toDouble(defaults.line_thickness), kMinLineThickness,
                                       kMaxLineThickness, defaults.line_thickness),
        .line_color = ColorFromJson(json["line_color"], defaults.line_color),
        .draw_fill = json["draw_fill"].toBool(defaults.draw_fill),
        .fill_color = ColorFromJson(json["fill_color"], defaults.fill_color),
        .opacity = BoundedFloat(json["opacity"].toDouble(defaults.opacity), 0, 1, defaults.opacity),
        .flip_x = json["flip_x"].toBool(defaults.flip_x),
        .flip_y = json["flip_y"].toBool(defaults.flip_y),
    };
}

CompositionOverlayParams CompositionOverlayParams::Bounded() const
{
    const CompositionOverlayParams defaults;
    // The colours and switches are copied as they are.
    CompositionOverlayParams bounded = *this;
    bounded.line_thickness =
        BoundedFloat(line_thickness, kMinLineThickness, kMaxLineThickness, defaults.line_thickness);
    bounded.opacity = BoundedFloat(opacity, 0, 1, defaults.opacity);
    return bounded;
}

} // namespace hx::overlay
