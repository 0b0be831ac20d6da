/*
 * Drives a SettingsEditor window over a small tree of settings and checks that the fields on
 * screen, the UserPreferences in memory and the settings file agree. An accepted change in a field
 * goes to the preferences, while the file is written by a save or when the window hides or closes.
 * A shortcut or pointer binding that is already taken goes through ShortcutConflictPopup first,
 * and nothing is stored until the popup is answered. The fixture finds rows by setting key through
 * the object names of their labels, so the tests do not depend on the layout.
 */
#include "framework/settings/editor/SettingsEditor.h"

#include "framework/input/InputManager.h"
#include "framework/input/PointerInputButton.h"
#include "framework/input/ShortcutConflictPopup.h"
#include "framework/settings/EditorTypes.h"
#include "framework/settings/SettingItem.h"
#include "framework/settings/SettingsCategory.h"
#include "framework/settings/UserPreferences.h"
#include "framework/settings/editor/FolderPicker.h"
#include "framework/ui/UiHelpers.h"
#include "framework/ui/components/buttons/CategoryButton.h"
#include "framework/ui/components/inputs/EnumDropdown.h"
#include "framework/ui/components/inputs/SearchLineEdit.h"
#include "framework/ui/components/inputs/Toggle.h"
#include "framework/ui/theme/UiEnums.h"
#include "framework/ui/widgets/color/ColorButton.h"
#include "framework/ui/widgets/color/ColorPicker.h"
#include "framework/ui/widgets/color/ColorSwatches.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/FewWords.h"
#include "tests/support/ScriptedDesktop.h"
#include "tests/support/ScriptedMessageBoxes.h"
#include "tests/support/Testing.h"
#include "tests/support/WidgetInput.h"

#include <QAbstractButton>
#include <QAction>
#include <QContextMenuEvent>
#include <QDoubleSpinBox>
#include <QKeySequenceEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include <memory>

namespace {

using namespace hx::ui;
using namespace hx::ui::settings::editortypes;
using hx::ui::widgets::PointerInputButton;
using hx::ui::widgets::SettingsEditor;
using hx::ui::widgets::ShortcutConflictPopup;

/// A tree with a setting of every editor kind, a subcategory, shortcuts in two categories and pointer bindings.
class Tree : public UserPreferences
{
public:
    // Each category is filled before AddCategory hands it to the preferences, and Finalize comes
    // last, when the tree is complete.
    Tree()
        : UserPreferences("editortest")
    {
        auto* canvas = Category("canvas", "Canvas");
        // Without an editor name the type of the value decides the field: a bool gets a Toggle, a
        // float a QDoubleSpinBox, an int a QSpinBox, a string a QLineEdit and a QColor a
        // ColorButton.
        Add(canvas, "snap", "Snap to grid", true);
        Add(canvas, "spacing", "Grid spacing", 0.5f)->SetUIMaxValue(10.0f);
        // The row of a slider holds a QSpinBox as well, and that is where the tests type.
        Add(canvas, "columns", "Columns", 3, settings::editortypes::SLIDER)->SetUIMaxValue(12);
        Add(canvas, "title", "Window title", QString("Board"));
        // Read as text, the value is the name of the enumerator, such as "Medium", in this process
        // and in one that loads the file.
        Add(canvas, "size", "Element size", QVariant::fromValue(EUIElementSize::Medium), ENUM)
            ->SetMetaEnum(QMetaEnum::fromType<EUIElementSize>());
        Add(canvas, "projects", "Projects folder", QString(), FOLDER_PICKER);
        Add(canvas, "grid_colour", "Grid colour", QColor(Qt::gray));
        Add(canvas, "scripts", "Script folders", QStringList(), PATH_LIST);
        // Settings of a subcategory are looked up under its own id: "advanced" with "cache", not
        // "canvas" with "cache".
        auto* advanced = new SettingsCategory(canvas, "advanced", [] { return QString("Advanced"); });
        Add(advanced, "cache", "Cache size", 64)->SetUIMaxValue(1024);
        canvas->AddSubcategory(advanced);
        AddCategory(canvas);

        auto* keys = Category("keys", "Keys");
        Add(keys, "zoom_in", "Zoom in", QString("Ctrl+="), SHORTCUT_EDIT);
        Add(keys, "zoom_out", "Zoom out", QString("Ctrl+-"), SHORTCUT_EDIT);
        // The "; " separates two alternative shortcuts. A comma would join keys into one sequence
        // instead, as in "Ctrl+K, Ctrl+K".
        Add(keys, "erase", "Erase", QString("Del; Backspace"), SHORTCUT_EDIT);
        // The context keeps this Ctrl+Z apart from the other rows, so that zoom_out can take the
        // same keys without a conflict.
        Add(keys, "paint_undo", "Undo a stroke", QString("Ctrl+Z"), SHORTCUT_EDIT)->SetShortcutContext("painter");
        AddCategory(keys);

        auto* pointer = Category("pointer", "Pointer");
        Add(pointer, "pan_button", "Pan", QString("Middle MB"), MOUSE_BUTTON_EDIT);
        Add(pointer, "lasso_button", "Lasso", QString("Alt+Left MB"), MOUSE_BUTTON_EDIT);
        AddCategory(pointer);
        Finalize();
    }

    SettingItem* Item(const QString& category, const QString& key) const { return GetSetting(category, key); }

private:
    // The lambda copies the name, since the reference ends with the call while the text can be
    // asked for later, for example after a language change.
    SettingsCategory* Category(const QString& id, const QString& name)
    {
        return new SettingsCategory(this, id, [name] { return name; });
    }

    // The value is passed twice, so that the current value and the default start out equal:
    // resetting "title" gives "Board" again. An empty editor name leaves the choice of field to
    // the type of the value.
    static SettingItem* Add(SettingsCategory* category, const QString& key, const QString& name, const QVariant& value,
                            const QString& editor = {})
    {
        auto* item = new SettingItem(category, key, name, value, value, QString(), editor);
        category->AddSetting(item);
        return item;
    }
};

// Gives each test its own preferences, input manager and window, the window already shown. Helpers
// look widgets up anew on each call, because Rebuild replaces the rows and a pointer kept from
// before it no longer leads to the row on screen.
class SettingsWindow : public testing::Test
{
protected:
    SettingsWindow()
    {
        editor->show();
        test::FlushEvents();
    }

