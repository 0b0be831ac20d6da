/*
 * Runs the projects page on real project folders, together with the categories store and the
 * memory of known projects. The fixture finds the page's widgets, and the tests act on them by
 * clicks, keys, drops and menu actions, with the answers for dialogs queued beforehand. The grid
 * fills over several turns of the event loop, so a test waits for the "Add board" tile before it
 * reads the rows. Two tests start a second process to see what is read back from disk.
 */
#include "app/projects/page/ProjectsPage.h"

#include "app/projects/CategoriesManager.h"
#include "app/projects/Project.h"
#include "app/projects/ProjectsMemory.h"
#include "app/projects/page/categories/CategoryListModel.h"
#include "app/projects/page/categories/CategoryListView.h"
#include "framework/ui/dialogs/MessageBoxDialog.h"
#include "framework/ui/widgets/editors/ThumbnailEdit.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/ScriptedDesktop.h"
#include "tests/support/ScriptedMessageBoxes.h"
#include "tests/support/SourceTexts.h"
#include "tests/support/Testing.h"
#include "tests/support/Toasts.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDropEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QSplitter>
#include <QStandardPaths>
#include <QWheelEvent>

#include <memory>

namespace {

using hx::ui::widgets::MessageBoxDialog;

QStringList RowTexts(const QListView& view)
{
    QStringList texts;
    for (int row = 0; row < view.model()->rowCount(); ++row)
        texts << view.model()->index(row, 0).data().toString();
    return texts;
}

// The text must be in the view: indexOf gives -1 for a missing one, and no row lies there. Of two
// equal texts the first row is taken.
QRect RowRect(const QListView& view, const QString& text)
{
    return view.visualRect(view.model()->index(int(RowTexts(view).indexOf(text)), 0));
}

void ClickRow(QListView& view, const QString& text, Qt::KeyboardModifiers modifiers = {})
{
    QTest::mouseClick(view.viewport(), Qt::LeftButton, modifiers, RowRect(view, text).center());
}

// Sends the events of a drag directly, in the order enter, move, drop. As in a real drag, a target
// that does not accept the move never gets the drop, so a refused drop shows up as an unchanged
// model. Callers pass the viewport of a view, since that is where a view receives its drags.
void Drop(QWidget* target, const QMimeData& mime, const QPoint& pos, Qt::DropAction action = Qt::CopyAction)
{
    QDragEnterEvent enter(pos, action, &mime, Qt::LeftButton, {});
    QDragMoveEvent move(pos, action, &mime, Qt::LeftButton, {});
    QDropEvent drop(pos, action, &mime, Qt::LeftButton, {});
    QCoreApplication::sendEvent(target, &enter);
    QCoreApplication::sendEvent(target, &move);
    if (move.isAccepted())
        QCoreApplication::sendEvent(target, &drop);
}

class ProjectsPageTest : public ::testing::Test
{
protected:
    /// A relative path lies in the projects root.
    static QString MakeProject(const QString& path)
    {
        // QDir returns an absolute path unchanged, so a test can place a project outside the
        // projects root by passing a scratch path.
        const QString folder = GetProjectsFolder().absoluteFilePath(path);
        // This file makes the folder count as a project. A folder without it, like "No project" in
        // the first test, is not listed.
        test::WriteFile(folder + "/main.tessary", "{}");
        QDir(folder).mkpath("content");
        return folder;
    }

    void Show()
    {
        // Drops at fixed points, such as (20, 400) in the sidebar, rely on this size.
        page.resize(1100, 600);
        page.show();
        WaitUntilFilled();
    }
    void WaitUntilFilled()
    {
        // The tile arrives with the end of the filling, so its text tells that the projects are
        // in. A search that hides the tile, as "E*E" does, would make this wait fail. A failed
        // ASSERT leaves only this helper, and the calling test goes on.
        ASSERT_TRUE(test::WaitUntil([this] { return RowTexts(grid).contains("Add board"); }));
    }
    QStringList Reloaded()
    {
        page.UpdateProjectsList();
        WaitUntilFilled();
        return RowTexts(grid);
    }
    void Trigger(const QString& text)
    {
        // An action that exists but is hidden counts as missing, so each use also checks that the
        // grid offers the action for the current selection.
        for (QAction* action : grid.actions()) {
            if (action->text() == text && action->isVisible())
                return action->trigger();
        }
        FAIL() << "not offered: " << qPrintable(text);
    }
    // Row 0 is "All" and counts every listed project; the categories follow from row 1 in their
    // order.
    int CountOf(int row) const { return sidebar.model()->index(row, 0).data(CategoryListModel::CountRole).toInt(); }

