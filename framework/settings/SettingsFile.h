#pragma once

#include <QString>

#include <functional>

class QSettings;

namespace hx::ui {

/// Changes the INI file at `path` as `change` does to the settings it is given, and writes the file through the one
/// checked atomic write: it then holds either all of the new settings or, with the reason in `error`, what it held
/// before. QSettings' own write puts an empty or cut copy in the file's place when the disk fills up, and says nothing.
/// A failure is logged too. `change` must not keep the settings it is given.
bool ChangeSettingsFile(const QString& path, const std::function<void(QSettings&)>& change, QString* error = nullptr);

/// The same for the application's own settings store, the one that QSettings() opens.
bool ChangeSettings(const std::function<void(QSettings&)>& change, QString* error = nullptr);

/// How many times the two have replaced a settings file in this process; a change that changed nothing is not counted.
quint64 SettingsFileWrites();

} // namespace hx::ui
