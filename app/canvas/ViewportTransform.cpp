/*
 * Turns a stored view position into JSON and back, and judges whether a view can show it. One
 * table of keys and member pointers drives the writing, the reading and the check for finite
 * numbers, so a number added to it takes part in all three.
 */
#include "app/canvas/ViewportTransform.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>

namespace {

constexpr struct {
    QStringView key;
    float ViewportTransform::*field;
} kViewportNumbers[] = {
    {u"x", &ViewportTransform::x},     {u"y", &ViewportTransform::y},     {u"m11", &ViewportTransform::m11},
    {u"m12", &ViewportTransform::m12}, {u"m21", &ViewportTransform::m21}, {u"m22", &ViewportTransform::m22},
    {u"dx", &ViewportTransform::dx},   {u"dy", &ViewportTransform::dy},
};

} // namespace

QJsonObject ViewportTransform::toJson() const
{
    QJsonObject json{{"name", name}};
    for (const auto& [key, field] : kViewportNumbers)
        json.insert(key, this->*field);
    return json;
}

void ViewportTransform::fromJson(const QJsonObject& json)
{
    name = json[u"name"].toString();
    for (const auto& [key, field] : kViewportNumbers)
        this->*field = static_cast<float>(json[key].toDouble());
}

bool ViewportTransform::IsUsable() const
{
    // A default-constructed position fails at m11 > 0. The two scales are compared with a relative
    // tolerance: 1 and 1.000001 count as alike, 1 and 1.01 do not.
    const auto isFinite = [this](const auto& number) { return std::isfinite(this->*number.field); };
    // The view pans and zooms alike in both directions: it never shears, turns or mirrors.
    return std::ranges::all_of(kViewportNumbers, isFinite) && m11 > 0 && m22 > 0 && m12 == 0 && m21 == 0 &&
           qFuzzyCompare(m11, m22) && Matrix().isInvertible();
}
