/*
 * Provides the common frame of the file removal dialogs: warning icon, drag band, Ok and Cancel
 * buttons, and helpers for explanation labels, the choose-all buttons and view colors. A derived
 * dialog passes its Ok text and size to the constructor, then uses the helpers while it builds its
 * own layout. Clicks on the choose-all buttons come back to the derived class through the virtual
 * ChooseAll().
 */
#include "app/board/window/maintenance/FileChoiceDialog.h"

#include "framework/ui/components/buttons/IconButton.h"
#include "framework/ui/theme/ThemeManager.h"

#include <QAbstractItemView>
#include <QBoxLayout>
#include <QLabel>

namespace {

constexpr int kDragBandHeightPx = 60;
constexpr int kChooseAllSpacingPx = 4;

} // namespace

FileChoiceDialog::FileChoiceDialog(QWidget* parent, const QString& okText, const QSize& size)
    : MessageBoxDialog(parent)
{
    SetTitleIcon(QStringLiteral(":/resources/icons/warning.svg"));
    MakeResizable();
    SetHeaderDragHeight(kDragBandHeightPx);
    SetStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
    SetDefaultButton(QMessageBox::Ok);
    SetButtonText(QMessageBox::Ok, okText);
    SetInitialSize(size);
}

QLabel* FileChoiceDialog::CreateExplanation(const QString& text, hx::ui::ETypographyRole typography)
{
    auto* label = new QLabel(text, this);
    label->setFont(hx::ui::ThemeManager::Get()->font(typography));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    return label;
}

// The returned layout has no parent yet, so the caller must add it to another layout, which then
// takes it over. The buttons already belong to the dialog.
QLayout* FileChoiceDialog::CreateChooseAllRow(const QString& noneTip, const QString& allTip,
                                              std::optional<int> iconSizePx)
{
    auto* row = new QHBoxLayout;
    row->setContentsMargins({});
    row->setSpacing(kChooseAllSpacingPx);
    // The stretch comes first and pushes both buttons to the far end of the row.
    row->addStretch();
    const auto addButton = [&](const QString& icon, const QString& tip, bool chosen) {
        auto* button = new hx::ui::components::IconButton(icon, this);
        button->setToolTip(tip);
        if (iconSizePx)
            button->SetSize(*iconSizePx);
        // The flag is captured by value because the click comes long after this function has
        // returned. The virtual call is made at click time and so reaches the derived override.
        connect(button, &QAbstractButton::clicked, this, [this, chosen] { ChooseAll(chosen); });
        row->addWidget(button);
    };
    addButton(QStringLiteral(":/resources/icons/uncheck-all.svg"), noneTip, false);
    addButton(QStringLiteral(":/resources/icons/check-all.svg"), allTip, true);
    return row;
}

void FileChoiceDialog::ApplyViewColors(QAbstractItemView* view)
{
    using namespace hx::ui;
    // Works on a copy of the view's palette, so the roles that are not set here keep their colors.
    QPalette palette = view->palette();
    palette.setColor(QPalette::Base, ThemeColor(BACKGROUND_LIGHT));
    palette.setColor(QPalette::Highlight, ThemeColor(PRIMARY));
    palette.setColor(QPalette::HighlightedText, ThemeColor(TEXT));
    view->setPalette(palette);
}
