/*
 * Runs a note store on scratch folders and checks both what it returns and what it leaves on disk.
 * Notes are created or saved through the store, or their files are planted by hand, and then read
 * back through the store or as raw JSON. The cases cover media paths, listing, failed saves,
 * unreadable notes and the removal of leftovers from cut-off saves.
 */
#include "app/notes/NoteStorage.h"

#include "tests/support/ChildProcess.h"
#include "tests/support/Testing.h"

#include <QDir>
#include <QJsonDocument>

#include <sys/stat.h>

using hx::ui::widgets::BlockType;
using hx::ui::widgets::NoteDocument;

namespace {

NoteDocument WithImage(const QString& file)
{
    NoteDocument document;
    document.SetBlocks({{BlockType::Image, {{"file", file}}}});
    return document;
}

// Reads the note's JSON directly instead of through LoadNote, which may turn a relative path into
// an absolute one and so hide what was stored.
QString StoredFile(const NoteStorage& notes, const QUuid& id)
{
    return QJsonDocument::fromJson(test::ReadFile(notes.NoteFilePath(id)))["blocks"][0]["data"]["file"].toString();
}

} // namespace

TEST(NoteStorage, StoresMediaOfTheContentFolderRelativeToIt)
{
    const QString content = test::ScratchPath("project/content");
    // Paths are made relative on saving and absolute on loading only if the notes folder is named
    // exactly "notes". Under "Notes" the path content/media/a.png is stored in full, and under
    // "notes-old" a relative scans/x.png is loaded as it stands, while under "notes" it becomes
    // content/scans/x.png. A file outside the content folder keeps its absolute path, and an empty
    // path stays empty instead of becoming the folder.
    const struct {
        QString notesDir;
        QString file;
        QString stored;
        QString loaded;
    } cases[] = {
        {content + "/notes", content + "/media/a.png", "media/a.png", content + "/media/a.png"},
        {content + "/notes", "/elsewhere/a.png", "/elsewhere/a.png", "/elsewhere/a.png"},
        // A name that begins with two dots is inside all the same.
        {content + "/notes", content + "/..a.png", "..a.png", content + "/..a.png"},
        {content + "/notes", "scans/x.png", "scans/x.png", content + "/scans/x.png"},
        {content + "/notes", "", "", ""},
        {content + "/Notes", content + "/media/a.png", content + "/media/a.png", content + "/media/a.png"},
        {content + "/notes-old", "scans/x.png", "scans/x.png", "scans/x.png"},
    };
    for (const auto& [notesDir, file, stored, loaded] : cases) {
        NoteStorage notes(notesDir);
        const QUuid id = QUuid::createUuid();
        ASSERT_TRUE(notes.SaveNote(id, WithImage(file)));
        EXPECT_EQ(StoredFile(notes, id), stored) << notesDir << " " << file;
        EXPECT_EQ(notes.LoadNote(id).GetBlocks()[0].data["file"].toString(), loaded) << notesDir << " " << file;
    }
}

TEST(NoteStorage, KeepsTheCreationTimeAndListsOnlyNotes)
{
    NoteStorage notes(test::ScratchPath("listing/notes"));
    const QUuid id = notes.CreateNote("First");
    const QJsonObject created = QJsonDocument::fromJson(test::ReadFile(notes.NoteFilePath(id))).object();
    EXPECT_EQ(created["title"].toString(), "First");
    // The trailing Z marks the time as UTC, so it means the same moment in whatever time zone the
    // note is opened.
    EXPECT_TRUE(created["created_at"].toString().endsWith('Z'));

    // The next three files must not be listed: two have names that are no UUID, although one of
    // them holds a complete note, and the third is named after the null UUID, which stands for no
    // note.
    test::WriteFile(notes.GetNotesDir() + "/note.json",
                    R"({"title": "Old", "created_at": "2020-01-01T00:00:00Z", "blocks": []})");
    test::WriteFile(notes.GetNotesDir() + "/readme.json", "{}");
    test::WriteFile(notes.GetNotesDir() + "/00000000-0000-0000-0000-000000000000.json", "{}");
    // NoteFilePath names files without braces, but toString() adds them. A file named that way
    // still counts as a note, even with an empty object as its content.
    const QUuid braced = QUuid::createUuid();
    test::WriteFile(notes.GetNotesDir() + "/" + braced.toString() + ".json", "{}");
    const QList<QUuid> listed = notes.ListNoteIds();
    // Compared as sets, because the order of the listing is not part of what is checked.
    EXPECT_EQ(QSet<QUuid>(listed.begin(), listed.end()), (QSet<QUuid>{id, braced}));

    // The document goes through LoadNote and SaveNote, and the second save must carry over the
    // first creation time instead of stamping a new one.
    ASSERT_TRUE(notes.SaveNote(id, notes.LoadNote(id)));
    const QJsonObject saved = QJsonDocument::fromJson(test::ReadFile(notes.NoteFilePath(id))).object();
    EXPECT_EQ(saved["created_at"], created["created_at"]);
    EXPECT_EQ(notes.GetNoteTitle(QUuid::createUuid()), "Untitled Note");
}

