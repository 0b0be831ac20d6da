#include "app/ai/ImageTaggingSubsystem.h"
#include "app/annotation/AnnotationEditorWindow.h"
#include "app/canvas/undo/AddItemToCanvasCommand.h"
#include "app/identifiers/BoardTypes.h"
#include "app/identifiers/CanvasStateIds.h"
#include "app/identifiers/Settings.h"
#include "app/items/content/TextItem.h"
#include "app/items/content/todo/TodoItem.h"
#include "app/items/media/ImageItem.h"
#include "app/items/media/video/VideoItem.h"
#include "app/items/structure/LineItem.h"
#include "app/items/structure/PortalItem.h"
#include "app/media/VideoUtilsSubsystem.h"
#include "app/notes/NoteEditorWindow.h"
#include "app/notes/NoteItem.h"
#include "app/notes/NoteStorage.h"
#include "app/projects/Project.h"
#include "app/projects/page/ProjectsItemModel.h"
#include "app/projects/page/ProjectsPage.h"
#include "framework/imagecache/ImageDiskLodCache.h"
#include "framework/input/InputManager.h"
#include "framework/notes/NoteEditorWidget.h"
#include "framework/paint/document/PaintCanvas.h"
#include "framework/paint/layers/PaintLayer.h"
#include "framework/settings/UserPreferences.h"
#include "framework/ui/dialogs/LoadingPage.h"
#include "tests/support/BoardWindowFixture.h"
#include "tests/support/CanvasDriver.h"
#include "tests/support/Files.h"
#include "tests/support/MediaFixtures.h"

#include <QAction>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QUndoGroup>

namespace {

/// The items that are typed into on the board, each with an edit opened on a new one.
const struct {
    const char* name;
    BaseRectItem* (*startEditing)(BoardCanvas& canvas);
} kEditsInItems[] = {
    {"text",
     [](BoardCanvas& canvas) -> BaseRectItem* {
         const auto text = QSharedPointer<TextItem>::create();
         canvas.AddItem(text);
         text->StartEditing();
         return text.data();
     }},
    {"checklist",
     [](BoardCanvas& canvas) -> BaseRectItem* {
         const auto todo = QSharedPointer<TodoItem>::create();
         canvas.AddItem(todo);
         todo->StartEditingRow(0);
         return todo.data();
     }},
};

class BoardTabs : public test::BoardWindowFixture
{
protected:
    QWidget* ProjectsPageWidget() const { return window.findChild<ProjectsPage*>(); }
    /// The projects page's "Add board" cell, which comes last, once every project has its cell; invalid before.
    std::pair<QListView*, QModelIndex> AddBoardCell() const
    {
        for (QListView* view : ProjectsPageWidget()->findChildren<QListView*>()) {
            for (int row = 0; view->model() && row < view->model()->rowCount(); ++row) {
                if (ProjectsItemModel::IsAddCell(view->model()->index(row, 0)))
                    return {view, view->model()->index(row, 0)};
            }
        }
        return {};
    }
    bool WaitForFilledProjectsPage() const
    {
        return test::WaitUntil([&] { return AddBoardCell().second.isValid(); });
    }
    static QString Title(const QString& subject) { return QCoreApplication::applicationName() + " - " + subject; }
    /// A note window on a new note of the active board, as its note cards open one.
    QPointer<NoteEditorWindow> OpenNoteWindow()
    {
        NoteStorage& notes = *window.CurrentNoteStorage();
        auto* note = new NoteEditorWindow(&noteUndo);
        note->setAttribute(Qt::WA_DeleteOnClose);
        note->OpenNote(notes.CreateNote("Kept"), &notes);
        note->show();
        return QPointer(note);
    }
    struct Drawing {
        ImageItem* image = nullptr;
        QPointer<AnnotationEditorWindow> editor;
    };
    /// A new picture of the active board, in `project`, and its annotation editor with a drawing not yet saved.
    Drawing DrawOnANewPicture(const QDir& project)
    {
        const QUuid uid =
            ActiveCanvas().AddItemFromlocalFile(test::MakeImage(project.filePath("content/still.png")), {});
        auto* image = qobject_cast<ImageItem*>(ActiveCanvas().GetItemByUuid(uid).lock().data());
        if (!image)
            return {};
        const QPointer annotation = AnnotationEditorWindow::Open(image, &ActiveCanvas(), &window);
        if (!annotation)
            return {image, {}};
        QImage ink(annotation->AnnotationLayer()->Size(), QImage::Format_ARGB32_Premultiplied);
        ink.fill(Qt::red);
        annotation->Canvas()->PasteKeyUndoable(annotation->AnnotationLayer(), 0, ink, {}, false, 0);
        return {image, annotation};
    }
    /// Replaces the open tabs with three blank boards, the last one active.
    QList<BoardCanvas*> ThreeBlankBoards()
    {
        EXPECT_TRUE(window.CloseAllTabs(false));
        for (int count = 0; count < 3; ++count)
            window.NewBoard();
        return window.GetCanvases();
    }