    // The row itself is reached from its label, which lies two levels below it. An unknown key
    // gives null.
    QWidget* RowOf(const QString& key) const
    {
        auto* label = editor->findChild<QLabel*>("label_" + key);
        return label ? label->parentWidget()->parentWidget() : nullptr;
    }

    // Takes the first child of the given type anywhere in the row, so an inner field such as the
    // spin box beside a slider is found too. Null means that there is no such row or that the row
    // has no such child.
    template <typename Editor>
    Editor* EditorOf(const QString& key) const
    {
        QWidget* row = RowOf(key);
        return row ? row->findChild<Editor*>() : nullptr;
    }

    QKeySequenceEdit* Shortcut(const QString& key) const { return EditorOf<QKeySequenceEdit>(key); }

    /// Types a key sequence into a shortcut row and ends the entry as a press of Enter elsewhere would.
    void Rebind(QKeySequenceEdit* edit, const QKeySequence& sequence)
    {
        // Setting the sequence from code does not end the entry. The check for conflicts and the
        // write follow editingFinished, so the signal is emitted by hand.
        edit->setKeySequence(sequence);
        emit edit->editingFinished();
    }

    // The popup exists while it is closed too, so a test asks IsOpen or isVisible about its state
    // and not whether this is null.
    ShortcutConflictPopup* Popup() const { return editor->findChild<ShortcutConflictPopup*>(); }

    // Searches just the popup, by the text in the current language; null when no button carries
    // it.
    QPushButton* PopupButton(const QString& text) const
    {
        for (QPushButton* button : Popup()->findChildren<QPushButton*>()) {
            if (button->text() == text)
                return button;
        }
        return nullptr;
    }

    /// The entries of the context menu that a right click on `widget` opens; empty when none opens.
    static QStringList ContextMenuOf(QWidget* widget)
    {
        QStringList entries;
        // Queued before the event is sent: should the menu run an event loop of its own, the timer
        // fires inside it, reads the entries and closes the menu. Otherwise FlushEvents gives the
        // timer its turn, which must come before the list it refers to goes out of scope.
        QTimer::singleShot(0, [&entries] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                for (const QAction* action : menu->actions())
                    entries << action->text();
                menu->close();
            }
        });
        QContextMenuEvent event(QContextMenuEvent::Mouse, {2, 2}, widget->mapToGlobal(QPoint(2, 2)));
        QCoreApplication::sendEvent(widget, &event);
        test::FlushEvents();
        return entries;
    }

    QStringList VisibleRows() const
    {
        QStringList keys;
        for (const QLabel* label : editor->findChildren<QLabel*>()) {
            // isVisibleTo leaves out labels hidden by themselves or by a parent, whether or not
            // the window is on screen. Headings are named "category_label_..." and so fail the
            // prefix test. mid(6) cuts "label_", which turns "label_snap" into "snap".
            if (label->objectName().startsWith("label_") && label->isVisibleTo(editor.get()))
                keys << label->objectName().mid(6);
        }
        // Sorted, so that the expected lists do not depend on the order of the rows in the window.
        keys.sort();
        return keys;
    }

    void Search(const QString& text)
    {
        editor->findChild<SearchLineEdit*>()->GetLineEdit()->setText(text);
        // The search waits for a pause in typing.
        ASSERT_TRUE(test::WaitUntil([&] {
            // Waits for all timers below the editor and so need not know which one the search
            // uses; any other timer left running there would hold this up as well.
            const QList<QTimer*> timers = editor->findChildren<QTimer*>();
            return std::ranges::none_of(timers, [](const QTimer* timer) { return timer->isActive(); });
        }));
    }

    QString FileValue(const QString& group, const QString& key) const
    {
        // Reads the stored value through QSettings, under a path such as "canvas/title", and not
        // the value the preferences hold in memory. The two differ until a save.
        return preferences.GetUserSettings().value(group + "/" + key).toString();
    }

    // The order of these members matters: the editor is built last, from a pointer to the
    // preferences, and is destroyed first, while the preferences and the input manager still
    // exist.
    Tree preferences;
    hx::input::InputManager input;
    std::unique_ptr<SettingsEditor> editor = std::make_unique<SettingsEditor>(&preferences, nullptr);
};

