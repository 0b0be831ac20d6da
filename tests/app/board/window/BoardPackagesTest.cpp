#include "app/board/window/files/ImportFolder.h"
#include "app/items/link/WebLinkItem.h"
#include "app/projects/Project.h"
#include "app/projects/ProjectsMemory.h"
#include "app/projects/package/BoardUnpacker.h"
#include "app/projects/page/ProjectsPage.h"
#include "framework/ui/components/inputs/Toggle.h"
#include "framework/ui/dialogs/MessageBoxDialog.h"
#include "tests/support/BoardWindowFixture.h"
#include "tests/support/HttpServer.h"
#include "tests/support/MediaFixtures.h"

#include <QLineEdit>
#include <QTest>

namespace {

using BoardPackages = test::BoardWindowFixture;

TEST_F(BoardPackages, PackingAndImportingTwiceGivesTwoWorkingProjects)
{
    const QDir project = OpenNewProject("Trip", 2);
    const QByteArray picture = test::ReadFile(test::MakeImage(project.filePath("content/view.png")));

    desktop.AnswerFileDialog(test::ScratchPath("packages/trip"));
    window.OnPackProjectRequested(project);
    const QString package = test::ScratchPath("packages/trip.tspack");
    EXPECT_EQ(boxes.Last().text, "Board packed successfully:\n" + package);
    ASSERT_TRUE(QFileInfo::exists(package));

    // The suffix counts in any case, wherever a package is opened.
    const QString shouted = test::ScratchPath("packages/TRIP.TSPACK");
    QFile::copy(package, shouted);
    boxes.Answer("OK");
    window.ImportBoardPackage(package);
    boxes.Answer("OK", [](hx::ui::widgets::MessageBoxDialog& box) {
        test::SaveScreenshot(&box, "import-board");
        box.findChild<hx::ui::components::Toggle*>()->setChecked(true);
    });
    EXPECT_TRUE(window.OpenFileOrProject(shouted));

    const QDir imports(GetProjectsFolder().filePath("ImportedBoards"));
    EXPECT_EQ(TabTitles(), QStringList{"Trip (2)"});
    EXPECT_TRUE(window.IsReadOnlyMode());
    desktop.HoldModifiers(Qt::ShiftModifier);
    ASSERT_TRUE(window.OpenProject(QDir(imports.filePath("Trip"))));
    EXPECT_EQ(TabTitles(), (QStringList{"Trip (2)", "Trip"}));
    for (const QString name : {"Trip", "Trip (2)"}) {
        const QDir imported(imports.filePath(name));
        EXPECT_TRUE(Project::IsValidProjectFolder(imported)) << name.toStdString();
        EXPECT_EQ(SavedItemCount(BoardPath(imported)), 2) << name.toStdString();
        EXPECT_EQ(test::ReadFile(imported.filePath("content/view.png")), picture) << name.toStdString();
    }
    EXPECT_EQ(ItemCount(), 2);
    EXPECT_FALSE(window.IsReadOnlyMode());
}

// A package imported read-only was opened first and turned read-only after: a link without a preview fetched one into
// the new folder and changed the board's record.
TEST_F(BoardPackages, ABoardImportedReadOnlyFetchesNoLinkPreviewUntilItIsWritable)
{
    test::HttpServer server;
    const QDir project = OpenNewProject("Links");
    const QUuid uid = QUuid::createUuid();
    // The page is not there yet: the link is packed without a preview.
    ActiveCanvas().AddItem(ActiveCanvas().CreateItem(WebLinkItem::CreateJsonData(uid, server.Url("/page"), {0, 0})));
    ASSERT_TRUE(test::WaitUntil([&] { return server.RequestCount("/page") == 1; }));
    ASSERT_TRUE(SaveAndWait());
    desktop.AnswerFileDialog(test::ScratchPath("packages/links"));
    window.OnPackProjectRequested(project);
    ASSERT_EQ(boxes.Last().text, "Board packed successfully:\n" + test::ScratchPath("packages/links.tspack"));

    server.Serve("/page", "<title>Page title</title>");
    boxes.Answer("OK", [](hx::ui::widgets::MessageBoxDialog& box) {
        box.findChild<hx::ui::components::Toggle*>()->setChecked(true);
    });
    ASSERT_TRUE(window.ImportBoardPackage(test::ScratchPath("packages/links.tspack")));
    ASSERT_TRUE(window.IsReadOnlyMode());
    auto* link = qobject_cast<WebLinkItem*>(ActiveCanvas().GetItemByUuid(uid).lock().data());
    ASSERT_TRUE(link);
    ASSERT_TRUE(test::WaitUntil([&] { return !link->IsFetching(); }));
    EXPECT_EQ(server.RequestCount("/page"), 1);
    EXPECT_TRUE(link->GetLinkTitle().isEmpty());
    EXPECT_FALSE(window.IsActiveTabDirty());

    window.SetReadOnlyMode(false);
    ASSERT_TRUE(test::WaitUntil([&] { return link->GetLinkTitle() == "Page title"; }));
    EXPECT_TRUE(window.IsActiveTabDirty());
}

// A name typed without the suffix was asked about by the file dialog as typed, and the package then replaced the file
// of the name with the suffix without a word.
TEST_F(BoardPackages, AsksBeforeReplacingAPackageTheSuffixNames)
{
    const QDir project = OpenNewProject("Trip", 1);
    const QString older = test::WriteFile("packages/trip.tspack", "older");

    desktop.AnswerFileDialog(test::ScratchPath("packages/trip"));
    boxes.Answer("No");
    window.OnPackProjectRequested(project);
    EXPECT_EQ(boxes.Last().text, "\"trip.tspack\" already exists. Do you want to replace it?");
    EXPECT_EQ(test::ReadFile(older), "older");

    desktop.AnswerFileDialog(test::ScratchPath("packages/trip"));
    boxes.Answer("Yes");
    window.OnPackProjectRequested(project);
    EXPECT_EQ(boxes.Last().text, "Board packed successfully:\n" + older);
    EXPECT_TRUE(BoardUnpacker::ReadManifest(older).IsOk());

    // A name chosen with the suffix was asked about by the dialog itself.
    const int shown = boxes.Titles().size();
    desktop.AnswerFileDialog(older);
    window.OnPackProjectRequested(project);
    EXPECT_EQ(boxes.Titles().size(), shown + 1);
    EXPECT_EQ(boxes.Last().text, "Board packed successfully:\n" + older);
}

// The folder field of the import ignored what was typed, and the board went to the folder proposed.
TEST_F(BoardPackages, AnImportGoesToTheFolderTypedOrProposed)
{
    const QDir project = OpenNewProject("Walk", 1);
    desktop.AnswerFileDialog(test::ScratchPath("packages/walk.tspack"));
    window.OnPackProjectRequested(project);
    const QString package = test::ScratchPath("packages/walk.tspack");
    ASSERT_TRUE(QFileInfo::exists(package));

    const QString typed = test::ScratchPath("typed/Here");
    boxes.Answer("OK", [&](hx::ui::widgets::MessageBoxDialog& box) {
        auto* field = box.findChild<QLineEdit*>();
        field->selectAll();
        QTest::keyClicks(field, typed);
    });
    window.ImportBoardPackage(package);
    EXPECT_TRUE(Project::IsValidProjectFolder(QDir(typed)));
    EXPECT_EQ(Project::GetCurrent()->GetFolder().absolutePath(), typed);

    // A refused import left an empty folder for the imports behind.
    const QDir imports(GetProjectsFolder().absoluteFilePath("ImportedBoards"));
    // And opening the package said it was open.
    boxes.Answer("Cancel");
    EXPECT_FALSE(window.OpenFileOrProject(package));
    EXPECT_FALSE(imports.exists());

    boxes.Answer("OK");
    EXPECT_TRUE(window.OpenFileOrProject(package));
    const QString proposed = GetProjectsFolder().absolutePath() + "/ImportedBoards/Walk";
    EXPECT_EQ(Project::GetCurrent()->GetFolder().absolutePath(), proposed);
    for (const QString& board : projects_memory::GetKnownProjects())
        EXPECT_FALSE(board.contains("//")) << board.toStdString();
}

TEST_F(BoardPackages, PackingAnEditedBoardWaitsForItsSave)
{
    const QDir project = OpenNewProject("Edited", 1);
    Edit();

    boxes.Answer("Cancel");
    window.OnPackCurrentProject();
    EXPECT_EQ(boxes.Last().text, "The board has unsaved changes. Save them before packing?");
    EXPECT_TRUE(desktop.Prompts().isEmpty());
    EXPECT_EQ(SavedItemCount(BoardPath(project)), 1);

    boxes.Answer("Save");
    window.OnPackCurrentProject();
    ASSERT_TRUE(test::WaitUntil([&] { return !desktop.Prompts().isEmpty(); }));
    EXPECT_EQ(SavedItemCount(BoardPath(project)), 2);
    EXPECT_EQ(desktop.Prompts().last().title, "Pack Board");
}

// Packed from the projects page, a board that a tab held with unsaved changes went without them, as a success.
TEST_F(BoardPackages, PackingFromThePageAsksToSaveABoardThatATabHoldsEdited)
{
    const QDir edited = OpenNewProject("Held", 1);
    Edit();
    OpenNewProject("Shown");

    boxes.Answer("Save");
    emit window.findChild<ProjectsPage*>()->packProjectRequested(edited);
    EXPECT_EQ(boxes.Last().text, "The board has unsaved changes. Save them before packing?");
    ASSERT_TRUE(test::WaitUntil([&] { return !desktop.Prompts().isEmpty(); }));
    EXPECT_EQ(SavedItemCount(BoardPath(edited)), 2);
    EXPECT_EQ(desktop.Prompts().last().title, "Pack Board");
}

// A board shown while the question about saving was open was the one saved, over the file of the board to pack.
TEST_F(BoardPackages, PackingSavesTheBoardItWasAskedFor)
{
    const QDir first = OpenNewProject("First", 1);
    const int firstTab = window.ActiveTabIndex();
    const QDir second = OpenNewProject("Second", 3);
    ASSERT_TRUE(window.ActivateTab(firstTab));
    Edit();

    boxes.Answer("Save", [&](hx::ui::widgets::MessageBoxDialog&) {
        ASSERT_TRUE(window.ActivateTab(window.TabIndexForProject(second)));
    });
    window.OnPackCurrentProject();
    ASSERT_TRUE(test::WaitUntil([&] { return !desktop.Prompts().isEmpty(); }));
    EXPECT_EQ(SavedItemCount(BoardPath(first)), 2);
    EXPECT_EQ(SavedItemCount(BoardPath(second)), 3);
}

TEST(ImportFolders, AreNamedAfterTheBoardAndNeverTakeAFolderInUse)
{
    const struct {
        const char* board;
        const char* folder;
    } names[] = {
        {"  Trip: day 1?.. ", "Trip day 1"},
        {"<>:\"/\\|?*\x01", "ImportedBoard"},
        {"...", "ImportedBoard"},
        {"Plain", "Plain"},
        // A name that began with a dot hid the folder.
        {"../../Sneaky/Name", "SneakyName"},
        {" . hidden. ", "hidden"},
        // Turned around, this one read as "Trip.png".
        {"Trip\u202Egnp.\x7F\u0085\u2066", "Tripgnp"},
        {"\u0986\u09B0\u09CD\u200C\u09AF", "\u0986\u09B0\u09CD\u200C\u09AF"},
    };
    for (const auto& [board, folder] : names)
        EXPECT_EQ(importfolder::SanitizedProjectFolderName(board), folder) << board;

    const QDir parent(test::ScratchPath("imports"));
    parent.mkpath("Empty");
    test::WriteFile("imports/Full/a", "");
    test::WriteFile("imports/Full (2)/b", "");
    test::WriteFile("imports/Hidden/.b", "");
    test::WriteFile("imports/File", "");
    EXPECT_EQ(importfolder::MakeUniqueProjectDirectory(parent, "Empty").dirName(), "Empty");
    EXPECT_EQ(importfolder::MakeUniqueProjectDirectory(parent, "Full").dirName(), "Full (3)");
    EXPECT_EQ(importfolder::MakeUniqueProjectDirectory(parent, "Hidden").dirName(), "Hidden");
    EXPECT_EQ(importfolder::MakeUniqueProjectDirectory(parent, "File").dirName(), "File (2)");
    EXPECT_EQ(importfolder::MakeUniqueProjectDirectory(parent, "New").dirName(), "New");
}

} // namespace
