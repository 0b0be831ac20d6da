#pragma once

#include "app/projects/Category.h"

#include <QStringList>

class QWidget;

namespace CategoryEditDialog {

/// The names of the icons a category can take, as files of ":/resources/icons/" without their suffix.
QStringList AvailableIcons();

/// Lets the user change the name, colour and icon in a modal dialog. The record comes back as it was unless they
/// confirm; nothing is checked or stored.
Category EditCategory(QWidget* parent, Category category);

} // namespace CategoryEditDialog