TEST_F(SettingsWindow, EachEditorWritesItsSettingAtOnceAndANewProcessReadsItBack)
{
    QTemporaryDir folder;
    // The second process runs this same test. It loads the file that the first one wrote, checks
    // the values and leaves; the first process starts it at the very end, once the file is
    // complete.
    if (test::IsSecondProcess()) {
        preferences.LoadSettings();
        EXPECT_EQ(preferences.GetSettingValue("canvas", "snap").toString(), "false");
        EXPECT_EQ(preferences.GetSettingValue("canvas", "spacing").toDouble(), 2.5);
        EXPECT_EQ(preferences.GetSettingValue("canvas", "columns").toInt(), 7);
        EXPECT_EQ(preferences.GetSettingValue("canvas", "title").toString(), "Boardxyz");
        EXPECT_EQ(preferences.GetSettingValue("canvas", "size").toString(), "Large");
        // The temporary folder of the first process has a name unknown here, so the check is just
        // that some folder was stored.
        EXPECT_FALSE(preferences.GetSettingValue("canvas", "projects").toString().isEmpty());
        EXPECT_EQ(preferences.GetSettingValue("canvas", "grid_colour").value<QColor>(), QColor(0xf0c808));
        EXPECT_EQ(preferences.GetSettingValue("canvas", "scripts").toStringList(), QStringList{"/scripts/mine"});
        EXPECT_EQ(preferences.GetSettingValue("advanced", "cache").toInt(), 65);
        return;
    }
    QSignalSpy changes(&preferences, &UserPreferences::settingChanged);

    QTest::mouseClick(EditorOf<components::Toggle>("snap"), Qt::LeftButton);
    auto* spacing = EditorOf<QDoubleSpinBox>("spacing");
    // Selecting the old number first makes the typed one replace it.
    spacing->selectAll();
    QTest::keyClicks(spacing, "2.5");
    QTest::keyClick(spacing, Qt::Key_Return);
    auto* columns = EditorOf<QSpinBox>("columns");
    columns->selectAll();
    QTest::keyClicks(columns, "1");
    // A number is written once it is typed, not each number on the way to it: a server would restart on each.
    EXPECT_EQ(preferences.GetSettingValue("canvas", "columns").toInt(), 3) << "written while typing";
    // Takes the 1 back, so that the number ends as 7. With 17 it would lie above the maximum of
    // 12.
    QTest::keyClick(columns, Qt::Key_Backspace);
    QTest::keyClicks(columns, "7");
    QTest::keyClick(columns, Qt::Key_Return);
    auto* title = EditorOf<QLineEdit>("title");
    title->setFocus();
    // Moves the cursor to the end without selecting, so that the typing adds to "Board" and gives
    // "Boardxyz".
    title->end(false);
    const qsizetype before = changes.size();
    QTest::keyClicks(title, "xyz");
    EXPECT_EQ(changes.size() - before, 3) << "every keystroke writes";
    auto* size = EditorOf<components::EnumDropdown>("size");
    // The entry is found by the number of the enumerator, so neither the order of the list nor its
    // texts matter.
    size->setCurrentIndex(size->findData(static_cast<int>(EUIElementSize::Large)));
    {
        test::ScriptedDesktop desktop;
        // Each answer is queued just before the click that asks for it.
        desktop.AnswerFileDialog(folder.path());
        QTest::mouseClick(EditorOf<hx::ui::widgets::FolderPicker>("projects")->findChild<QAbstractButton*>(),
                          Qt::LeftButton);
        desktop.AnswerFileDialog("/scripts/mine");
        QTest::mouseClick(test::ByToolTip(*RowOf("scripts"), "Add a scripts search folder"), Qt::LeftButton);
    }
    auto* colour = EditorOf<hx::ui::widgets::ColorButton>("grid_colour");
    QTest::mouseClick(colour, Qt::LeftButton);
    test::FlushEvents();
    // The picker opens as a popup window of its own, so it is not looked for inside the row.
    auto* picker = qobject_cast<hx::ui::widgets::ColorPicker*>(QApplication::activePopupWidget());
    ASSERT_TRUE(picker);
    auto* swatches = picker->findChild<hx::ui::widgets::ColorSwatches*>();
    test::FlushEvents(); // the default swatches are replaced on the next turn
    // The buttons are fetched after the events have run, because those of the turn before have
    // been replaced. The second one carries the colour checked below, 0xf0c808.
    QTest::mouseClick(swatches->findChildren<hx::ui::widgets::ColorButton*>().at(1), Qt::LeftButton);
    picker->close();
    // One step up from 64 gives 65, and a step counts as a finished entry, with no Return needed.
    QTest::keyClick(EditorOf<QSpinBox>("cache"), Qt::Key_Up);

    EXPECT_FALSE(preferences.GetSettingValue("canvas", "snap").toBool());
    EXPECT_DOUBLE_EQ(preferences.GetSettingValue("canvas", "spacing").toDouble(), 2.5);
    EXPECT_EQ(preferences.GetSettingValue("canvas", "columns").toInt(), 7);
    EXPECT_EQ(preferences.GetSettingValue("canvas", "title").toString(), "Boardxyz");
    EXPECT_EQ(preferences.GetSettingValue("canvas", "size").toString(), "Large");
    EXPECT_EQ(preferences.GetSettingValue("canvas", "projects").toString(), QDir(folder.path()).absolutePath());
    EXPECT_EQ(preferences.GetSettingValue("canvas", "grid_colour").value<QColor>(), QColor(0xf0c808));
    EXPECT_EQ(colour->GetColor(), QColor(0xf0c808));
    EXPECT_EQ(preferences.GetSettingValue("canvas", "scripts").toStringList(), QStringList{"/scripts/mine"});
    EXPECT_EQ(preferences.GetSettingValue("advanced", "cache").toInt(), 65);

    // The values have reached the preferences but not the file. Hiding writes them, and this must
    // happen before the second process starts, or it would load the old ones.
    EXPECT_TRUE(editor->HasUnsavedChanges());
    editor->hide();
    EXPECT_FALSE(editor->HasUnsavedChanges());
    EXPECT_TRUE(test::RunSecondProcess());
}

// The wheel over a field of the page, which a plain spin box or drop-down took for itself, changed the setting under
// the pointer while the user meant to scroll past it.
TEST_F(SettingsWindow, TheWheelChangesOnlyAFieldInUse)
{
    auto* spacing = EditorOf<QDoubleSpinBox>("spacing");
    auto* columns = EditorOf<QSpinBox>("columns");
    auto* size = EditorOf<components::EnumDropdown>("size");
    // One notch up and two down: a field that took the wheel would end one step lower. Equal turns
    // would cancel out and hide the change.
    for (QWidget* field : std::initializer_list<QWidget*>{spacing, columns, size}) {
        ASSERT_TRUE(field);
        test::TurnWheel(field, QRectF(field->rect()).center(), 120);
        test::TurnWheel(field, QRectF(field->rect()).center(), -240);
        // The wheel must not bring the focus either, since a field with focus takes the next turn
        // for itself.
        EXPECT_FALSE(field->hasFocus()) << field->metaObject()->className();
    }
    EXPECT_DOUBLE_EQ(preferences.GetSettingValue("canvas", "spacing").toDouble(), 0.5);
    EXPECT_EQ(preferences.GetSettingValue("canvas", "columns").toInt(), 3);
    EXPECT_EQ(preferences.GetSettingValue("canvas", "size").toString(), "Medium");

    // Once the user works in it, the field takes the wheel.
    columns->setFocus();
    ASSERT_TRUE(test::WaitUntil([&] { return columns->hasFocus(); }));
    // With the focus in the field, one notch takes it from 3 to 4.
    test::TurnWheel(columns, QRectF(columns->rect()).center(), 120);
    EXPECT_EQ(preferences.GetSettingValue("canvas", "columns").toInt(), 4);
}

