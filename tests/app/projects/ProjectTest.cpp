/*
 * Builds real folder trees in a scratch directory, runs the project code on them and compares its
 * answers with what lies on disk. Project tests mostly start from MakeProject and then add, damage
 * or remove files. Path resolution and imports depend on the current project, so their tests check
 * the answers without one before calling SetCurrentProject. The tests at the end compare the whole
 * list of known projects, which must be empty when each of them begins.
 */
#include "app/projects/Project.h"

#include "app/identifiers/Settings.h"
#include "app/projects/ContentFileUtils.h"
#include "app/projects/JsonFile.h"
#include "app/projects/ProjectsMemory.h"
#include "tests/support/MediaFixtures.h"
#include "tests/support/MiniPreferences.h"
#include "tests/support/ScriptedDesktop.h"
#include "tests/support/Testing.h"

#include <QPixmap>
#include <QtConcurrentRun>

namespace {

// Writes the board after the folder structure, so main.tessary holds exactly the given bytes, even
// when they are not valid JSON.
Project MakeProject(const QString& name, const QByteArray& board = "{}")
{
    const QDir folder(test::ScratchPath(name));
    EXPECT_TRUE(Project::CreateEmptyProjectStructureAt(folder));
    test::WriteFile(name + "/main.tessary", board);
    return Project(folder);
}

} // namespace

TEST(Project, RecognisesProjectFolders)
{
    // A project needs a visible file ending in .tessary and a folder named content, and both are
    // matched with case: Content, main.TESSARY and the hidden .x.tessary do not count. The board
    // need not be called main.
    const struct {
        const char* folder;
        QStringList files;
        bool valid;
    } cases[] = {
        {"usual", {"main.tessary", "content/a"}, true},
        {"other-board", {"x.tessary", "content/a"}, true},
        {"capital", {"main.tessary", "Content/a"}, false},
        {"no-board", {"main.TESSARY", ".x.tessary", "content/a"}, false},
        {"missing", {}, false},
    };
    for (const auto& [folder, files, valid] : cases) {
        for (const QString& file : files)
            test::WriteFile(QString(folder) + '/' + file, "x");
        EXPECT_EQ(Project::IsValidProjectFolder(test::ScratchPath(folder)), valid) << folder;
    }
}

// A board's load asks it of one folder for each of its pictures. What a memory keeps must reach no other work: neither
// after its use, nor on another thread, nor through a memory of another load.
TEST(Project, RemembersWhatAFolderWasOnlyWhileAskedTo)
{
    const Project project = MakeProject("remembered");
    const QDir folder = project.GetFolder();
    FolderTestMemory memory;
    {
        const FolderTestMemory::Use use(memory);
        ASSERT_TRUE(Project::IsValidProjectFolder(folder));
        // With the board file gone the disk would say no, so the yes that follows can come only
        // from the memory.
        ASSERT_TRUE(QFile::remove(project.GetMainBoardFilePath()));
        EXPECT_TRUE(Project::IsValidProjectFolder(folder));
        // The worker has no memory in use and asks the disk. Waiting for result() keeps the
        // captured folder alive until it is done.
        EXPECT_FALSE(QtConcurrent::run([&] { return Project::IsValidProjectFolder(folder); }).result());
        FolderTestMemory another;
        // The inner use hides the outer one: its memory is still empty, so the disk is asked
        // again.
        const FolderTestMemory::Use nested(another);
        EXPECT_FALSE(Project::IsValidProjectFolder(folder));
    }
    EXPECT_FALSE(Project::IsValidProjectFolder(folder));
}

TEST(Project, StandsInTheDefaultProjectForUnusableFolders)
{
    test::WriteFile("hidden/.only", "x");
    const QString expected = QDir::homePath() + "/Quorvant/Tessary/Projects/DefaultProject/main.tessary";
    for (const QString& path : {QString(), QString("/"), test::ScratchPath("missing"), test::ScratchPath("hidden")})
        EXPECT_EQ(Project(QDir(path)).GetMainBoardFilePath(), expected) << path.toStdString();
    EXPECT_EQ(MakeProject("My Board").GetProjectName(), "My Board");
}

