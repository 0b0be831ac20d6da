/*
 * Makes writes fail on a full disk and in a read-only folder, then checks that the user is told
 * and that earlier files and unsaved work survive. All tests but the last run their body in a
 * second process, where MakeFailingFolders() prepares both folders while they can still be written
 * to and only then blocks them. The loops take the two folders in turn and read the outcome from
 * the recorded boxes, the toasts or the files. Answers to dialogs are set before the call that
 * opens them. The last test needs no mounts: it puts a directory where the preferences file
 * belongs.
 */
#include "app/board/canvas/BoardCanvas.h"
#include "app/identifiers/Settings.h"
#include "app/items/annotation/AnnotationFileData.h"
#include "app/items/annotation/AnnotationFileReader.h"
#include "app/items/annotation/AnnotationFileWriter.h"
#include "app/items/media/ImageItem.h"
#include "app/items/media/audio/AudioItem.h"
#include "app/notes/NoteEditorWindow.h"
#include "app/notes/NoteStorage.h"
#include "framework/notes/NoteEditorWidget.h"
#include "framework/settings/UserPreferences.h"
#include "framework/ui/dialogs/MessageBoxDialog.h"
#include "framework/ui/notifications/NotificationTray.h"
#include "framework/ui/widgets/voicememo/VoiceMemoRecorderWidget.h"
#include "tests/support/BoardWindowFixture.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/FailingDisks.h"
#include "tests/support/MediaFixtures.h"
#include "tests/support/Toasts.h"

#include <QLineEdit>
#include <QTest>
#include <QUndoGroup>

#include <functional>

