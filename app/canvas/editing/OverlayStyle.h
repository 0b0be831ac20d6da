#pragma once

#include "framework/overlay/CompositionOverlayParams.h"

namespace LastUsedValue {

/// Remembers how composition overlays are drawn, except for their mirroring.
void StoreCompositionOverlayStyle(const hx::overlay::CompositionOverlayParams& style);
/// What was never stored has its default.
hx::overlay::CompositionOverlayParams GetCompositionOverlayStyle();

} // namespace LastUsedValue