TEST(Project, JudgesAndCreatesNewProjectFolders)
{
    MakeProject("taken");
    QString message;
    EXPECT_TRUE(Project::IsValidFolderForNewProject(test::ScratchPath("new"), &message));
    EXPECT_FALSE(Project::IsValidFolderForNewProject(test::ScratchPath("taken"), &message));
    EXPECT_EQ(message, "Invalid folder for new project");
    EXPECT_FALSE(Project::IsValidFolderForNewProject(test::ScratchPath("taken/inner"), &message));
    EXPECT_EQ(message, "Cannot create project inside another project");

    EXPECT_FALSE(Project::CreateEmptyProjectStructureAt(test::WriteFile("file", "x") + "/below"));

    test::ScriptedDesktop desktop;
    // Starts as true so that the false after the unanswered dialog must have been written by the
    // call.
    bool accepted = true;
    Project::AskUserForNewProjectLocation(accepted, nullptr);
    EXPECT_FALSE(accepted);
    desktop.AnswerFileDialog(test::ScratchPath("new"));
    EXPECT_EQ(Project::AskUserForNewProjectLocation(accepted, nullptr).path(), test::ScratchPath("new"));
    EXPECT_TRUE(accepted);
}

TEST(Project, FallsBackThroughTheProjectsRoots)
{
    // The preference lasts as long as the local object, and the folder is worked out before that
    // object is destroyed, so each call sees just its own location.
    const auto rootFor = [](const QString& location) {
        const test::MiniPreferences preferences(Settings::Categories::SAVING_LOADING,
                                                {{Settings::SavingLoading::PROJECTS_LOCATION, location}});
        return GetProjectsFolder();
    };
    const QString configured = QFileInfo(test::WriteFile("root/file", "x")).path();
    EXPECT_EQ(rootFor(configured).path(), configured);

    // A plain file in the place of the Quorvant folder keeps the default root from being created,
    // which forces the next fallback, the one below Documents.
    const QString obstacle = test::WriteFile(QDir::homePath() + "/Quorvant", "x");
    EXPECT_TRUE(rootFor("").path().endsWith("Documents/Quorvant/Tessary/Projects"));

    QFile::remove(obstacle);
    EXPECT_EQ(rootFor("").path(), GetDefaultProjectsFolder().path());
    EXPECT_EQ(rootFor(test::ScratchPath("gone")).path(), GetDefaultProjectsFolder().path());
    EXPECT_TRUE(GetDefaultProjectsFolder().exists());
}

TEST(Project, ResolvesPathsOnlyWithinTheCurrentContentFolder)
{
    EXPECT_EQ(Project::ResolveContentRelativePath("a.png"), "a.png");
    EXPECT_FALSE(contentfileutils::HasContentFolder(GetCacheFolder()));
    EXPECT_TRUE(GetWritableCacheFolder().isAbsolute());

    Project::SetCurrentProject(MakeProject("p"));
    const QString present = test::WriteFile("p/content/b.png", "x");
    EXPECT_EQ(GetWritableCacheFolder().filePath("b.png"), present);
    // The path is cleaned before it is judged: a/../b.png becomes b.png, though no folder a
    // exists.
    EXPECT_EQ(Project::ResolveContentRelativePath("a/../b.png"), present);
    EXPECT_EQ(Project::CheckInContentFolderIfNotExists("b.png"), present);
    EXPECT_EQ(Project::CheckInContentFolderIfNotExists("absent.png"), "absent.png");
    // None of these lies in the content folder. From p/content, ../content2/x leads to
    // p/content2/x, which begins with the same letters, so comparing bare prefixes would accept
    // it.
    for (const QString path : {"../main.tessary", "../content2/x", "/abs/x.png", ""}) {
        EXPECT_EQ(Project::ResolveContentRelativePath(path), path);
        EXPECT_EQ(Project::CheckInContentFolderIfNotExists(path), path);
    }
}

TEST(Project, ImportsByTheStoragePolicy)
{
    const test::MiniPreferences preferences(Settings::Categories::FILES,
                                            {{Settings::Files::COPY_IMAGES_TO_CONTENT, true}});
    const QString image = test::MakeImage("outside/a.png");
    const QString pdf = test::WriteFile("outside/a.pdf", "x");
    // The copy setting is on, but with no project there is nowhere to copy to, so the source path
    // is returned.
    EXPECT_EQ(Project::ImportFileIntoContentFolder(image), image);

    Project::SetCurrentProject(MakeProject("p"));
    EXPECT_EQ(Project::ImportFileIntoContentFolder(image), test::ScratchPath("p/content/a.png"));
    EXPECT_EQ(Project::ImportFileIntoContentFolder(pdf), pdf);
    EXPECT_EQ(Project::ImportFileIntoContentFolder(test::ScratchPath("outside")), "");

    // Importing the same image again gives the first copy instead of a second one under a new
    // name, as the listing at the end confirms.
    EXPECT_EQ(contentfileutils::ImportNoteMediaFile(GetCacheFolder(), image), test::ScratchPath("p/content/a.png"));
    EXPECT_EQ(contentfileutils::ImportNoteMediaFile(pdf + "/cannot-exist", image), image);
    EXPECT_EQ(test::ListFiles(GetCacheFolder().path()), QStringList{"a.png"});
}

