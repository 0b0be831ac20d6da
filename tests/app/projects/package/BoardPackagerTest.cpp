/*
 * Packs small boards, unpacks the packages in another place and compares files, board paths,
 * warnings and progress steps with what went in. The helpers write boards and notes that name
 * files and read those names back in the same order, so a round trip can be checked by comparing
 * lists. Other tests make packing fail, cancel it or run it without the zip module, and check that
 * the destination keeps what it had. The last one covers the export to a plain folder, which
 * rewrites paths without making a package.
 */
#include "app/projects/package/BoardPackager.h"

#include "app/projects/JsonFile.h"
#include "app/projects/package/BoardFolderExport.h"
#include "app/projects/package/BoardUnpacker.h"
#include "app/projects/package/zip/ZipModule.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/FailingDisks.h"
#include "tests/support/Testing.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>

#include <sys/mount.h>
#include <sys/stat.h>

namespace {

QJsonObject BoardWithFiles(const QStringList& paths)
{
    QJsonArray items;
    for (const QString& path : paths)
        items << QJsonObject{{"properties", QJsonArray{QJsonObject{{"name", "filePath"}, {"value", path}}}}};
    return {{"file_version", 2}, {"board", QJsonObject{{"items", items}}}};
}

// A missing or wrongly typed value reads as an empty string, so the result has one entry for each
// item and positions still match.
QStringList FilesOf(const QJsonObject& board)
{
    QStringList paths;
    for (const QJsonValue item : board["board"]["items"].toArray())
        paths << item["properties"][0]["value"].toString();
    return paths;
}

// Creates the content folder itself, since Pack refuses a board without one. mkpath accepts an
// existing folder, so tests may fill it beforehand.
QDir WriteProject(const QString& name, const QStringList& paths)
{
    const QString board = test::WriteFile(name + "/main.tessary", QJsonDocument(BoardWithFiles(paths)).toJson());
    const QDir folder = QFileInfo(board).dir();
    folder.mkpath("content");
    return folder;
}

void WriteNoteWithFile(const QString& name, const QString& path)
{
    const QJsonObject block{{"data", QJsonObject{{"file", path}}}};
    test::WriteFile(name, QJsonDocument(QJsonObject{{"blocks", QJsonArray{block}}}).toJson());
}

// Gives an empty string when the note is missing, unreadable or has no file, so a comparison fails
// instead of the lookup. The QJsonValue wrapper allows the chained lookups.
QString FileOfNote(const QString& path)
{
    return QJsonValue(ReadJsonObjectFile(path).value_or(QJsonObject()))["blocks"][0]["data"]["file"].toString();
}

} // namespace

