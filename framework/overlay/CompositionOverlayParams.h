#pragma once

#include <QColor>

class QJsonObject;

namespace hx::overlay {

/// How an overlay is drawn. The field names are the keys in board files.
/// Values are held as given; they are bounded only when drawn.
struct CompositionOverlayParams {
    float line_thickness = 1.0f; ///< in the coordinates the overlay is drawn in
    QColor line_color{255, 255, 255, 180};
    bool draw_fill = false;
    QColor fill_color{255, 255, 255, 40};
    float opacity = 1.0f;
    bool flip_x = false;
    bool flip_y = false;

    QJsonObject ToJson() const;
    /// Every missing or malformed key takes its default.
    static CompositionOverlayParams FromJson(const QJsonObject& json);

    bool operator==(const CompositionOverlayParams&) const = default;
};

} // namespace hx::overlay
