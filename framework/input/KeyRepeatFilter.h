#pragma once

class QWidget;

namespace hx::input {

/// Keeps the auto-repeated presses and releases of a held key away from `widget`, for as long as it lives. Some
/// window systems send a release with every repeat, which a key sequence field takes for the end of an entry.
void IgnoreKeyRepeat(QWidget* widget);

} // namespace hx::input
