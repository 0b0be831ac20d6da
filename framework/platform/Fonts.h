#pragma once

namespace hx::platform {

/// Starts reading the system's font configuration on a thread of its own, where the system has one to read (on
/// Linux: every configuration file and the font caches, several milliseconds). Start-up goes on meanwhile; without it
/// the first text would read them on the GUI thread. Call once, before the application object is constructed. The
/// thread reads the environment: nothing may change it until WaitForPreparedFonts() has returned.
void PrepareFontsInBackground();

/// Returns once what PrepareFontsInBackground() started has finished, at once when nothing was started. Call it
/// before the first use of fonts.
void WaitForPreparedFonts();

} // namespace hx::platform
