/*
 * Measures the text of drop-down entries against the room they get, both in the closed field and
 * in the open list, across the settings window, the properties panel, the painting editor and the
 * projects page. One helper walks the combo boxes below a widget and returns its complaints as
 * strings. The tests bring one part of the interface on screen at a time, let pending events run,
 * and add up what the helper returns. They expect the sum to be empty, so a single failure message
 * lists the cut-off entries of several places together.
 */
#include "app/items/content/ColorSwatchItem.h"
#include "app/items/content/ShapeItem.h"
#include "app/items/content/TextItem.h"
#include "app/items/media/ImageItem.h"
#include "app/items/structure/LineItem.h"
#include "app/properties/PropertiesWidget.h"
#include "framework/paint/editor/PainterWidget.h"
#include "framework/paint/panels/CanvasAppearancePanel.h"
#include "framework/paint/panels/EditorTopBar.h"
#include "framework/paint/panels/LayerPanel.h"
#include "framework/paint/panels/ToolPropertiesPanel.h"
#include "framework/settings/editor/SettingsEditor.h"
#include "framework/ui/components/buttons/CategoryList.h"
#include "framework/ui/components/inputs/FontDropdown.h"
#include "framework/ui/style/CustomStyle.h"
#include "tests/support/BoardWindowFixture.h"
#include "tests/support/Files.h"
#include "tests/support/Waiting.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QStyleOptionComboBox>
#include <QTest>

