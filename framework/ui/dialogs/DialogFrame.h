#pragma once

class QDialog;
class ResizeMoveEventFilter;

namespace hx::ui::components {
class Panel;
}

namespace hx::ui {

/// The parts that stand in for a dialog's native frame. The dialog owns both.
struct DialogFrame {
    /// Fills the dialog and has no layout yet.
    components::Panel* panel;
    /// Moves and resizes the dialog.
    ResizeMoveEventFilter* filter;
};

/// Makes `dialog` frameless and translucent, with a themed panel as its visible body, and centres it over its parent's
/// window whenever it is shown without a place of its own.
DialogFrame InstallDialogFrame(QDialog* dialog);

} // namespace hx::ui