namespace {

using test::FailingDisks;

// 4 * 1,048,576 = 4,194,304 bytes, which must hold all that a `prepare` callback writes before
// FillDisk() takes up the rest.
constexpr qint64 kSmallDiskBytes = 4 << 20;
/// What the system says of a write to each of the folders of MakeFailingFolders().
const QMap<QString, QString> kReasons = {{"full", "No space left on device"}, {"locked", "Read-only file system"}};

struct FailingFolder {
    const char* disk;
    // Also the key into kReasons, so a further folder needs an entry there: value() gives an empty
    // string for an unknown key, and contains() is true of that for any text.
    QString name; ///< In the scratch folder.
};

/// Runs `prepare` on a disk that is then filled up and on a folder that is then made read-only.
QList<FailingFolder> MakeFailingFolders(const std::function<void(const QString& name)>& prepare)
{
    const QList<FailingFolder> folders{{"full disk", "full"}, {"read-only folder", "locked"}};
    // EXPECT and not ASSERT, because a failed ASSERT returns without a value and this function has
    // a list to return.
    EXPECT_TRUE(FailingDisks::MountSmallDisk(test::ScratchPath("full"), kSmallDiskBytes));
    QDir().mkpath(test::ScratchPath("locked"));
    // Both folders are prepared before either is blocked, since `prepare` could no longer write
    // afterwards. A callback therefore runs twice before the caller's loop begins.
    for (const FailingFolder& folder : folders)
        prepare(folder.name);
    EXPECT_TRUE(FailingDisks::FillDisk(test::ScratchPath("full")));
    EXPECT_TRUE(FailingDisks::MakeReadOnly(test::ScratchPath("locked")));
    return folders;
}

/// The bytes of every file below `folder`, which a failed save must leave as they were, with nothing beside them.
QMap<QString, QByteArray> Contents(const QString& folder)
{
    QMap<QString, QByteArray> contents;
    // The keys are paths relative to `folder`, so an added, removed or renamed file shows up as
    // well as a changed one. The filler is listed by name with empty bytes, which spares reading
    // it.
    for (const QString& file : test::ListFiles(folder))
        contents.insert(file, file == ".filler" ? QByteArray() : test::ReadFile(QDir(folder).filePath(file)));
    return contents;
}

class SavesThatFail : public test::BoardWindowFixture
{
protected:
    void OpenBoard(const QString& name)
    {
        // Shift is held for the opening alone and let go straight after, so that the edits and
        // closes that follow run without it.
        desktop.HoldModifiers(Qt::ShiftModifier);
        EXPECT_TRUE(window.OpenProject(QDir(test::ScratchPath(name))));
        desktop.HoldModifiers(Qt::NoModifier);
    }
};

// Tries both ways to save an edited board, the plain save and the one offered on closing, and
// expects neither to touch the disk or to clear the modified mark.
TEST_F(SavesThatFail, ABoardKeepsItsFileAndStaysModified)
{
    // The first process only hands the test over to RunWithOwnMounts() and returns; the body below
    // belongs to the second one, so that the mounts stay out of the first.
    if (!test::IsSecondProcess())
        return FailingDisks::RunWithOwnMounts();

    for (const auto& [disk, name] : MakeFailingFolders([](const QString& name) { MakeProject(name + "/board", 2); })) {
        SCOPED_TRACE(disk);
        const QString folder = test::ScratchPath(name);
        // Taken after the disk was filled, so that the filler is in both snapshots, and before the
        // board is opened, so that a file left by opening it would show too.
        const QMap<QString, QByteArray> before = Contents(folder);
        OpenBoard(name + "/board");
        Edit();

        EXPECT_FALSE(SaveAndWait());
        // The reason, such as a full disk, is the user's to mend.
        EXPECT_TRUE(boxes.Last().text.startsWith("Failed to save file!\n\nError: ")) << boxes.Last().text.toStdString();
        EXPECT_TRUE(window.IsActiveTabDirty());

        // Closing the window offers to save; when that fails too, the window stays with the work.
        boxes.Answer("Yes");
        EXPECT_FALSE(window.close());
        // Only the last two boxes count, as the failed save above has already shown one: of five
        // titles, mid(3) gives the fourth and the fifth. The order matters, first the question and
        // then the failure.
        EXPECT_EQ(boxes.Titles().mid(boxes.Titles().size() - 2), (QStringList{"Unsaved changes", "Error"}));
        EXPECT_TRUE(window.IsActiveTabDirty());
        // The two items the project was made with and the one from Edit(): 2 + 1 = 3.
        EXPECT_EQ(ItemCount(), 3);
        EXPECT_EQ(Contents(folder), before);
    }
}

// Saving a project as another used to say only that writing the board had failed, and not why.
TEST_F(SavesThatFail, SavingAProjectAsAnotherSaysWhyAndLeavesNothing)
{
    if (!test::IsSecondProcess())
        return FailingDisks::RunWithOwnMounts();

    // The source lies outside the failing folders and is edited once for both passes. It has to be
    // still modified after the first failure for the second pass to mean anything.
    OpenNewProject("source");
    Edit();
    // The two folders fail at different steps: the full disk when the board file is written, the
    // read-only folder already at the project folder. The texts are compared as beginnings.
    const QMap<QString, QString> reasons = {{"full", "Failed to save board file: No space left on device"},
                                            {"locked", "Failed to create project folder: "}};
    const auto prepare = [](const QString& name) { QDir().mkpath(test::ScratchPath(name + "/copy")); };
    for (const auto& [disk, name] : MakeFailingFolders(prepare)) {
        SCOPED_TRACE(disk);
        const QString copy = test::ScratchPath(name + "/copy");
        window.SaveAsProject(QDir(copy), false);
        EXPECT_EQ(boxes.Last().title, "Error");
        EXPECT_TRUE(boxes.Last().text.startsWith(reasons.value(name))) << boxes.Last().text.toStdString();
        EXPECT_TRUE(test::ListFiles(copy).isEmpty());
        EXPECT_TRUE(window.IsActiveTabDirty());
    }
}

// A relinked file that the content folder could not take used to be reported without the reason.
TEST_F(SavesThatFail, RelinkingAFileThatCannotBeCopiedInSaysWhy)
{
    if (!test::IsSecondProcess())
        return FailingDisks::RunWithOwnMounts();

    // With this preference a relinked picture is copied into the project, and that copy is the
    // write that has to fail.
    SetPreference(Settings::Categories::FILES, Settings::Files::COPY_IMAGES_TO_CONTENT, true);
    const QString picture = test::MakeImage("picture.png");
    for (const auto& [disk, name] : MakeFailingFolders([](const QString& name) { MakeProject(name + "/board"); })) {
        SCOPED_TRACE(disk);
        OpenBoard(name + "/board");
        BoardCanvas& canvas = ActiveCanvas();
        // No file gone.png is made in this test, so the item starts out with a missing file, as
        // relinking needs.
        const QSharedPointer<BaseRectItem> item = canvas.CreateItem(
            ImageItem::CreateJsonFromLocalFile(QUuid::createUuid(), test::ScratchPath("gone.png"), {0, 0}));
        canvas.AddItem(item);
        canvas.ReplaceSelectionWith({item->GetUID()});
        desktop.AnswerFileDialog(picture);
        window.OnRelinkMissingFile();

        EXPECT_TRUE(
            boxes.Last().text.startsWith("Failed to import the selected file into the project folder.\n\nError: "))
            << boxes.Last().text.toStdString();
        EXPECT_TRUE(boxes.Last().text.contains(kReasons.value(name))) << boxes.Last().text.toStdString();
        // The item must still name the old path; a new one would point to a copy that was never
        // completed.
        EXPECT_EQ(qobject_cast<ImageItem*>(item.data())->GetFilePath(), test::ScratchPath("gone.png"));
    }
}

// A memo that the project's folder could not take was put on the board as it lay in the temporary folder, which the
// system empties, so that the memo was lost at the next start.
TEST_F(SavesThatFail, AMemoThatTheProjectCannotTakeStaysInTheRecorder)
{
    if (!test::IsSecondProcess())
        return FailingDisks::RunWithOwnMounts();

    using Recorder = hx::ui::widgets::VoiceMemoRecorderWidget;
    for (const auto& [disk, name] : MakeFailingFolders([](const QString& name) { MakeProject(name + "/board"); })) {
        SCOPED_TRACE(disk);
        OpenBoard(name + "/board");
        BoardCanvas& canvas = ActiveCanvas();
        canvas.StartVoiceMemoRecording();
        auto* recorder = canvas.findChild<Recorder*>();
        ASSERT_TRUE(recorder);
        // The take lies in the temporary folder, outside the blocked ones, so that making it
        // succeeds and only the move into the project can fail.
        const QString take = test::MakeAudio(QDir::temp().filePath("take.wav"));
        // Emitting the signal stands in for a real recording and hands the canvas a finished file.
        emit recorder->saved(take, "Idea");
        EXPECT_TRUE(canvas.GetCanvasItems<AudioItem>(false).isEmpty());
        EXPECT_TRUE(recorder->isVisible());
        EXPECT_FALSE(test::ShownToasts()
                         .filter("Could not save the voice memo: The memo could not be written to the project's "
                                 "content folder")
                         .isEmpty())
            << test::ShownToasts().join('\n').toStdString();
        // The take is the only copy of the memo, so it has to outlive the failure. The test then
        // removes it itself, as the next pass uses the same file name.
        EXPECT_TRUE(QFileInfo::exists(take));
        QFile::remove(take);
        recorder->close();
    }
}

// Checks two failures in turn: a package that cannot be written over an older one, and a board
// that cannot be saved before it is packed. One snapshot covers both.
TEST_F(SavesThatFail, APackageKeepsTheOldOneAndAnUnsavedBoardIsNotPacked)
{
    if (!test::IsSecondProcess())
        return FailingDisks::RunWithOwnMounts();

    // The project to pack can be read and lies outside the blocked folders, so that only writing
    // the package fails.
    const QDir source = MakeProject("source", 1);
    const auto prepare = [](const QString& name) {
        MakeProject(name + "/board", 1);
        test::WriteFile(name + "/old.tspack", "the package of yesterday");
    };
    for (const auto& [disk, name] : MakeFailingFolders(prepare)) {
        SCOPED_TRACE(disk);
        const QString folder = test::ScratchPath(name);
        const QMap<QString, QByteArray> before = Contents(folder);

        desktop.AnswerFileDialog(test::ScratchPath(name + "/old.tspack"));
        window.OnPackProjectRequested(source);
        EXPECT_EQ(boxes.Last().title, "Pack Board");
        // With the reason, which the package used to leave out.
        EXPECT_TRUE(boxes.Last().text.startsWith("Failed to")) << boxes.Last().text.toStdString();
        EXPECT_TRUE(boxes.Last().text.contains(kReasons.value(name))) << boxes.Last().text.toStdString();

        // Packing an edited board saves it first, and a save that fails packs nothing.
        OpenBoard(name + "/board");
        Edit();
        // Packing asks for a target through a file dialog. An unchanged number of prompts shows
        // that it stopped at the failed save.
        const qsizetype prompts = desktop.Prompts().size();
        boxes.Answer("Save");
        window.OnPackCurrentProject();
        EXPECT_TRUE(test::WaitUntil([&] { return boxes.Last().text.startsWith("Failed to save file!\n\nError: "); }));
        // Lets events that are still pending run first, so that a file dialog opened late would be
        // counted below.
        test::FlushEvents();
        EXPECT_EQ(desktop.Prompts().size(), prompts);
        EXPECT_TRUE(window.IsActiveTabDirty());
        EXPECT_EQ(Contents(folder), before);
    }
}

// An import that could not be written said which file it failed on, and not why.
TEST_F(SavesThatFail, AnImportThatCannotBeWrittenSaysWhyAndLeavesNothing)
{
    if (!test::IsSecondProcess())
        return FailingDisks::RunWithOwnMounts();

    const QDir project = OpenNewProject("walk", 1);
    desktop.AnswerFileDialog(test::ScratchPath("walk.tspack"));
    window.OnPackProjectRequested(project);
    const QString package = test::ScratchPath("walk.tspack");
    ASSERT_TRUE(QFileInfo::exists(package));
    // Nothing is prepared, so the folders hold no project and anything the import leaves behind
    // stands out.
    for (const auto& [disk, name] : MakeFailingFolders([](const QString&) {})) {
        SCOPED_TRACE(disk);
        const QString folder = test::ScratchPath(name);
        const QMap<QString, QByteArray> before = Contents(folder);
        // The callback works on the open box before OK is pressed. It selects the suggested text
        // so that typing replaces it, for "full" with the scratch path followed by /full/walk.
        boxes.Answer("OK", [&](hx::ui::widgets::MessageBoxDialog& box) {
            auto* field = box.findChild<QLineEdit*>();
            field->selectAll();
            QTest::keyClicks(field, folder + "/walk");
        });
        window.ImportBoardPackage(package);
        EXPECT_EQ(boxes.Last().title, "Import Board");
        EXPECT_TRUE(boxes.Last().text.startsWith("Failed to")) << boxes.Last().text.toStdString();
        EXPECT_TRUE(boxes.Last().text.contains(kReasons.value(name))) << boxes.Last().text.toStdString();
        EXPECT_EQ(Contents(folder), before);
    }
}

// Follows one unsaved title through the delayed write, a close that is cancelled and a close that
// discards the change.
TEST_F(SavesThatFail, ANoteSaysSoWhileItIsEditedAndWhenItCloses)
{
    if (!test::IsSecondProcess())
        return FailingDisks::RunWithOwnMounts();

    // Each folder has a note of its own, and its id is known only once `prepare` has created it,
    // so the ids are kept by folder name for the loop.
    QMap<QString, QUuid> ids;
    const auto prepare = [&ids](const QString& name) {
        ids[name] = NoteStorage(test::ScratchPath(name + "/board/notes")).CreateNote("Shopping");
    };
    QUndoGroup undoGroup;
    for (const auto& [disk, name] : MakeFailingFolders(prepare)) {
        SCOPED_TRACE(disk);
        const QString folder = test::ScratchPath(name);
        const QMap<QString, QByteArray> before = Contents(folder);
        NoteStorage notes(test::ScratchPath(name + "/board/notes"));
        auto* note = new NoteEditorWindow(&undoGroup);
        note->setAttribute(Qt::WA_DeleteOnClose);
        note->OpenNote(ids[name], &notes);
        note->show();
        note->findChild<hx::ui::widgets::NoteEditorWidget*>()->GetTitleField()->setText("Groceries");

        // Written shortly after the change: the failure shows then, once, and again when the window closes.
        const qsizetype shown = boxes.Shown().size();
        EXPECT_TRUE(test::WaitUntil([&] { return boxes.Shown().size() > shown; }));
        EXPECT_EQ(boxes.Last().title, "Note not saved");
        boxes.Answer("Cancel");
        EXPECT_FALSE(note->close());
        EXPECT_TRUE(boxes.Last().text.startsWith("The note could not be saved: ")) << boxes.Last().text.toStdString();
        EXPECT_EQ(boxes.Shown().size(), shown + 2);
        EXPECT_EQ(Contents(folder), before);

        boxes.Answer("Discard");
        EXPECT_TRUE(note->close());
        // WA_DeleteOnClose deletes the window through the event loop. Events are run here while
        // `notes`, whose address the window was given, is still in scope.
        test::FlushEvents();
    }
}

// Calls the writer directly, without a window, so the reason comes back through the `error`
// argument and not in a box.
TEST_F(SavesThatFail, AnAnnotationKeepsItsFileWithTheReason)
{
    if (!test::IsSecondProcess())
        return FailingDisks::RunWithOwnMounts();

    QImage drawing(16, 16, QImage::Format_ARGB32);
    drawing.fill(Qt::red);
    AnnotationFileData data{.itemUuid = QUuid::createUuid(), .canvasSize = {16, 16}, .mediaFrameCount = 1};
    data.frames = {{0, drawing}};
    const auto prepare = [&](const QString& name) {
        // A failed ASSERT_TRUE leaves only this lambda, not the test, and it needs the lambda to
        // return void.
        ASSERT_TRUE(AnnotationFileWriter::Save(test::ScratchPath(name + "/content/item.tsann"), data));
    };
    data.frames = {{0, drawing.mirrored()}, {1, drawing}};
    for (const auto& [disk, name] : MakeFailingFolders(prepare)) {
        SCOPED_TRACE(disk);
        const QString folder = test::ScratchPath(name);
        const QMap<QString, QByteArray> before = Contents(folder);

        QString error;
        EXPECT_FALSE(AnnotationFileWriter::Save(test::ScratchPath(name + "/content/item.tsann"), data, &error));
        EXPECT_TRUE(error.startsWith("Could not write")) << error.toStdString();
        EXPECT_EQ(Contents(folder), before);
        // Beyond equal bytes, the file must still open as an annotation and give its frame count
        // of 1.
        const auto reader = AnnotationFileReader::Open(test::ScratchPath(name + "/content/item.tsann"));
        ASSERT_TRUE(reader);
        EXPECT_EQ(reader->MediaFrameCount(), 1);
    }
}

} // namespace

