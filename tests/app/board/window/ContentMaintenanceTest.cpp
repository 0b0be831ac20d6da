#include "app/identifiers/Settings.h"
#include "app/items/media/GifItem.h"
#include "app/items/media/ImageItem.h"
#include "app/items/media/video/VideoItem.h"
#include "app/items/undo/SetItemPropertyCommand.h"
#include "app/notes/NoteEditorWindow.h"
#include "app/notes/NoteStorage.h"
#include "app/projects/JsonFile.h"
#include "app/projects/Project.h"
#include "framework/notes/NoteEditorWidget.h"
#include "framework/settings/UserPreferences.h"
#include "framework/ui/components/inputs/Toggle.h"
#include "framework/ui/dialogs/MessageBoxDialog.h"
#include "framework/ui/theme/ThemeManager.h"
#include "tests/support/BoardWindowFixture.h"
#include "tests/support/EnglishCatalogue.h"
#include "tests/support/HttpServer.h"
#include "tests/support/MediaFixtures.h"
#include "tests/support/ScriptedMessageBoxes.h"

#include <QJsonArray>
#include <QLabel>
#include <QListView>
#include <QRegularExpression>
#include <QScreen>
#include <QTreeWidget>
#include <QUndoGroup>
#include <QUndoStack>

#include <sys/stat.h>

namespace {

class ContentMaintenance : public test::BoardWindowFixture
{
protected:
    ContentMaintenance()
        : project(OpenNewProject(::testing::UnitTest::GetInstance()->current_test_info()->name()))
        , content(project.filePath("content"))
    {
    }

    QString Content(const QString& name) const { return content.absoluteFilePath(name); }

    QUuid AddImage(const QString& path)
    {
        const QUuid uid = ActiveCanvas().AddItemFromlocalFile(path, {});
        EXPECT_FALSE(uid.isNull()) << path.toStdString();
        return uid;
    }
    QString FileOf(const QUuid& uid) const
    {
        const auto* image = qobject_cast<ImageItem*>(ActiveCanvas().GetItemByUuid(uid).lock().data());
        return image ? image->GetFilePath() : QString();
    }

    /// A note of this board with one image block for each file.
    QUuid AddNote(const QStringList& files)
    {
        NoteStorage& notes = *window.CurrentNoteStorage();
        const QUuid id = notes.CreateNote("Refs");
        hx::ui::widgets::NoteDocument note = notes.LoadNote(id);
        QList<hx::ui::widgets::NoteDocument::SerializedBlock> blocks;
        for (const QString& file : files)
            blocks.append({hx::ui::widgets::BlockType::Image, QJsonObject{{"file", file}}});
        note.SetBlocks(blocks);
        EXPECT_TRUE(notes.SaveNote(id, note));
        return id;
    }
    QStringList NoteFiles(const QUuid& id) const
    {
        QStringList files;
        for (const auto& block : window.CurrentNoteStorage()->LoadNote(id).GetBlocks())
            files.append(block.data["file"].toString());
        return files;
    }

    void Select(const QList<QUuid>& uids) { ActiveCanvas().ReplaceSelectionWith(uids); }