    test::ScriptedMessageBoxes boxes;
    CategoriesManager& store = *CategoriesManager::Get();
    // Members are built in the order they are declared. The references below look inside the page,
    // so they must stay after it, and the scripted boxes are in place before the page exists and
    // until after it is gone.
    ProjectsPage page;
    QListView& grid = *page.findChild<QListView*>("projectsView");
    CategoryListView& sidebar = *page.findChild<CategoryListView*>();
    QLineEdit& search = *page.findChild<QLineEdit*>();
    QAbstractButton& continueButton = *page.findChild<QAbstractButton*>("projectsContinueButton");
};

TEST_F(ProjectsPageTest, ListsEachProjectOnceAndCountsThem)
{
    MakeProject("Beta");
    // This one lies in the projects root and is also remembered, so it is found in two ways and
    // must still give one row.
    projects_memory::AddKnownProject(MakeProject("alpha") + "/main.tessary");
    // One level deeper than the others, and listed all the same without being added to the memory.
    MakeProject("ImportedBoards/Imported");
    projects_memory::AddKnownProject(MakeProject(test::ScratchPath("Elsewhere")) + "/main.tessary");
    test::WriteFile(GetProjectsFolder().filePath("No project/readme"), "");
    Show();
    // "alpha" before "Beta" shows an order that ignores case, as capitals would otherwise come
    // first. "Elsewhere", remembered from outside the root, comes after the projects in it instead
    // of being sorted among them.
    EXPECT_EQ(RowTexts(grid), (QStringList{"alpha", "Beta", "Imported", "Elsewhere", "Add board"}));
    EXPECT_EQ(CountOf(0), 4);

    ClickRow(grid, "Beta");
    Trigger("Remove from Tessary");
    QCoreApplication::processEvents(); // Refreshed again halfway.
    EXPECT_EQ(Reloaded(), (QStringList{"alpha", "Imported", "Elsewhere", "Add board"}));
    // Matches without regard to case and needs two e's, which only "Elsewhere" has. The tile is
    // filtered like a project and disappears as well.
    search.setText("E*E");
    EXPECT_EQ(RowTexts(grid), QStringList{"Elsewhere"});
}

// A bracket that opens no set made the pattern invalid, and the search found nothing, not even "[draft] one".
TEST_F(ProjectsPageTest, SearchesWithWildcardsAndTakesAnUnfinishedOneAsWritten)
{
    MakeProject("[draft] one");
    MakeProject("two");
    Show();
    // Text without wildcards matches anywhere in a name, so "o" finds both projects and also "Add
    // board". "[tw]wo" holds a complete set and matches "two", whereas "[dr" is never closed and
    // is looked for as plain text. In "*] o*" the lone closing bracket is an ordinary character
    // between two wildcards.
    const struct {
        const char* typed;
        QStringList shown;
    } cases[] = {
        {"[dr", {"[draft] one"}},
        {"[tw]wo", {"two"}},
        {"T?O", {"two"}},
        {"*] o*", {"[draft] one"}},
        {"o", {"[draft] one", "two", "Add board"}},
    };
    for (const auto& [typed, shown] : cases) {
        search.clear();
        // Typing key by key takes the search through each unfinished stage, such as "[", "[t" and
        // "[tw" on the way to "[tw]wo".
        QTest::keyClicks(&search, typed);
        EXPECT_EQ(RowTexts(grid), shown) << typed;
    }
}

TEST_F(ProjectsPageTest, TheContinueButtonFollowsTheSelection)
{
    const QStringList paths = {MakeProject("One"), MakeProject("Two")};
    MakeProject("v1.2 final");
    QSignalSpy existing(&page, &ProjectsPage::openExistingBoardRequested);
    QSignalSpy several(&page, &ProjectsPage::openProjectsRequested);
    QStringList opened;
    QObject::connect(&page, &ProjectsPage::openProjectRequested, [&](const QDir& dir) { opened << dir.path(); });
    Show();
    EXPECT_LT(continueButton.geometry().right(), grid.geometry().center().x()) << "on the left, under the grid";

    ClickRow(grid, "One");
    EXPECT_EQ(continueButton.text(), "Open One");
    continueButton.click();
    // Return in the grid has to do the same as the button, so the path of "One" is expected twice.
    QTest::keyClick(&grid, Qt::Key_Return);
    EXPECT_EQ(opened, (QStringList{paths[0], paths[0]}));

    ClickRow(grid, "Two", Qt::ControlModifier);
    continueButton.click();
    // QList::value gives an empty list if no signal came, so a missing signal fails the comparison
    // instead of reading past the end.
    EXPECT_EQ(several.value(0).value(0).toStringList(), paths);

    // Reloading drops the selection, and the button falls back to offering an existing board.
    Reloaded();
    EXPECT_EQ(continueButton.text(), "Open existing board");
    continueButton.click();
    EXPECT_EQ(existing.size(), 1);

    // It named this one "Open v1", after the name up to its first dot.
    ClickRow(grid, "v1.2 final");
    EXPECT_EQ(continueButton.text(), "Open v1.2 final");
}

// A project whose folder had gone since the grid was filled did nothing at all when opened.
TEST_F(ProjectsPageTest, AProjectWhoseFolderHasGoneIsReportedAndLeavesTheGrid)
{
    const QStringList gone = {MakeProject("Gone"), MakeProject("Lost")};
    MakeProject("Here");
    QSignalSpy opened(&page, &ProjectsPage::openProjectRequested);
    Show();
    // The folders go after the grid has been filled, so both rows are stale when they are opened.
    for (const QString& path : gone)
        QDir(path).removeRecursively();

    ClickRow(grid, "Gone");
    QTest::keyClick(&grid, Qt::Key_Return);
    EXPECT_EQ(boxes.Last().text, "Board folder does not exist: " + gone[0]);
    // Reporting the missing folder starts a new filling, which has to finish before the rows are
    // read. It takes "Lost" off as well, although only "Gone" was opened.
    WaitUntilFilled();
    EXPECT_EQ(RowTexts(grid), (QStringList{"Here", "Add board"}));

    // The refresh has already removed this row, so the folder is made again, listed and deleted
    // once more to try the double click as the second way of opening.
    MakeProject("Lost");
    Reloaded();
    QDir(gone[1]).removeRecursively();
    ClickRow(grid, "Lost");
    QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, RowRect(grid, "Lost").center());
    EXPECT_EQ(boxes.Last().text, "Board folder does not exist: " + gone[1]);
    WaitUntilFilled();
    EXPECT_EQ(RowTexts(grid), (QStringList{"Here", "Add board"}));
    // Neither way of opening may pass a missing folder on to whoever opens projects.
    EXPECT_EQ(opened.size(), 0);
}