TEST(NoteStorage, ReportsAFailedSave)
{
    // A folder where the note's file should be cannot be replaced.
    NoteStorage notes(test::ScratchPath("blocked/notes"));
    const QUuid id = QUuid::createUuid();
    // Creates a directory at the very path the note's file would take, so the save has to fail. It
    // must report why and leave the directory in place.
    QDir().mkpath(notes.NoteFilePath(id));
    QString error;
    EXPECT_FALSE(notes.SaveNote(id, NoteDocument(), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(QFileInfo(notes.NoteFilePath(id)).isDir());
}

TEST(NoteStorage, TellsAnUnreadableNoteFromAMissingOne)
{
    NoteStorage notes(test::ScratchPath("unreadable/notes"));
    const QUuid id = QUuid::createUuid();
    // With no file at all the note is missing, not unreadable. Only the broken file written next
    // makes the answer true, and loading that gives an empty document instead of an error.
    EXPECT_FALSE(notes.IsNoteUnreadable(id));
    test::WriteFile(notes.NoteFilePath(id), "{ broken");
    EXPECT_TRUE(notes.IsNoteUnreadable(id));
    EXPECT_EQ(notes.LoadNote(id).GetTitle(), "");
    EXPECT_TRUE(notes.LoadNote(id).GetBlocks().isEmpty());
}

// A note file that was a pipe held the board's load in open() until something wrote to it.
TEST(NoteStorage, ANoteFileThatIsNoRegularFileIsUnreadable)
{
    NoteStorage notes(test::ScratchPath("piped/notes"));
    ASSERT_TRUE(QDir().mkpath(notes.GetNotesDir()));
    const QUuid piped = QUuid::createUuid();
    // Opening a pipe for reading blocks until a writer appears, and none ever does here. A store
    // that opened the path before checking its type would hang this test rather than fail it.
    ASSERT_EQ(::mkfifo(QFile::encodeName(notes.NoteFilePath(piped)).constData(), 0600), 0);
    const QUuid folder = QUuid::createUuid();
    ASSERT_TRUE(QDir().mkpath(notes.NoteFilePath(folder)));
    for (const QUuid& id : {piped, folder}) {
        EXPECT_TRUE(notes.IsNoteUnreadable(id));
        EXPECT_EQ(notes.LoadNote(id).GetTitle(), "");
        EXPECT_TRUE(notes.LoadNote(id).GetBlocks().isEmpty());
    }
}

// Reading a note removed what cut-off saves of every note left, also on a board only looked at, as a read-only one is:
// reading now leaves them, and the board has them removed once it is writable.
TEST(NoteStorage, ReadingANoteLeavesWhatCutOffSavesLeftAndTheCleanUpRemovesThatOfEveryNote)
{
    NoteStorage notes(test::ScratchPath("cut-off/notes"));
    const QUuid opened = notes.CreateNote("Opened");
    const QUuid other = notes.CreateNote("Other");
    // What a killed save leaves beside a note, and files of the same look that no save of a note leaves.
    const QString folder = notes.GetNotesDir() + '/';
    // Leftovers are a note's file name plus a dot and six mixed characters, with or without
    // ".part". The last one belongs to an id that has no note file, and has to go as well.
    const QStringList left = {notes.NoteFilePath(opened) + ".Ab12Cd", notes.NoteFilePath(other) + ".x9Y8z7.part",
                              folder + QUuid::createUuid().toString(QUuid::WithoutBraces) + ".json.Qw3Er5"};
    // None of these may be removed: ".backup" is a suffix of six letters too, "picture.png" and
    // ".json" carry no note id, and ".Ab12" has four characters instead of six.
    const QStringList kept = {notes.NoteFilePath(other) + ".backup", folder + "picture.png.Ab12Cd",
                              folder + ".json.Ab12Cd", notes.NoteFilePath(other) + ".Ab12"};
    ASSERT_TRUE(test::LeaveCopiesOfCutOffSaves(left));
    for (const QString& path : kept)
        test::WriteFile(path, "copy");

    // Both ways of reading are tried, the whole note and the title alone, since neither may delete
    // anything.
    EXPECT_EQ(notes.LoadNote(opened).GetTitle(), "Opened");
    EXPECT_EQ(notes.GetNoteTitle(other), "Other");
    for (const QString& path : left)
        EXPECT_TRUE(QFileInfo::exists(path)) << path;

    notes.RemoveUnfinishedCopies();
    for (const QString& path : left)
        EXPECT_FALSE(QFileInfo::exists(path)) << path;
    for (const QString& path : kept)
        EXPECT_TRUE(QFileInfo::exists(path)) << path;
    EXPECT_EQ(notes.GetNoteTitle(other), "Other");
}