TEST(Project, KeepsItsThumbnailInTheBoardFile)
{
    QPixmap picture(8, 4);
    picture.fill(Qt::green);

    Project project = MakeProject("p", R"({"file_version": 2})");
    EXPECT_TRUE(project.GetThumbnail().isNull());
    EXPECT_TRUE(project.UpdateThumbnail(picture));
    EXPECT_EQ(project.GetThumbnail().toImage().pixelColor(7, 3), QColor(Qt::green));
    EXPECT_EQ(ReadJsonObjectFile(project.GetMainBoardFilePath())->value("file_version").toInt(), 2);

    Project damaged = MakeProject("damaged", "{ half");
    // The user is told why, not only that it failed.
    QString error;
    EXPECT_FALSE(damaged.UpdateThumbnail(picture, &error));
    EXPECT_TRUE(error.startsWith("Could not parse the board file: ")) << error.toStdString();
    // A board that cannot be parsed is left byte for byte as it was, since rewriting it would lose
    // what may still be recovered.
    EXPECT_EQ(test::ReadFile(damaged.GetMainBoardFilePath()), "{ half");
}

TEST(Project, RemovesOnlyEmptyUnprotectedFolders)
{
    Project project = MakeProject("p");
    // Of these, empty goes. notes stays although it is empty, nested and history each hold a
    // folder, the latter a hidden one, and hidden holds a dot file, so hidden entries must count
    // as content too.
    for (const char* folder : {"notes", "empty", "nested/empty", "history/.git"})
        project.GetContentFolder().mkpath(folder);
    test::WriteFile("p/content/hidden/.notes.txt", "x");

    project.RemoveEmptyFolders();
    EXPECT_EQ(project.GetContentFolder().entryList(QDir::Dirs | QDir::NoDotAndDotDot),
              (QStringList{"hidden", "history", "nested", "notes"}));
}

TEST(ProjectsMemory, RemembersForgetsAndPrunes)
{
    using namespace projects_memory;
    const QString board = MakeProject("Étude").GetMainBoardFilePath();
    const QString folder = QFileInfo(board).path();

    AddKnownProject(board);
    ForgetProject(folder);
    EXPECT_TRUE(IsProjectForgotten(folder));
    AddKnownProject(board);
    EXPECT_FALSE(IsProjectForgotten(folder));
    RemoveMissingProjects();
    EXPECT_EQ(GetKnownProjects(), QStringList{board});

    QFile::remove(board);
    EXPECT_EQ(GetKnownProjects(), QStringList{});
    // The listing skips a board whose file is missing, but the entry itself stays until
    // RemoveMissingProjects drops it.
    EXPECT_TRUE(IsKnownProject(board));
    RemoveMissingProjects();
    EXPECT_FALSE(IsKnownProject(board));
}

// Projects on a disk that was not plugged in when the projects page was shown were forgotten for good.
TEST(ProjectsMemory, KeepsTheProjectsOfADiskThatIsAway)
{
    using namespace projects_memory;
    const QString board = test::WriteFile("disk/boards/Trip/main.tessary", "{}");
    // A second board keeps the boards folder from being empty once Trip is deleted. That is how a
    // deleted project is told from a disk that is away.
    test::WriteFile("disk/boards/Other/main.tessary", "{}");
    projects_memory::AddKnownProject(board);
    ASSERT_TRUE(QDir().rename(test::ScratchPath("disk"), test::ScratchPath("away")));
    RemoveMissingProjects();
    EXPECT_TRUE(IsKnownProject(board));
    EXPECT_EQ(GetKnownProjects(), QStringList{});

    ASSERT_TRUE(QDir().rename(test::ScratchPath("away"), test::ScratchPath("disk")));
    EXPECT_EQ(GetKnownProjects(), QStringList{board});
    ASSERT_TRUE(QDir(test::ScratchPath("disk/boards/Trip")).removeRecursively());
    RemoveMissingProjects();
    EXPECT_FALSE(IsKnownProject(board));

    // An empty folder may be the mount point of a disk that is away: such a project was forgotten at the first start
    // without its disk.
    const QString mounted = test::WriteFile("mnt/usb/Alpha/main.tessary", "{}");
    projects_memory::AddKnownProject(mounted);
    // Leaves mnt/usb empty, unlike disk/boards above, where Other remained; so here the project is
    // kept.
    ASSERT_TRUE(QDir(test::ScratchPath("mnt/usb/Alpha")).removeRecursively());
    RemoveMissingProjects();
    EXPECT_TRUE(IsKnownProject(mounted));
}