TEST_F(ProjectsPageTest, DeletesExactlyTheSelectedProjectsOfAFilteredGrid)
{
    const QStringList paths = {MakeProject("a"), MakeProject("b x"), MakeProject("c"), MakeProject("d x")};
    Show();
    search.setText("x");
    // Only "b x" and "d x" pass the filter. They are rows 0 and 1 here but 1 and 3 of the full
    // list, so confusing the two positions would delete "a" and "b x" instead.
    grid.selectAll();
    boxes.Answer("No");
    Trigger("Delete selected projects");
    // The count under "All" ignores the search: it stays 4 after the refusal although two rows are
    // showing.
    EXPECT_EQ(CountOf(0), 4);

    boxes.Answer("Yes");
    Trigger("Delete selected projects");
    search.clear();
    EXPECT_EQ(RowTexts(grid), (QStringList{"a", "c", "Add board"}));
    EXPECT_EQ(CountOf(0), 2);
    // The folders must be gone from disk, not just from the grid.
    EXPECT_FALSE(QFileInfo::exists(paths[1]) || QFileInfo::exists(paths[3]));
}

// A deleted project went on counting in its category until the program started again.
TEST_F(ProjectsPageTest, ADeletedProjectLeavesItsCategory)
{
    const QStringList paths = {MakeProject("a"), MakeProject("b")};
    const QUuid category = store.CreateCategory("Work", Qt::red, "work").id;
    store.AssignProjectToCategory(paths[0], category);
    store.AssignProjectToCategory(paths[1], category);
    Show();
    EXPECT_EQ(CountOf(1), 2);
    // The category filter is on during the deletion, so the rows that remain show both that "a"
    // left and that the filter still holds.
    ClickRow(sidebar, "Work");
    ClickRow(grid, "a");
    boxes.Answer("Yes");
    Trigger("Delete selected projects");
    EXPECT_EQ(RowTexts(grid), (QStringList{"b", "Add board"}));
    EXPECT_EQ(CountOf(1), 1);
    // The store is asked too, since a correct number in the sidebar does not prove that the
    // assignment itself was removed.
    EXPECT_EQ(store.GetProjectsInCategory(category), QStringList{paths[1]});
}

