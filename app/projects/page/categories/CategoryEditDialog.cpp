/*
 * Runs a modal form over a copy of a category and returns the copy, changed or not. Small helpers
 * build the three editors, which hold all edits while the dialog is open. Only a confirmed dialog
 * has its editors read back into the record, so cancelling needs no undo.
 */
#include "app/projects/page/categories/CategoryEditDialog.h"

#include "app/projects/page/categories/CategoryListModel.h"
#include "framework/ui/UiHelpers.h"
#include "framework/ui/dialogs/MessageBoxDialog.h"
#include "framework/ui/widgets/color/ColorButton.h"
#include "framework/ui/widgets/color/ColorPicker.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

#include <algorithm>

namespace {

using hx::ui::widgets::ColorButton;

constexpr QMargins kNameTextMarginsPx(4, 4, 4, 4);
constexpr int kCategoryColorPopupMarginPx = 8;

QLineEdit* CreateNameEdit(const QString& name)
{
    auto* edit = new QLineEdit(name);
    edit->setObjectName(QStringLiteral("name_edit"));
    edit->setTextMargins(kNameTextMarginsPx);
    edit->setStyleSheet(hx::ui::GetFocusBorderStyleSheet(QStringLiteral("QLineEdit"), 1));
    return edit;
}

ColorButton* CreateColorButton(const QColor& color)
{
    auto* button = new ColorButton(color);
    button->setObjectName(QStringLiteral("color_btn"));
    // The asked position is the button's lower left corner, so the popup opens under it. A picked
    // colour goes no further than the button, which keeps it until the dialog is confirmed.
    QObject::connect(button, &QAbstractButton::clicked, button, [button] {
        hx::ui::widgets::ColorPicker::SpawnAsPopupAtSafePosition(
            button, button->mapToGlobal(QPoint(0, button->height())), kCategoryColorPopupMarginPx,
            [button](const QColor& picked) { button->SetColor(picked); }, button->GetColor());
    });
    return button;
}

QComboBox* CreateIconCombo(const QString& iconName)
{
    auto* combo = new QComboBox;
    combo->setObjectName(QStringLiteral("icon_combo"));
    // The name is stored as item data as well as text, and the data is what findData() searches
    // and EditCategory() reads back.
    for (const QString& name : CategoryEditDialog::AvailableIcons())
        combo->addItem(CategoryListModel::IconNamed(name), name, name);
    // A name outside the list gives -1, which becomes row 0, "folder". Confirming the dialog then
    // writes "folder" into the record, even if the user never touched the combo box.
    combo->setCurrentIndex(std::max(0, combo->findData(iconName)));
    return combo;
}

/// One row of the form: the labels share a column, so the three editors start at the same place.
void AddLabelledRow(QGridLayout* form, const QString& label, QWidget* editor, bool stretchEditor)
{
    // The row count grows with each call, so the rows appear in the order of the calls.
    const int row = form->rowCount();
    form->addWidget(new QLabel(label), row, 0);
    // No alignment lets the editor fill its cell; AlignLeft keeps it at its own width.
    form->addWidget(editor, row, 1, stretchEditor ? Qt::Alignment() : Qt::AlignLeft);
}

} // namespace

QStringList CategoryEditDialog::AvailableIcons()
{
    return {"folder",      "folderuser", "work",           "folderstar",   "foldercode",  "folderimage",
            "foldervideo", "archive",    "xboxcontroller", "gamepadretro", "moviecamera", "music",
            "supermarket", "trees",      "food",           "sportmedal",   "car"};
}

Category CategoryEditDialog::EditCategory(QWidget* parent, Category category)
{
    using hx::ui::widgets::MessageBoxDialog;
    // The editors are made before the dialog because they are needed both in fillBody, which
    // captures the pointers by value, and after exec().
    QLineEdit* nameEdit = CreateNameEdit(category.name);
    ColorButton* colorButton = CreateColorButton(category.color);
    QComboBox* iconCombo = CreateIconCombo(category.iconName);
    const auto fillBody = [=](QWidget* /*body*/, QVBoxLayout* layout) {
        auto* form = new QGridLayout;
        form->setColumnStretch(1, 1);
        layout->addLayout(form);
        AddLabelledRow(form, QObject::tr("Name:"), nameEdit, true);
        AddLabelledRow(form, QObject::tr("Color:"), colorButton, false);
        AddLabelledRow(form, QObject::tr("Icon:"), iconCombo, true);
    };
    // exec() runs an event loop in which the parent, and the dialog with it, can be destroyed. The
    // QPointer then turns null, and the editors, which went with the dialog, are not touched.
    const QPointer<MessageBoxDialog> dialog = MessageBoxDialog::Builder(parent)
                                                  .withTitle(QObject::tr("New Category"))
                                                  .withButtons(QMessageBox::Ok | QMessageBox::Cancel)
                                                  .withCustomContent(fillBody)
                                                  .build();
    dialog->SetFocusWidget(nameEdit);
    dialog->exec();

    if (dialog && dialog->GetResult() == QMessageBox::Ok) {
        // Read before the dialog is retired, as the editors belong to it. The other fields, such
        // as the id, pass through unchanged.
        category.name = nameEdit->text();
        category.color = colorButton->GetColor();
        category.iconName = iconCombo->currentData().toString();
    }
    hx::ui::RetireWidget(dialog);
    return category;
}
