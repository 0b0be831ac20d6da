#pragma once

namespace hx::paint {

/// How a new mask combines with the selection.
enum class SelectionOp { Replace = 0, Add = 1, Subtract = 2, Intersect = 3 };

} // namespace hx::paint