namespace {

/// The entries of the drop-downs under `root` that their closed field or their open list cuts short, as "where: text".
/// Screenshots of each open list are kept when the run asks for them.
QStringList ClippedEntries(QWidget& root, const QString& where)
{
    QStringList clipped;
    int shown = 0;
    for (QComboBox* combo : root.findChildren<QComboBox*>()) {
        // Visibility is judged relative to `root`, so a combo box on a page or in a section that
        // is currently hidden is passed over. Callers therefore have to bring up each page before
        // they call this.
        if (!combo->isVisibleTo(&root) || combo->count() == 0 || combo->isEditable())
            continue;
        QStyleOptionComboBox option;
        // The style works out the text area from this option. `initFrom` fills in only what
        // widgets have in common, such as the rectangle and the font metrics, so the
        // combo-specific flag is set by hand.
        option.initFrom(combo);
        option.editable = false;
        const QRect field =
            combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
        // The families of the fonts installed are the user's, and may be of any length.
        const bool fonts = qobject_cast<hx::ui::components::FontDropdown*>(combo);
        // With a font list the condition is false from the start, so only its closed field goes
        // unmeasured; its open list is still checked below.
        for (int index = 0; !fonts && index < combo->count(); ++index) {
            const QString text = combo->itemText(index);
            // Two pixels of slack, plus the icon and a gap of 4 where there is one. A text of 60
            // px with a 16 px icon needs 60 + 2 + 16 + 4 = 82, so a field of 81 px is reported and
            // one of 82 px passes.
            int needed = combo->fontMetrics().horizontalAdvance(text) + 2;
            if (!combo->itemIcon(index).isNull())
                needed += combo->iconSize().width() + 4;
            if (needed > field.width())
                clipped << QString("%1: \"%2\" in a field of %3 px, needs %4")
                               .arg(where, text)
                               .arg(field.width())
                               .arg(needed);
        }

        combo->showPopup();
        const QAbstractItemView* view = combo->view();
        // The viewport's width is read only once the list is up. A list that stays shut becomes a
        // complaint of its own, so it cannot pass for one that fits.
        if (!test::WaitUntil([view] { return view->isVisible(); })) {
            clipped << QString("%1: the list of \"%2\" did not open").arg(where, combo->currentText());
            continue;
        }
        // The entries are drawn as menu items, whose text starts behind a column for icons.
        for (int index = 0; index < combo->count(); ++index) {
            // Uses the metrics of the list, whose font may differ from that of the field. The
            // indent is added for entries without an icon too.
            const int needed = view->fontMetrics().horizontalAdvance(combo->itemText(index)) +
                               hx::ui::CustomStyle::MenuTextIndent() + hx::ui::CustomStyle::MenuTextEndMargin();
            if (needed > view->viewport()->width())
                clipped << QString("%1: \"%2\" in a list of %3 px, needs %4")
                               .arg(where, combo->itemText(index))
                               .arg(view->viewport()->width())
                               .arg(needed);
        }
        // The counter keeps apart the pictures of several lists under one `where`. The replacement
        // runs over the finished name: "painting editor brush" and 1 give
        // "dropdown-painting-editor-brush-1". The picture has to be taken before the popup is
        // hidden.
        test::SaveScreenshot(view->window(), QString("dropdown-%1-%2").arg(where).arg(++shown).replace(' ', '-'));
        combo->hidePopup();
    }
    return clipped;
}

class DropDowns : public test::BoardWindowFixture
{
protected:
    // The call needs no instance, so what it clears outlives any one panel. GoogleTest builds a
    // new fixture for each test, so each starts with it cleared.
    DropDowns() { PropertiesWidget::ClearLastItemsHash(); }
};

// The border width list showed "No bord..." and "Extra Th...", the swatch's formats "He", "RG", "HS" and "Of", and
// the painting editor's border styles "Dashe".
TEST_F(DropDowns, ShowEveryEntryWholeInTheSettingsWindow)
{
    hx::ui::widgets::SettingsEditor* editor = window.EnsureSettingsEditor();
    editor->show();
    QStringList clipped;
    for (QAbstractButton* category :
         editor->findChild<hx::ui::components::CategoryList*>()->findChildren<QAbstractButton*>()) {
        // The click switches the category and the flush lets its page settle before it is
        // measured. The category's text goes into the complaint to tell the pages apart.
        QTest::mouseClick(category, Qt::LeftButton);
        test::FlushEvents();
        clipped << ClippedEntries(*editor, "settings " + category->text());
    }
    EXPECT_TRUE(clipped.isEmpty()) << clipped.join('\n').toStdString();
}

TEST_F(DropDowns, ShowEveryEntryWholeInThePropertiesPanel)
{
    OpenNewProject("board");
    BoardCanvas& canvas = ActiveCanvas();
    const struct {
        const char* kind;
        BaseRectItem* item;
    } selections[] = {
        {"text", AddItemAt<TextItem>({0, 0, 200, 100})},     {"image", AddItemAt<ImageItem>({300, 0, 200, 100})},
        {"shape", AddItemAt<ShapeItem>({600, 0, 100, 100})}, {"swatch", AddItemAt<ColorSwatchItem>({800, 0, 100, 100})},
        {"line", AddItemAt<LineItem>({0, 300, 100, 100})},
    };
    QStringList clipped;
    for (const auto& [kind, item] : selections) {
        // Clearing first leaves one item selected, so the panel is filled for that kind alone and
        // not for a mixture.
        canvas.scene()->clearSelection();
        item->setSelected(true);
        canvas.TryFillPropertiesOnSelection();
        test::FlushEvents();
        ASSERT_TRUE(canvas.IsPropertiesWidgetVisible()) << kind;
        clipped << ClippedEntries(*canvas.GetPropertiesWidget(), QString("properties ") + kind);
    }
    EXPECT_TRUE(clipped.isEmpty()) << clipped.join('\n').toStdString();
}

TEST_F(DropDowns, ShowEveryEntryWholeInThePaintingEditorAndTheProjectsPage)
{
    hx::paint::PainterWidget editor;
    editor.resize(1200, 800);
    editor.show();
    test::FlushEvents();
    // Covers the editor with its popups still closed; the loop below then measures each panel with
    // the panel itself as root.
    QStringList clipped = ClippedEntries(editor, "painting editor");
    using hx::paint::EditorTopBar;
    const struct {
        const char* name;
        EditorTopBar::Role button;
        QWidget* panel;
    } panels[] = {
        {"brush", EditorTopBar::BrushSettings, editor.ToolPanel()},
        {"layers", EditorTopBar::Layers, editor.Layers()},
        {"appearance", EditorTopBar::CanvasAppearance, editor.AppearancePanel()},
    };
    for (const auto& [name, button, panel] : panels) {
        editor.TopBar()->TogglePopup(button);
        ASSERT_TRUE(test::WaitUntil([panel] { return panel->isVisible(); })) << name;
        clipped << ClippedEntries(*panel, QString("painting editor ") + name);
        // The second toggle closes the popup again, so the next one opens from the same starting
        // state.
        editor.TopBar()->TogglePopup(button);
    }

    MakeProject("board");
    // Opened after the project was made, and `CurrentPage` is asked only once the events have run,
    // so that it names the new page.
    window.OpenProjectsPage();
    test::FlushEvents();
    clipped << ClippedEntries(*CurrentPage(), "projects page");
    EXPECT_TRUE(clipped.isEmpty()) << clipped.join('\n').toStdString();
}

} // namespace
