/*
 * Checks path, reading and renaming helpers and the detector of changed files against real files
 * in scratch folders. The path tests ask where a path really leads, so they set up symbolic and
 * hard links next to plain names. The renaming tests look at both the returned path and what is
 * left on disk, because a refused or odd rename must not cost a file. A FileChangeDetector
 * compares the folder with the state it last saw, so those tests create it first, change files,
 * and then call Run.
 */
#include "framework/fileutils/FileUtils.h"

#include "framework/fileutils/FileChangeDetector.h"
#include "tests/support/Testing.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using hx::fileutils::FileChangeDetector;
using hx::fileutils::IsSamePath;
using hx::fileutils::RenameFileKeepExtension;

// Four checks of their own told a file inside a folder from one outside it, by the letters of the path: a file
// whose name begins with two dots was outside, and so was every path reached through a link.
TEST(PathsInsideFolders, CountWholeNamesAndRealLocations)
{
    const QString folder = QFileInfo(test::WriteFile("content/a", "x")).path();
    test::WriteFile("content/..dots", "x");
    // This link lies inside the folder but leads to a file outside it. The name content2 also
    // begins with the letters of content, so comparing the paths as plain text would count it as
    // inside.
    ASSERT_TRUE(QFile::link(test::WriteFile("content2/b", "x"), folder + "/link"));
    ASSERT_TRUE(QFile::link(folder, test::ScratchPath("linked")));
    const QString linked = test::ScratchPath("linked");

    // The folder itself answers "." and so counts as inside. Paths that do not exist yet are
    // placed by the part that does: in linked + "/new/missing.png" only the link exists, and it
    // leads to the folder.
    const struct {
        QString path;
        QString relative;
    } cases[] = {
        {folder, "."},
        {folder + "/a", "a"},
        {folder + "//a/", "a"},
        {folder + "/..dots", "..dots"},
        {folder + "/new/missing.png", "new/missing.png"},
        {linked + "/a", "a"},
        {linked + "/missing.png", "missing.png"},
        {linked + "/new/missing.png", "new/missing.png"},
        {folder + "2/b", ""},
        {folder + "/link", ""},
        {folder + "/../x", ""},
        {QString(), ""},
    };
    for (const auto& [path, relative] : cases) {
        EXPECT_EQ(hx::fileutils::RelativePathInsideFolder(folder, path), relative) << path.toStdString();
        // The two functions have to agree: a path is inside exactly when it has a relative path.
        EXPECT_EQ(hx::fileutils::IsPathInsideFolder(folder, path), !relative.isEmpty()) << path.toStdString();
    }
    // The folder argument is resolved as well, so it may be given through a link and with a slash
    // at its end.
    EXPECT_TRUE(hx::fileutils::IsPathInsideFolder(linked + '/', folder + "/a"));
    EXPECT_FALSE(hx::fileutils::IsPathInsideFolder(QString(), folder));
}

TEST(SamePaths, AreOneFileWhereTheDiskSaysSo)
{
    const QString lower = test::WriteFile("same/main.luau", "lower");
    const QString upper = test::WriteFile("same/Main.luau", "upper");
    const QString linked = test::ScratchPath("same/linked.luau");
    // A hard link gives one file a second name, so these two paths are the same file although
    // their names differ.
    ASSERT_EQ(::link(QFile::encodeName(lower).constData(), QFile::encodeName(linked).constData()), 0);
    const QString gone = test::ScratchPath("same/gone.luau");
    // On a disk that ignores case the second write above went into the first file, so reading the
    // lower case name gives "upper". The expected result for that pair follows from this instead
    // of from the platform.
    const bool diskIgnoresCase = test::ReadFile(lower) == "upper";

    // For names without a file there is nothing on disk to compare, so only the spelling counts:
    // gone.luau and Gone.luau differ even where the disk ignores case.
    const struct {
        QString path, other;
        bool same;
    } cases[] = {
        {lower, lower, true},
        {lower, upper, diskIgnoresCase},
        {lower, linked, true},
        {gone, gone, true},
        {gone, test::ScratchPath("same/Gone.luau"), false},
        {lower, gone, false},
    };
    for (const auto& [path, other, same] : cases)
        EXPECT_EQ(IsSamePath(path, other), same) << path.toStdString() << " " << other.toStdString();
}

TEST(ReadWholeFile, ReadsOnlyRegularFilesUpToTheBound)
{
    // The flag starts as true so that the first read proves it is cleared on success and not
    // merely left alone.
    bool tooLarge = true;
    // The bound itself is allowed: "{}" has exactly 2 bytes, while "{ }" has 3 and is refused.
    EXPECT_EQ(hx::fileutils::ReadWholeFile(test::WriteFile("small.json", "{}"), 2, &tooLarge), QByteArray("{}"));
    EXPECT_FALSE(tooLarge);
    EXPECT_EQ(hx::fileutils::ReadWholeFile(test::WriteFile("large.json", "{ }"), 2, &tooLarge), std::nullopt);
    EXPECT_TRUE(tooLarge);

    // One never ends and the other waits for a writer; neither is opened.
    const QString pipe = test::ScratchPath("pipe");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    // The flag is still true from the large file, so these reads must clear it too. That lets a
    // caller tell a file that is too large from one that cannot be read at all.
    for (const QString& path : {QStringLiteral("/dev/zero"), pipe, test::ScratchPath("missing")}) {
        EXPECT_EQ(hx::fileutils::ReadWholeFile(path, 1 << 20, &tooLarge), std::nullopt) << path.toStdString();
        EXPECT_FALSE(tooLarge) << path.toStdString();
    }
}