TEST_F(SettingsWindow, ShowsALongShortcutAndALongSearchPromptWhole)
{
    // As long as the prompt and the bindings run in the longer languages.
    QLineEdit* search = editor->findChild<SearchLineEdit*>()->GetLineEdit();
    search->setPlaceholderText("Search through every one of the settings and their descriptions...");
    QLineEdit* shortcut = Shortcut("zoom_in")->findChild<QLineEdit*>();
    // Four modifiers and a long key name make a binding far longer than the usual ones.
    Rebind(Shortcut("zoom_in"), QKeySequence(Qt::CTRL | Qt::ALT | Qt::SHIFT | Qt::META | Qt::Key_Backspace));
    // The prompt was put in by hand, so the field is sent a language change, on which it measures
    // its text again.
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(search, &change);
    test::FlushEvents();

    const struct {
        QLineEdit* line;
        QString text;
    } fields[] = {{search, search->placeholderText()}, {shortcut, shortcut->text()}};
    for (const auto& [line, text] : fields) {
        // Makes sure the text is long enough to matter: one that fits a plain line edit would pass
        // the next check even if the field never grew.
        EXPECT_GT(line->fontMetrics().horizontalAdvance(text), line->fontMetrics().horizontalAdvance('x') * 17)
            << "longer than a line edit's usual width: " << text.toStdString();
        EXPECT_GE(line->width(), hx::ui::LineEditWidthForText(*line, text)) << text.toStdString();
    }
}

TEST_F(SettingsWindow, OpensOverItsWindowAndWithinItsScreen)
{
    QWidget window;
    window.resize(300, 200);
    window.show();
    SettingsEditor over(&preferences, &window);
    over.show();
    // The position and the frame of a window are settled once it is exposed, so the geometry is
    // read after that.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&over));
    // The window is built larger than the test screen, as it is larger than a screen at scale 2.
    EXPECT_TRUE(window.screen()->availableGeometry().contains(over.frameGeometry()))
        << testing::PrintToString(over.frameGeometry());
    // Asks just that the window covers the centre of its parent, not that the two centres meet,
    // since staying on the screen can shift it.
    EXPECT_TRUE(over.frameGeometry().contains(window.geometry().center()));
}

TEST_F(SettingsWindow, BuildingTheRowsWritesNothingAndHidesNoRowOfTheFirstCategory)
{
    // "cache" is among them because the rows of a subcategory show together with their parent
    // category.
    EXPECT_EQ(VisibleRows(), (QStringList{"cache", "columns", "grid_colour", "projects", "scripts", "size", "snap",
                                          "spacing", "title"}));
    // Putting the stored values into the fields must not count as an edit.
    EXPECT_FALSE(editor->HasUnsavedChanges());
    EXPECT_TRUE(editor->findChild<QLabel*>("category_label_advanced")->isVisibleTo(editor.get()));
    EXPECT_FALSE(editor->findChild<QLabel*>("category_label_keys")->isVisibleTo(editor.get()));
}

TEST_F(SettingsWindow, SearchFiltersAcrossCategoriesAndACategoryIdJumpsToIt)
{
    Search("zoom");
    EXPECT_EQ(VisibleRows(), (QStringList{"zoom_in", "zoom_out"}));
    // The names are searched, and across the subcategory too: "Element size" and "Cache size"
    // match, although the key of the second is "cache".
    Search("size");
    EXPECT_EQ(VisibleRows(), (QStringList{"cache", "size"}));
    EXPECT_TRUE(editor->findChild<QLabel*>("category_label_advanced")->isVisibleTo(editor.get()));
    EXPECT_FALSE(editor->findChild<QLabel*>("category_label_keys")->isVisibleTo(editor.get()));

    // Spaces around the text and its case do not matter. The word is in neither row's name, so it
    // is the category that matches and shows all its rows.
    Search("  POINTER ");
    EXPECT_EQ(VisibleRows(), (QStringList{"lasso_button", "pan_button"}));

    Search("nothing matches this");
    EXPECT_TRUE(VisibleRows().isEmpty());
    EXPECT_FALSE(editor->findChild<QLabel*>("category_label_canvas")->isVisibleTo(editor.get()));

    // A jump showed the category while the list still marked the first one.
    Search("keys");
    EXPECT_EQ(VisibleRows(), (QStringList{"erase", "paint_undo", "zoom_in", "zoom_out"}));
    // Collects the marked buttons into a list, so that a second marked one would fail the
    // comparison as well.
    QStringList marked;
    for (const auto* button : editor->findChildren<components::CategoryButton*>()) {
        if (button->isChecked())
            marked << button->text();
    }
    EXPECT_EQ(marked, QStringList{"Keys"});
}

TEST_F(SettingsWindow, SavingTakesANewSnapshotSoThatEditingBackIsWrittenOnClose)
{
    auto* title = EditorOf<QLineEdit>("title");
    title->setText("Middle");
    editor->OnSaveSettings();
    EXPECT_EQ(FileValue("canvas", "title"), "Middle");
    // "Board" is what the window opened with, but the save has made "Middle" the state to compare
    // with. Measured against the opening value nothing would have changed, and the file would keep
    // "Middle".
    title->setText("Board");
    editor->close();
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(FileValue("canvas", "title"), "Board");

    // Shown again without edits, hiding writes nothing.
    editor->show();
    // Puts a value into the stored settings that the editor knows nothing of. If hiding wrote
    // again without need, it would be overwritten with "Board".
    preferences.GetUserSettings().setValue("canvas/title", "Elsewhere");
    editor->hide();
    EXPECT_EQ(FileValue("canvas", "title"), "Elsewhere");
}

