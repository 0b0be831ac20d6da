/*
 * Saves a composition overlay style to the settings, one key for each field, and builds it again
 * from the same keys. The two functions have to name the same fields, or a stored one would not
 * come back.
 */
#include "app/canvas/editing/OverlayStyle.h"

#include "app/identifiers/LastUsedValue.h"

namespace LastUsedValue {
namespace {

template <typename T>
void RecallStyleField(const QString& key, T& field)
{
    // What the field holds beforehand is the fallback, so it has to carry its default by now.
    field = GetLastUsedValueFromSettings(key, field).template value<T>();
}

} // namespace

void StoreCompositionOverlayStyle(const hx::overlay::CompositionOverlayParams& style)
{
    StoreLastUsedValueToSettings(COMPOSITION_OVERLAY_LINE_COLOR, style.line_color);
    StoreLastUsedValueToSettings(COMPOSITION_OVERLAY_FILL_COLOR, style.fill_color);
    StoreLastUsedValueToSettings(COMPOSITION_OVERLAY_LINE_THICKNESS, style.line_thickness);
    StoreLastUsedValueToSettings(COMPOSITION_OVERLAY_DRAW_FILL, style.draw_fill);
    StoreLastUsedValueToSettings(COMPOSITION_OVERLAY_OPACITY, style.opacity);
}

hx::overlay::CompositionOverlayParams GetCompositionOverlayStyle()
{
    hx::overlay::CompositionOverlayParams style;
    RecallStyleField(COMPOSITION_OVERLAY_LINE_COLOR, style.line_color);
    RecallStyleField(COMPOSITION_OVERLAY_FILL_COLOR, style.fill_color);
    RecallStyleField(COMPOSITION_OVERLAY_LINE_THICKNESS, style.line_thickness);
    RecallStyleField(COMPOSITION_OVERLAY_DRAW_FILL, style.draw_fill);
    RecallStyleField(COMPOSITION_OVERLAY_OPACITY, style.opacity);
    // Comes last, so that the recalled values are bounded too.
    return style.Bounded();
}

} // namespace LastUsedValue
