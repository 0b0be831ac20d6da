/*
 * Drives the hotbar editor as a user would, with synthetic drops, clicks and typing, and compares
 * three places: the tiles on show, the slots in the config and the file behind it. Edits live in
 * the tiles until Save passes them to the config and the file; `Open()` fills the tiles from the
 * config again. Calling `LoadFromJson()` after a save therefore proves that the file, and not just
 * memory, holds the change. The config is shared by all the tests, while the editor is new for
 * each.
 */
#include "framework/input/hotbar/HotbarEditor.h"

#include "framework/input/HotbarConfig.h"
#include "framework/input/hotbar/HotbarActionList.h"
#include "framework/input/hotbar/HotbarSlotWidget.h"
#include "tests/support/FewWords.h"
#include "tests/support/Testing.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTimer>

#include <memory>

namespace {

using namespace hx::ui::widgets;

// Starts a test with "undo" and "redo" in slots 0 and 1, both in the config and in its file, and
// with the editor open. The reset and the save in the constructor wipe out what an earlier test
// left in the shared config.
class Hotbar : public testing::Test
{
protected:
    Hotbar()
    {
        config.SetDefaultSlotActions({"undo", "redo"});
        config.ResetToDefaults();
        config.SaveToJson();
        // The last entry has no id and must never be listed, so the full palette shows three
        // entries and not four.
        editor.SetPaletteProvider([] {
            return QList<HotbarPaletteEntry>{{"undo", "main_menu_edit", "Undo", {}, {}},
                                             {"redo", "main_menu_edit", "Redo", {}, {}},
                                             {"crop", "main_menu_item", "Crop image", {}, {}},
                                             {"", "main_menu_item", "No id", {}, {}}};
        });
        editor.SetMenuFilters([] {
            return QList<HotbarMenuFilter>{{"main_menu_edit", "Edit"}, {"main_menu_item", "Item"}};
        });
        // An empty info is how the host says that it does not know an action. Known ids come back
        // in capitals, so a tooltip such as "UNDO [1]" shows that the name came from here and not
        // from the palette's "Undo".
        editor.SetActionResolver([](const QString& id) {
            return id == "ghost" ? HotbarActionInfo{} : HotbarActionInfo{{}, id.toUpper(), {}};
        });
        editor.Open();
        editor.show();
        test::FlushEvents();
    }

    // Looks a tile up by its own index, as the order in which `findChildren` returns widgets need
    // not be the slot order. Gives null if there is no such tile.
    HotbarSlotWidget* Tile(int slot) const
    {
        for (HotbarSlotWidget* tile : editor.findChildren<HotbarSlotWidget*>()) {
            if (tile->GetIndex() == slot)
                return tile;
        }
        return nullptr;
    }

    QStringList Tiles() const
    {
        QStringList ids;
        for (int slot = 0; slot < HotbarConfig::kSlotCount; ++slot)
            ids << Tile(slot)->GetActionName();
        return ids;
    }

    // Reads the rows from the model that the view shows, so search text and menu filter have
    // already been applied.
    QStringList Listed() const
    {
        QStringList texts;
        const QAbstractItemModel* model = editor.findChild<HotbarActionList*>()->model();
        for (int row = 0; row < model->rowCount(); ++row)
            texts << model->index(row, 0).data().toString();
        return texts;
    }

    // Compares the text on show, so a button is found under its translated name once the language
    // changes. The null for no match lets a test wait for a button to appear.
    QPushButton* Button(const QString& text) const
    {
        for (QPushButton* button : editor.findChildren<QPushButton*>()) {
            if (button->text() == text)
                return button;
        }
        return nullptr;
    }

    /// Drops an action onto a tile or the palette as a drag from the palette or another application would.
    static void Drop(const QString& id, QWidget* target)
    {
        QMimeData mime;
        mime.setData(kHotbarActionMimeType, id.toUtf8());
        Drop(mime, target);
    }

