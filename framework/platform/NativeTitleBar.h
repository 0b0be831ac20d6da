#pragma once

class QWindow;

namespace hx::platform {

/// Makes the native title bar transparent and lets the window's content run under it. Qt can from 6.9 on; before
/// that the window keeps its ordinary title bar.
void ExtendContentUnderTitleBar(QWindow& window);

} // namespace hx::platform
