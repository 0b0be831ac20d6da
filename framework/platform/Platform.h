#pragma once

#include <QString>

class QPalette;

/// What differs between operating systems and Qt versions. No other folder tests for either.
namespace hx::platform {

#ifdef Q_OS_MACOS
inline constexpr bool kIsMacOS = true;
#else
inline constexpr bool kIsMacOS = false;
#endif

/// Asks the system for dark native decorations where Qt can, and makes `palette` the application's.
void ApplyDarkColorScheme(const QPalette& palette);

bool SupportsMoveToTrash();

/// Moves a file or folder to the trash. On failure it stays where it is: never delete it instead.
[[nodiscard]] bool MoveToTrash(const QString& path, QString* error = nullptr);

} // namespace hx::platform
