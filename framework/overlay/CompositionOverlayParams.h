#pragma once

#include <QColor>

class QJsonObject;

namespace hx::overlay {

/// How an overlay is drawn. The field names are the keys in board files.
struct CompositionOverlayParams {
    static constexpr float kMinLineThickness = 0.1f;
    static constexpr float kMaxLineThickness = 200.0f;

    float line_thickness = 1.0f; ///< in the coordinates the overlay is drawn in
    QColor line_color{255, 255, 255, 180};
    bool draw_fill = false;
    QColor fill_color{255, 255, 255, 40};
    float opacity = 1.0f;
    bool flip_x = false;
    bool flip_y = false;

    QJsonObject ToJson() const;
    /// Every missing or malformed key takes its default; numbers are bounded as Bounded() does.
    static CompositionOverlayParams FromJson(const QJsonObject& json);
    /// A copy whose thickness and opacity lie within their ranges, for values that a file, a paste, a script or the
    /// settings give: kept as given, one out of range would be drawn and remembered for every later overlay.
    CompositionOverlayParams Bounded() const;

    bool operator==(const CompositionOverlayParams&) const = default;
};

} // namespace hx::overlay
