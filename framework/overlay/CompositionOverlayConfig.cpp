/*
 * Converts one chosen overlay, or an ordered list of them, to and from JSON, leaving the
 * parameters to their own ToJson() and FromJson().
 */
#include "framework/overlay/CompositionOverlayConfig.h"

#include <QJsonArray>
#include <QJsonObject>

namespace hx::overlay {

QJsonObject CompositionOverlayConfig::ToJson() const
{
    return {{"overlay_id", overlay_id}, {"params", params.ToJson()}};
}

CompositionOverlayConfig CompositionOverlayConfig::FromJson(const QJsonObject& json)
{
    // A missing key reads as an undefined value, which becomes an empty id or an empty object;
    // from an empty object the parameters take all their defaults.
    return {json["overlay_id"].toString(), CompositionOverlayParams::FromJson(json["params"].toObject())};
}

QJsonArray CompositionOverlayConfig::ListToJson(const QList<CompositionOverlayConfig>& configs)
{
    QJsonArray json;
    for (const CompositionOverlayConfig& config : configs)
        json.append(config.ToJson());
    return json;
}

QList<CompositionOverlayConfig> CompositionOverlayConfig::ListFromJson(const QJsonArray& json)
{
    QList<CompositionOverlayConfig> configs;
    configs.reserve(json.size());
    for (const QJsonValue element : json) {
        if (element.isObject())
            configs.append(FromJson(element.toObject()));
    }
    return configs;
}

} // namespace hx::overlay
