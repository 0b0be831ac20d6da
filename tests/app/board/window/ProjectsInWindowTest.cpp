#include "app/annotation/AnnotationEditorWindow.h"
#include "app/board/tabs/BoardTabBar.h"
#include "app/canvas/undo/AddItemToCanvasCommand.h"
#include "app/identifiers/Actions.h"
#include "app/identifiers/Settings.h"
#include "app/items/annotation/AnnotationFileNames.h"
#include "app/items/media/ImageItem.h"
#include "app/notes/NoteItem.h"
#include "app/notes/NoteStorage.h"
#include "app/projects/ProjectsMemory.h"
#include "app/projects/page/ProjectsPage.h"
#include "framework/input/InputManager.h"
#include "framework/paint/document/PaintCanvas.h"
#include "framework/paint/layers/PaintLayer.h"
#include "framework/ui/dialogs/ProgressDialog.h"
#include "framework/ui/notifications/NotificationTray.h"
#include "tests/support/BoardWindowFixture.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/MediaFixtures.h"
#include "tests/support/Waiting.h"
#include "tests/support/WidgetInput.h"

#include <QAbstractButton>
#include <QAction>
#include <QClipboard>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QMimeData>
#include <QSettings>
#include <QTimer>

namespace {

class ProjectsInWindow : public test::BoardWindowFixture
{
protected:
    ImageItem* AddImage(const QString& path)
    {
        const QUuid uid = ActiveCanvas().AddItemFromlocalFile(path, {});
        return qobject_cast<ImageItem*>(ActiveCanvas().GetItemByUuid(uid).lock().data());
    }
    QStringList ImagePaths() const
    {
        QStringList paths;
        for (const ImageItem* image : ActiveCanvas().GetCanvasItems<ImageItem>(false))
            paths.append(image->GetFilePath());
        paths.sort();
        return paths;
    }
};

TEST_F(ProjectsInWindow, ANewProjectIsSavedAtOnceOrNotMadeAtAll)
{
    const QString fresh = test::ScratchPath("projects/fresh");
    desktop.AnswerFileDialog(fresh);
    window.NewProject();
    EXPECT_EQ(TabTitles(), (QStringList{"Untitled", "fresh"}));
    EXPECT_EQ(window.CurrentBoardPath(), fresh + "/main.tessary");
    EXPECT_EQ(SavedItemCount(window.CurrentBoardPath()), 0);
    EXPECT_TRUE(projects_memory::IsKnownProject(window.CurrentBoardPath()));
    EXPECT_FALSE(window.IsActiveTabDirty());

    // A folder where the board file should go takes its place, so the first save fails.
    const QDir blocked(test::ScratchPath("projects/blocked"));
    blocked.mkpath("main.tessary");
    bool created = false;
    emit window.findChild<ProjectsPage*>()->newProjectRequested(blocked, [&] { created = true; });
    EXPECT_FALSE(created);
    EXPECT_TRUE(boxes.Last().text.startsWith("Failed to save file!\n\nError: ")) << boxes.Last().text.toStdString();
    EXPECT_EQ(TabTitles(), (QStringList{"Untitled", "fresh"}));
    EXPECT_FALSE(QFileInfo::exists(blocked.filePath("content")));
}

TEST_F(ProjectsInWindow, SaveCurrentProjectWritesTheBoard)
{
    const QDir project = OpenNewProject("current");
    Edit();
    window.SaveCurrentProject();
    ASSERT_TRUE(test::WaitUntil([&] { return SavedItemCount(BoardPath(project)) == 1; }));
    ASSERT_TRUE(test::WaitUntil([&] { return !window.IsActiveTabDirty(); }));
}

TEST_F(ProjectsInWindow, SaveProjectAsCopiesTheContentFolderWholeOrWithoutItsUnusedFiles)
{
    for (const bool skip : {false, true}) {
        const QString name = skip ? "skipping" : "copying";
        const QDir project = OpenNewProject(name);
        const QDir content(project.filePath("content"));
        AddImage(test::MakeImage(content.filePath("used.png")));
        AddImage(test::MakeImage(content.filePath("sub/deeper.png")));
        test::MakeImage(content.filePath("unused.png"));
        Edit();

        const QString copy = test::ScratchPath(name + "-copy");
        desktop.AnswerFileDialog(copy);
        boxes.Answer(skip ? "Yes" : "No");
        window.SaveAs();
        EXPECT_EQ(boxes.Last().text, "There is 1 unused file in the project.\nDo you want to skip copying it?");

        QStringList expected{"content/sub/deeper.png", "content/used.png", "main.tessary"};
        if (!skip)
            expected.insert(1, "content/unused.png");
        EXPECT_EQ(test::ListFiles(copy), expected) << name;
        EXPECT_EQ(window.CurrentBoardPath(), copy + "/main.tessary");
        EXPECT_EQ(TabTitles().last(), name + "-copy");
        EXPECT_EQ(ImagePaths(), (QStringList{copy + "/content/sub/deeper.png", copy + "/content/used.png"}));
        EXPECT_EQ(SavedItemCount(window.CurrentBoardPath()), 3);
        EXPECT_FALSE(window.IsActiveTabDirty());
        EXPECT_EQ(SavedItemCount(BoardPath(project)), 0) << "the old board is left as it was saved";
    }
}

// A board shown while the folder was being chosen was the one saved as the new project, in place of the one asked for.
TEST_F(ProjectsInWindow, SaveProjectAsLeavesABoardShownWhileTheFolderWasChosen)
{
    OpenNewProject("First", 1);
    const int firstTab = window.ActiveTabIndex();
    const QDir second = OpenNewProject("Second", 2);
    ASSERT_TRUE(window.ActivateTab(firstTab));

    const QString copy = test::ScratchPath("copy");
    desktop.AnswerFileDialog(copy);
    desktop.WhileNextFileDialogOpen([&] { ASSERT_TRUE(window.ActivateTab(window.TabIndexForProject(second))); });
    window.SaveAs();

    ASSERT_EQ(desktop.Prompts().size(), 1);
    EXPECT_FALSE(QFileInfo::exists(copy + "/main.tessary"));
    EXPECT_EQ(window.CurrentBoardPath(), BoardPath(second));
}

TEST_F(ProjectsInWindow, ACancelledSaveProjectAsRemovesOnlyWhatItMade)
{
    const QDir project = OpenNewProject("cancelled");
    for (const QString name : {"a.png", "b.png", "c.png"})
        AddImage(test::MakeImage(project.filePath("content/" + name)));
    const QString target = test::ScratchPath("cancelled-copy");
    test::WriteFile(target + "/.mine", "the user's own");

    QTimer::singleShot(0, &window, [this] { window.findChild<hx::ui::widgets::ProgressDialog*>()->close(); });
    window.SaveAsProject(QDir(target), false);
    EXPECT_EQ(test::ListFiles(target), QStringList{".mine"});
    EXPECT_EQ(window.CurrentBoardPath(), BoardPath(project));
    EXPECT_TRUE(boxes.Shown().isEmpty());
}

// An annotation editor that kept its drawing open, since it could not be saved, stopped Save Project As after the new
// folder was made, and the folder stayed.
TEST_F(ProjectsInWindow, SaveProjectAsMakesNothingWhileAnEditorKeepsItsWorkOpen)
{
    const QDir project = OpenNewProject("drawn");
    ImageItem* image = AddImage(test::MakeImage(project.filePath("content/still.png")));
    ASSERT_TRUE(image);
    const QPointer annotation = AnnotationEditorWindow::Open(image, &ActiveCanvas(), &window);
    ASSERT_TRUE(annotation);
    QImage ink(annotation->AnnotationLayer()->Size(), QImage::Format_ARGB32_Premultiplied);
    ink.fill(Qt::red);
    annotation->Canvas()->PasteKeyUndoable(annotation->AnnotationLayer(), 0, ink, {}, false, 0);
    // A folder where the drawing's file goes: its save fails.
    QDir(project.filePath("content")).mkpath(AnnotationFileNameForItem(image->GetUID()));

    const QString target = test::ScratchPath("drawn-copy");
    EXPECT_FALSE(window.SaveAsProject(QDir(target), false));
    EXPECT_FALSE(QFileInfo::exists(target));
    EXPECT_TRUE(annotation && annotation->isVisible());
    EXPECT_EQ(window.CurrentBoardPath(), BoardPath(project));
}

TEST_F(ProjectsInWindow, SaveProjectAsOfABoardWithoutProjectBringsInItsOwnFilesAndNotes)
{
    window.NewBoard();
    const QString outside = test::MakeImage("elsewhere/outside.png");
    AddImage(outside);
    test::WriteFile(QDir::currentPath() + "/stray.txt", "not the board's");
    const QUuid card = QUuid::createUuid();
    ActiveCanvas().PushCommand(
        new AddItemToCanvasCommand(&ActiveCanvas(), card, NoteItem::CreateJsonData(card, {}), /*select=*/false));
    const QUuid note = qobject_cast<NoteItem*>(ActiveCanvas().GetItemByUuid(card).lock().data())->GetNoteId();
    const QUuid otherBoardsNote = window.CurrentNoteStorage()->CreateNote("Another board's");

    const QString target = test::ScratchPath("from-nowhere");
    window.SaveAsProject(QDir(target), false);
    const QStringList files = test::ListFiles(target);
    EXPECT_TRUE(files.contains("main.tessary"));
    EXPECT_TRUE(files.contains("content/outside.png")) << files.join(", ").toStdString();
    EXPECT_FALSE(files.join(' ').contains("stray.txt"));
    EXPECT_TRUE(files.contains("content/notes/" + note.toString(QUuid::WithoutBraces) + ".json"))
        << files.join(", ").toStdString();
    EXPECT_FALSE(files.join(' ').contains(otherBoardsNote.toString(QUuid::WithoutBraces)));
    EXPECT_EQ(ImagePaths(), QStringList{target + "/content/outside.png"});
    EXPECT_TRUE(QFileInfo::exists(outside));
}

// The projects page renamed, or trashed, the folder of a project that a tab still showed: the board went on saving into
// a folder that had gone.
TEST_F(ProjectsInWindow, AProjectThatATabShowsIsNeitherRenamedNorDeleted)
{
    const QDir open = OpenNewProject("open");
    const QDir closing = OpenNewProject("closing");
    QSettings().setValue("RecentFiles", QStringList{BoardPath(closing), BoardPath(open)});
    window.GoToHomePage();
    ASSERT_EQ(CurrentPage(), window.findChild<ProjectsPage*>());
    ASSERT_EQ(TabTitles(), QStringList{"open"});
    QListView& grid = *window.findChild<QListView*>("projectsView");
    const auto rowOf = [&](const QString& name) {
        for (int row = 0; row < grid.model()->rowCount(); ++row) {
            if (grid.model()->index(row, 0).data().toString() == name)
                return grid.model()->index(row, 0);
        }
        return QModelIndex();
    };
    ASSERT_TRUE(test::WaitUntil([&] { return rowOf("open").isValid() && rowOf("closing").isValid(); }));
    const auto trigger = [&](const QString& name, const QString& text) {
        grid.setCurrentIndex(rowOf(name));
        for (QAction* action : grid.actions()) {
            if (action->text() == text && action->isVisible())
                return action->trigger();
        }
        ADD_FAILURE() << "not offered: " << qPrintable(text);
    };

    trigger("open", "Rename project");
    EXPECT_EQ(boxes.Last().text, "\"open\" is open in a tab. Close its tab first.");
    boxes.Answer("Yes");
    trigger("open", "Delete selected projects");
    EXPECT_EQ(boxes.Last().text, "\"open\" is open in a tab. Close its tab first.");
    EXPECT_TRUE(QFileInfo::exists(BoardPath(open)));
    EXPECT_FALSE(QFileInfo::exists(test::ScratchPath("renamed")));

    // A project whose tab has closed is the page's to rename.
    boxes.AnswerWithText("renamed");
    trigger("closing", "Rename project");
    EXPECT_TRUE(QFileInfo::exists(test::ScratchPath("renamed/main.tessary")));

    // The recent files still named the old path, which no longer held a board.
    const QStringList recent = QSettings().value("RecentFiles").toStringList();
    EXPECT_EQ(recent, (QStringList{test::ScratchPath("renamed/main.tessary"), BoardPath(open)}));
}

// With boards open, the tab strip lay over the page's header, whose search and reload took no click.
TEST_F(ProjectsInWindow, TheTabStripLeavesTheProjectsPagesHeaderFree)
{
    window.resize(1000, 700);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    for (const char* name : {"one", "two", "three"})
        OpenNewProject(name);
    window.GoToHomePage();
    auto* page = window.findChild<ProjectsPage*>();
    ASSERT_EQ(CurrentPage(), page);
    ASSERT_EQ(TabTitles().size(), 2);
    test::FlushEvents();
    const auto* strip = window.findChild<BoardTabBar*>();
    ASSERT_TRUE(strip && strip->isVisible());
    test::SaveScreenshot(&window, "projects-page-with-tabs");

    const QRect stripArea(strip->mapTo(&window, QPoint()), strip->size());
    auto* search = page->findChild<QLineEdit*>();
    ASSERT_TRUE(search);
    const QWidget* reload = test::ByToolTip<QAbstractButton>(*page, "Reload boards");
    for (const QWidget* control : {static_cast<const QWidget*>(search), reload}) {
        const QPoint centre = control->mapTo(&window, control->rect().center());
        EXPECT_FALSE(stripArea.contains(centre)) << control->metaObject()->className();
        const QWidget* hit = window.childAt(centre);
        EXPECT_TRUE(hit == control || control->isAncestorOf(hit)) << control->metaObject()->className();
    }

    // With one board left the strip goes, and the header moves back up.
    const int headerTop = search->mapTo(&window, QPoint()).y();
    ASSERT_TRUE(window.CloseTab(0, false));
    test::FlushEvents();
    EXPECT_LT(search->mapTo(&window, QPoint()).y(), headerTop);
}

// What a kill in the middle of a video job or a download left in the content folder stayed there for good.
TEST_F(ProjectsInWindow, OpeningAProjectCleansUpWhatCutOffToolsLeft)
{
    const QString partial = test::WriteFile("cut/content/.partial_0123abcd.mp4", "cut off");
    const QString working = QFileInfo(test::WriteFile("cut/content/.ytdlp_AbC123/clip.part", "cut off")).path();
    OpenNewProject("cut");
    EXPECT_TRUE(test::WaitUntil([&] { return !QFileInfo::exists(partial) && !QFileInfo::exists(working); }));
}

// Keys typed as soon as the new board's folder was chosen in the file dialog were lost: the window was no longer
// active, and took the activation back only once the window manager gave it, a moment later.
TEST_F(ProjectsInWindow, KeysTypedAsTheNewBoardsDialogClosesReachTheBoard)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    GTEST_SKIP() << "from Qt 6.5 on, a window is made active only by the window system, at its own pace";
#endif
    if (QGuiApplication::platformName() != "xcb") {
        EXPECT_TRUE(test::RunOnVirtualDisplay());
        return;
    }
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.GoToHomePage();
    ASSERT_EQ(CurrentPage(), window.findChild<ProjectsPage*>());
    // The program's own dialog, as a user meets it, who types where the new folder goes and Return.
    hx::platform::SetFilePromptHandler({});
    const QString folder = test::ScratchPath("projects/typed");
    QDir().mkpath(QFileInfo(folder).path());
    QTimer answer;
    answer.callOnTimeout([&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isActiveWindow())
            return;
        answer.stop();
        QTest::keyClicks(dialog->focusWidget(), folder);
        QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
    });
    answer.start(10);
    // A colour, which a paste makes a swatch of.
    QGuiApplication::clipboard()->setText("#3366cc");
    hx::input::InputManager::Get()->GetAction(actions::ACTION_NEW_BOARD)->trigger();
    ASSERT_EQ(window.CurrentBoardPath(), folder + "/main.tessary");

    // At once, before the window manager had its say.
    QWidget* focus = QApplication::focusWidget();
    ASSERT_EQ(focus, &ActiveCanvas()) << (focus ? focus->metaObject()->className() : "no focus");
    QTest::keyClick(focus, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(ItemCount(), 1);
}