    const QDir project;
    const QDir content;
};

TEST_F(ContentMaintenance, CleanupOffersOnlyUnusedFilesAtTheTopAndTrashesOnlyThose)
{
    AddImage(test::MakeImage(Content("used.png")));
    AddNote({Content("noted.png")});
    test::MakeImage(Content("noted.png"));
    // Kept for a reference to another file of the same name.
    test::MakeImage(Content("twin.png"));
    AddImage(test::MakeImage("elsewhere/twin.png"));
    test::MakeImage(Content("sub/deep.png"));
    test::MakeImage(Content(".hidden.png"));
    const QString unusedImage = test::MakeImage(Content("unused.png"));
    const QString unusedText = test::WriteFile(Content("unused.txt"), "text");

    EXPECT_EQ(window.FindUnusedProjectContentFiles(), (QSet<QString>{unusedImage, unusedText}));

    QList<std::pair<QString, bool>> rows;
    const auto readRows = [&](hx::ui::widgets::MessageBoxDialog& box) {
        test::SaveScreenshot(&box, "unused-files");
        auto* list = box.findChild<QListView*>();
        const QAbstractItemModel& model = *list->model();
        // A chosen thumbnail is framed, as the view's highlight lies under it.
        const auto framed = [&] {
            const QRect cell = list->visualRect(model.index(0, 0));
            return list->viewport()->grab().toImage().pixel(cell.topLeft() + QPoint(1, 1)) ==
                   hx::ui::ThemeColor(hx::ui::PRIMARY).rgb();
        };
        EXPECT_TRUE(framed());
        list->clearSelection();
        EXPECT_FALSE(framed());
        for (int row = 0; row < model.rowCount(); ++row)
            rows.append(
                {model.index(row, 0).data().toString(), !model.index(row, 0).data(Qt::DecorationRole).isNull()});
    };
    boxes.Answer("Cancel", readRows);
    window.OnRemoveUnusedProjectFiles();
    EXPECT_TRUE(boxes.Last().text.contains("Following files are not used in project."));
    // An image shows as itself, any other file by its name.
    EXPECT_EQ(rows, (QList<std::pair<QString, bool>>{{"", true}, {"unused.txt", false}}));
    EXPECT_TRUE(QFileInfo::exists(unusedImage) && QFileInfo::exists(unusedText));

    boxes.Answer("Commit");
    window.OnRemoveUnusedProjectFiles();
    EXPECT_EQ(test::ListFiles(content.absolutePath()),
              (QStringList{".hidden.png", "noted.png", "notes/" + test::ListFiles(Content("notes")).value(0),
                           "sub/deep.png", "twin.png", "used.png"}));

    // Nothing left to offer: nothing is shown.
    window.OnRemoveUnusedProjectFiles();
    EXPECT_EQ(boxes.Shown().size(), 2);
}

// The clean-up once trashed the file of a deleted item, and an undo of the deletion brought the item back without it.
TEST_F(ContentMaintenance, CleanupKeepsTheFilesThatAnUndoOrRedoBringsBack)
{
    const QString deleted = test::MakeImage(Content("deleted.png"));
    Select({AddImage(deleted)});
    ActiveCanvas().DeleteSelectedItems();
    // A relinked item's old file comes back with an undo; that of an undone addition with a redo.
    const QUuid relinked = AddImage(test::MakeImage(Content("before.png")));
    const QString after = test::MakeImage(Content("after.png"));
    ActiveCanvas().PushCommand(
        new SetItemPropertyCommand(&ActiveCanvas(), relinked, "filePath", FileOf(relinked), after));
    AddImage(test::MakeImage(Content("undone.png")));
    QUndoStack& history = *ActiveCanvas().GetUndoStack();
    history.undo();
    const QString unused = test::MakeImage(Content("unused.png"));
    ASSERT_FALSE(ActiveCanvas().GetItemByUuid(relinked).isNull());
    ASSERT_EQ(FileOf(relinked), after);

    EXPECT_EQ(window.FindUnusedProjectContentFiles(), (QSet<QString>{unused}));
    boxes.Answer("Commit");
    window.OnRemoveUnusedProjectFiles();
    EXPECT_FALSE(QFileInfo::exists(unused));

    for (const char* name : {"deleted.png", "before.png", "after.png", "undone.png"})
        EXPECT_TRUE(QFileInfo::exists(Content(name))) << name;
}

// Pictures that an undone step had written, such as extracted frames or a selection made into a picture, stayed in
// the content folder once the next step dropped the undone one for good, with nothing left to name them.
TEST_F(ContentMaintenance, AStepDroppedForGoodTakesTheFilesThatOnlyItNamed)
{
    const QUuid shown = AddImage(test::MakeImage(Content("shared.png")));
    AddImage(test::MakeImage(Content("saved.png")));
    ASSERT_TRUE(SaveAndWait());
    AddImage(test::MakeImage(Content("dropped.png")));
    AddImage(Content("shared.png"));
    QUndoStack& history = *ActiveCanvas().GetUndoStack();
    history.setIndex(history.index() - 3);
    ASSERT_TRUE(QFileInfo::exists(Content("dropped.png")));

    Select({shown});
    ActiveCanvas().ToggleGrayscaleOnSelection();
    ASSERT_FALSE(history.canRedo());
    EXPECT_FALSE(QFileInfo::exists(Content("dropped.png")));
    // The saved board names the one, an item on the board the other.
    EXPECT_TRUE(QFileInfo::exists(Content("saved.png")));
    EXPECT_TRUE(QFileInfo::exists(Content("shared.png")));
}

// A pasted file's copy is named after its source, so boards of two projects that pasted the same file each hold a file
// of the same name. When a new step dropped the undone paste for good, the copy stayed, named by nothing, because the
// other board named a file of that name in its own folder.
TEST_F(ContentMaintenance, AStepDroppedForGoodTakesItsFileThoughAnotherProjectHoldsOneOfTheSameName)
{
    const QUuid shown = AddImage(test::MakeImage(Content("shown.png")));
    OpenNewProject("other");
    const QString theirs = ActiveCanvas().WritableContentFolder().absoluteFilePath("copy.png");
    const QUuid other = AddImage(test::MakeImage(test::ScratchPath("elsewhere.png"), {10, 10}, Qt::red));
    ActiveCanvas().GetItemByUuid(other).lock()->setProperty("filePath", test::MakeImage(theirs));
    ASSERT_TRUE(window.ActivateTab(0));

    AddImage(test::MakeImage(Content("copy.png")));
    QUndoStack& history = *ActiveCanvas().GetUndoStack();
    history.undo();
    ASSERT_TRUE(history.canRedo());
    ASSERT_TRUE(QFileInfo::exists(Content("copy.png")));

    Select({shown});
    ActiveCanvas().ToggleGrayscaleOnSelection();
    ASSERT_FALSE(history.canRedo());
    EXPECT_FALSE(QFileInfo::exists(Content("copy.png")));
    EXPECT_TRUE(QFileInfo::exists(theirs));
}

// The records that the board keeps for kinds it cannot show lost their files: Cleanup offered them as unused, Save
// Project As left them behind, and a record whose properties were not a list was written back without them.
TEST_F(ContentMaintenance, TheFilesOfRecordsKeptAsTheyAreStayWithTheBoard)
{
    AddImage(test::MakeImage(Content("used.png")));
    test::MakeImage(Content("later.png"));
    test::MakeImage(Content("kept.png"));
    const QString unused = test::MakeImage(Content("unused.png"));
    const QJsonObject later{
        {"type", "ItemOfALaterVersion"},
        {"properties", QJsonArray{QJsonObject{{"name", "filePath"}, {"type", "QString"}, {"value", "later.png"}}}}};
    const QJsonObject notAList{{"type", "ImageItem"}, {"properties", QJsonObject{{"filePath", "kept.png"}}}};
    QJsonArray records = ActiveCanvas().Serialize(false, false).value("items").toArray();
    records << later << notAList;
    ActiveCanvas().Deserialize({{"items", records}});

    EXPECT_EQ(window.FindUnusedProjectContentFiles(), QSet<QString>{unused});

    const QString target = test::ScratchPath("copy");
    ASSERT_TRUE(window.SaveAsProject(QDir(target), /*skipUnusedFiles=*/true));
    EXPECT_EQ(test::ListFiles(target + "/content"), (QStringList{"kept.png", "later.png", "used.png"}));
    const QJsonObject board = ReadJsonObjectFile(BoardPath(QDir(target))).value_or(QJsonObject{});
    const QJsonArray saved = board.value("board").toObject().value("items").toArray();
    EXPECT_EQ(saved.size(), 3);
    EXPECT_TRUE(saved.contains(later));
    EXPECT_TRUE(saved.contains(notAList));
}

TEST_F(ContentMaintenance, RemovingDuplicatesPointsItemsAndNotesAtTheKeptFile)
{
    const QString kept = test::MakeImage(Content("kept.png"), {40, 30}, Qt::blue);
    const QString copy = Content("copy.png");
    QFile::copy(kept, copy);
    const QString changing = test::MakeImage(Content("changing.png"), {40, 30}, Qt::green);
    const QString original = Content("original.png");
    QFile::copy(changing, original);
    test::WriteFile(Content("notes/inside-notes.png"), test::ReadFile(kept));

    const QList<QUuid> onKept{AddImage(kept), AddImage(kept), AddImage(kept)};
    const QUuid onCopy = AddImage(copy);
    const QUuid onOriginal = AddImage(original);
    AddImage(original);
    const QUuid note = AddNote({"copy.png", "elsewhere.png"});
    const int undoSteps = ActiveCanvas().GetUndoStack()->count();

    QStringList keepers;
    boxes.Answer("Remove", [&](hx::ui::widgets::MessageBoxDialog& box) {
        test::SaveScreenshot(&box, "duplicate-files");
        EXPECT_EQ(box.size(), QSize(1200, 800).boundedTo(box.screen()->availableGeometry().size()));
        // The count was shown as "2 duplicate file(s)", in no language's plural.
        QStringList labels;
        for (const QLabel* label : box.findChildren<QLabel*>())
            labels << label->text();
        EXPECT_EQ(labels.filter(QRegularExpression(R"(^2 duplicate files \([^)]+\) found\. )")).size(), 1)
            << labels.join('\n').toStdString();
        const QTreeWidget& tree = *box.findChild<QTreeWidget*>();
        for (int index = 0; index < tree.topLevelItemCount(); ++index)
            keepers.append(tree.topLevelItem(index)->text(0).section("  ", 0, 0));
        // Changed after the scan, so it is no longer a copy.
        test::MakeImage(changing, {40, 30}, Qt::yellow);
    });
    window.OnRemoveDuplicateFiles();
    keepers.sort();
    EXPECT_EQ(keepers, (QStringList{"Keep: kept.png", "Keep: original.png"}));
    EXPECT_EQ(boxes.Last().text, "1 file was skipped because it changed while the dialog was open.");

    EXPECT_FALSE(QFileInfo::exists(copy));
    EXPECT_TRUE(QFileInfo::exists(changing) && QFileInfo::exists(Content("notes/inside-notes.png")));
    for (const QUuid& uid : {onKept[0], onKept[2], onCopy})
        EXPECT_EQ(FileOf(uid), kept);
    EXPECT_EQ(FileOf(onOriginal), original);
    EXPECT_EQ(NoteFiles(note), (QStringList{kept, Content("elsewhere.png")}));
    // The copy is in the trash: an undo must not point the items back at it.
    EXPECT_EQ(ActiveCanvas().GetUndoStack()->count(), undoSteps);
    ActiveCanvas().GetUndoStack()->undo();
    EXPECT_EQ(FileOf(onCopy), kept);
    EXPECT_EQ(NoteFiles(note), (QStringList{kept, Content("elsewhere.png")}));
}

// A copy that another open board named was listed as "referenced by 0" and moved to the trash: references were
// counted on the active board only.
TEST_F(ContentMaintenance, RemovingDuplicatesCountsAndKeepsWhatAnotherOpenBoardUses)
{
    const QString kept = test::MakeImage(Content("c1.png"), {40, 30}, Qt::blue);
    const QString copy = Content("c2.png");
    QFile::copy(kept, copy);
    AddImage(kept);
    // The other project's board links the copy where it lies.
    OpenNewProject("other");
    const QUuid link = AddImage(test::MakeImage(test::ScratchPath("elsewhere.png"), {10, 10}, Qt::red));
    ActiveCanvas().GetItemByUuid(link).lock()->setProperty("filePath", copy);
    ASSERT_TRUE(window.ActivateTab(0));

    QStringList labels;
    QString row;
    boxes.Answer("Remove", [&](hx::ui::widgets::MessageBoxDialog& box) {
        for (const QLabel* label : box.findChildren<QLabel*>())
            labels << label->text();
        row = box.findChild<QTreeWidget*>()->topLevelItem(0)->child(0)->text(0);
    });
    window.OnRemoveDuplicateFiles();
    EXPECT_TRUE(row.startsWith("c2.png") && row.endsWith(", referenced by 1)")) << row.toStdString();
    EXPECT_TRUE(labels.contains("References are counted on the open boards only: a board that is not open may use "
                                "these files too."))
        << labels.join('\n').toStdString();
    EXPECT_EQ(boxes.Last().text, "1 file was kept because a board still uses it.");
    EXPECT_TRUE(QFileInfo::exists(copy));
}

// Cleanup offered a file that another open board named where it lay, and trashed it: only the active board counted.
TEST_F(ContentMaintenance, CleanupKeepsWhatAnotherOpenBoardUses)
{
    const QString linked = test::MakeImage(Content("linked.png"), {10, 10}, Qt::blue);
    const QString deleted = test::MakeImage(Content("deleted.png"), {10, 10}, Qt::green);
    const QString unused = test::MakeImage(Content("unused.png"), {10, 10}, Qt::red);
    OpenNewProject("other");
    const QUuid link = AddImage(test::MakeImage(test::ScratchPath("elsewhere.png"), {10, 10}, Qt::red));
    ActiveCanvas().GetItemByUuid(link).lock()->setProperty("filePath", linked);
    // And one that an undo on that board would bring back.
    const QUuid gone = AddImage(test::MakeImage(test::ScratchPath("also.png"), {10, 10}, Qt::red));
    ActiveCanvas().GetItemByUuid(gone).lock()->setProperty("filePath", deleted);
    Select({gone});
    ActiveCanvas().DeleteSelectedItems();
    ASSERT_TRUE(window.ActivateTab(0));

    EXPECT_EQ(window.FindUnusedProjectContentFiles(), QSet<QString>{unused});
}

// Delete with File trashed a file that another open board named where it lay: only the active board counted.
TEST_F(ContentMaintenance, DeleteWithFileKeepsWhatAnotherOpenBoardUses)
{
    const QString shared = test::MakeImage(Content("shared.png"), {10, 10}, Qt::blue);
    const QUuid here = AddImage(shared);
    OpenNewProject("other");
    const QUuid link = AddImage(test::MakeImage(test::ScratchPath("elsewhere.png"), {10, 10}, Qt::red));
    ActiveCanvas().GetItemByUuid(link).lock()->setProperty("filePath", shared);
    ASSERT_TRUE(window.ActivateTab(0));

    Select({here});
    window.OnDeleteWithFile();
    EXPECT_EQ(ItemCount(), 0);
    EXPECT_TRUE(QFileInfo::exists(shared));
}

// An open note window kept its own document: Remove Duplicate Files trashed the copy that it showed, and the window
// wrote it back; Cleanup trashed the file of a block that the window's undo brought back.
TEST_F(ContentMaintenance, AnOpenNoteWindowKeepsTheFilesItShowsOrCanBringBack)
{
    const QString kept = test::MakeImage(Content("kept.png"), {40, 30}, Qt::blue);
    const QString copy = Content("copy.png");
    QFile::copy(kept, copy);
    const QString removed = test::MakeImage(Content("removed.png"), {40, 30}, Qt::green);
    AddImage(kept);
    AddImage(kept);
    const QUuid id = AddNote({"copy.png", "removed.png"});
    QUndoGroup undoGroup;
    const QPointer note = new NoteEditorWindow(&undoGroup);
    note->setAttribute(Qt::WA_DeleteOnClose);
    note->OpenNote(id, window.CurrentNoteStorage());
    note->show();
    auto& editor = *note->findChild<hx::ui::widgets::NoteEditorWidget*>();
    editor.OnDeleteBlock(editor.GetBlockAt(1));
    note->OnContentChanged();
    ASSERT_EQ(NoteFiles(id).size(), 1);

    EXPECT_FALSE(window.FindUnusedProjectContentFiles().contains(removed));
    boxes.Answer("Remove");
    window.OnRemoveDuplicateFiles();
    EXPECT_EQ(boxes.Last().text, "1 file was kept because a board still uses it.");
    editor.GetUndoStack()->undo();
    note->close();
    for (const QString& file : NoteFiles(id))
        EXPECT_TRUE(QFileInfo::exists(content.absoluteFilePath(file))) << file.toStdString();
    EXPECT_EQ(NoteFiles(id).size(), 2);
}

// Remove Duplicate Files and Delete with File trashed the files before the board that no longer named them was
// saved: a kill, or closing without saving, left the saved board naming files that were gone.
TEST_F(ContentMaintenance, FilesGoOnlyOnceTheBoardWithoutThemIsSaved)
{
    const QString kept = test::MakeImage(Content("kept.png"), {40, 30}, Qt::blue);
    const QString copy = Content("copy.png");
    QFile::copy(kept, copy);
    const QString own = test::MakeImage(Content("own.png"), {40, 30}, Qt::green);
    AddImage(kept);
    AddImage(kept);
    AddImage(copy);
    const QUuid onOwn = AddImage(own);
    ASSERT_TRUE(SaveAndWait());
    const QString board = BoardPath(project);
    ASSERT_TRUE(test::ReadFile(board).contains("copy.png") && test::ReadFile(board).contains("own.png"));

    boxes.Answer("Remove");
    window.OnRemoveDuplicateFiles();
    EXPECT_FALSE(QFileInfo::exists(copy));
    EXPECT_FALSE(test::ReadFile(board).contains("copy.png"));
    Select({onOwn});
    window.OnDeleteWithFile();
    EXPECT_FALSE(QFileInfo::exists(own));
    EXPECT_FALSE(test::ReadFile(board).contains("own.png"));
    EXPECT_FALSE(window.IsActiveTabDirty());
}

// And where the board cannot be saved, the files stay and the user is told.
TEST_F(ContentMaintenance, FilesStayWhenTheBoardCannotBeSaved)
{
    const QString own = test::MakeImage(Content("own.png"), {40, 30}, Qt::green);
    Select({AddImage(own)});
    QFile::remove(BoardPath(project));
    QDir(project).mkpath("main.tessary");
    window.OnDeleteWithFile();
    EXPECT_EQ(ItemCount(), 0);
    EXPECT_TRUE(QFileInfo::exists(own));
    EXPECT_EQ(boxes.Last().text, "The board could not be saved, so its files stay where they are.");

    // The kept file was counted as gone with its item: a clean-up offered it, and the undo of the deletion brought
    // the item back without it.
    ASSERT_TRUE(QDir(project).rmdir("main.tessary"));
    test::WriteFile(BoardPath(project), "{}");
    ASSERT_TRUE(SaveAndWait());
    EXPECT_FALSE(window.FindUnusedProjectContentFiles().contains(own));
    ActiveCanvas().GetUndoStack()->undo();
    EXPECT_EQ(ItemCount(), 1);
    EXPECT_TRUE(QFileInfo::exists(own));
}

// The copies went, but the history still named them: an undo brought back a deleted item, and a redo an added one,
// without its file.
TEST_F(ContentMaintenance, RemovingDuplicatesLeavesNoRemovedCopyInTheHistory)
{
    const QString kept = test::MakeImage(Content("kept.png"), {40, 30}, Qt::blue);
    const QString copy = Content("copy.png");
    QFile::copy(kept, copy);
    AddImage(kept);
    AddImage(kept);
    const QUuid deleted = AddImage(copy);
    Select({deleted});
    ActiveCanvas().DeleteSelectedItems();
    const QUuid added = AddImage(copy);

    boxes.Answer("Remove");
    window.OnRemoveDuplicateFiles();
    ASSERT_FALSE(QFileInfo::exists(copy));
    EXPECT_EQ(FileOf(added), kept);

    QUndoStack& history = *ActiveCanvas().GetUndoStack();
    history.undo();
    ASSERT_TRUE(ActiveCanvas().GetItemByUuid(added).isNull());
    history.redo();
    EXPECT_EQ(FileOf(added), kept);
    history.undo();
    history.undo();
    EXPECT_EQ(FileOf(deleted), kept);
}

TEST_F(ContentMaintenance, AFileReachedThroughALinkIsCountedAsUsed)
{
    // Duplicates: the kept file and a copy that a link leads to; an item shows the link.
    const QString kept = test::MakeImage(Content("kept.png"), {40, 30}, Qt::blue);
    const QString copy = Content("copy.png");
    QFile::copy(kept, copy);
    const QString link = Content("link.png");
    ASSERT_TRUE(QFile::link("copy.png", link));
    AddImage(kept);
    AddImage(kept);
    const QUuid onLink = AddImage(link);
    ASSERT_EQ(FileOf(onLink), link);

    // The clean-up counts the copy as used through the link, and offers only what nothing uses.
    const QString unused = test::MakeImage(Content("unused.png"));
    EXPECT_EQ(window.FindUnusedProjectContentFiles(), (QSet<QString>{unused}));
    boxes.Answer("Cancel", [](hx::ui::widgets::MessageBoxDialog& box) {
        EXPECT_EQ(box.size(), QSize(1000, 600).boundedTo(box.screen()->availableGeometry().size()));
    });
    window.OnRemoveUnusedProjectFiles();

    QString offered;
    boxes.Answer("Remove", [&](hx::ui::widgets::MessageBoxDialog& box) {
        const QTreeWidget& tree = *box.findChild<QTreeWidget*>();
        offered = tree.topLevelItem(0)->child(0)->text(0);
    });
    window.OnRemoveDuplicateFiles();
    EXPECT_TRUE(offered.startsWith("copy.png  (") && offered.endsWith("referenced by 1)")) << offered.toStdString();
    // The item goes to the kept file, and the link goes with the copy that it led to.
    EXPECT_EQ(FileOf(onLink), kept);
    EXPECT_FALSE(QFileInfo::exists(copy));
    EXPECT_FALSE(QFileInfo(link).isSymLink());
}

// A link to a file elsewhere was offered, and left in place after Commit without a word.
TEST_F(ContentMaintenance, CleanupNeverOffersALinkThatLeadsOutOfTheProject)
{
    const QString outside = test::MakeImage("elsewhere/outside.png");
    ASSERT_TRUE(QFile::link(outside, Content("outside.png")));
    window.OnRemoveUnusedProjectFiles();
    EXPECT_TRUE(boxes.Shown().isEmpty());

    const QString unused = test::MakeImage(Content("unused.png"));
    boxes.Answer("Commit");
    window.OnRemoveUnusedProjectFiles();
    EXPECT_FALSE(QFileInfo::exists(unused));
    EXPECT_TRUE(QFileInfo(Content("outside.png")).isSymLink());
    EXPECT_TRUE(QFileInfo::exists(outside));
}

TEST_F(ContentMaintenance, DeleteWithFileSparesSharedAndOutsideFiles)
{
    SetPreference(Settings::Categories::FILES, Settings::Files::WARN_DELETE_EXTERNAL_FILES, true);
    const QString shared = test::MakeImage(Content("shared.png"));
    const QString own = test::MakeImage(Content("own.png"));
    const QString noted = test::MakeImage(Content("noted.png"));
    const QString outside = test::MakeImage("outside/far.png");
    const QUuid firstShared = AddImage(shared);
    const QUuid secondShared = AddImage(shared);
    const QUuid onOwn = AddImage(own);
    const QUuid onNoted = AddImage(noted);
    AddNote({"noted.png"});
    const QUuid onOutside = ActiveCanvas().AddItemFromlocalFile(outside, {}, false);
    ASSERT_EQ(FileOf(onOutside), outside) << "files from elsewhere stay where they are";

    // The count has its singular and plural forms ("1 selected file(s) are" was shown before).
    const test::EnglishCatalogue english;
    ASSERT_TRUE(english.loaded);
    Select({onOutside});
    boxes.Answer("Cancel");
    window.OnDeleteWithFile();
    EXPECT_EQ(boxes.Last().text, "1 selected file is stored outside the board folder and will not be deleted. "
                                 "Only files inside the board folder can be deleted.");
    EXPECT_EQ(ItemCount(), 5);

    Select({firstShared, onOwn, onNoted, onOutside});
    boxes.Answer("Delete", [](hx::ui::widgets::MessageBoxDialog& box) {
        box.findChild<hx::ui::components::Toggle*>()->setChecked(true);
    });
    window.OnDeleteWithFile();
    EXPECT_EQ(ItemCount(), 1);
    EXPECT_FALSE(QFileInfo::exists(own));
    for (const QString& path : {shared, noted, outside})
        EXPECT_TRUE(QFileInfo::exists(path)) << path.toStdString();
    EXPECT_FALSE(hx::ui::UserPreferences::Get()
                     ->GetSettingValue(Settings::Categories::FILES, Settings::Files::WARN_DELETE_EXTERNAL_FILES)
                     .toBool());

    // The last item that names the file takes it along, and the warning stays off.
    Select({secondShared, ActiveCanvas().AddItemFromlocalFile(outside, {}, false)});
    window.OnDeleteWithFile();
    EXPECT_EQ(boxes.Shown().size(), 2);
    EXPECT_EQ(ItemCount(), 0);
    EXPECT_FALSE(QFileInfo::exists(shared));
    EXPECT_TRUE(QFileInfo::exists(outside));
}

// A pasted copy shares its original's file. With the original deleted first and the copy deleted with its file, an
// undo of the first deletion brought the original back without it.
TEST_F(ContentMaintenance, DeleteWithFileKeepsAFileThatAnUndoBringsBackForAnotherItem)
{
    const QString shared = test::MakeImage(Content("shared.png"));
    const QUuid original = AddImage(shared);
    const QUuid copy = AddImage(shared);
    const QUuid own = AddImage(test::MakeImage(Content("own.png")));
    Select({original});
    ActiveCanvas().DeleteSelectedItems();

    Select({copy, own});
    window.OnDeleteWithFile();
    ASSERT_EQ(ItemCount(), 0);
    EXPECT_TRUE(QFileInfo::exists(shared));
    EXPECT_FALSE(QFileInfo::exists(Content("own.png")));

    QUndoStack& history = *ActiveCanvas().GetUndoStack();
    history.undo();
    history.undo();
    ASSERT_EQ(FileOf(original), shared);
    EXPECT_TRUE(QFileInfo::exists(FileOf(original)));
}

// A file chosen to relink a missing one was copied into the content folder of whichever project was open when the
// dialog closed, and the item of the first board was pointed at that other project's copy.
TEST_F(ContentMaintenance, ARelinkedFileStaysOutOfABoardShownWhileTheDialogWasOpen)
{
    SetPreference(Settings::Categories::FILES, Settings::Files::COPY_IMAGES_TO_CONTENT, true);
    const QString gone = test::ScratchPath("gone.png");
    const QSharedPointer<BaseRectItem> item =
        ActiveCanvas().CreateItem(ImageItem::CreateJsonFromLocalFile(QUuid::createUuid(), gone, {0, 0}));
    ActiveCanvas().AddItem(item);
    Select({item->GetUID()});
    const int first = window.ActiveTabIndex();
    const QDir other = OpenNewProject("Other");
    ASSERT_TRUE(window.ActivateTab(first));

    desktop.AnswerFileDialog(test::MakeImage("picture.png"));
    desktop.WhileNextFileDialogOpen([&] { ASSERT_TRUE(window.ActivateTab(window.TabIndexForProject(other))); });
    window.OnRelinkMissingFile();

    ASSERT_EQ(desktop.Prompts().size(), 1);
    EXPECT_EQ(QDir(other.filePath("content")).entryList(QDir::Files), QStringList());
    EXPECT_EQ(qobject_cast<ImageItem*>(item.data())->GetFilePath(), gone);
}

// A chosen file that copied in but that the item could not read left the copy in the content folder and the item
// pointed at it, with a step to undo; a GIF that held no picture was not even reported. A picture or a video learnt
// only later that it could not read its new file, so that a text named .png or .mp4 went through unnoticed.
TEST_F(ContentMaintenance, ARelinkThatFailsLeavesNoCopyNoStepAndTheItemAsItWas)
{
    using namespace Settings;
    for (const QString& key :
         {Files::COPY_GIFS_TO_CONTENT, Files::COPY_IMAGES_TO_CONTENT, Files::COPY_VIDEOS_TO_CONTENT})
        SetPreference(Categories::FILES, key, true);
    const auto fileOf = [](const BaseRectItem& item) { return dynamic_cast<const IFileItem&>(item).GetFilePath(); };
    const struct {
        QString gone;
        QJsonObject record;
        QList<QByteArray> broken;
        QString readable;
    } kinds[] = {
        // Without the header of a GIF, and with one but nothing after it.
        {test::ScratchPath("gone.gif"),
         GifItem::CreateJsonFromLocalFile(QUuid::createUuid(), test::ScratchPath("gone.gif"), {0, 0}),
         {"no picture in here", "GIF89a and no picture after it"},
         test::MakeGif("moving.gif", 2)},
        {test::ScratchPath("gone.png"),
         ImageItem::CreateJsonFromLocalFile(QUuid::createUuid(), test::ScratchPath("gone.png"), {0, 0}),
         {"not a png!", "\x89PNG\r\n\x1a\n and no picture after it"},
         test::MakeImage("picture.png")},
        {test::ScratchPath("gone.mp4"),
         VideoItem::CreateJsonFromUrl(QUuid::createUuid(), test::ScratchPath("gone.mp4"), {0, 0}),
         {"not a video"},
         test::MakeVideo("clip.mp4", {.frames = 3})},
    };
    for (const auto& [gone, record, broken, readable] : kinds) {
        SCOPED_TRACE(gone.toStdString());
        const QSharedPointer<BaseRectItem> item = ActiveCanvas().CreateItem(record);
        ActiveCanvas().AddItem(item);
        Select({item->GetUID()});
        const int steps = ActiveCanvas().GetUndoStack()->count();
        const qsizetype shown = boxes.Shown().size();
        const QString suffix = QFileInfo(gone).suffix();

        for (const QByteArray& bytes : broken) {
            desktop.AnswerFileDialog(test::WriteFile("broken." + suffix, bytes));
            window.OnRelinkMissingFile();
            EXPECT_EQ(boxes.Last().text, "Failed to relink the selected file.") << bytes.constData();
            EXPECT_EQ(fileOf(*item), gone);
            EXPECT_EQ(ActiveCanvas().GetUndoStack()->count(), steps);
            EXPECT_EQ(content.entryList(QDir::Files), QStringList());
        }
        ASSERT_EQ(boxes.Shown().size(), shown + broken.size());

        // A readable one still relinks, as one step.
        desktop.AnswerFileDialog(readable);
        window.OnRelinkMissingFile();
        EXPECT_EQ(boxes.Shown().size(), shown + broken.size());
        EXPECT_EQ(fileOf(*item), Content(QFileInfo(readable).fileName()));
        EXPECT_EQ(ActiveCanvas().GetUndoStack()->count(), steps + 1);
        ActiveCanvas().DeleteSelectedItems();
        for (const QString& name : content.entryList(QDir::Files))
            QFile::remove(Content(name));
    }
}

// A named pipe chosen to relink a missing file held the whole program in open() until something wrote to it: the
// refusal opened the pipe to fetch its reason.
TEST_F(ContentMaintenance, ARelinkToWhatIsNoRegularFileIsRefusedAtOnceWithTheReason)
{
    SetPreference(Settings::Categories::FILES, Settings::Files::COPY_IMAGES_TO_CONTENT, true);
    const QString gone = test::ScratchPath("gone.png");
    const QSharedPointer<BaseRectItem> item =
        ActiveCanvas().CreateItem(ImageItem::CreateJsonFromLocalFile(QUuid::createUuid(), gone, {0, 0}));
    ActiveCanvas().AddItem(item);
    Select({item->GetUID()});

    const QString pipe = test::ScratchPath("pipe.png");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString folder = test::ScratchPath("folder.png");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString linkToPipe = test::ScratchPath("link.png");
    ASSERT_TRUE(QFile::link(pipe, linkToPipe));
    const struct {
        QString chosen;
        QString reason;
    } cases[] = {
        {pipe, "It is not a regular file."},
        {linkToPipe, "It is not a regular file."},
        {folder, "It is a folder, not a file."},
        {test::ScratchPath("missing.png"), "The file does not exist."},
    };
    for (const auto& [chosen, reason] : cases) {
        desktop.AnswerFileDialog(chosen);
        window.OnRelinkMissingFile();
        EXPECT_EQ(boxes.Last().text, "Failed to import the selected file into the project folder.\n\nError: " + reason)
            << chosen.toStdString();
        EXPECT_EQ(qobject_cast<ImageItem*>(item.data())->GetFilePath(), gone);
    }
    EXPECT_EQ(boxes.Shown().size(), qsizetype(std::size(cases)));
    EXPECT_EQ(content.entryList(QDir::Files), QStringList());
}

} // namespace