TEST(RenameFile, KeepsTheSuffixAndReplacesTheTarget)
{
    const QString source = test::WriteFile("art/sketch.v2.png", "new");
    const QString target = test::WriteFile("art/final.png", "old");
    // Only the last suffix is kept: sketch.v2.png becomes final.png, not final.v2.png. The file
    // that had that name before is replaced.
    EXPECT_EQ(RenameFileKeepExtension(source, "final"), target);
    EXPECT_EQ(RenameFileKeepExtension(target, "final"), target);
    // A change of case alone must work on both kinds of disk. Where case is ignored, Final.png
    // already exists as the very file being renamed, so clearing the target first would delete the
    // content.
    EXPECT_EQ(test::ReadFile(RenameFileKeepExtension(target, "Final")), "new");
    EXPECT_EQ(test::ListFiles(test::ScratchPath("art")), QStringList{"Final.png"});
    EXPECT_EQ(RenameFileKeepExtension(test::WriteFile("art/README", "x"), "notes"), test::ScratchPath("art/notes."));
}

TEST(RenameFile, RenamesOntoAnotherNameOfTheSameFile)
{
    // Like a name that differs only in case on a disk that ignores case, a hard link names the same file.
    const QString source = test::WriteFile("art/sketch.png", "pixels");
    const QString target = test::ScratchPath("art/Sketch.png");
    ASSERT_EQ(::link(QFile::encodeName(source).constData(), QFile::encodeName(target).constData()), 0);

    EXPECT_EQ(RenameFileKeepExtension(source, "Sketch"), target);
    // POSIX rename() does nothing and reports success when both names belong to one file. Checking
    // the returned path alone would miss that, so the listing shows that the old name is gone.
    EXPECT_EQ(test::ListFiles(test::ScratchPath("art")), QStringList{"Sketch.png"});
    EXPECT_EQ(test::ReadFile(target), "pixels");
}

TEST(RenameFile, ARefusedRenameLosesNothing)
{
    const QString source = test::WriteFile("art/sketch.png", "pixels");
    // This makes folder.png a folder with something in it, which a rename to "folder" would run
    // into.
    test::WriteFile("art/folder.png/inner", "x");
    const QString link = test::ScratchPath("art/link.png");
    ASSERT_TRUE(QFile::link(source, link));

    EXPECT_EQ(RenameFileKeepExtension(source, "../escaped"), "");
    EXPECT_EQ(RenameFileKeepExtension(source, "folder"), "");
    // link.png points to sketch.png. Moving the link onto that name would replace the only copy of
    // the pixels with a link to itself.
    EXPECT_EQ(RenameFileKeepExtension(link, "sketch"), "");
    EXPECT_EQ(test::ReadFile(source), "pixels");
    EXPECT_EQ(test::ReadFile(test::ScratchPath("art/folder.png/inner")), "x");
    EXPECT_FALSE(QFileInfo::exists(test::ScratchPath("escaped.png")));
}

TEST(FileChangeDetector, ReportsEachChangeOnce)
{
    const QString root = test::ScratchPath("board");
    const QString edited = test::WriteFile("board/deep/edited.png", "x");
    const QString deleted = test::WriteFile("board/deleted.png", "x");
    // The link leads back to the root, so a scan that followed it would go round in circles.
    ASSERT_TRUE(QFile::link(root, root + "/deep/loop"));
    // The state at construction is the baseline, so the detector has to exist before the changes
    // below. The ignored name also applies deeper down, as with deep/cache.
    FileChangeDetector detector(root, {"cache"});
    QSignalSpy modified(&detector, &FileChangeDetector::fileModified);

    const QString added = test::WriteFile("board/added.png", "x");
    test::WriteFile("board/deep/cache/ignored.png", "x");
    QFile::remove(deleted);
    QFile file(edited);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // Content and size stay the same and the time moves back by a day, so a change has to be seen
    // as a different time, not as a newer one.
    file.setFileTime(QDateTime::currentDateTime().addDays(-1), QFileDevice::FileModificationTime);

    const QSet<FileChangeDetector::Change> expected = {{added, FileChangeDetector::Added},
                                                       {edited, FileChangeDetector::Modified},
                                                       {deleted, FileChangeDetector::Deleted}};
    EXPECT_EQ(detector.Run(), expected);
    // Run takes the state it has just seen as the new baseline, so a second call with nothing
    // changed in between reports nothing.
    EXPECT_TRUE(detector.Run().isEmpty());
    EXPECT_EQ(modified.size(), 1);
}

// An empty folder was taken for a missing baseline: once its last file was deleted, the files added next were
// never reported.
TEST(FileChangeDetector, ReportsFilesAddedToAnEmptiedFolder)
{
    const QString only = test::WriteFile("board/only.png", "x");
    FileChangeDetector detector(test::ScratchPath("board"), {});
    QFile::remove(only);
    // The outer brackets keep the macro from splitting the set at the commas inside its braces.
    EXPECT_EQ(detector.Run(), (QSet<FileChangeDetector::Change>{{only, FileChangeDetector::Deleted}}));

    const QString added = test::WriteFile("board/added.png", "x");
    EXPECT_EQ(detector.Run(), (QSet<FileChangeDetector::Change>{{added, FileChangeDetector::Added}}));

    // This folder does not exist yet, so there is no baseline, which is not the same as an empty
    // one. The first Run that finds the folder only records it, and a file added after that is
    // reported.
    FileChangeDetector fromEmpty(test::ScratchPath("empty"), {});
    ASSERT_TRUE(QDir().mkpath(test::ScratchPath("empty")));
    EXPECT_TRUE(fromEmpty.Run().isEmpty()) << "the folder that appears is the baseline";
    const QString first = test::WriteFile("empty/first.png", "x");
    EXPECT_EQ(fromEmpty.Run(), (QSet<FileChangeDetector::Change>{{first, FileChangeDetector::Added}}));
}

} // namespace