// A save that did not reach the file was taken as the saved state, so hiding the window never tried again.
TEST_F(SettingsWindow, WhatCouldNotBeWrittenStaysUnsavedAndHidingTriesAgain)
{
    const QString path = preferences.FilePath();
    // A directory takes the place of the settings file, so that writing fails until the directory
    // is removed further down.
    QFile::remove(path);
    ASSERT_TRUE(QDir().mkpath(path));
    EditorOf<QLineEdit>("title")->setText("Kept");
    editor->OnSaveSettings();
    EXPECT_TRUE(editor->HasUnsavedChanges());

    ASSERT_TRUE(QDir(path).removeRecursively());
    editor->hide();
    EXPECT_EQ(FileValue("canvas", "title"), "Kept");
}

// Reopening the window counted what could not be written as saved: once the file could be written again, closing the
// window wrote nothing. A save made elsewhere is what the file holds, so that an edit back to the old value is written.
TEST_F(SettingsWindow, WhatCouldNotBeWrittenStaysUnsavedWhenTheWindowOpensAgain)
{
    const QString path = preferences.FilePath();
    QFile::remove(path);
    ASSERT_TRUE(QDir().mkpath(path));
    EditorOf<QLineEdit>("title")->setText("Kept");
    // This write fails as well, and showing the window again must not turn the unsaved "Kept" into
    // the saved state.
    editor->hide();
    editor->show();
    EXPECT_TRUE(editor->HasUnsavedChanges());

    ASSERT_TRUE(QDir(path).removeRecursively());
    editor->hide();
    EXPECT_EQ(FileValue("canvas", "title"), "Kept");

    editor->show();
    // Set and saved without the window, so that the file now holds "Saved elsewhere".
    preferences.SetSettingValue("canvas", "title", "Saved elsewhere");
    ASSERT_TRUE(preferences.SaveSettings());
    EditorOf<QLineEdit>("title")->setText("Middle");
    // "Kept" is the last text this window wrote itself. It has to be written again, because the
    // comparison is with "Saved elsewhere", which the file holds now.
    EditorOf<QLineEdit>("title")->setText("Kept");
    editor->hide();
    EXPECT_EQ(FileValue("canvas", "title"), "Kept");
}

TEST_F(SettingsWindow, ResettingARowPutsTheDefaultIntoItsEditorAndSurvivesARebuild)
{
    auto* size = EditorOf<components::EnumDropdown>("size");
    // Moves away from the default, Medium, so that the reset has something to undo.
    size->setCurrentIndex(0);
    ASSERT_EQ(preferences.GetSettingValue("canvas", "size").toString(), "Small");
    // The reset is the first action of the row; value(0) gives null instead of failing when there
    // is none.
    QAction* reset = RowOf("size")->actions().value(0);
    ASSERT_TRUE(reset);
    EXPECT_EQ(reset->text(), "Reset");
    reset->trigger();
    EXPECT_EQ(preferences.GetSettingValue("canvas", "size").toString(), "Medium");
    // The field has to follow the reset and not go on showing "Small".
    EXPECT_EQ(size->currentData().toInt(), static_cast<int>(EUIElementSize::Medium));

    // A toggle follows changes made elsewhere too.
    preferences.SetSettingValue("canvas", "snap", false);
    EXPECT_FALSE(EditorOf<components::Toggle>("snap")->isChecked());

    QWidget* oldRow = RowOf("title");
    editor->Rebuild();
    test::FlushEvents();
    // Changing and resetting after the rebuild sends the value through the new rows once the old
    // ones have been replaced.
    preferences.SetSettingValue("canvas", "title", "Changed");
    preferences.ResetSettingValue("canvas", "title");
    EXPECT_EQ(preferences.GetSettingValue("canvas", "title").toString(), "Board");
    EXPECT_NE(RowOf("title"), oldRow);
}

// One click on "Reset to defaults" took every setting back without a word, shortcuts and keys included.
TEST_F(SettingsWindow, ResettingEverySettingAsksFirst)
{
    preferences.SetSettingValue("canvas", "title", "Mine");
    QAbstractButton* reset = nullptr;
    for (QAbstractButton* button : editor->findChildren<QAbstractButton*>()) {
        if (button->text() == "Reset to defaults")
            reset = button;
    }
    ASSERT_TRUE(reset);

    test::ScriptedMessageBoxes boxes;
    // The answer is queued before the click, because the box opens and is answered while the click
    // is being handled.
    boxes.Answer("Cancel");
    reset->click();
    ASSERT_EQ(boxes.Titles(), QStringList{"Reset to defaults"});
    EXPECT_EQ(preferences.GetSettingValue("canvas", "title").toString(), "Mine");

    boxes.Answer("Reset");
    reset->click();
    // Two boxes in all: an earlier answer does not spare the user the question on the next click.
    EXPECT_EQ(boxes.Shown().size(), 2);
    EXPECT_EQ(preferences.GetSettingValue("canvas", "title").toString(), "Board");
}

TEST_F(SettingsWindow, AFreeShortcutIsWrittenAndAnEmptyOneClearsTheBinding)
{
    Rebind(Shortcut("zoom_in"), QKeySequence("Ctrl+I"));
    EXPECT_EQ(preferences.GetSettingValue("keys", "zoom_in").toString(), "Ctrl+I");
    EXPECT_FALSE(Popup()->IsOpen());
    // An empty sequence clashes with nothing. It is stored as an empty string and does not bring
    // the default back.
    Rebind(Shortcut("zoom_in"), QKeySequence());
    EXPECT_EQ(preferences.GetSettingValue("keys", "zoom_in").toString(), "");
    // Another context than the painter's may reuse the painter's keys.
    Rebind(Shortcut("zoom_out"), QKeySequence("Ctrl+Z"));
    EXPECT_EQ(preferences.GetSettingValue("keys", "zoom_out").toString(), "Ctrl+Z");
}

