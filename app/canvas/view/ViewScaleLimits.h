#pragma once

#include <algorithm>

namespace viewscale {

/// The zooms between which the view of a board is kept: n screen pixels are n ÷ zoom scene units.
inline constexpr float kMin = 0.001f;
inline constexpr float kMax = 30.0f;

/// `scale` within the limits; infinity counts as too large.
inline float Clamped(float scale)
{
    return std::clamp(scale, kMin, kMax);
}

} // namespace viewscale
