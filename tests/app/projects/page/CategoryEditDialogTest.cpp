/*
 * Drives the category dialog through scripted message boxes and checks the record that comes back
 * from it. Each answer is queued before the call that opens the dialog. One shared lambda first
 * notes what the dialog shows and then edits the fields, so the same edits are tried with Cancel
 * and with OK.
 */
#include "app/projects/page/categories/CategoryEditDialog.h"

#include "framework/ui/dialogs/MessageBoxDialog.h"
#include "framework/ui/widgets/color/ColorButton.h"
#include "tests/support/ScriptedMessageBoxes.h"
#include "tests/support/Testing.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

using hx::ui::widgets::MessageBoxDialog;

TEST(CategoryEditDialog, ReturnsTheEditsOnlyWhenConfirmed)
{
    test::ScriptedMessageBoxes boxes;
    const Category cars{.name = "Cars", .color = Qt::red, .iconName = "car", .sortOrder = 4};
    QStringList shown;
    const auto edit = [&shown](MessageBoxDialog& box) {
        auto* name = box.findChild<QLineEdit*>("name_edit");
        auto* icon = box.findChild<QComboBox*>("icon_combo");
        // Read before the edits below, so it records how the dialog was filled: "Cars car 16"
        // means that "car" stands at index 16 of the icon list.
        shown << QStringLiteral("%1 %2 %3").arg(name->text(), icon->currentText()).arg(icon->currentIndex());
        name->clear();
        QTest::keyClicks(name, " Trips ");
        box.findChild<hx::ui::widgets::ColorButton*>("color_btn")->SetColor(QColor(0, 255, 0, 128));
        icon->setCurrentIndex(1);
    };

    boxes.Answer("Cancel", edit);
    const Category cancelled = CategoryEditDialog::EditCategory(nullptr, cars);
    EXPECT_EQ((QList<QVariant>{cancelled.name, cancelled.color, cancelled.iconName}),
              (QList<QVariant>{"Cars", QColor(Qt::red), "car"}));

    boxes.Answer("OK", edit);
    const Category edited = CategoryEditDialog::EditCategory(nullptr, cars);
    EXPECT_EQ((QList<QVariant>{edited.name, edited.color, edited.iconName, edited.sortOrder}),
              (QList<QVariant>{" Trips ", QColor(0, 255, 0, 128), "folderuser", 4}));
    // The script touches neither the id nor the sort order, so both must come through from the
    // input.
    EXPECT_EQ(edited.id, cars.id);

    // An icon that the list lacks shows as the first; a new record comes back as it is, its name empty.
    boxes.Answer("OK", edit);
    CategoryEditDialog::EditCategory(nullptr, Category{.iconName = "nosuch"});
    // No edits are passed here, so the dialog's initial values come back and shown stays at three
    // entries after four dialogs.
    boxes.Answer("OK");
    const Category fresh = CategoryEditDialog::EditCategory(nullptr, Category{});
    EXPECT_EQ((QList<QVariant>{fresh.name, fresh.color, fresh.iconName}),
              (QList<QVariant>{"", QColor(Qt::blue), "folder"}));
    EXPECT_EQ(shown, (QStringList{"Cars car 16", "Cars car 16", " folder 0"}));
}

} // namespace