// The field holds one key sequence, and a shortcut with alternatives showed only its first: Backspace, which erases
// too, was nowhere to be seen.
TEST_F(SettingsWindow, AShortcutWithAlternativesShowsThemAllUntilItIsRebound)
{
    // Joins both sequences in the form the user sees, for example "Del; Backspace"; the names of
    // the keys depend on the platform.
    const QString both = QKeySequence::listToString({QKeySequence(Qt::Key_Delete), QKeySequence(Qt::Key_Backspace)},
                                                    QKeySequence::NativeText);
    // Reads the line edit that Qt keeps inside the field, under the name Qt gives it, because
    // keySequence() returns a single sequence and cannot show the alternatives.
    const auto shown = [this] {
        return Shortcut("erase")->findChild<QLineEdit*>("qt_keysequenceedit_lineedit")->text();
    };
    EXPECT_EQ(shown(), both);
    // Showing the window again takes the keys from the entry's action.
    QAction action("Erase");
    // The name links the action to the setting with the same key.
    action.setObjectName("erase");
    action.setShortcuts({QKeySequence(Qt::Key_Delete), QKeySequence(Qt::Key_Backspace)});
    input.RegisterAction(&action);
    editor->hide();
    editor->show();
    EXPECT_EQ(shown(), both);
    // The action is a local variable, so it leaves the input manager before it is destroyed.
    input.UnregisterAction(&action);

    // A new binding replaces both alternatives and not just the first.
    Rebind(Shortcut("erase"), QKeySequence("Ctrl+E"));
    EXPECT_EQ(preferences.GetSettingValue("keys", "erase").toString(), "Ctrl+E");
    EXPECT_EQ(shown(), QKeySequence("Ctrl+E").toString(QKeySequence::NativeText));
    preferences.ResetSettingValue("keys", "erase");
    EXPECT_EQ(shown(), both);
}

TEST_F(SettingsWindow, ApplyingTheConflictPopupStoresWhatEveryRowShows)
{
    // Ctrl+- belongs to zoom_out, so this entry opens the popup and writes nothing.
    Rebind(Shortcut("zoom_in"), QKeySequence("Ctrl+-"));
    EXPECT_EQ(preferences.GetSettingValue("keys", "zoom_in").toString(), "Ctrl+=") << "nothing written yet";
    ASSERT_TRUE(Popup()->IsOpen());
    // The popup counts as open before it appears on the screen, and a simulated click needs it
    // visible.
    ASSERT_TRUE(test::WaitUntil([&] { return Popup()->isVisible(); }));

    const QList<QKeySequenceEdit*> rows = Popup()->findChildren<QKeySequenceEdit*>();
    ASSERT_EQ(rows.size(), 2);
    // The second row belongs to zoom_out, which held the keys; the first is the shortcut being
    // changed. Moving zoom_out to Ctrl+O ends the clash, and Apply becomes available.
    rows[1]->setKeySequence(QKeySequence("Ctrl+O"));
    emit rows[1]->editingFinished();
    QPushButton* apply = PopupButton("Apply");
    ASSERT_TRUE(apply && apply->isEnabled());
    QTest::mouseClick(apply, Qt::LeftButton);

    // Both rows are stored together, the one edited in the window and the one edited in the popup.
    EXPECT_EQ(preferences.GetSettingValue("keys", "zoom_in").toString(), "Ctrl+-");
    EXPECT_EQ(preferences.GetSettingValue("keys", "zoom_out").toString(), "Ctrl+O");
    // The fields in the window must show the applied keys as well, including zoom_out, which was
    // never edited there.
    EXPECT_EQ(Shortcut("zoom_in")->keySequence(), QKeySequence("Ctrl+-"));
    EXPECT_EQ(Shortcut("zoom_out")->keySequence(), QKeySequence("Ctrl+O"));
    EXPECT_FALSE(Popup()->IsOpen());
}

TEST_F(SettingsWindow, CancellingTheConflictPopupBringsBackWhatWasLastAcceptedEvenAfterAReset)
{
    // Accepts Ctrl+J, then resets the setting outside the field. The last accepted value is now
    // Ctrl+=, and a field that remembered just its own entries would bring back Ctrl+J.
    Rebind(Shortcut("zoom_in"), QKeySequence("Ctrl+J"));
    preferences.ResetSettingValue("keys", "zoom_in");
    ASSERT_EQ(Shortcut("zoom_in")->keySequence(), QKeySequence("Ctrl+="));

    Rebind(Shortcut("zoom_in"), QKeySequence("Ctrl+-"));
    ASSERT_TRUE(test::WaitUntil([&] { return Popup()->isVisible(); }));
    // Inside the popup Escape cancels and is not taken as a new shortcut, although a field for key
    // sequences has received it.
    QTest::keyClick(Popup()->findChild<QKeySequenceEdit*>(), Qt::Key_Escape);

    EXPECT_FALSE(Popup()->IsOpen());
    EXPECT_EQ(Shortcut("zoom_in")->keySequence(), QKeySequence("Ctrl+="));
    EXPECT_EQ(preferences.GetSettingValue("keys", "zoom_in").toString(), "Ctrl+=");
    EXPECT_EQ(preferences.GetSettingValue("keys", "zoom_out").toString(), "Ctrl+-");
}

TEST_F(SettingsWindow, ASharedShortcutWarnsInBothRowsAndNamesTheOther)
{
    QAction action("Zoom everything");
    action.setObjectName("zoom_all");
    action.setShortcut(QKeySequence("Ctrl+="));
    input.RegisterAction(&action);
    // Writing to the item goes past the check that a field makes, which is how two settings can
    // share Ctrl+= without the popup. The action above makes a third user of the keys.
    preferences.Item("keys", "zoom_out")->SetValue("Ctrl+=");
    editor->Rebuild();
    // Lets waiting events run before it looks, so that the warning is up to date. Without a
    // conflict there is no label or its tooltip is empty, and both give an empty string.
    const auto warning = [&](const QString& key) {
        test::FlushEvents();
        QLabel* label = Shortcut(key)->parentWidget()->findChild<QLabel*>();
        return label ? label->toolTip() : QString();
    };
    editor->ShowShortcutConflicts();
    // Names the others that share the keys, actions and settings alike, but not the row itself.
    EXPECT_EQ(warning("zoom_in"), "Conflicts: Zoom everything, Zoom out");
    EXPECT_EQ(warning("zoom_out"), "Conflicts: Zoom everything, Zoom in");
    EXPECT_TRUE(warning("paint_undo").isEmpty());
    // Showing the conflicts has moved the window from the first category to the shortcuts, with
    // the row that has no conflict still in place.
    EXPECT_EQ(VisibleRows(), (QStringList{"erase", "paint_undo", "zoom_in", "zoom_out"}));
    input.UnregisterAction(&action);
    // With the action gone and zoom_out cleared, zoom_in alone has Ctrl+=. Its warning must go
    // although its own binding did not change.
    Rebind(Shortcut("zoom_out"), QKeySequence());
    EXPECT_TRUE(warning("zoom_in").isEmpty());
}