TEST(BoardPackager, CarriesAWholeProjectToAnotherPlace)
{
    // Both cats and the board's own Cat.png want the same name when case is ignored. The own file
    // keeps it, and the outside ones become cat-1.png and cat-2.png.
    const QString catA = test::WriteFile("away/a/cat.png", "first cat");
    const QString catB = test::WriteFile("away/b/cat.png", "second cat");
    // The link leads to the first cat, which the board also names directly. Both must end up as
    // one packed file, cat-1.png.
    const QString link = test::ScratchPath("away/link.png");
    ASSERT_TRUE(QFile::link(catA, link));
    test::WriteFile("Étude/content/Cat.png", "own cat");
    test::WriteFile("Étude/content/.DS_Store", "litter");
    const QString text = test::WriteFile("Étude/content/sub/résumé.txt", "words");
    const QString broken = test::WriteFile("Étude/content/notes/broken.json", "{ half");
    WriteNoteWithFile("Étude/content/notes/note.json", catB);
    const QDir project = WriteProject("Étude", {"Cat.png", catA, link, text, "lost.png", "/no/such.png"});

    const QString package = test::ScratchPath("out") + "/new/board.tspack";
    QStringList steps;
    const BoardPackResult packed =
        BoardPackager::Pack({project, package}, [&](int done, int total, const QString& message) {
            steps << QString("%1/%2 %3").arg(done).arg(total).arg(message);
            return true;
        });
    ASSERT_TRUE(packed.IsOk()) << packed.message.toStdString();
    EXPECT_EQ(packed.warnings, (QStringList{"Resource not found in board content: lost.png",
                                            "External resource is missing: /no/such.png",
                                            "Failed to parse note file, copying as is: " + broken}));
    // The first number counts the steps finished before the call, so it runs from 0 to 7. The
    // eight are the manifest, the board, two notes, two content files and two outside files;
    // .DS_Store is not among them.
    EXPECT_EQ(steps, (QStringList{"0/8 Writing manifest...", "1/8 Writing board file...",
                                  "2/8 Packing content/notes/broken.json...", "3/8 Packing content/notes/note.json...",
                                  "4/8 Packing content/Cat.png...", "5/8 Packing content/sub/résumé.txt...",
                                  "6/8 Packing " + link + "...", "7/8 Packing " + catB + "..."}));
    EXPECT_EQ(test::RunProcess("unzip", {"-t", package}).exitCode, 0);
    // The word stor in the listing marks an entry held without compression, as expected for a PNG.
    EXPECT_TRUE(test::RunProcess("unzip", {"-Z", package, "content/Cat.png"}).output.contains(" stor "));

    // The sources go before unpacking, so nothing can be found through an old absolute path.
    QDir(project).removeRecursively();
    QDir(test::ScratchPath("away")).removeRecursively();
    const BoardUnpackResult unpacked = BoardUnpacker::Unpack(package, test::ScratchPath("copy"));
    ASSERT_TRUE(unpacked.IsOk()) << unpacked.message.toStdString();
    EXPECT_EQ(unpacked.manifest.board_name, "Étude");

    // In order: the own file, the cat and its link under one name, the absolute path into content
    // made relative, the lost file with its path kept, and the missing outside file emptied.
    EXPECT_EQ(FilesOf(*ReadJsonObjectFile(test::ScratchPath("copy/main.tessary"))),
              (QStringList{"Cat.png", "cat-1.png", "cat-1.png", "sub/résumé.txt", "lost.png", ""}));
    EXPECT_EQ(FileOfNote(test::ScratchPath("copy/content/notes/note.json")), "cat-2.png");
    const std::pair<QString, QByteArray> files[] = {
        {"Cat.png", "own cat"},      {"cat-1.png", "first cat"},      {"cat-2.png", "second cat"},
        {"sub/résumé.txt", "words"}, {"notes/broken.json", "{ half"},
    };
    for (const auto& [name, bytes] : files)
        EXPECT_EQ(test::ReadFile(test::ScratchPath("copy/content/" + name)), bytes);
}

