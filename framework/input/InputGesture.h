#pragma once

#include <QtGlobal>

#include <functional>

namespace hx::input {

/// Counts the user's separate actions: every press and release of a mouse button, a pen or a finger, and every key
/// that is not a repeat. Two moments with the same count lie within one continuous gesture, such as a slider drag, a
/// held key or a turn of the wheel; a click or a key in between gives them different counts. Use it from the GUI
/// thread; the count starts with the application.
quint64 GestureCount();

/// Whether a gesture is going on: a mouse button, a pen, a finger or a key other than a modifier is held down, or the
/// wheel has not come to rest. AfterDrag() waits for its end.
bool GestureHeld();
/// Whether a mouse button, a pen, a finger or a key other than a modifier is held down: a gesture that the user still
/// holds, unlike a wheel that has not yet come to rest.
bool GestureHeldDown();

/// Runs `action` once no mouse button, pen, finger or key other than a modifier is held down and the wheel is at rest:
/// at once when that is so, else after the release that ends the drag or the held key has been handled, or once the
/// wheel has given no click for a short while (or when the application ends first, or stops being the active one,
/// which takes the releases away, or the window that took a button's press hides or a modal window blocks it, which
/// takes the release away, or a press of another key or button ends a hold whose release went astray). For what
/// a drag, a held arrow or a turn of the wheel changes at every step, such as a remembered colour, to be written once
/// for the gesture. Use it from the GUI thread.
void AfterDrag(std::function<void()> action);

} // namespace hx::input
