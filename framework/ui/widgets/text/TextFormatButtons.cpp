/*
 * Builds the icon buttons of the text format popups and reports clicks through callbacks. The
 * functions that add buttons rely on a layout that `row` already has, so on a popup
 * SetUpButtonPopup() must run first to create it.
 */
#include "framework/ui/widgets/text/TextFormatButtons.h"

#include "framework/ui/components/buttons/IconButton.h"
#include "framework/ui/components/containers/Panel.h"
#include "framework/ui/windows/ResizeMoveEventFilter.h"

#include <QHBoxLayout>
#include <QTextCharFormat>

namespace hx::ui::widgets::textformat_detail {
namespace {

constexpr int kButtonPopupMarginPx = 8;
constexpr int kButtonPopupSpacingPx = 4;

components::IconButton* AppendButton(QWidget* row, const QString& iconPath)
{
    auto* button = new components::IconButton(iconPath, row);
    row->layout()->addWidget(button);
    return button;
}

} // namespace

StyleButtons AddStyleButtons(QWidget* row, const std::function<void(const QTextCharFormat&)>& onChange)
{
    const auto add = [&](const QString& iconPath, void (*apply)(QTextCharFormat&, bool)) {
        components::IconButton* button = AppendButton(row, iconPath);
        button->setCheckable(true);
        // Listens to clicked() and not toggled(), so checking a button from code doesn't call
        // back. The callback is captured by copy because the parameter may be gone by the time of
        // a click.
        QObject::connect(button, &QAbstractButton::clicked, row, [apply, onChange](bool checked) {
            // Starts out empty and gets one property, so merging it into a selection leaves the
            // other styles alone.
            QTextCharFormat format;
            apply(format, checked);
            onChange(format);
        });
        return button;
    };
    // The initialisers run from left to right, so this is also the order of the buttons in the
    // row.
    return {
        add(":/resources/icons/bold.svg",
            [](QTextCharFormat& format, bool on) { format.setFontWeight(on ? QFont::Bold : QFont::Normal); }),
        add(":/resources/icons/italic.svg", [](QTextCharFormat& format, bool on) { format.setFontItalic(on); }),
        add(":/resources/icons/underline.svg", [](QTextCharFormat& format, bool on) { format.setFontUnderline(on); }),
    };
}

AlignmentButtons AddAlignmentButtons(QWidget* row, const std::function<void(Qt::Alignment)>& onClick)
{
    const AlignmentButtons buttons = {
        AppendButton(row, ":/resources/icons/align-left.svg"),
        AppendButton(row, ":/resources/icons/align-center.svg"),
        AppendButton(row, ":/resources/icons/align-right.svg"),
    };
    // The index pairs each button with its alignment, so the buttons must keep the order of
    // kAlignments.
    for (size_t i = 0; i < buttons.size(); ++i)
        QObject::connect(buttons[i], &QAbstractButton::clicked, row, [onClick, i] { onClick(kAlignments[i]); });
    return buttons;
}

void SetUpButtonPopup(components::Panel* panel)
{
    panel->setWindowFlags(panel->windowFlags() | Qt::Popup | Qt::NoDropShadowWindowHint);
    panel->GetResizeMoveFilter()->SetMaximizeOnDoubleClickEnabled(false);
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(QMargins() + kButtonPopupMarginPx);
    row->setSpacing(kButtonPopupSpacingPx);
}

} // namespace hx::ui::widgets::textformat_detail