TEST_F(ProjectsPageTest, RenamingStaysInTheParentFolderAndKeepsMemoryAndCategory)
{
    const QString path = MakeProject(test::ScratchPath("far/Old"));
    MakeProject(test::ScratchPath("far/Taken"));
    // The project lies outside the projects root, so it has to be remembered to be listed. "Taken"
    // is not remembered, which is why it never appears among the rows below although its folder
    // exists.
    projects_memory::AddKnownProject(path + "/main.tessary");
    const QUuid category = store.CreateCategory("Work", Qt::red, "work").id;
    store.AssignProjectToCategory(path, category);
    Show();
    ClickRow(grid, "Old");

    // The reason is the file system's, not a guess at permissions or the name.
    const struct {
        QString name;
        const char* reason;
    } refusals[] = {
        {"../x", "A project name cannot contain a slash."},
        {"..", "File exists"},
        {test::ScratchPath("y"), "A project name cannot contain a slash."},
        {"Taken", "File exists"},
        {QString(300, u'n'), "File name too long"},
    };
    // All refusals run against the same selected project, which must stay where it is. ".."
    // contains no slash and so gets past that check, but it names a folder that exists. "Taken"
    // collides with its neighbour, and 300 letters exceed the 255 bytes that common file systems
    // allow for a name.
    for (const auto& [refused, reason] : refusals) {
        boxes.AnswerWithText(refused);
        QTest::keyClick(&grid, Qt::Key_F2);
        EXPECT_EQ(boxes.Last().title, "Error") << qPrintable(refused);
        EXPECT_EQ(boxes.Last().text, QString("Failed to rename project: ") + reason) << qPrintable(refused);
    }
    EXPECT_TRUE(QFileInfo::exists(path));
    boxes.AnswerWithText("New");
    QTest::keyClick(&grid, Qt::Key_F2);
    // The renamed project stays selected without another click, so the button already carries the
    // new name.
    EXPECT_EQ(continueButton.text(), "Open New");
    EXPECT_EQ(Reloaded(), (QStringList{"New", "Add board"}));
    // The new folder lies beside the old one in "far" rather than in the projects root, and the
    // category now holds the new path in place of the old one.
    EXPECT_EQ(store.GetProjectsInCategory(category), QStringList{test::ScratchPath("far/New")});
}

TEST_F(ProjectsPageTest, TheAddCellMakesAProjectThatIsListedOnceItsBoardExists)
{
    test::ScriptedDesktop desktop;
    // Answers the page's request for a new board. The board file has to be written before
    // onCreated is called, because a folder without it would not be listed.
    QObject::connect(&page, &ProjectsPage::newProjectRequested, [](const QDir& folder, const auto& onCreated) {
        test::WriteFile(folder.filePath("main.tessary"), "{}");
        onCreated();
    });
    const QString existing = MakeProject("Existing");
    Show();

    // The chosen folder lies inside "Existing", which is already a project, so the page must
    // refuse it before asking for a board.
    desktop.AnswerFileDialog(existing + "/Nested");
    ClickRow(grid, "Add board");
    EXPECT_EQ(boxes.Last().text, "Cannot create project inside another project");
    desktop.AnswerFileDialog(test::ScratchPath("Fresh"));
    ClickRow(grid, "Add board");
    WaitUntilFilled();
    EXPECT_EQ(RowTexts(grid), (QStringList{"Existing", "Fresh", "Add board"}));
}