    /// Drops what a drag from `tile` carries.
    static void DropTile(HotbarSlotWidget* tile, QWidget* target)
    {
        // The caller owns the drag data, and the events sent by `Drop` only point to it, so it has
        // to live until they have been handled. Unlike the bare id that the other helper sends, it
        // lets the target tell which tile the drag came from: that makes a swap out of a move.
        const std::unique_ptr<QMimeData> mime(tile->CreateDragData());
        Drop(*mime, target);
    }

    // Sends the enter event first, since Qt gives a drop only to a widget that has accepted the
    // drag. A failed `ASSERT_TRUE` leaves this helper alone, and the test that called it goes on.
    static void Drop(const QMimeData& mime, QWidget* target)
    {
        // A list view takes its drops through its viewport.
        if (auto* view = qobject_cast<QAbstractItemView*>(target))
            target = view->viewport();
        const QPoint centre = target->rect().center();
        QDragEnterEvent enter(centre, Qt::CopyAction, &mime, Qt::LeftButton, {});
        QCoreApplication::sendEvent(target, &enter);
        ASSERT_TRUE(enter.isAccepted());
        QDropEvent drop(centre, Qt::CopyAction, &mime, Qt::NoButton, {});
        QCoreApplication::sendEvent(target, &drop);
        EXPECT_TRUE(drop.isAccepted());
    }

    HotbarActionList* Palette() const { return editor.findChild<HotbarActionList*>(); }

