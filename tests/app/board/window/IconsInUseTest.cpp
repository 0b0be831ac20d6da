/*
 * Walks live widget trees and search results and checks that the icons they show come from files
 * that can be loaded. BrokenIcons does the walk: it inspects a root object and its descendants and
 * returns one line of text for each icon that fails, so a test compares the result with an empty
 * list and a failure prints the culprits. Named supplies the label in those lines, and
 * DrawsNothing judges icons whose object names no file. The first two tests need the fixture's
 * board window; the others build their panel, editor or list of names without it.
 */
#include "app/canvas/search/SearchResult.h"
#include "app/items/BaseRectItem.h"
#include "app/items/content/TextItem.h"
#include "app/items/content/todo/TodoItem.h"
#include "app/items/structure/ItemGroup.h"
#include "app/projects/Category.h"
#include "app/projects/page/categories/CategoryEditDialog.h"
#include "app/projects/page/categories/CategoryListModel.h"
#include "framework/paint/editor/PainterWidget.h"
#include "framework/paint/panels/ToolSelectorPanel.h"
#include "framework/settings/UserPreferences.h"
#include "framework/settings/editor/SettingsEditor.h"
#include "framework/ui/icons/Icons.h"
#include "tests/support/BoardWindowFixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QMenu>

namespace {

/// Whether an icon was given but draws nothing, as one made from a file that is not embedded does.
bool DrawsNothing(const QIcon& icon)
{
    // A default-constructed QIcon has the cache key 0, so a button or action that was never given
    // an icon is not reported.
    return icon.cacheKey() != 0 && icon.isNull();
}

// Falls back from the object name to an action's text, a widget's tooltip and last the class name,
// so even an anonymous object gets a label.
QString Named(const QObject& object)
{
    if (!object.objectName().isEmpty())
        return object.objectName();
    if (const auto* action = qobject_cast<const QAction*>(&object))
        return action->text();
    if (const auto* widget = qobject_cast<const QWidget*>(&object); widget && !widget->toolTip().isEmpty())
        return widget->toolTip();
    return QString::fromLatin1(object.metaObject()->className());
}

/// Everything under `root` that names an icon file missing from the resources, or shows an icon that draws nothing,
/// each as "what: file".
QStringList BrokenIcons(QObject& root, int* namedFiles = nullptr)
{
    QStringList broken;
    QList<QObject*> objects = root.findChildren<QObject*>();
    // findChildren leaves out the object it is called on, so the root is added by hand.
    objects.prepend(&root);
    for (QObject* object : std::as_const(objects)) {
        if (const QString file = object->property(hx::ui::kIconFileProperty).toString(); !file.isEmpty()) {
            if (namedFiles)
                ++*namedFiles;
            // The file is loaded afresh here, whatever icon the object shows at the moment.
            if (QIcon(file).isNull())
                broken << Named(*object) + ": " + file;
            // An object that names a file is judged by that file alone and would otherwise be
            // listed twice.
            continue;
        }
        if (const auto* action = qobject_cast<QAction*>(object); action && DrawsNothing(action->icon()))
            broken << Named(*object) + ": its icon";
        if (const auto* button = qobject_cast<QAbstractButton*>(object); button && DrawsNothing(button->icon()))
            broken << Named(*object) + ": its icon";
        // A combo box is no button and keeps its icons per entry; entries without an icon pass, as
        // their key is 0.
        if (const auto* combo = qobject_cast<QComboBox*>(object)) {
            for (int i = 0; i < combo->count(); ++i) {
                if (DrawsNothing(combo->itemIcon(i)))
                    broken << Named(*object) + ": " + combo->itemText(i);
            }
        }
    }
    broken.removeDuplicates();
    return broken;
}

using IconsInUse = test::BoardWindowFixture;

TEST_F(IconsInUse, WindowEntriesAndButtonsDrawEmbeddedFiles)
{
    window.OpenProjectsPage();
    // A walk that met no icons would return an empty list too, so the named files are counted as
    // well.
    int namedFiles = 0;
    EXPECT_EQ(BrokenIcons(window, &namedFiles), QStringList());
    // Every table-made menu entry names its file, so the walk has the window's entries and the projects page's.
    EXPECT_GT(namedFiles, 100);
}

TEST_F(IconsInUse, SearchHitsOfEveryKindDrawEmbeddedFiles)
{
    BoardCanvas& canvas = ActiveCanvas();
    const QUuid text = QUuid::createUuid();
    const QUuid todo = QUuid::createUuid();
    canvas.AddItem(canvas.CreateItem(TextItem::CreateJsonData(text, "<p>zebra</p>", {})));
    canvas.AddItem(canvas.CreateItem(TodoItem::CreateJsonData(todo, {300, 0}, 1)));
    qobject_cast<TodoItem*>(canvas.GetItemByUuid(todo).lock().get())->SetTitle("zebra list");
    BaseRectItem& tagged = *canvas.GetItemByUuid(Edit()).lock();
    tagged.SetTags({"zebra"});
    BaseRectItem& labelled = *canvas.GetItemByUuid(Edit()).lock();
    labelled.SetLabel("zebra crossing");
    // The group takes in only the labelled item, so its own label gives a hit apart from that
    // item's.
    const auto group = canvas.CreateGroupFromUuids({labelled.GetUID()}, QUuid::createUuid()).lock();
    ASSERT_TRUE(group);
    group->SetLabelText("zebras");

    QStringList found;
    for (const SearchResult& hit : canvas.Search("zebra")) {
        if (hit.kind != SearchResult::Navigation)
            continue;
        found << hit.title;
        EXPECT_FALSE(hit.icon.isNull()) << hit.title.toStdString();
    }
    // A text, a to-do list, a tag, a label and a group's label.
    EXPECT_GE(found.size(), 5) << found.join(", ").toStdString();
}

TEST(IconsInUseOutsideTheWindow, CategoryIconsExist)
{
    const QStringList names = CategoryEditDialog::AvailableIcons();
    // A new Category must start with an icon that the dialog also offers.
    EXPECT_TRUE(names.contains(Category().iconName));
    for (const QString& name : names)
        EXPECT_FALSE(CategoryListModel::IconNamed(name).isNull()) << name.toStdString();
}

TEST(IconsInUseOutsideTheWindow, PaintingEditorToolsAndPanelsDrawEmbeddedFiles)
{
    hx::paint::ToolSelectorPanel tools;
    const QList<QAbstractButton*> buttons = tools.findChildren<QAbstractButton*>();
    ASSERT_FALSE(buttons.isEmpty());
    // BrokenIcons passes over a button with neither file nor icon, so the file name is demanded
    // here first.
    for (const QAbstractButton* button : buttons) {
        const QString file = button->property(hx::ui::kIconFileProperty).toString();
        EXPECT_FALSE(file.isEmpty()) << button->toolTip().toStdString() << " draws no file of its own";
    }
    EXPECT_EQ(BrokenIcons(tools), QStringList());

    hx::paint::PainterWidget editor;
    EXPECT_EQ(BrokenIcons(editor), QStringList());
}

TEST(IconsInUseOutsideTheWindow, SettingsRowsDrawEmbeddedFiles)
{
    hx::ui::widgets::SettingsEditor editor(hx::ui::UserPreferences::Get());
    EXPECT_EQ(BrokenIcons(editor), QStringList());
}

} // namespace
