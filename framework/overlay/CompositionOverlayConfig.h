#pragma once

#include "framework/overlay/CompositionOverlayParams.h"

#include <QList>
#include <QString>

class QJsonArray;
class QJsonObject;

namespace hx::overlay {

/// One overlay chosen for an item. The JSON form is part of the board file format.
struct CompositionOverlayConfig {
    QString overlay_id; ///< an empty or unregistered id is kept, and draws nothing
    CompositionOverlayParams params;

    QJsonObject ToJson() const;
    /// Never fails: whatever is missing or malformed takes its default.
    static CompositionOverlayConfig FromJson(const QJsonObject& json);

    /// Lists are in drawing order.
    static QJsonArray ListToJson(const QList<CompositionOverlayConfig>& configs);
    /// Skips the elements that are not objects.
    static QList<CompositionOverlayConfig> ListFromJson(const QJsonArray& json);

    bool operator==(const CompositionOverlayConfig&) const = default;
};

} // namespace hx::overlay
