#pragma once

#include <memory>

class QApplication;

namespace fuzzing {

/// Gives the process a home, XDG folders and a temporary folder of its own, removed at exit; widgets go offscreen and
/// the network reaches only this machine. Then builds the product's application object, without a window.
QApplication* CreateApplication(char* programPath);

} // namespace fuzzing
