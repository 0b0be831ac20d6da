#pragma once

#include "app/projects/Category.h"

class QWidget;

namespace CategoryEditDialog {

/// Lets the user change the name, colour and icon in a modal dialog. The record comes back as it was unless they
/// confirm; nothing is checked or stored.
Category EditCategory(QWidget* parent, Category category);

} // namespace CategoryEditDialog
