#pragma once

#include <QString>

/// The one home of secrets: the Keychain on macOS, the Secret Service on Linux, and where neither answers, a file that
/// only its owner can read, apart from all settings. Use it from the GUI thread.
///
/// A call waits for the system's store for a few seconds at most, without taking user input meanwhile. A store that
/// stays silent that long is not asked again in this run.
namespace hx::platform::credentials {

/// Empty when there is no such secret.
QString Read(const QString& name);

/// Writing an empty secret deletes it.
bool Write(const QString& name, const QString& secret);

/// Also true when there was no such secret.
bool Delete(const QString& name);

/// Where secrets lie when the system has no store.
QString FallbackFilePath();

} // namespace hx::platform::credentials