namespace {

using BoardWithoutProject = test::BoardWindowFixture;

// On a board without a project both commands did nothing and said nothing.
// The summary said "Restored 1 of 1 missing files": the count had no plural forms, in English or any other language.
TEST_F(ContentMaintenance, TheRedownloadSummaryCountsInTheLanguagesPluralForms)
{
    const test::EnglishCatalogue english;
    test::HttpServer server;
    server.Serve("/a.png", test::ReadFile(test::MakeImage("a.png")));
    auto* image =
        qobject_cast<ImageItem*>(ActiveCanvas().GetItemByUuid(AddImage(test::MakeImage("gone.png"))).lock().data());
    ASSERT_TRUE(image);
    image->SetSourceUrl(server.Url("/a.png").toString());
    QFile::remove(image->GetFilePath());
    ASSERT_TRUE(image->NeedsRelink());

    test::ScriptedMessageBoxes boxes;
    window.OnRedownloadMissingFiles();
    ASSERT_TRUE(test::WaitUntil([&] { return !boxes.Shown().isEmpty(); }));
    EXPECT_EQ(boxes.Last().text, "Restored 1 of 1 missing file (0 failed).");
}

TEST_F(BoardWithoutProject, SaysWhyItHasNoFilesToCleanUp)
{
    ASSERT_FALSE(Project::GetCurrent()->IsValid());
    window.OnRemoveUnusedProjectFiles();
    window.OnRemoveDuplicateFiles();
    const QString why = "This board is not kept in a project folder, so it has no files of its own to look through.";
    ASSERT_EQ(boxes.Shown().size(), 2);
    EXPECT_EQ(boxes.Shown()[0].title, "Cleanup");
    EXPECT_EQ(boxes.Shown()[1].title, "Remove Duplicate Files");
    for (const test::ShownMessageBox& box : boxes.Shown())
        EXPECT_EQ(box.text, why);
}

} // namespace