// "Open" and the board's name were glued in English order, and the add tile kept the language it was made in.
TEST_F(ProjectsPageTest, TakesANewLanguageAtOnceInWholeSentences)
{
    MakeProject("One");
    Show();
    ClickRow(grid, "One");
    const auto marked = [](const QString& text) {
        return test::MarkingTranslator::kMarkedOpen + text + test::MarkingTranslator::kMarkedClose;
    };
    // Every translated text now comes out between marks. Marks around the whole of "Open One" show
    // that the sentence was translated as a unit with the name filled in; a sentence glued
    // together would have them around a part only.
    const test::MarkingTranslator translator(test::ExtractedSourceTexts());
    // The language change reaches the widgets through the event loop, hence the wait.
    EXPECT_TRUE(test::WaitUntil([&] { return continueButton.text() == marked("Open One"); }))
        << continueButton.text().toStdString();
    // The project's own name is no text to translate and stays without marks.
    EXPECT_EQ(RowTexts(grid), (QStringList{"One", marked("Add board")}));
}

TEST_F(ProjectsPageTest, AThumbnailReplacesTheTile)
{
    MakeProject("A");
    const QString path = MakeProject("B");
    Show();
    // Grabs the viewport afresh on each call, so it samples what is painted at that moment and not
    // what the model holds.
    const auto shownColor = [this] { return grid.viewport()->grab(RowRect(grid, "B")).toImage().pixelColor(20, 64); };
    // Compared through rgb(), because two QColor values also differ when one is kept as HSV and
    // the other as RGB, even if they look the same.
    EXPECT_EQ(shownColor().rgb(), QColor::fromHsv(57, 195, 115).rgb());

    ClickRow(grid, "B");
    boxes.Answer("OK");
    Trigger("Edit thumbnail");
    // Confirming the dialog without choosing a picture must not store an empty one as the
    // thumbnail.
    EXPECT_TRUE(Project(path).GetThumbnail().isNull());

    boxes.Answer("OK", [](MessageBoxDialog& box) {
        QImage picture(64, 64, QImage::Format_RGB32);
        picture.fill(Qt::green);
        box.findChild<hx::ui::widgets::ThumbnailEdit*>()->SetThumbnailImage(picture);
    });
    Trigger("Edit thumbnail");
    // The tile changes at once; the list is not reloaded in between.
    EXPECT_EQ(shownColor(), QColor(Qt::green));
}