TEST(BoardPackager, CarriesAProjectWithoutContent)
{
    const QDir project = WriteProject("p", {});
    // Gives the board file another name, to see it come back as main.tessary. A copy of the QDir
    // is used because rename is not const.
    QDir(project).rename("main.tessary", "other.tessary");
    ASSERT_TRUE(BoardPackager::Pack({project, test::ScratchPath("p.tspack")}).IsOk());
    ASSERT_TRUE(BoardUnpacker::Unpack(test::ScratchPath("p.tspack"), test::ScratchPath("copy")).IsOk());
    // The content folder is there although no file was packed into it; without it the copy would
    // not be a valid project.
    EXPECT_EQ(QDir(test::ScratchPath("copy")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              (QStringList{"container.json", "content", "main.tessary"}));
}

// Items whose files in the content folder were named pipes or folders were left out of the package without a word,
// and the board came out of it with missing files after "Board packed successfully".
TEST(BoardPackager, NamesAmongTheMissingWhatIsNoRegularFile)
{
    const QString content = test::ScratchPath("p/content");
    ASSERT_TRUE(QDir().mkpath(content + "/dir.png"));
    // Opening a pipe for reading normally waits for a writer, so a pipe has to be told from a file
    // by its type, before it is opened.
    ASSERT_EQ(::mkfifo(QFile::encodeName(content + "/f.gif").constData(), 0600), 0);
    const QString outside = test::ScratchPath("away/pipe.png");
    ASSERT_EQ(::mkfifo(QFile::encodeName(outside).constData(), 0600), 0);
    test::WriteFile("p/content/red.png", "red");
    const BoardPackOptions options{WriteProject("p", {"red.png", "f.gif", "dir.png", content + "/f.gif", outside}),
                                   test::ScratchPath("p.tspack")};

    const BoardPackResult packed = BoardPackager::Pack(options);
    ASSERT_TRUE(packed.IsOk()) << packed.message.toStdString();
    // One warning for each item, with the path as the board wrote it: the pipe f.gif appears
    // twice, once relative and once absolute.
    EXPECT_EQ(packed.warnings, (QStringList{"Resource in board content is not a regular file: f.gif",
                                            "Resource in board content is not a regular file: dir.png",
                                            "Resource in board content is not a regular file: " + content + "/f.gif",
                                            "External resource is missing: " + outside}));
    ASSERT_TRUE(BoardUnpacker::Unpack(options.destination, test::ScratchPath("copy")).IsOk());
    EXPECT_EQ(test::ListFiles(test::ScratchPath("copy/content")), QStringList{"red.png"});
}

// Packed into its own content folder, a board took its older package along, which grew with every pack and carried
// the board as it was before.
TEST(BoardPackager, LeavesOutThePackageItReplaces)
{
    test::WriteFile("p/content/a.png", "a");
    const BoardPackOptions options{WriteProject("p", {}), test::ScratchPath("p/content/p.tspack")};
    ASSERT_TRUE(BoardPackager::Pack(options).IsOk());
    // The first pack puts the package into the content folder; only the second can find one there
    // to take along.
    ASSERT_TRUE(BoardPackager::Pack(options).IsOk());

    ASSERT_TRUE(BoardUnpacker::Unpack(options.destination, test::ScratchPath("copy")).IsOk());
    EXPECT_EQ(test::ListFiles(test::ScratchPath("copy/content")), QStringList{"a.png"});
}

// An outside file called "notes" took the name of the notes folder of a board that had no notes yet, and the board
// unpacked from it could never keep one.
TEST(BoardPackager, GivesNoOutsideFileTheNameOfTheNotesFolder)
{
    // Notes differs from the reserved folder name in case, and content has no notes folder to
    // collide with, so the name must be reserved in itself. The file becomes Notes-1.
    const QString outside = test::WriteFile("away/Notes", "a file without a suffix");
    const BoardPackOptions options{WriteProject("p", {outside}), test::ScratchPath("p.tspack")};
    const BoardPackResult result = BoardPackager::Pack(options);
    ASSERT_TRUE(result.IsOk()) << result.message.toStdString();

    ASSERT_TRUE(BoardUnpacker::Unpack(options.destination, test::ScratchPath("copy")).IsOk());
    EXPECT_EQ(test::ListFiles(test::ScratchPath("copy/content")), QStringList{"Notes-1"});
    EXPECT_EQ(FilesOf(ReadJsonObjectFile(test::ScratchPath("copy/main.tessary")).value_or(QJsonObject())),
              QStringList{"Notes-1"});
}

TEST(BoardPackager, KeepsAnOlderPackageWhenCanceledOrFailing)
{
    const QString first = test::WriteFile("p/content/a.png", "a");
    test::WriteFile("p/content/b.png", "b");
    const BoardPackOptions options{WriteProject("p", {}), test::WriteFile("out/p.tspack", "older")};

    // The steps are manifest 0, board 1, a.png 2 and b.png 3, so the pack is stopped at the last
    // one.
    const BoardPackResult canceled =
        BoardPackager::Pack(options, [](int done, int, const QString&) { return done < 3; });
    EXPECT_TRUE(canceled.IsCanceled());

    // Removes a.png at step 3, when it has already been announced, and returns true to go on. The
    // loss comes to light in finalizing, which must still spare the older package.
    const BoardPackResult failed =
        BoardPackager::Pack(options, [&](int done, int, const QString&) { return done < 3 || QFile::remove(first); });
    // With the reason, which the message used to leave out.
    EXPECT_TRUE(failed.message.startsWith("Failed to finalize the board package " + options.destination + ": "))
        << failed.message.toStdString();
    EXPECT_TRUE(failed.message.contains("No such file or directory")) << failed.message.toStdString();

    EXPECT_EQ(test::ReadFile(options.destination), "older");
    EXPECT_EQ(test::ListFiles(test::ScratchPath("out")), QStringList{"p.tspack"});
}

TEST(BoardPackager, FailsToPackOrUnpackWhenTheZipModuleIsMissing)
{
    const QString package = test::ScratchPath("p.tspack");
    // The first process packs while the module works, then runs the test again in a process with
    // mounts of its own, so that hiding the module touches no other process.
    if (!test::IsSecondProcess()) {
        ASSERT_TRUE(BoardPackager::Pack({WriteProject("p", {}), package}).IsOk());
        return test::FailingDisks::RunWithOwnMounts();
    }
    // An empty file in place of the module beside the program, as a broken installation would leave it.
    const QByteArray module = QFile::encodeName(QCoreApplication::applicationDirPath() + "/libtessary_zip.so");
    // Must come before the first zip call of this process, as a library already loaded would go on
    // working.
    ASSERT_EQ(::mount("/dev/null", module.constData(), nullptr, MS_BIND, nullptr), 0) << module.constData();
    const QByteArray packed = test::ReadFile(package);

    const BoardPackResult repacked = BoardPackager::Pack({test::ScratchPath("p"), package});
    EXPECT_EQ(repacked.status, EBoardPackStatus::Failed);
    EXPECT_EQ(repacked.message, "Failed to create the board package: " + package);
    EXPECT_EQ(test::ReadFile(package), packed);

    const QString unopened = "Failed to open the board package: " + ziparchive::ModuleMissingText();
    EXPECT_EQ(BoardUnpacker::ReadManifest(package).message, unopened);
    const BoardUnpackResult unpacked = BoardUnpacker::Unpack(package, test::ScratchPath("copy"));
    EXPECT_EQ(unpacked.status, EBoardPackStatus::Failed);
    EXPECT_EQ(unpacked.message, unopened);
    EXPECT_FALSE(QFileInfo::exists(test::ScratchPath("copy")));
}

TEST(BoardPackager, RefusesFoldersThatAreNoBoard)
{
    test::WriteFile("no-board/content/a", "x");
    test::WriteFile("no-content/main.tessary", "{}");
    test::WriteFile("damaged/content/a", "x");
    // Valid JSON, but an array where the board has to be an object.
    test::WriteFile("damaged/main.tessary", "[]");
    const std::pair<const char*, const char*> cases[] = {
        {"missing", "Board folder does not exist"},
        {"no-board", "(no board file)"},
        {"no-content", "(no content folder)"},
        {"damaged", "Failed to read the board file"},
    };
    for (const auto& [folder, message] : cases)
        EXPECT_TRUE(
            BoardPackager::Pack({test::ScratchPath(folder), test::ScratchPath("x.tspack")}).message.contains(message))
            << folder;
}

TEST(BoardFolderExport, CopiesOutsideFilesAndReportsWhatItCouldNotWrite)
{
    const QString good = test::WriteFile("away/good.png", "good");
    const QString blocked = test::WriteFile("away/blocked.png", "blocked");
    WriteNoteWithFile("old/notes/note.json", good);
    WriteNoteWithFile("old/notes/stuck.json", good);
    // An older file of the same name is overwritten; it does not push the copy to another name.
    test::WriteFile("new/good.png", "stale");
    // Writing a file below this path makes blocked.png a folder, which a copy cannot replace.
    // Unlike missing rights, this also stops a root user.
    test::WriteFile("new/blocked.png/a-folder-is-in-the-way", "x");
    test::WriteFile("new/notes/stuck.json/a-folder-is-in-the-way", "x");

    const BoardFolderExportLocalization result = LocalizeBoardForFolderExport(
        BoardWithFiles({good, blocked, blocked}), test::ScratchPath("old"), test::ScratchPath("new"));

    // A path changes only when its file was copied: blocked keeps its old place, and its two uses
    // give a single warning.
    EXPECT_EQ(FilesOf(result.board_json), (QStringList{"good.png", blocked, blocked}));
    EXPECT_EQ(result.warnings,
              (QStringList{"Failed to copy resource " + blocked,
                           "Failed to write note file: " + test::ScratchPath("new/notes/stuck.json")}));
    EXPECT_EQ(FileOfNote(test::ScratchPath("new/notes/note.json")), "good.png");
    EXPECT_EQ(test::ReadFile(test::ScratchPath("new/good.png")), "good");
}