    HotbarConfig& config = *HotbarConfig::Get();
    HotbarEditor editor;
};

TEST_F(Hotbar, DroppingAnActionOnASlotMovesItThereAndOnlySaveWritesIt)
{
    EXPECT_EQ(Tiles().mid(0, 3), (QStringList{"undo", "redo", ""}));
    EXPECT_EQ(Tile(0)->toolTip(), "UNDO [1]");

    // The palette's "undo" is already in slot 0. An action may be in one slot only, so the drop
    // empties slot 0 as it fills slot 5.
    Drop("undo", Tile(5));
    EXPECT_EQ(Tiles().mid(0, 6), (QStringList{"", "redo", "", "", "", "undo"}));
    Drop("crop", Tile(9));
    EXPECT_EQ(Tile(9)->toolTip(), "CROP [0]");

    QTest::mouseClick(Button("Cancel"), Qt::LeftButton);
    EXPECT_FALSE(editor.isVisible());
    EXPECT_EQ(config.GetActionNameForSlot(0), "undo");
    EXPECT_EQ(config.GetActionNameForSlot(9), "");
    editor.Open();
    EXPECT_EQ(Tiles().mid(0, 2), (QStringList{"undo", "redo"}));

    Drop("undo", Tile(4));
    // The spy is set up after the drop, and the count of one then belongs to Save alone.
    QSignalSpy changed(&config, &HotbarConfig::configChanged);
    QTest::mouseClick(Button("Save"), Qt::LeftButton);
    EXPECT_EQ(changed.size(), 1);
    config.LoadFromJson();
    EXPECT_EQ(config.GetActionNameForSlot(0), "");
    EXPECT_EQ(config.GetActionNameForSlot(4), "undo");

    editor.Open();
    // Reset puts the defaults on the tiles only; the config keeps "undo" in slot 4 until a save.
    QTest::mouseClick(Button("Reset"), Qt::LeftButton);
    EXPECT_EQ(Tiles().mid(0, 5), (QStringList{"undo", "redo", "", "", ""}));
    EXPECT_EQ(config.GetActionNameForSlot(4), "undo") << "Reset saves nothing";

    // A damaged file gives the defaults.
    test::WriteFile(config.GetStoragePath(), "{\"slots\": [");
    config.LoadFromJson();
    editor.Open();
    EXPECT_EQ(Tiles().mid(0, 5), (QStringList{"undo", "redo", "", "", ""}));
}

TEST_F(Hotbar, TilesSwapWithEachOtherAndATileDroppedOnThePaletteEmptiesItsSlot)
{
    DropTile(Tile(0), Tile(5));
    EXPECT_EQ(Tiles().mid(0, 6), (QStringList{"", "redo", "", "", "", "undo"}));
    // The key in the tooltip belongs to the slot and not to the action: "undo" had [1] in slot 0
    // and has [6] in slot 5.
    EXPECT_EQ(Tile(5)->toolTip(), "UNDO [6]");
    EXPECT_TRUE(Tile(0)->toolTip().isEmpty());

    DropTile(Tile(1), Tile(5));
    EXPECT_EQ(Tiles().mid(0, 6), (QStringList{"", "undo", "", "", "", "redo"}));
    DropTile(Tile(5), Tile(5));
    EXPECT_EQ(Tiles().mid(0, 6), (QStringList{"", "undo", "", "", "", "redo"})) << "a tile dropped on itself";
    // Dragging the empty tile 3 onto "undo" in slot 1 trades the two, so "undo" goes to slot 3 and
    // nothing is lost.
    DropTile(Tile(3), Tile(1));
    EXPECT_EQ(Tiles().mid(0, 6), (QStringList{"", "", "", "undo", "", "redo"})) << "an empty tile swaps too";

    DropTile(Tile(3), Palette());
    EXPECT_EQ(Tiles().mid(0, 6), (QStringList{"", "", "", "", "", "redo"}));
    // A palette entry dropped back on the palette changes nothing.
    Drop("crop", Palette());
    EXPECT_EQ(Tiles().mid(0, 6), (QStringList{"", "", "", "", "", "redo"}));
    EXPECT_EQ(Listed(), (QStringList{"Undo", "Redo", "Crop image"}));

    QTest::mouseClick(Button("Save"), Qt::LeftButton);
    config.LoadFromJson();
    EXPECT_EQ(config.GetActionNameForSlot(0), "");
    EXPECT_EQ(config.GetActionNameForSlot(5), "redo");
}

TEST_F(Hotbar, ASaveThatCannotBeWrittenSaysSoAndKeepsThePanelOpen)
{
    // The label is found by its usual text and the pointer kept, because the failed save replaces
    // that text with the error.
    QLabel* hint = nullptr;
    for (QLabel* label : editor.findChildren<QLabel*>()) {
        if (label->text() == "Drag and drop actions to and from the hotbar")
            hint = label;
    }
    ASSERT_TRUE(hint);
    // A folder where the file should be: nothing can be written there.
    const QString path = config.GetStoragePath();
    // The fixture's save has created the file, so it must go before a folder can take its path.
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QDir().mkpath(path));
    Drop("crop", Tile(9));
    QSignalSpy changed(&config, &HotbarConfig::configChanged);
    QSignalSpy saved(&editor, &HotbarEditor::saved);
    QTest::mouseClick(Button("Save"), Qt::LeftButton);

    EXPECT_TRUE(editor.isVisible());
    EXPECT_EQ(changed.size(), 0);
    EXPECT_EQ(saved.size(), 0);
    EXPECT_EQ(config.GetActionNameForSlot(9), "") << "the bar keeps what the file holds";
    EXPECT_TRUE(hint->text().startsWith("The hotbar could not be saved: ")) << hint->text().toStdString();
    EXPECT_EQ(Tile(9)->GetActionName(), "crop") << "the edit is still there to save again";

    ASSERT_TRUE(QDir(path).removeRecursively());
    QTest::mouseClick(Button("Save"), Qt::LeftButton);
    EXPECT_FALSE(editor.isVisible());
    EXPECT_EQ(changed.size(), 1);
    config.LoadFromJson();
    EXPECT_EQ(config.GetActionNameForSlot(9), "crop");
    editor.Open();
    EXPECT_EQ(hint->text(), "Drag and drop actions to and from the hotbar");
}