    QUndoGroup noteUndo;
};

TEST_F(BoardTabs, AFreshWindowHoldsOneBlankBoardOnTheCanvasThatOutlivesEveryTab)
{
    BoardCanvas* defaultCanvas = &ActiveCanvas();
    ASSERT_EQ(window.GetOpenTabCount(), 1);
    EXPECT_EQ(window.ActiveTabIndex(), 0);
    EXPECT_EQ(CurrentPage(), window.GetStartupLoadingPage());
    EXPECT_EQ(window.windowTitle(), Title("Untitled"));
    EXPECT_EQ(window.GetFileName(), "untitled");
    EXPECT_EQ(window.GetCanvasById(window.GetCanvasId(defaultCanvas)), defaultCanvas);
    EXPECT_EQ(window.GetCanvasById(QUuid()), nullptr);

    ASSERT_TRUE(window.CloseTab(0, true));
    EXPECT_EQ(window.GetCanvases(), QList{defaultCanvas});
    EXPECT_EQ(window.GetActiveCanvas(), defaultCanvas);
    EXPECT_TRUE(window.GetCanvasId(defaultCanvas).isNull());
    EXPECT_EQ(window.GetCanvasTitle(defaultCanvas), QCoreApplication::applicationName());
    EXPECT_EQ(window.windowTitle(), Title("Projects"));

    window.NewBoard();
    EXPECT_EQ(window.GetCanvases(), QList{defaultCanvas});
    EXPECT_EQ(CurrentPage(), defaultCanvas);
}

TEST_F(BoardTabs, ClosingATabActivatesItsNeighbourAndItsUndoHistory)
{
    const struct {
        int active;
        int closed;
        int nowActive; ///< Which of the three boards.
    } cases[] = {{1, 1, 2}, {2, 2, 1}, {2, 0, 2}, {0, 2, 0}};
    for (const auto& [active, closed, nowActive] : cases) {
        const QList<BoardCanvas*> boards = ThreeBlankBoards();
        ASSERT_TRUE(window.ActivateTab(closed));
        Edit();
        ASSERT_TRUE(window.ActivateTab(active));

        ASSERT_TRUE(window.CloseTab(closed, false));
        EXPECT_EQ(window.GetActiveBoardCanvas(), boards[nowActive]) << active << closed;
        EXPECT_EQ(window.ActiveTabIndex(), window.TabIndexForCanvas(boards[nowActive]));
        EXPECT_EQ(CurrentPage(), boards[nowActive]);
        QUndoGroup* group = boards[nowActive]->GetUndoGroup();
        EXPECT_EQ(group->activeStack(), boards[nowActive]->GetUndoStack()) << active << closed;
        EXPECT_FALSE(group->canUndo());
    }
}

// A closed board's pictures stayed in memory: gigabytes of them stayed with the program on the projects page.
TEST_F(BoardTabs, ClosingABoardGivesBackTheMemoryOfPicturesThatNoOpenBoardShows)
{
    const QList<BoardCanvas*> boards = ThreeBlankBoards();
    const QString shared = test::MakeImage("shared.png", {64, 48});
    const auto memoryEntries = [] { return hx::ImageDiskLodCache::Get().GetStats().memoryEntries; };
    const auto show = [&](int tab, const QStringList& pictures, int entries) {
        ASSERT_TRUE(window.ActivateTab(tab));
        for (const QString& picture : pictures)
            ActiveCanvas().AddItemFromlocalFile(picture, {});
        EXPECT_TRUE(test::WaitUntil([&] {
            ActiveCanvas().viewport()->repaint();
            return memoryEntries() == entries;
        }));
    };
    show(0, {shared, test::MakeImage("own.png", {64, 48})}, 2);
    show(1, {shared}, 2);

    ASSERT_TRUE(window.CloseTab(0, false));
    EXPECT_EQ(memoryEntries(), 1);
    ASSERT_TRUE(window.CloseAllTabs(false));
    EXPECT_EQ(memoryEntries(), 0);
}

TEST_F(BoardTabs, ClosingTheLastTabEmptiesTheDefaultCanvasAndEndsTheProject)
{
    BoardCanvas* defaultCanvas = &ActiveCanvas();
    ASSERT_TRUE(window.OpenProject(MakeProject("Sketches", 2)));
    ASSERT_EQ(&ActiveCanvas(), defaultCanvas);
    EXPECT_EQ(window.windowTitle(), Title("Sketches"));
    EXPECT_NE(Project::GetSubsystem<VideoUtilsSubsystem>(), nullptr);
    window.SetReadOnlyMode(true);
    EXPECT_EQ(window.windowTitle(), Title("Sketches (Read-only)"));
    // The mark was a fragment added to the title, which a language could not place or space.
    SetPreference(Settings::Categories::SYSTEM, Settings::System::LANGUAGE,
                  QVariant::fromValue(boardtypes::ELanguage::sv));
    EXPECT_TRUE(window.windowTitle().endsWith(" - Sketches (skrivskyddad)")) << qPrintable(window.windowTitle());
    SetPreference(Settings::Categories::SYSTEM, Settings::System::LANGUAGE,
                  QVariant::fromValue(boardtypes::ELanguage::en));
    EXPECT_TRUE(window.ActiveTab()->ToolTip().endsWith("\nRead-only"));
    Edit();

    // A read-only board is closed without a question.
    ASSERT_TRUE(window.CloseTab(0, true));
    EXPECT_TRUE(boxes.Shown().isEmpty());
    EXPECT_EQ(CurrentPage(), ProjectsPageWidget());
    EXPECT_EQ(window.GetActiveCanvas(), defaultCanvas);
    EXPECT_TRUE(defaultCanvas->GetCanvasItems(false).isEmpty());
    EXPECT_FALSE(defaultCanvas->IsReadOnly());
    EXPECT_FALSE(defaultCanvas->GetUndoGroup()->canUndo());
    EXPECT_FALSE(Project::GetCurrent()->IsValid());
    EXPECT_EQ(Project::GetSubsystem<VideoUtilsSubsystem>(), nullptr);
    EXPECT_FALSE(window.IsReadOnlyMode());
}

// A change of tab used to end the services of the board shown before, and with them, without a word, the
// re-encodes and AI requests that board was still waiting for.
TEST_F(BoardTabs, ABoardInTheBackgroundKeepsTheWorkItAskedForAndOnlyABoardWithoutAProjectGoesWithout)
{
    // The re-encodes start here, not when the videos' codecs are known.
    SetPreference(Settings::Categories::ITEMS, Settings::Items::AUTO_REENCODE_BAD_CODECS, false);
    // The first takes the place of the blank board.
    OpenNewProject("First");
    const QByteArray av1 =
        test::ReadFile(test::MakeVideo("av1.mp4", {.size = {320, 128}, .frames = 6, .codec = "libaom-av1"}));
    QList<VideoItem*> videos;
    for (int i = 0; i < 2; ++i) {
        videos << AddItemAt<VideoItem>({0, i * 150.0, 320, 128});
        videos.last()->SetFilePath(test::WriteFile(QStringLiteral("First/content/%1.mp4").arg(i), av1));
    }
    ASSERT_TRUE(
        test::WaitUntil([&] { return videos[0]->GetCodecName() == "av1" && videos[1]->GetCodecName() == "av1"; }));
    for (VideoItem* video : videos)
        video->ReencodeToH264(true);
    ASSERT_TRUE(videos[0]->IsReencoding());
    const QPointer tagging = Project::GetSubsystem<ImageTaggingSubsystem>();
    ASSERT_TRUE(tagging);
    tagging->Pause();
    QPixmap picture(8, 8);
    picture.fill(Qt::red);
    ASSERT_FALSE(tagging->EnqueueImageRequest(picture).isNull());

    QSignalSpy changes(&window, &BoardWindow::scriptProjectChanged);
    OpenNewProject("Second");
    ASSERT_EQ(TabTitles(), (QStringList{"First", "Second"}));
    EXPECT_EQ(changes.count(), 1);
    ASSERT_EQ(Project::GetSubsystem<ImageTaggingSubsystem>(), tagging.data());
    EXPECT_EQ(tagging->PendingCount(), 1);
    EXPECT_TRUE(
        test::WaitUntil([&] { return videos[0]->GetCodecName() == "h264" && videos[1]->GetCodecName() == "h264"; }));

    ASSERT_TRUE(window.ActivateTab(1));
    EXPECT_EQ(changes.count(), 1);
    window.NewBoard();
    ASSERT_TRUE(window.ActivateTab(0));
    ASSERT_TRUE(window.ActivateTab(2));
    EXPECT_EQ(Project::GetSubsystem<VideoUtilsSubsystem>(), nullptr);
    EXPECT_FALSE(tagging);
}

// A step that reached a board in the background (an answer that came after its user changed tabs) left the board
// unmarked and out of the autosave until it was shown again.
TEST_F(BoardTabs, AStepOnABoardInTheBackgroundMarksItAndIsAutosaved)
{
    SetPreference(Settings::Categories::SAVING_LOADING, Settings::SavingLoading::AUTOSAVE_DELAY_SECONDS, 1);
    const QDir background = OpenNewProject("Background", 1);
    BoardCanvas& backgroundCanvas = ActiveCanvas();
    OpenNewProject("Shown", 1);
    ASSERT_NE(&ActiveCanvas(), &backgroundCanvas);
    QSignalSpy undoChanges(&window, &BoardWindow::scriptUndoChanged);

    const QUuid uid = QUuid::createUuid();
    backgroundCanvas.PushCommand(new AddItemToCanvasCommand(
        &backgroundCanvas, uid, PortalItem::CreateJsonData(uid, {}, PortalItem::PortalVariantA, {}), false));
    EXPECT_TRUE(window.TabForCanvas(&backgroundCanvas)->IsModified());
    EXPECT_EQ(window.windowTitle(), Title("Shown"));
    // Scripts hear of the steps of the board shown.
    EXPECT_EQ(undoChanges.count(), 0);
    ASSERT_TRUE(test::WaitUntil([&] { return SavedItemCount(BoardPath(background)) == 2; }));
    ASSERT_TRUE(test::WaitUntil([&] { return !window.TabForCanvas(&backgroundCanvas)->IsModified(); }));
}

// Undoing back to the saved state left the title's mark, and the question on closing, as if the board had changed.
TEST_F(BoardTabs, TheMarkFollowsTheUndoHistoryBackToTheSavedState)
{
    SetPreference(Settings::Categories::SAVING_LOADING, Settings::SavingLoading::AUTOSAVE, false);
    OpenNewProject("Saved", 1);
    QUndoStack& stack = *ActiveCanvas().GetUndoStack();
    Edit();
    Edit();
    EXPECT_EQ(window.windowTitle(), Title("Saved*"));
    stack.undo();
    EXPECT_EQ(window.windowTitle(), Title("Saved*"));
    stack.undo();
    EXPECT_EQ(window.windowTitle(), Title("Saved"));
    EXPECT_FALSE(window.ActiveTab()->IsModified());
    stack.redo();
    EXPECT_EQ(window.windowTitle(), Title("Saved*"));
    stack.undo();
    EXPECT_TRUE(window.CloseTab(window.ActiveTabIndex(), true));
    EXPECT_TRUE(boxes.Titles().isEmpty());

    // A change that no step records stays a change whatever the history does.
    OpenNewProject("Unrecorded", 1);
    Edit();
    ActiveCanvas().MarkBoardModified();
    ActiveCanvas().GetUndoStack()->undo();
    EXPECT_EQ(window.windowTitle(), Title("Unrecorded*"));
}

TEST_F(BoardTabs, EachAnswerToTheUnsavedChangesQuestionIsHonoured)
{
    using Behavior = boardtypes::EUnsavedDocumentBehavior;
    const struct {
        Behavior behavior;
        const char* answer; ///< Empty for Escape.
        bool closed;
        bool saved;
        bool asked;
    } cases[] = {
        {Behavior::Ask, "", false, false, true},     {Behavior::Ask, "No", true, false, true},
        {Behavior::Ask, "Yes", true, true, true},    {Behavior::Save, "", true, true, false},
        {Behavior::Discard, "", true, false, false},
    };
    int asked = 0;
    for (const auto& [behavior, answer, closed, saved, asks] : cases) {
        SetPreference(Settings::Categories::SAVING_LOADING, Settings::SavingLoading::UNSAVED_BOARD_BEHAVIOR,
                      int(behavior));
        const QString name = QStringLiteral("Board%1").arg(asked++);
        const QDir project = OpenNewProject(name, 1);
        Edit();
        const int shown = int(boxes.Shown().size());
        if (*answer)
            boxes.Answer(answer);

        EXPECT_EQ(window.CloseTab(window.ActiveTabIndex(), true), closed) << name;
        EXPECT_EQ(TabTitles().contains(name), !closed) << name;
        EXPECT_EQ(SavedItemCount(BoardPath(project)), saved ? 2 : 1) << name;
        EXPECT_EQ(boxes.Shown().size() - shown, asks ? 1 : 0) << name;
        if (asks) {
            EXPECT_EQ(boxes.Last().title, "Unsaved changes");
        }
    }
}

// Closing a tab closed every note window, of every board, before the question; a Cancel left them closed.
TEST_F(BoardTabs, NoteWindowsCloseOnlyWithTheirBoardAndOnlyOnceItCloses)
{
    SetPreference(Settings::Categories::SAVING_LOADING, Settings::SavingLoading::UNSAVED_BOARD_BEHAVIOR,
                  int(boardtypes::EUnsavedDocumentBehavior::Ask));
    OpenNewProject("staying");
    const QPointer staying = OpenNoteWindow();
    const QDir project = OpenNewProject("closing");
    const QPointer closing = OpenNoteWindow();
    // And the annotation editor, whose unsaved drawing is one of the board's changes that the question covers.
    const auto [image, annotation] = DrawOnANewPicture(project);
    ASSERT_TRUE(image && annotation);

    boxes.Answer("Cancel");
    EXPECT_FALSE(window.CloseTab(window.ActiveTabIndex(), true));
    EXPECT_TRUE(closing && closing->isVisible());
    EXPECT_TRUE(staying && staying->isVisible());
    EXPECT_TRUE(annotation && annotation->isVisible());
    EXPECT_TRUE(annotation && annotation->IsDirty()) << "a Cancel keeps the drawing unsaved in the editor";
    EXPECT_TRUE(image->GetAnnotationPath().isEmpty());

    boxes.Answer("No");
    EXPECT_TRUE(window.CloseTab(window.ActiveTabIndex(), true));
    EXPECT_TRUE(test::WaitUntil([&] { return !closing; }));
    EXPECT_FALSE(annotation && annotation->isVisible());
    EXPECT_TRUE(staying && staying->isVisible());
}

TEST_F(BoardTabs, TextStillBeingTypedIsPartOfTheSaveOnClosing)
{
    const QDir project = OpenNewProject("Typed");
    const auto text = QSharedPointer<TextItem>::create();
    ActiveCanvas().AddItem(text);
    text->StartEditing();
    QTest::keyClicks(&ActiveCanvas(), "kept words");

    boxes.Answer("Yes");
    ASSERT_TRUE(window.CloseTab(window.ActiveTabIndex(), true));
    EXPECT_EQ(boxes.Titles(), QStringList{"Unsaved changes"});
    EXPECT_TRUE(test::ReadFile(BoardPath(project)).contains("kept words"));
}

TEST_F(BoardTabs, EditsOutOfViewArePartOfTheSaveOnClosing)
{
    for (const auto& [name, startEditing] : kEditsInItems) {
        SCOPED_TRACE(name);
        const QDir project = OpenNewProject(name);
        startEditing(ActiveCanvas());
        QTest::keyClicks(&ActiveCanvas(), "kept words");
        // The user zooms in on a corner, away from the edit, and closes the board.
        ActiveCanvas().ZoomAnchored({0, 0}, 4);
        ASSERT_TRUE(ActiveCanvas().GetVisibleItems().isEmpty());

        boxes.Answer("Yes");
        const int shown = int(boxes.Shown().size());
        ASSERT_TRUE(window.CloseTab(window.ActiveTabIndex(), true));
        EXPECT_EQ(boxes.Shown().size() - shown, 1);
        EXPECT_TRUE(test::ReadFile(BoardPath(project)).contains("kept words"));
    }
}

// The undo step of an edit comes when it ends, and only the undo stack used to start an autosave: a crash in the
// middle of a long edit lost all of it.
TEST_F(BoardTabs, WhatIsTypedIsAutosavedWhileTheEditIsStillOpen)
{
    SetPreference(Settings::Categories::SAVING_LOADING, Settings::SavingLoading::AUTOSAVE_DELAY_SECONDS, 1);
    for (const auto& [name, startEditing] : kEditsInItems) {
        SCOPED_TRACE(name);
        const QDir project = OpenNewProject(name);
        startEditing(ActiveCanvas());
        QTest::keyClicks(&ActiveCanvas(), "kept words");
        EXPECT_TRUE(test::WaitUntil([&] { return test::ReadFile(BoardPath(project)).contains("kept words"); }));
        EXPECT_EQ(ActiveCanvas().GetCurrentStateId(), stateids::TEXT_EDITING);
        EXPECT_EQ(ActiveCanvas().GetUndoStack()->count(), 0);
    }
}

// A save while a text was still being typed holds the text, which the step that ends the edit records: undoing that
// step is no way back to what the file holds.
TEST_F(BoardTabs, UndoingAnEditThatASaveCaughtOpenLeavesTheBoardModified)
{
    SetPreference(Settings::Categories::SAVING_LOADING, Settings::SavingLoading::AUTOSAVE, false);
    for (const auto& [name, startEditing] : kEditsInItems) {
        SCOPED_TRACE(name);
        OpenNewProject(name);
        BaseRectItem* item = startEditing(ActiveCanvas());
        QTest::keyClicks(&ActiveCanvas(), "kept words");
        ASSERT_TRUE(SaveAndWait());
        ActiveCanvas().CommitAllTextItemsEditing(false);
        if (auto* todo = qobject_cast<TodoItem*>(item))
            todo->CommitEditing();
        ASSERT_EQ(ActiveCanvas().GetUndoStack()->count(), 1);
        ASSERT_TRUE(test::WaitUntil([&] { return window.windowTitle() == Title(name); }));
        ActiveCanvas().GetUndoStack()->undo();
        EXPECT_EQ(window.windowTitle(), Title(QString(name) + "*"));
    }
}

// Quitting closed each board as soon as it was answered: a Cancel of a later one left the first closed, and its
// changes gone when the answer was not to save.
TEST_F(BoardTabs, QuittingAsksAboutEveryBoardBeforeClosingAnyAndACancelKeepsThemAll)
{
    const QDir one = MakeProject("One", 1);
    ASSERT_TRUE(window.OpenProject(one));
    Edit();
    const QDir two = OpenNewProject("Two", 1);
    Edit();
    OpenNewProject("Three", 1);

    boxes.Answer("No");
    EXPECT_FALSE(window.close());
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(TabTitles(), (QStringList{"One", "Two", "Three"}));
    EXPECT_EQ(boxes.Titles(), (QStringList{"Unsaved changes", "Unsaved changes"}));
    EXPECT_EQ(window.windowTitle(), Title("Two*"));
    ASSERT_TRUE(window.ActivateTab(0));
    EXPECT_EQ(window.windowTitle(), Title("One*")) << "the board answered No keeps its changes";
    EXPECT_EQ(SavedItemCount(BoardPath(one)), 1);
    EXPECT_EQ(SavedItemCount(BoardPath(two)), 1);

    boxes.Answer("No");
    boxes.Answer("Yes");
    EXPECT_TRUE(window.close());
    EXPECT_EQ(SavedItemCount(BoardPath(one)), 1);
    EXPECT_EQ(SavedItemCount(BoardPath(two)), 2);
}

// Quitting closed the note windows and the annotation editor of every board before the first question: a Cancel left
// the boards still open without them.
TEST_F(BoardTabs, QuittingClosesTheEditorsOfEachBoardOnlyOnceThatBoardCloses)
{
    SetPreference(Settings::Categories::SAVING_LOADING, Settings::SavingLoading::UNSAVED_BOARD_BEHAVIOR,
                  int(boardtypes::EUnsavedDocumentBehavior::Ask));
    OpenNewProject("First", 1);
    Edit();
    const QPointer first = OpenNoteWindow();
    const QDir project = OpenNewProject("Second", 1);
    const QPointer second = OpenNoteWindow();
    const auto [image, annotation] = DrawOnANewPicture(project);
    ASSERT_TRUE(image && annotation);

    // The first board is answered; the question of the second is cancelled, so neither closes.
    boxes.Answer("No");
    EXPECT_FALSE(window.close());
    EXPECT_EQ(TabTitles(), (QStringList{"First", "Second"}));
    EXPECT_TRUE(first && first->isVisible());
    EXPECT_TRUE(second && second->isVisible());
    EXPECT_TRUE(annotation && annotation->isVisible());
    EXPECT_TRUE(annotation && annotation->IsDirty()) << "a Cancel keeps the drawing unsaved in the editor";
    EXPECT_TRUE(image->GetAnnotationPath().isEmpty());

    boxes.Answer("No");
    boxes.Answer("No");
    EXPECT_TRUE(window.close());
    EXPECT_TRUE(test::WaitUntil([&] { return !first && !second; }));
    EXPECT_FALSE(annotation && annotation->isVisible());
}

TEST_F(BoardTabs, GoingHomeWithUnsavedChangesCanBeCancelled)
{
    ASSERT_TRUE(window.OpenProject(MakeProject("Stay", 1)));
    Edit();
    window.OpenProjectsPage();
    EXPECT_EQ(CurrentPage(), &ActiveCanvas());
    EXPECT_EQ(window.GetOpenTabCount(), 1);

    boxes.Answer("No");
    window.GoToHomePage();
    EXPECT_EQ(CurrentPage(), ProjectsPageWidget());
    EXPECT_EQ(window.GetOpenTabCount(), 0);
}

TEST_F(BoardTabs, AutosaveComesAfterTheFirstChangeHoweverManyFollow)
{
    SetPreference(Settings::Categories::SAVING_LOADING, Settings::SavingLoading::AUTOSAVE_DELAY_SECONDS, 1);
    const QDir project = OpenNewProject("Autosaved", 1);
    QSignalSpy saves(&window, &BoardWindow::scriptBoardSaved);
    EXPECT_EQ(window.windowTitle(), Title("Autosaved"));

    // Were each change to start the wait again, these would put the save off until they stop.
    QTimer steady;
    int edits = 0;
    QObject::connect(&steady, &QTimer::timeout, &window, [&] {
        if (++edits <= 15)
            Edit();
    });
    Edit();
    EXPECT_EQ(window.windowTitle(), Title("Autosaved*"));
    steady.start(200);
    ASSERT_TRUE(test::WaitUntil([&] { return saves.count() > 0; }));
    EXPECT_LT(edits, 15);
    steady.stop();
    ASSERT_TRUE(test::WaitUntil([&] { return window.windowTitle() == Title("Autosaved"); }));
    EXPECT_EQ(SavedItemCount(BoardPath(project)), ItemCount());

    // A board that was never saved waits for its user to name a file.
    window.NewBoard();
    Edit();
    EXPECT_EQ(window.windowTitle(), Title("Untitled*"));
}

// An autosave marks the undo stack clean, and the stack merges nothing into the step at its clean state: one slow drag
// of a line's end, with autosaves coming during it, took a Ctrl+Z for each save to take back.
TEST_F(BoardTabs, AnAutosaveThatComesDuringADragWaitsForItsEndAndTheDragStaysOneStep)
{
    SetPreference(Settings::Categories::SAVING_LOADING, Settings::SavingLoading::AUTOSAVE_DELAY_SECONDS, 1);
    OpenNewProject("Dragged");
    BoardCanvas& canvas = ActiveCanvas();
    const QPointF middle = canvas.mapToScene(canvas.viewport()->rect().center());
    const QPointF start = middle - QPointF(200, 0);
    const QPointF end = middle + QPointF(200, 0);
    LineItem* line = AddItemAt<LineItem>({start, end});
    line->UpdateItemFromMouseDragPositionsEnded(start, end);
    ASSERT_TRUE(SaveAndWait());
    test::CanvasDriver mouse(canvas);
    mouse.Click(middle);
    ASSERT_TRUE(canvas.GetUndoStack()->isClean());
    const QSignalSpy saves(&window, &BoardWindow::scriptBoardSaved);

    // At the pace of a hand, for some three autosave delays.
    mouse.Press(end);
    QTimer pace;
    int moves = 0;
    const auto reached = [&] { return end + QPointF(moves, -moves / 2); };
    QObject::connect(&pace, &QTimer::timeout, &window, [&] {
        ++moves;
        mouse.MoveTo(reached());
    });
    pace.start(50);
    ASSERT_TRUE(test::WaitUntil([&] { return moves >= 60; }));
    pace.stop();
    const qsizetype savedDuringTheDrag = saves.count();
    EXPECT_EQ(savedDuringTheDrag, 0);
    mouse.Release(reached());
    EXPECT_GT(line->GetControlPoint(1).x(), end.x() + 30);

    // Saved once it is let go.
    ASSERT_TRUE(test::WaitUntil(
        [&] { return saves.count() > savedDuringTheDrag && window.windowTitle() == Title("Dragged"); }));
    ASSERT_EQ(canvas.GetUndoStack()->count(), 1);
    canvas.GetUndoStack()->undo();
    EXPECT_EQ(line->GetControlPoint(1), end);
}

// A press whose release never came, as when the window that took it closed on a double click, held the drag for good:
// every autosave waited for its end, and the board stayed unsaved until the next click.
TEST_F(BoardTabs, AnAutosaveDoesNotWaitForAReleaseThatWentAstray)
{
    SetPreference(Settings::Categories::SAVING_LOADING, Settings::SavingLoading::AUTOSAVE_DELAY_SECONDS, 1);
    const QDir project = OpenNewProject("Astray", 1);
    QSignalSpy saves(&window, &BoardWindow::scriptBoardSaved);
    {
        QWidget closedOnThePress;
        closedOnThePress.show();
        QTest::mousePress(&closedOnThePress, Qt::LeftButton);
    }
    Edit();
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(window.windowHandle(), &move);
    ASSERT_TRUE(test::WaitUntil([&] { return saves.count() > 0; }));
    EXPECT_EQ(SavedItemCount(BoardPath(project)), ItemCount());
}

// "Add board" opens its file dialog on the press, and a window under a modal dialog takes no mouse events: the release
// never came, and every autosave of the new board waited until the pointer moved over the window.
TEST_F(BoardTabs, AnAutosaveOfABoardAddedFromTheProjectsPageDoesNotWaitForThePointerToMove)
{
    SetPreference(Settings::Categories::SAVING_LOADING, Settings::SavingLoading::AUTOSAVE_DELAY_SECONDS, 1);
    window.OpenProjectsPage();
    ASSERT_EQ(CurrentPage(), ProjectsPageWidget());
    ASSERT_TRUE(WaitForFilledProjectsPage());
    const auto [grid, addCell] = AddBoardCell();
    QWindow* handle = window.windowHandle();
    const QPoint atCell = grid->viewport()->mapTo(&window, grid->visualRect(addCell).center());

    // The file dialog itself, answered with real events while the button is still down.
    hx::platform::SetFilePromptHandler({});
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, &window, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        auto* name = dialog ? dialog->findChild<QLineEdit*>("fileNameEdit") : nullptr;
        if (!name || !name->isVisible())
            return;
        answer.stop();
        QTest::mouseRelease(handle, Qt::LeftButton, {}, atCell);
        name->setFocus();
        QTest::keyClicks(name, "Added");
        QTest::keyClick(dialog->windowHandle(), Qt::Key_Return);
    });
    answer.start(10);
    QTest::mousePress(handle, Qt::LeftButton, {}, atCell);
    const QString board = BoardPath(QDir(GetProjectsFolder().filePath("Added")));
    ASSERT_TRUE(test::WaitUntil(
        [&] { return window.GetActiveBoardCanvas() && window.ActiveTab() && CurrentPage() == &ActiveCanvas(); }));
    ASSERT_TRUE(QFileInfo::exists(board));

    QSignalSpy saves(&window, &BoardWindow::scriptBoardSaved);
    Edit();
    ASSERT_TRUE(test::WaitUntil([&] { return saves.count() > 0; }));
    EXPECT_EQ(SavedItemCount(board), ItemCount());
}

