#pragma once

#include <QtGlobal>

namespace hx::input {

/// Counts the user's separate actions: every press and release of a mouse button, a pen or a finger, and every key
/// that is not a repeat. Two moments with the same count lie within one continuous gesture, such as a slider drag, a
/// held key or a turn of the wheel; a click or a key in between gives them different counts. Use it from the GUI
/// thread; the count starts when it is first asked for.
quint64 GestureCount();

} // namespace hx::input