namespace {

// Preferences that could not be written looked saved: only the log knew.
TEST_F(SavesThatFail, PreferencesThatCannotBeWrittenAreToldOfWithTheReason)
{
    hx::ui::UserPreferences& preferences = *hx::ui::UserPreferences::Get();
    const QString path = preferences.FilePath();
    // The file has to go first, as mkpath() cannot make a directory where a file of that name
    // exists. With a directory at the path, writing the preferences there fails without any
    // mounts.
    QFile::remove(path);
    ASSERT_TRUE(QDir().mkpath(path));
    QString reason;
    EXPECT_FALSE(preferences.SaveSettings(&reason));
    // The expected toast is built from the reason SaveSettings() gave, so both must agree. arg()
    // with two strings fills both places in one pass, so a "%2" within the path would stay as it
    // is.
    const QString told = QStringLiteral("Preferences not saved: The preferences could not be written to %1: %2. They "
                                        "apply until the program ends.")
                             .arg(QDir::toNativeSeparators(path), reason);
    EXPECT_TRUE(test::WaitUntil([&] { return test::ShownToasts().contains(told); }))
        << test::ShownToasts().join('\n').toStdString();

    // The notice stayed, saying that the preferences apply only until the program ends, after they had been written.
    ASSERT_TRUE(QDir(path).removeRecursively());
    EXPECT_TRUE(preferences.SaveSettings());
    EXPECT_TRUE(test::WaitUntil([&] { return !test::ShownToasts().contains(told); }));
    // The tray is asked by the notice's id as well, since the wait above looks only for the exact
    // text.
    EXPECT_FALSE(hx::ui::widgets::NotificationTray::Instance()->Contains("preferences_not_saved"));
}

} // namespace
