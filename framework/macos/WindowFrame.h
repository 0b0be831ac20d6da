#pragma once

class QWidget;

namespace macos {

/// Makes the native title bar of `window` transparent, with the content running under it. Does nothing on other
/// platforms.
void MakeWindowTitleBarTransparent(QWidget* window);

} // namespace macos
