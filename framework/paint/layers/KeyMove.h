#pragma once

namespace hx::paint {

class PaintLayer;

/// The move of one drawing key to another frame of its layer.
struct KeyMove {
    PaintLayer* layer = nullptr;
    int from = 0;
    int to = 0;

    bool operator==(const KeyMove&) const = default;
};

} // namespace hx::paint