// Editing a thumbnail again started from the saved thumbnail of 256 pixels, so each edit lost more of the picture.
TEST_F(ProjectsPageTest, EditingAThumbnailAgainStartsFromThePictureAndItsFraming)
{
    const QString path = MakeProject("B");
    Show();
    ClickRow(grid, "B");
    const auto editorOf = [](MessageBoxDialog& box) { return box.findChild<hx::ui::widgets::ThumbnailEdit*>(); };
    // Stripes one pixel wide, which a thumbnail of the whole picture can only show as grey.
    QImage stripes(1024, 1024, QImage::Format_RGB32);
    stripes.fill(Qt::black);
    QPainter painter(&stripes);
    // Odd columns become white and even ones stay black, so neighbouring pixels always differ.
    for (int x = 1; x < stripes.width(); x += 2)
        painter.fillRect(x, 0, 1, stripes.height(), Qt::white);
    painter.end();
    boxes.Answer("OK", [&](MessageBoxDialog& box) { editorOf(box)->SetThumbnailImage(stripes); });
    Trigger("Edit thumbnail");

    QRectF framing;
    QImage zoomed;
    boxes.Answer("OK", [&](MessageBoxDialog& box) {
        hx::ui::widgets::ThumbnailEdit* editor = editorOf(box);
        // The editor must have the full 1024 pixels again. The saved thumbnail would be smaller
        // and would already have lost the stripes.
        EXPECT_EQ(editor->Image().size(), stripes.size());
        // So far in that one stripe covers several pixels of the thumbnail.
        const QPointF centre = QRectF(editor->rect()).center();
        // Turns the wheel by 32 notches over the middle of the editor, which zooms in around that
        // point. The event is sent and not posted, so framing and picture can be read right after
        // it.
        QWheelEvent wheel(centre, editor->mapToGlobal(centre), {}, {0, 32 * QWheelEvent::DefaultDeltasPerStep},
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(editor, &wheel);
        framing = editor->Framing();
        zoomed = editor->GetThumbnailImage();
    });
    Trigger("Edit thumbnail");
    // Lightness runs from 0 to 255. Stripes blurred into grey lie near 128 and count as neither
    // dark nor light, so only stripes that are really resolved add to both counts.
    const auto isDark = [](const QColor& c) { return c.lightness() < 60; };
    const auto isLight = [](const QColor& c) { return c.lightness() > 195; };
    int dark = 0;
    int light = 0;
    // One row across the middle is enough, since the stripes run from top to bottom.
    for (int x = 0; x < zoomed.width(); ++x) {
        dark += isDark(zoomed.pixelColor(x, zoomed.height() / 2));
        light += isLight(zoomed.pixelColor(x, zoomed.height() / 2));
    }
    EXPECT_GT(dark, 50);
    EXPECT_GT(light, 50);

    // The third opening only looks at the framing that the second one saved, and Cancel keeps it
    // from changing anything. A difference of up to 1 is allowed for rounding.
    boxes.Answer("Cancel", [&](MessageBoxDialog& box) {
        const QRectF shown = editorOf(box)->Framing();
        EXPECT_NEAR(shown.center().x(), framing.center().x(), 1);
        EXPECT_NEAR(shown.width(), framing.width(), 1);
    });
    Trigger("Edit thumbnail");
}

TEST_F(ProjectsPageTest, TheToggleClosesTheSidebarAndReopensItAtItsWidth)
{
    Show();
    auto& splitter = *page.findChild<QSplitter*>();
    QAbstractButton* toggle = nullptr;
    // The button is known only by its tool tip. If no button has it, toggle stays null and the
    // assertion below ends the test.
    for (auto* button : page.findChildren<QAbstractButton*>())
        toggle = button->toolTip() == "Toggle sidebar" ? button : toggle;
    ASSERT_TRUE(toggle);
    const int openPx = splitter.sizes()[0];
    ASSERT_GT(openPx, 0);

    QTest::mouseClick(toggle, Qt::LeftButton);
    EXPECT_EQ(splitter.sizes()[0], 0);
    QTest::mouseClick(toggle, Qt::LeftButton);
    EXPECT_EQ(splitter.sizes()[0], openPx);

    // The width is now 0 without the toggle having been used, so reopening has to rely on a width
    // remembered from earlier.
    splitter.setSizes({0, page.width()}); // As the user drags it shut.
    QTest::mouseClick(toggle, Qt::LeftButton);
    EXPECT_EQ(splitter.sizes()[0], openPx);
}

TEST_F(ProjectsPageTest, HidingThePageAbandonsTheFillingUntilItShowsAgain)
{
    for (int i = 0; i < 5; ++i)
        MakeProject(QString::number(i));
    page.show();
    // Hidden before the event loop has had a turn, so the filling cannot have finished.
    page.hide();
    // Gives any step that is still pending ample chance to run; the tile must not turn up even so.
    for (int turn = 0; turn < 20; ++turn)
        QCoreApplication::processEvents();
    EXPECT_FALSE(RowTexts(grid).contains("Add board"));
    Show();
    // Five projects and the tile, so the interrupted filling has left neither gaps nor duplicates.
    EXPECT_EQ(RowTexts(grid).size(), 6);
}

TEST_F(ProjectsPageTest, TakesDroppedPackagesOnly)
{
    QSignalSpy imports(&page, &ProjectsPage::importBoardPackageAtPathRequested);
    Show();
    // The suffix is in capitals, so it has to be recognised whatever its case.
    const QString package = test::WriteFile("board.TSPACK", "");
    QMimeData mime;
    // The folder bears the right suffix and comes first in the list, so the first signal would
    // carry it if folders were taken for packages.
    mime.setUrls({QUrl::fromLocalFile(MakeProject("folder.tspack")), QUrl::fromLocalFile(package)});
    Drop(grid.viewport(), mime, {300, 300});
    EXPECT_EQ(imports.value(0).value(0).toString(), package);
}

TEST_F(ProjectsPageTest, CategoriesAreMadeFilledFilteredAndDeleted)
{
    const QStringList paths = {MakeProject("a"), MakeProject("b"), MakeProject("c")};
    Show();
    boxes.Answer("OK", [](MessageBoxDialog& box) {
        box.findChild<QLineEdit*>("name_edit")->setText("Cars");
        box.findChild<QComboBox*>("icon_combo")->setCurrentText("car");
    });
    // The button beside the sidebar opens the dialog for a new category, which the answer queued
    // above fills in.
    sidebar.parentWidget()->findChild<QAbstractButton*>()->click();
    const Category cars = store.GetAllCategories().value(0);
    EXPECT_EQ(cars.iconName, "car");

    ClickRow(grid, "a");
    ClickRow(grid, "b", Qt::ControlModifier);
    // mimeData creates an object that the caller owns. It serves both drops below.
    const std::unique_ptr<QMimeData> dragged(grid.model()->mimeData(grid.selectionModel()->selectedIndexes()));
    // "All" is not a category that can be assigned to, so this drop must leave "Cars" empty.
    Drop(sidebar.viewport(), *dragged, RowRect(sidebar, "All").center());
    EXPECT_EQ(CountOf(1), 0);
    Drop(sidebar.viewport(), *dragged, RowRect(sidebar, "Cars").center());
    EXPECT_EQ(CountOf(1), 2);
    ClickRow(grid, "c");
    Trigger("Assign to Category");
    page.findChild<QMenu*>()->actions().first()->trigger();
    // Triggering the action from code does not close the menu as a click would, so it is closed
    // here before the grid is clicked again.
    page.findChild<QMenu*>()->close();

    ClickRow(sidebar, "Cars");
    ClickRow(grid, "a");
    Trigger("Remove from Category");
    // "Cars" held a, b and c. With its filter on, the project that was taken out disappears from
    // the grid at once.
    EXPECT_EQ(RowTexts(grid), (QStringList{"b", "c", "Add board"}));

    // One answer serves both deletions: the second category has to go without a question.
    boxes.Answer("Delete and don't ask again");
    emit sidebar.DeleteCategoryRequested(cars.id);
    // With its category gone the filter ends as well, and the grid shows all three projects and
    // the tile again.
    EXPECT_EQ(RowTexts(grid).size(), 4);
    emit sidebar.DeleteCategoryRequested(store.CreateCategory("Other", Qt::red, "work").id);
    EXPECT_EQ(RowTexts(sidebar), QStringList{"All"});
}

TEST_F(ProjectsPageTest, CategoriesAreDraggedIntoOrderButNeverAboveAll)
{
    for (const char* name : {"A", "B", "C"})
        store.CreateCategory(name, Qt::red, "folder");
    Show();
    const auto drag = [this](int row, const QPoint& to) {
        const std::unique_ptr<QMimeData> mime(sidebar.model()->mimeData({sidebar.model()->index(row, 0)}));
        Drop(sidebar.viewport(), *mime, to, Qt::MoveAction);
        // Refilled before reading, so the order compared is one that outlasts the drop and not
        // merely what the view was left with.
        sidebar.RefreshCategories();
        return RowTexts(sidebar).join(' ');
    };
    // Three pixels below the top edge of a row, which means inserting before that row.
    const QPoint inside(20, 3);
    // Each drag starts from the order the last one left. Row 3 is C and goes before A; then row 1
    // is C and goes before B. Next A is dropped at (20, 400), below the last row, and lands at the
    // end. Finally B is dropped above "All", which changes nothing.
    EXPECT_EQ(drag(3, RowRect(sidebar, "A").topLeft() + inside), "All C A B");
    EXPECT_EQ(drag(1, RowRect(sidebar, "B").topLeft() + inside), "All A C B");
    EXPECT_EQ(drag(1, {20, 400}), "All C B A");
    EXPECT_EQ(drag(2, inside), "All C B A");
}

TEST_F(ProjectsPageTest, WhatTheUserChangedIsReadBackAfterARestart)
{
    // Both processes run this test. The second one only reads what the first has left on disk, so
    // it must branch off before the setup below and return.
    if (test::IsSecondProcess()) {
        Show();
        EXPECT_EQ(RowTexts(grid), (QStringList{"Kept", "Renamed", "Sorted", "Add board"}));
        EXPECT_EQ(RowTexts(sidebar), (QStringList{"All", "Second", "First"}));
        // "All" counts Kept, Renamed and Sorted. "Second" has the renamed project, which kept its
        // category, and "First" has the other two.
        EXPECT_EQ((QList<int>{CountOf(0), CountOf(1), CountOf(2)}), (QList<int>{3, 1, 2}));
        // A project in the projects root is found by its folder, so renaming it must not add it to
        // the memory.
        EXPECT_FALSE(projects_memory::IsKnownProject(GetProjectsFolder().filePath("Renamed/main.tessary")));

        ClickRow(sidebar, "First");
        EXPECT_EQ(RowTexts(grid), (QStringList{"Kept", "Sorted", "Add board"}));
        ClickRow(sidebar, "All");
        QTest::keyClicks(&search, "NAM");
        EXPECT_EQ(RowTexts(grid), QStringList{"Renamed"});
        return;
    }

    for (const char* name : {"Kept", "Old", "Sorted", "Trashed"})
        MakeProject(name);
    for (const char* name : {"First", "Second"})
        store.CreateCategory(name, Qt::red, "folder");
    Show();
    const auto dropSelectionOn = [this](const QString& category) {
        const std::unique_ptr<QMimeData> dragged(grid.model()->mimeData(grid.selectionModel()->selectedIndexes()));
        Drop(sidebar.viewport(), *dragged, RowRect(sidebar, category).center());
    };

    ClickRow(grid, "Kept");
    ClickRow(grid, "Sorted", Qt::ControlModifier);
    dropSelectionOn("First");
    ClickRow(grid, "Old");
    dropSelectionOn("Second");
    boxes.AnswerWithText("Renamed");
    QTest::keyClick(&grid, Qt::Key_F2);

    ClickRow(grid, "Trashed");
    boxes.Answer("Yes");
    Trigger("Delete selected projects");

    const std::unique_ptr<QMimeData> second(sidebar.model()->mimeData({sidebar.model()->index(2, 0)}));
    // Puts "Second" before "First", so the order read back differs from the order in which they
    // were created.
    Drop(sidebar.viewport(), *second, RowRect(sidebar, "First").topLeft() + QPoint(20, 3), Qt::MoveAction);
    // Comes last, because the other process can only find what has been written by now. Its
    // failures make this expectation fail.
    EXPECT_TRUE(test::RunSecondProcess());
}

// The categories vanished from the sidebar without a word when their file could not be read.
// A category made while its file could not be written showed in the list, and was gone after quitting unannounced.
TEST_F(ProjectsPageTest, ACategoryThatCannotBeSavedIsNotListedAndTheUserIsTold)
{
    Show();
    QFile::remove(store.StoragePath());
    // A folder in place of the file makes every attempt to write it fail. The file has to be
    // removed first, since mkpath cannot replace it.
    ASSERT_TRUE(QDir().mkpath(store.StoragePath()));
    boxes.Answer("OK", [](MessageBoxDialog& box) { box.findChild<QLineEdit*>("name_edit")->setText("Cars"); });
    sidebar.parentWidget()->findChild<QAbstractButton*>()->click();

    EXPECT_EQ(RowTexts(sidebar), QStringList{"All"});
    const QString told = QStringLiteral("Categories: The change to the categories was taken back, because %1 could "
                                        "not be written: ")
                             .arg(QDir::toNativeSeparators(store.StoragePath()));
    EXPECT_TRUE(test::WaitUntil([&] {
        return std::ranges::any_of(test::ShownToasts(), [&](const QString& toast) {
            // The toast must be longer than the fixed part, so that a reason follows the colon.
            return toast.startsWith(told) && toast.size() > told.size();
        });
    })) << test::ShownToasts().join('\n').toStdString();
    // Frees the path, so that the file can be written there again.
    QDir(store.StoragePath()).removeRecursively();
}

TEST_F(ProjectsPageTest, SaysSoWhenTheCategoriesCouldNotBeRead)
{
    const QString file =
        QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath("categories.json");
    if (test::IsSecondProcess()) {
        Show();
        const QString told = QStringLiteral("Categories: The categories could not be read from %1, so none are shown. "
                                            "The file will be kept as categories.json.unreadable when the categories "
                                            "next change.")
                                 .arg(file);
        EXPECT_TRUE(test::WaitUntil([&] { return test::ShownToasts().contains(told); }))
            << test::ShownToasts().join('\n').toStdString();
        return;
    }
    // The commas before the closing brace and bracket are not valid JSON, so the file cannot be
    // parsed. The store of this process already exists by now, so a second process is needed to
    // meet the file while starting.
    test::WriteFile(file, "{ \"categories\": [ { \"name\": \"Mine\", }, ] }");
    EXPECT_TRUE(test::RunSecondProcess());
}

} // namespace
