#pragma once

namespace hx::paint {

/// How long the drawing of a key without a hold of its own stays visible.
enum class FrameHoldMode {
    HoldPrevious = 0, ///< Until the next key.
    HoldExplicit = 1, ///< On its own frame only.
};

} // namespace hx::paint