TEST_F(SettingsWindow, ThePointerButtonCapturesModifiersWithAButtonAndIsGuardedAgainstTakenBindings)
{
    auto* pan = EditorOf<PointerInputButton>("pan_button");
    // This click starts the capture and is not itself taken as the binding.
    QTest::mouseClick(pan, Qt::LeftButton);
    ASSERT_TRUE(pan->IsCapturing());
    // Modifiers alone do not end the capture. They are gathered until a mouse button completes the
    // binding, here Ctrl and Shift with the right button.
    QTest::keyPress(pan, Qt::Key_Control, Qt::ControlModifier);
    QTest::keyPress(pan, Qt::Key_Shift, Qt::ControlModifier | Qt::ShiftModifier);
    // A held key repeats, and some window systems send a release with each repeat.
    QKeyEvent repeat(QEvent::KeyRelease, Qt::Key_Shift, Qt::ControlModifier | Qt::ShiftModifier, QString(), true);
    // The last argument of the event marks it as a repeat. Shift is still held, so the capture has
    // to go on.
    QCoreApplication::sendEvent(pan, &repeat);
    EXPECT_TRUE(pan->IsCapturing());
    QTest::mousePress(pan, Qt::RightButton, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(preferences.GetSettingValue("pointer", "pan_button").toString(), "Ctrl+Shift+Right MB");

    // The lasso's binding is taken: nothing is written until the popup is answered.
    QTest::mouseClick(pan, Qt::LeftButton);
    // Alt with the left button is what lasso_button holds, "Alt+Left MB".
    QTest::mousePress(pan, Qt::LeftButton, Qt::AltModifier);
    EXPECT_EQ(preferences.GetSettingValue("pointer", "pan_button").toString(), "Ctrl+Shift+Right MB");
    ASSERT_TRUE(test::WaitUntil([&] { return Popup()->isVisible(); }));
    EXPECT_EQ(Popup()->findChildren<PointerInputButton*>().size(), 2);

    QTest::mouseClick(PopupButton("Cancel"), Qt::LeftButton);
    // Cancelling puts the last accepted binding back into the button too, not just into the
    // preferences.
    EXPECT_EQ(pan->ToString(), "Ctrl+Shift+Right MB");
    EXPECT_EQ(preferences.GetSettingValue("pointer", "lasso_button").toString(), "Alt+Left MB");
}

TEST_F(SettingsWindow, ARightClickOnARowOffersResetButNotOverAPointerButton)
{
    // The click lands on the label, and the menu of the row around it must open.
    EXPECT_EQ(ContextMenuOf(editor->findChild<QLabel*>("label_title")), QStringList{"Reset"});
    Search("pointer");
    // The right button can itself be a binding, as "Ctrl+Shift+Right MB" shows, so no menu may
    // open over this field.
    EXPECT_TRUE(ContextMenuOf(EditorOf<PointerInputButton>("pan_button")).isEmpty());
}

TEST_F(SettingsWindow, AHeldKeyDoesNotEndAShortcutEntry)
{
    // Builds the key events by hand, because a repeat is told from a new press by the repeat mark
    // and the timestamp, and both have to be chosen here.
    const auto send = [](QWidget* target, QEvent::Type type, bool marked, quint64 timestamp) {
        QKeyEvent event(type, Qt::Key_K, Qt::ControlModifier, "k", marked);
        event.setTimestamp(timestamp);
        QCoreApplication::sendEvent(target, &event);
    };
    QKeySequenceEdit* edit = Shortcut("zoom_in");
    QSignalSpy finished(edit, &QKeySequenceEdit::editingFinished);
    edit->setFocus();
    send(edit, QEvent::KeyPress, false, 1000);
    // Some window systems mark the repeats of a held key; others send each as a release and a press with one
    // timestamp.
    for (quint64 repeat = 1; repeat <= 4; ++repeat) {
        send(edit, QEvent::KeyPress, true, 1000 + repeat * 10);
        send(edit, QEvent::KeyRelease, true, 1000 + repeat * 10);
    }
    // The release and the press of one repeat share a timestamp: 2040, 2080, 2120 and 2160. That
    // tells them from a real release, which no press follows at the same time.
    for (quint64 repeat = 1; repeat <= 4; ++repeat) {
        send(edit, QEvent::KeyRelease, false, 2000 + repeat * 40);
        send(edit, QEvent::ShortcutOverride, false, 2000 + repeat * 40);
        send(edit, QEvent::KeyPress, false, 2000 + repeat * 40);
    }
    test::FlushEvents();
    // Eight repeats of both kinds have neither lengthened the sequence nor ended it.
    EXPECT_EQ(edit->keySequence(), QKeySequence("Ctrl+K"));
    EXPECT_EQ(finished.size(), 0);
    send(edit, QEvent::KeyRelease, false, 3000);
    // The end of the entry comes some time after the real release, since the field first waits for
    // a further key.
    ASSERT_TRUE(test::WaitUntil([&] { return finished.size() == 1; }));
    EXPECT_EQ(preferences.GetSettingValue("keys", "zoom_in").toString(), "Ctrl+K");

    // Pressing the key again is no repeat.
    QKeySequenceEdit* other = Shortcut("zoom_out");
    other->setFocus();
    send(other, QEvent::KeyPress, false, 4000);
    send(other, QEvent::KeyRelease, false, 4100);
    // The release came at 4100 and this press at 4200, so the times differ and the key counts as
    // the second of the sequence.
    send(other, QEvent::KeyPress, false, 4200);
    EXPECT_EQ(other->keySequence(), QKeySequence("Ctrl+K, Ctrl+K"));
}

} // namespace