// Save Project As, asked by a script, went ahead while a drop was still bringing in its items, which no step held yet:
// the board was written and opened again in the middle of the import. It is refused, as a save is, until the import
// is done.
TEST_F(ProjectsInWindow, SaveProjectAsIsRefusedWhileItemsAreStillBeingImported)
{
    const QDir project = OpenNewProject("importing");
    SetPreference(Settings::Categories::FILES, Settings::Files::COPY_IMAGES_TO_CONTENT, true);
    const QList<QUrl> files = test::ManyTinyPictures("many", 3000);
    const QString target = test::ScratchPath("importing-copy");
    std::optional<bool> saved;
    QString failure;
    const test::EachTurn watch([&] {
        if (saved || ActiveCanvas().GetCanvasItems<ImageItem>(false).isEmpty())
            return;
        saved = window.SaveAsProject(QDir(target), false, &failure);
    });
    QMimeData data;
    data.setUrls(files);
    const QPoint position = ActiveCanvas().viewport()->rect().center();
    QDragEnterEvent enter(position, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(ActiveCanvas().viewport(), &enter);
    QDragMoveEvent move(position, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(ActiveCanvas().viewport(), &move);
    QDropEvent drop(position, Qt::CopyAction, &data, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(ActiveCanvas().viewport(), &drop);

    ASSERT_TRUE(saved) << "the import ended before Save Project As was asked";
    EXPECT_FALSE(*saved);
    EXPECT_EQ(failure, "This board cannot be saved now.");
    EXPECT_FALSE(QFileInfo::exists(target));
    EXPECT_EQ(window.CurrentBoardPath(), BoardPath(project));
    // The tray keeps what it was told for the rest of the run.
    auto* tray = hx::ui::widgets::NotificationTray::Instance();
    EXPECT_TRUE(tray->Contains("project_save_as"));
    tray->Remove("project_save_as");

    // Once it is done, the copy takes every picture along.
    ASSERT_TRUE(window.SaveAsProject(QDir(target), false, &failure)) << failure.toStdString();
    const QList<ImageItem*> images = ActiveCanvas().GetCanvasItems<ImageItem>(false);
    EXPECT_EQ(images.size(), files.size());
    for (const ImageItem* image : images)
        ASSERT_TRUE(image->GetFilePath().startsWith(target + "/content/")) << image->GetFilePath().toStdString();
}
} // namespace
