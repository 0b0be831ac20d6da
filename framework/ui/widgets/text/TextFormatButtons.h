#pragma once

#include <Qt>

#include <array>
#include <functional>

class QTextCharFormat;
class QWidget;

namespace hx::ui::components {
class IconButton;
class Panel;
} // namespace hx::ui::components

/// The buttons that the formatting bar and its popups have in common. They are appended to the layout of `row`.
namespace hx::ui::widgets::textformat_detail {

struct StyleButtons {
    components::IconButton* bold = nullptr;
    components::IconButton* italic = nullptr;
    components::IconButton* underline = nullptr;
};

inline constexpr std::array<Qt::AlignmentFlag, 3> kAlignments = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
/// In the order of kAlignments.
using AlignmentButtons = std::array<components::IconButton*, kAlignments.size()>;

/// A click gives `onChange` a format with that one property.
StyleButtons AddStyleButtons(QWidget* row, const std::function<void(const QTextCharFormat&)>& onChange);
AlignmentButtons AddAlignmentButtons(QWidget* row, const std::function<void(Qt::Alignment)>& onClick);

/// Turns `panel` into a popup window with an empty row.
void SetUpButtonPopup(components::Panel* panel);

} // namespace hx::ui::widgets::textformat_detail
