#pragma once

#include <QIcon>
#include <QString>

#include <functional>

namespace hx::ui {

/// The dynamic property in which an action or button made from a table of entries keeps the file of its icon, so that
/// every table can be checked against the embedded files.
inline constexpr char kIconFileProperty[] = "icon_file";

/// The icon of an image file, as QIcon(path) would make it, but the file is read and parsed only when the icon is
/// first painted or measured. Make every icon that comes from a file here: a window builds hundreds of them, and most
/// are never shown. Icons made on the GUI thread share one engine for each embedded file.
QIcon IconFromFile(const QString& path);

/// The icon that `make` gives, made on its first use. `make` must still work then: hold no raw pointers in it.
QIcon DeferredIcon(std::function<QIcon()> make);

} // namespace hx::ui