TEST_F(Hotbar, AnOpenPanelFollowsTheLanguageAndKeepsItsSearchAndFilter)
{
    // Translates at each call, so the providers below return the words of the language installed
    // when the editor asks them again.
    const auto text = [](const char* source) { return QCoreApplication::translate("HotbarHost", source); };
    editor.SetPaletteProvider([text] {
        return QList<HotbarPaletteEntry>{{"undo", "main_menu_edit", text("Undo"), {}, {}},
                                         {"redo", "main_menu_edit", text("Redo"), {}, {}},
                                         {"crop", "main_menu_item", text("Crop"), {}, {}}};
    });
    editor.SetActionResolver([text](const QString& id) {
        return HotbarActionInfo{{}, text(id == "undo" ? "Undo" : "Redo"), {}};
    });
    editor.Open();
    QTest::mouseClick(Button("Edit"), Qt::LeftButton);
    QLineEdit* search = nullptr;
    for (QLineEdit* field : editor.findChildren<QLineEdit*>()) {
        if (field->placeholderText() == "Search actions...")
            search = field;
    }
    ASSERT_TRUE(search);
    // "re" is in both "Redo" and "Rehacer" but in neither "Undo" nor "Deshacer". One search text
    // thus has to leave the same single entry in both languages.
    QTest::keyClicks(search, "re");
    ASSERT_EQ(Listed(), QStringList{"Redo"});

    test::FewWords spanish({"HotbarHost", "hx::ui::widgets::HotbarEditor"},
                           {{"Undo", "Deshacer"}, {"Redo", "Rehacer"}, {"Save", "Guardar"}});
    QCoreApplication::installTranslator(&spanish);
    // The editor may take up the new language only when events are handled, hence the wait before
    // the checks that follow.
    EXPECT_TRUE(test::WaitUntil([this] { return Button("Guardar"); }));
    EXPECT_EQ(Listed(), QStringList{"Rehacer"}) << "the entries in the new language, still searched and filtered";
    EXPECT_TRUE(Button("Edit")->isChecked());
    EXPECT_EQ(Tile(0)->toolTip(), "Deshacer [1]");
    QCoreApplication::removeTranslator(&spanish);
    EXPECT_TRUE(test::WaitUntil([this] { return Tile(0)->toolTip() == "Undo [1]"; }));
}

TEST_F(Hotbar, AnActionTheHostDoesNotKnowShowsEmptyButIsKept)
{
    config.SetSlotAction(2, "ghost");
    editor.Open();
    EXPECT_EQ(Tile(2)->GetActionName(), "");
    EXPECT_TRUE(Tile(2)->toolTip().isEmpty());
    // The tile is blank, yet saving must not write that blank over "ghost".
    QTest::mouseClick(Button("Save"), Qt::LeftButton);
    EXPECT_EQ(config.GetActionNameForSlot(2), "ghost");
}

TEST_F(Hotbar, SearchAndOneMenuFilterNarrowThePalette)
{
    EXPECT_EQ(Listed(), (QStringList{"Undo", "Redo", "Crop image"}));
    auto* palette = editor.findChild<HotbarActionList*>();
    // Case and outer spaces do not count in a search: this finds "Crop image".
    palette->SetSearchText("  IMAGE ");
    EXPECT_EQ(Listed(), QStringList{"Crop image"});
    palette->SetSearchText("");

    QTest::mouseClick(Button("Edit"), Qt::LeftButton);
    EXPECT_EQ(Listed(), (QStringList{"Undo", "Redo"}));
    QTest::mouseClick(Button("Item"), Qt::LeftButton);
    EXPECT_FALSE(Button("Edit")->isChecked());
    EXPECT_EQ(Listed(), QStringList{"Crop image"});

    // Reopening keeps the filter that is switched on, and applies it.
    editor.Open();
    EXPECT_TRUE(Button("Item")->isChecked());
    EXPECT_EQ(Listed(), QStringList{"Crop image"});
    // A click on the filter that is already on switches it off and brings back all three entries.
    QTest::mouseClick(Button("Item"), Qt::LeftButton);
    EXPECT_EQ(Listed().size(), 3);
}

} // namespace
