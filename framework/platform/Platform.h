#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>

class QPalette;

/// What differs between operating systems and Qt versions. No other folder tests for either.
namespace hx::platform {

#ifdef Q_OS_MACOS
inline constexpr bool kIsMacOS = true;
#else
inline constexpr bool kIsMacOS = false;
#endif
#ifdef Q_OS_LINUX
inline constexpr bool kIsLinux = true;
#else
inline constexpr bool kIsLinux = false;
#endif
// Elsewhere the application's own settings store is the registry or a property list.
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
inline constexpr bool kNativeSettingsAreIniFiles = true;
#else
inline constexpr bool kNativeSettingsAreIniFiles = false;
#endif

/// Asks the system for dark native decorations where Qt can, and makes `palette` the application's.
void ApplyDarkColorScheme(const QPalette& palette);

/// The default keys of an entry: `macOS` there, where Qt's Ctrl is Command and Meta is Control, and `elsewhere` on
/// the other desktops, which keep Alt+Tab and the Super key for themselves and have a Delete key besides Backspace.
inline QList<QKeySequence> DesktopKeys(const QList<QKeySequence>& macOS, const QList<QKeySequence>& elsewhere)
{
    return kIsMacOS ? macOS : elsewhere;
}

bool SupportsMoveToTrash();

/// Moves a file or folder to the trash. On failure it stays where it is: never delete it instead.
[[nodiscard]] bool MoveToTrash(const QString& path, QString* error = nullptr);

} // namespace hx::platform
