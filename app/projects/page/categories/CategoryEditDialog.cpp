#include "app/projects/page/categories/CategoryEditDialog.h"

#include "app/projects/page/categories/CategoryListModel.h"
#include "framework/ui/UiHelpers.h"
#include "framework/ui/dialogs/MessageBoxDialog.h"
#include "framework/ui/widgets/color/ColorButton.h"
#include "framework/ui/widgets/color/ColorPicker.h"

#include <QBoxLayout>
#include <QComboBox>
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
    for (const QString& name : CategoryEditDialog::AvailableIcons())
        combo->addItem(CategoryListModel::IconNamed(name), name, name);
    combo->setCurrentIndex(std::max(0, combo->findData(iconName)));
    return combo;
}

void AddLabelledRow(QVBoxLayout* layout, const QString& label, QWidget* editor, bool stretchEditor)
{
    auto* row = new QHBoxLayout;
    layout->addLayout(row);
    row->addWidget(new QLabel(label));
    row->addWidget(editor, stretchEditor ? 1 : 0);
    if (!stretchEditor)
        row->addStretch();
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
    QLineEdit* nameEdit = CreateNameEdit(category.name);
    ColorButton* colorButton = CreateColorButton(category.color);
    QComboBox* iconCombo = CreateIconCombo(category.iconName);
    const auto fillBody = [=](QWidget* /*body*/, QVBoxLayout* layout) {
        AddLabelledRow(layout, QObject::tr("Name:"), nameEdit, true);
        AddLabelledRow(layout, QObject::tr("Color:"), colorButton, false);
        AddLabelledRow(layout, QObject::tr("Icon:"), iconCombo, true);
    };
    const QPointer<MessageBoxDialog> dialog = MessageBoxDialog::Builder(parent)
                                                  .withTitle(QObject::tr("New Category"))
                                                  .withButtons(QMessageBox::Ok | QMessageBox::Cancel)
                                                  .withCustomContent(fillBody)
                                                  .build();
    dialog->SetFocusWidget(nameEdit);
    dialog->exec();

    if (dialog && dialog->GetResult() == QMessageBox::Ok) {
        category.name = nameEdit->text();
        category.color = colorButton->GetColor();
        category.iconName = iconCombo->currentData().toString();
    }
    hx::ui::RetireWidget(dialog);
    return category;
}