namespace {

// The field waits a second for the next key of a sequence, and took the Return or Escape that followed at once for it:
// "F7, Return".
TEST_F(SettingsWindow, ReturnEndsAShortcutEntryAndEscapeGivesItUp)
{
    QKeySequenceEdit* edit = Shortcut("zoom_in");
    QSignalSpy finished(edit, &QKeySequenceEdit::editingFinished);
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_F7);
    // Comes at once, while the field would still accept another key of the sequence.
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(edit->keySequence(), QKeySequence(Qt::Key_F7));
    EXPECT_EQ(finished.size(), 1);
    EXPECT_EQ(preferences.GetSettingValue("keys", "zoom_in").toString(), "F7");

    // The entry has ended: the next key starts a new one.
    QTest::keyClick(edit, Qt::Key_F8, Qt::ShiftModifier);
    EXPECT_EQ(edit->keySequence(), QKeySequence(Qt::SHIFT | Qt::Key_F8));
    QTest::keyClick(edit, Qt::Key_Escape);
    // Escape goes back to the last accepted shortcut and not to an empty field.
    EXPECT_EQ(edit->keySequence().toString().toStdString(), "F7");
    QTest::keyClick(edit, Qt::Key_F9);
    EXPECT_EQ(edit->keySequence(), QKeySequence(Qt::Key_F9)) << "the entry given up still waits for keys";
    // Enter on the keypad ends the entry just as Return does.
    QTest::keyClick(edit, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(preferences.GetSettingValue("keys", "zoom_in").toString(), "F9");

    // Pressed first, either key is a shortcut like any other.
    QTest::keyClick(edit, Qt::Key_Escape);
    EXPECT_EQ(edit->keySequence(), QKeySequence(Qt::Key_Escape));
}

} // namespace

namespace {

// The rows' and categories' "Reset", the popup's title and buttons and the fields' prompt kept the language they were
// made in; the prompt was English in the languages that Qt has no catalogue for.
TEST_F(SettingsWindow, EveryTextFollowsAChangeOfLanguage)
{
    // Empties the binding, so that the field shows its prompt, which is one of the texts checked
    // below.
    Rebind(Shortcut("zoom_in"), QKeySequence());
    test::FewWords window("hx::ui::widgets::SettingsEditor", {{"Reset", "Zurücksetzen"}});
    test::FewWords popup("hx::ui::widgets::ShortcutConflictPopup",
                         {{"Shortcut conflict", "Tastenkonflikt"}, {"Cancel", "Abbrechen"}, {"Apply", "Anwenden"}});
    // The prompt belongs to Qt's own class, so it is translated under the context
    // "QKeySequenceEdit".
    test::FewWords field("QKeySequenceEdit", {{"Press shortcut", "Tastenkürzel drücken"}});
    for (QTranslator* translator : std::initializer_list<QTranslator*>{&window, &popup, &field})
        QCoreApplication::installTranslator(translator);
    // The widgets take up the new language when their waiting events are handled.
    test::FlushEvents();

    EXPECT_EQ(ContextMenuOf(RowOf("title")), QStringList{"Zurücksetzen"});
    for (const auto* button : editor->findChildren<components::CategoryButton*>())
        EXPECT_EQ(button->actions().value(0)->text(), "Zurücksetzen");
    EXPECT_EQ(Shortcut("zoom_in")->findChild<QLineEdit*>()->placeholderText(), "Tastenkürzel drücken");

    // Delete is one of the two alternatives of "erase", which is enough for a conflict, and so the
    // popup opens in the new language.
    Rebind(Shortcut("zoom_out"), QKeySequence(Qt::Key_Delete));
    ASSERT_TRUE(test::WaitUntil([&] { return Popup()->isVisible(); }));
    EXPECT_TRUE(PopupButton("Abbrechen"));
    EXPECT_TRUE(PopupButton("Anwenden"));
    const QList<QLabel*> labels = Popup()->findChildren<QLabel*>();
    EXPECT_TRUE(std::ranges::any_of(labels, [](const QLabel* label) { return label->text() == "Tastenkonflikt"; }));
}

} // namespace

namespace {

// The search field was emptied with its signals held back, so it kept the clear button and the width of the search it
// no longer held, and cut its prompt short.
TEST_F(SettingsWindow, ClickingACategoryEmptiesTheSearchFieldWholly)
{
    QLineEdit* search = editor->findChild<SearchLineEdit*>()->GetLineEdit();
    search->setPlaceholderText("Search through every one of the settings and their descriptions...");
    // Returns once the search has run, so that the field is in its searching state when the
    // category is clicked.
    Search("zoom");
    QAbstractButton* keys = nullptr;
    for (auto* button : editor->findChildren<components::CategoryButton*>()) {
        if (button->text() == "Keys")
            keys = button;
    }
    ASSERT_TRUE(keys);
    QTest::mouseClick(keys, Qt::LeftButton);
    test::FlushEvents();

    EXPECT_TRUE(search->text().isEmpty());
    EXPECT_EQ(VisibleRows(), (QStringList{"erase", "paint_undo", "zoom_in", "zoom_out"}));
    // The field must have gone back to the width that its long prompt needs, not the one for
    // "zoom".
    EXPECT_GE(search->minimumWidth(), hx::ui::LineEditWidthForText(*search, search->placeholderText()));
    const QToolButton* clear = nullptr;
    for (const QToolButton* button : search->findChildren<QToolButton*>()) {
        // The clear button is one that QLineEdit makes itself, so it can be told from others just
        // by the name Qt gives its action.
        if (button->defaultAction() && button->defaultAction()->objectName() == "_q_qlineeditclearaction")
            clear = button;
    }
    ASSERT_TRUE(clear);
    // It fades out.
    EXPECT_TRUE(test::WaitUntil([&] { return clear->property("opacity").toDouble() == 0.0; }))
        << "a clear button for no text";
}

} // namespace
