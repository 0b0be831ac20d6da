#pragma once

#include <QString>

/// How a setting is edited and kept.
namespace hx::ui::settings::editortypes {

/// bool.
inline const QString TOGGLE = QStringLiteral("toggle");
/// int or float, between the interface minimum and maximum.
inline const QString SLIDER = QStringLiteral("slider");
/// An enumerator, kept by its key name.
inline const QString ENUM = QStringLiteral("enum");
/// QColor.
inline const QString COLOR_PICKER = QStringLiteral("color_picker");
/// The path of a folder.
inline const QString FOLDER_PICKER = QStringLiteral("folder_picker");
/// QStringList of folders.
inline const QString PATH_LIST = QStringLiteral("path_list");
/// A key sequence in portable text form.
inline const QString SHORTCUT_EDIT = QStringLiteral("shortcut_edit");
/// A pointer binding in its text form.
inline const QString MOUSE_BUTTON_EDIT = QStringLiteral("mouse_button_edit");

} // namespace hx::ui::settings::editortypes
