#pragma once

#include "framework/ui/widgets/curve/CurveProfile.h"

namespace hx::paint {

/// How the dabs grow to their full size at the start of a stroke.
struct StrokeTaperSettings {
    bool enabled = true;
    double length = 40.0;    ///< Pixels along the stroke.
    double startSize = 0.25; ///< The fraction of the diameter that the first dab has.
    ui::CurveProfile curve = ui::CurveProfile::FromPreset(ui::CurveProfile::Preset::Smooth);

    bool operator==(const StrokeTaperSettings&) const = default;
};

} // namespace hx::paint
