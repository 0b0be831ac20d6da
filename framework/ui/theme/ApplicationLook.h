#pragma once

namespace hx::ui {

/// Sets the application's palette from the current theme, so that what Qt draws itself (labels, item views, line
/// edits, tool tips) matches the themed widgets.
void ApplyThemePalette();

/// Where the desktop names no interface font, uses Inter if it is installed. Call it before the theme hands out fonts.
void ApplyInterfaceFont();

} // namespace hx::ui