// Closing a board of thousands of items left the program larger than it was before the board opened: the projects page,
// showing again, reads each board for its picture, and the heap kept what those records had taken; and in about half
// of the closes the heap of the thread that had read the board kept the board's records too (45 MB here), their small
// blocks freed aside and gathered up into that heap's free end, which only a later free there gives back.
TEST_F(BoardTabs, ClosingALargeBoardGivesItsMemoryBack)
{
    // The sanitizer's allocator holds freed memory back, to catch uses of it, so the process keeps it.
    if (test::kSanitized)
        GTEST_SKIP();
    const QDir project = MakeProject("Large", 10'000);
    window.OpenProjectsPage();
    ASSERT_TRUE(WaitForFilledProjectsPage());
    Settle();
    const qint64 before = test::ResidentBytes();
    ASSERT_TRUE(window.OpenProject(project));
    Settle();
    ASSERT_TRUE(window.CloseTab(0, false));
    ASSERT_EQ(CurrentPage(), ProjectsPageWidget());
    ASSERT_TRUE(WaitForFilledProjectsPage());
    Settle();
    EXPECT_LT(test::ResidentBytes() - before, qint64(32) << 20);
}

TEST_F(BoardTabs, AutosaveWritesEveryEditedBoardAlsoAfterAQuitThatStopsShort)
{
    SetPreference(Settings::Categories::SAVING_LOADING, Settings::SavingLoading::AUTOSAVE_DELAY_SECONDS, 1);
    const QDir left = OpenNewProject("Left", 1);
    Edit();
    const QDir shown = OpenNewProject("Shown", 1);
    ASSERT_EQ(window.TabForCanvas(&ActiveCanvas())->Title(), "Shown");
    // The file is written on a worker thread before the window hears of it: wait for both.
    const BoardTab& leftTab = *window.TabForCanvas(window.GetCanvases().first());
    ASSERT_TRUE(test::WaitUntil([&] { return SavedItemCount(BoardPath(left)) == 2 && !leftTab.IsModified(); }));

    Edit();
    boxes.Answer("Cancel");
    EXPECT_FALSE(window.close());
    EXPECT_EQ(boxes.Titles(), QStringList{"Unsaved changes"});
    ASSERT_TRUE(test::WaitUntil(
        [&] { return SavedItemCount(BoardPath(shown)) == 2 && window.windowTitle() == Title("Shown"); }));
}

// A board closed while a drop of thousands of files was made took the items along, but left their copies in its
// project's folder, named by nothing.
TEST_F(BoardTabs, ABoardClosedMidwayThroughALargeDropKeepsNothingOfIt)
{
    SetPreference(Settings::Categories::FILES, Settings::Files::COPY_IMAGES_TO_CONTENT, true);
    QMimeData data;
    const QString first = test::MakeImage("many/0.png", {4, 3});
    QList<QUrl> urls{QUrl::fromLocalFile(first)};
    for (int index = 1; index < 3000; ++index) {
        urls.append(QUrl::fromLocalFile(QFileInfo(first).dir().filePath(QString("%1.png").arg(index))));
        QFile::copy(first, urls.last().toLocalFile());
    }
    data.setUrls(urls);
    for (const bool lastTab : {false, true}) {
        SCOPED_TRACE(lastTab ? "the last tab, whose canvas stays" : "beside another board");
        ASSERT_TRUE(window.CloseAllTabs(false));
        if (!lastTab)
            OpenNewProject(QString("Other"));
        const QDir content = Project(OpenNewProject(QString("Dropped%1").arg(lastTab))).GetContentFolder();
        const auto contentFiles = [&] { return content.entryList(QDir::AllEntries | QDir::NoDotAndDotDot); };
        const QStringList before = contentFiles();
        bool closed = false;
        QTimer watch;
        watch.callOnTimeout(&window, [&] {
            if (closed || ItemCount() == 0)
                return;
            closed = true;
            EXPECT_TRUE(window.CloseTab(window.ActiveTabIndex(), /*ask=*/false));
        });
        watch.start(0);
        ActiveCanvas().CreateItemFromMimeData(&data, {});
        watch.stop();

        ASSERT_TRUE(closed) << "the drop ended before the board could close";
        EXPECT_EQ(contentFiles(), before);
        for (const BoardCanvas* canvas : window.GetCanvases())
            EXPECT_EQ(canvas->GetCanvasItems(false).size(), 0);
    }
}

TEST_F(BoardTabs, AnOpenSearchBarTakesTheBareArrowKeys)
{
    ASSERT_TRUE(window.ActivateTab(0));
    QAction up(&window);
    QAction shiftUp(&window);
    up.setShortcut(Qt::Key_Up);
    shiftUp.setShortcut(QKeyCombination(Qt::ShiftModifier, Qt::Key_Up));
    hx::input::InputManager::Get()->RegisterAction(&up);
    hx::input::InputManager::Get()->RegisterAction(&shiftUp);

    ASSERT_TRUE(ActiveCanvas().OpenFindDialog());
    EXPECT_FALSE(up.isEnabled());
    EXPECT_TRUE(shiftUp.isEnabled());
    ActiveCanvas().GoToInitialState();
    EXPECT_TRUE(up.isEnabled());
}

TEST(BoardWindowEnd, ANoteLeftOpenIsSavedWhileItsBoardsStoreStillExists)
{
    test::ScriptedMessageBoxes boxes;
    auto window = std::make_unique<BoardWindow>(hx::ui::UserPreferences::Get(), hx::input::InputManager::Get());
    window->show();
    BoardCanvas& canvas = *window->GetActiveBoardCanvas();
    NoteStorage* notes = NoteItem::GetNoteStorage();
    ASSERT_TRUE(notes);
    const QUuid uid = QUuid::createUuid();
    canvas.PushCommand(new AddItemToCanvasCommand(&canvas, uid, NoteItem::CreateJsonData(uid, {}), false));
    auto* card = dynamic_cast<NoteItem*>(canvas.GetItemByUuid(uid).toStrongRef().data());
    ASSERT_TRUE(card);
    card->OpenNote(notes);
    const QPointer<NoteEditorWindow> editor = NoteEditorWindow::Find(card->GetNoteId(), *notes);
    ASSERT_TRUE(editor);
    const QString file = notes->NoteFilePath(card->GetNoteId());
    editor->findChild<hx::ui::widgets::NoteEditorWidget*>()->GetTitleField()->setText("Kept");

    // The editor's own save comes a moment after the change, when the store would be gone.
    window.reset();
    EXPECT_TRUE(test::ReadFile(file).contains("Kept"));
    EXPECT_FALSE(editor && editor->isVisible());
}

TEST(BoardTab, TakesItsTitleFromItsProjectElseItsFile)
{
    BoardTab tab;
    EXPECT_EQ(tab.Title(), "Untitled");
    EXPECT_EQ(tab.ToolTip(), "Unsaved board");
    tab.filePath = "/boards/My Board.tessary";
    EXPECT_EQ(tab.Title(), "My Board");
    tab.filePath = "/boards/.tessary";
    EXPECT_EQ(tab.Title(), "Untitled");

    test::WriteFile("Moodboard/main.tessary", "{}");
    test::WriteFile("Moodboard/content/.keep", "");
    tab.project = Project(QDir(test::ScratchPath("Moodboard")));
    ASSERT_TRUE(tab.project.IsValid());
    EXPECT_EQ(tab.Title(), "Moodboard");
    EXPECT_EQ(tab.NotesDir(), QDir(test::ScratchPath("Moodboard/content/notes")));
}

} // namespace
