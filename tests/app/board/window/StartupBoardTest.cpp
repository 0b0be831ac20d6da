/*
 * Checks what the window opens at start-up and how it keeps its recent files. The tests store a
 * list in QSettings, then run StartUp or UpdateRecentFilesActions, and compare the stored list
 * with the actions the menu shows. The two may differ: the menu stops at its limit and leaves out
 * boards it cannot reach, which the stored list can still hold. List and preferences must be in
 * place before StartUp, since they decide between the last board and the projects page.
 */
#include "app/identifiers/Settings.h"
#include "app/projects/page/ProjectsPage.h"
#include "framework/ui/dialogs/LoadingPage.h"
#include "tests/support/BoardWindowFixture.h"

#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QSettings>

#include <algorithm>

namespace {

// Has to be the key the window uses, or the tests would store a list that it does not see.
constexpr auto kRecentFilesKey = "RecentFiles";

class StartupBoard : public test::BoardWindowFixture
{
protected:
    // A fresh QSettings each time is enough, as objects for the same settings within one process
    // see each other's changes at once.
    static QStringList StoredRecentFiles() { return QSettings().value(kRecentFilesKey).toStringList(); }
    static void StoreRecentFiles(const QStringList& files) { QSettings().setValue(kRecentFilesKey, files); }

    /// The File menu's recent files, as it would show them.
    QStringList ShownRecentFiles() const
    {
        QStringList shown;
        for (const QAction* action : RecentFileActions()) {
            if (action->isVisible())
                shown.append(action->data().toString());
        }
        return shown;
    }
    /// In their order.
    QList<QAction*> RecentFileActions() const
    {
        QList<QAction*> recent;
        for (QAction* action : window.findChildren<QAction*>()) {
            // Other actions lack the property and give an invalid QVariant, which keeps them out.
            if (action->property("recentFilePosition").isValid())
                recent.append(action);
        }
        // The order of findChildren need not be that of the menu, so the list is sorted by the
        // number in the property. Tests index it as position - 1.
        std::ranges::sort(recent, {},
                          [](const QAction* action) { return action->property("recentFilePosition").toInt(); });
        return recent;
    }

    /// Runs the start-up until the board is open, or the projects page shows.
    void StartUp()
    {
        QElapsedTimer clock;
        clock.start();
        window.PostInit();
        // Long enough for both the first paint and the fallback timer to have asked for the board.
        ASSERT_TRUE(test::WaitUntil([&] { return clock.elapsed() > 300 && CurrentPage() != LoadingPage(); }));
    }
    QWidget* LoadingPage() const { return window.GetStartupLoadingPage(); }
    QWidget* ProjectsPageWidget() const { return window.findChild<ProjectsPage*>(); }
};

TEST_F(StartupBoard, TheLastSavedProjectTakesThePlaceOfTheBlankBoardOnce)
{
    const QDir last = MakeProject("Last", 3);
    StoreRecentFiles({BoardPath(last), BoardPath(MakeProject("Older"))});
    // The spies must exist before the start-up that they count.
    QSignalSpy opened(&window, &BoardWindow::scriptBoardOpened);
    QSignalSpy loaded(&window, &BoardWindow::boardLoadFinished);

    StartUp();
    // Both triggers may ask for the board, but it must be opened and loaded once.
    EXPECT_EQ(opened.count(), 1);
    EXPECT_EQ(loaded.count(), 1);
    // A single title: the blank board is gone, not left beside the project.
    EXPECT_EQ(TabTitles(), QStringList{"Last"});
    EXPECT_EQ(CurrentPage(), &ActiveCanvas());
    EXPECT_EQ(ItemCount(), 3);
    EXPECT_FALSE(window.IsActiveTabDirty());
    EXPECT_TRUE(boxes.Shown().isEmpty());
}

TEST_F(StartupBoard, WithoutALastProjectTheProjectsPageShows)
{
    // A bare board file with no project made around it: it exists, but is not opened, and no
    // message tells of it.
    StoreRecentFiles({test::WriteFile("loose/board.tessary", "{}")});
    StartUp();
    EXPECT_EQ(CurrentPage(), ProjectsPageWidget());
    EXPECT_EQ(window.GetOpenTabCount(), 0);
    EXPECT_TRUE(boxes.Shown().isEmpty());
}

TEST_F(StartupBoard, TheProjectsPageShowsWhenTheLastBoardIsNotWanted)
{
    // The project could be opened, so only the preference keeps it closed.
    StoreRecentFiles({BoardPath(MakeProject("Last", 1))});
    SetPreference(Settings::Categories::SAVING_LOADING, Settings::SavingLoading::AUTO_OPEN_LAST_SCENE, false);
    StartUp();
    EXPECT_EQ(CurrentPage(), ProjectsPageWidget());
    EXPECT_EQ(window.GetOpenTabCount(), 0);
}

TEST_F(StartupBoard, ASavedBoardIsListedOnceAndFirst)
{
    const QDir first = OpenNewProject("First", 1);
    ASSERT_TRUE(SaveAndWait());
    const QDir second = OpenNewProject("Second", 1);
    ASSERT_TRUE(SaveAndWait());
    // Saving First again moves it ahead: the list goes from Second, First to First, Second. The
    // last save comes with no edit before it and must not add a second entry.
    ASSERT_TRUE(window.ActivateTab(0));
    Edit();
    ASSERT_TRUE(SaveAndWait());
    ASSERT_TRUE(SaveAndWait());

    const QStringList expected{BoardPath(first), BoardPath(second)};
    EXPECT_EQ(StoredRecentFiles(), expected);
    EXPECT_EQ(ShownRecentFiles(), expected);
}

TEST_F(StartupBoard, TheMenuShowsNoMoreRecentFilesThanItsLimitWhileTheListKeepsThemAll)
{
    QStringList boards;
    for (int index = 0; index < 8; ++index)
        boards << test::WriteFile(QStringLiteral("boards/b%1.tessary").arg(index), "{}");
    const QString shouting = test::WriteFile("boards/LOUD.TESSARY", "{}");
    // Mixes in a file with its extension in capitals, a missing file and an empty path. All three
    // must leave the stored list, while the eight boards keep their order.
    StoreRecentFiles(QStringList{boards[0], shouting, test::ScratchPath("gone.tessary"), QString()} + boards.mid(1));

    SetPreference(Settings::Categories::SAVING_LOADING, Settings::SavingLoading::RECENT_FILES_COUNT, 3);
    window.UpdateRecentFilesActions();
    EXPECT_EQ(ShownRecentFiles(), boards.mid(0, 3));
    // The limit of three cuts the menu only.
    EXPECT_EQ(StoredRecentFiles(), boards);

    // The menu was made with the default of five, and a raised limit showed no more until a restart.
    SetPreference(Settings::Categories::SAVING_LOADING, Settings::SavingLoading::RECENT_FILES_COUNT, 20);
    // No update is asked for after the change of preference; the menu has to follow by itself.
    // Twenty actions exist now, of which eight are visible.
    EXPECT_EQ(ShownRecentFiles(), boards);
    ASSERT_EQ(RecentFileActions().size(), 20);
    for (int position = 1; position <= 20; ++position) {
        // Only positions 1 to 9 have a digit: the ninth answers Shift+Alt+9, the tenth has an
        // empty sequence.
        const QString keys = position <= 9 ? QStringLiteral("Shift+Alt+%1").arg(position) : QString();
        EXPECT_EQ(RecentFileActions()[position - 1]->shortcut(), QKeySequence(keys)) << position;
    }
    SetPreference(Settings::Categories::SAVING_LOADING, Settings::SavingLoading::RECENT_FILES_COUNT, 2);
    EXPECT_EQ(ShownRecentFiles(), boards.mid(0, 2));
}

// A board at the top of the list that could not be read gave "Startup Error" at every start, until another board
// was saved.
TEST_F(StartupBoard, ARecentBoardThatCannotBeReadLeavesTheList)
{
    const QDir broken = MakeProject("Broken", 1);
    // Overwrites the board with text that cannot be parsed, while the project around it stays.
    test::WriteFile(BoardPath(broken), "{ not a board");
    const QString other = BoardPath(MakeProject("Other", 1));
    StoreRecentFiles({BoardPath(broken), other});

    StartUp();
    // One message, after which the entry is gone and the next start has nothing to stumble over.
    EXPECT_EQ(boxes.Titles(), QStringList{"Startup Error"});
    EXPECT_EQ(StoredRecentFiles(), QStringList{other});
    EXPECT_EQ(ShownRecentFiles(), QStringList{other});
}

// Started while a disk was unplugged, the program dropped the recent boards on it from the list for good.
TEST_F(StartupBoard, ARecentBoardOnADiskThatIsAwayIsKeptButNotShown)
{
    const QString here = test::WriteFile("boards/here.tessary", "{}");
    const QString away = test::ScratchPath("unplugged") + "/boards/alpha/main.tessary";
    // The whole folder has to be missing. That is the difference from a deleted file such as
    // "gone.tessary" above, which lies right in the scratch folder and is dropped from the list.
    ASSERT_TRUE(QDir(test::ScratchPath("unplugged")).removeRecursively());
    StoreRecentFiles({away, here});
    // The second round starts from the list that the first one left, so an entry lost in between
    // would show.
    for (int start = 0; start < 2; ++start) {
        window.UpdateRecentFilesActions();
        EXPECT_EQ(ShownRecentFiles(), QStringList{here});
        EXPECT_EQ(StoredRecentFiles(), (QStringList{away, here}));
    }
    // With the file back, the board returns to its old place at the front.
    test::WriteFile(away, "{}");
    window.UpdateRecentFilesActions();
    EXPECT_EQ(ShownRecentFiles(), (QStringList{away, here}));

    // The list keeps no more than the menu may ever show.
    QStringList many;
    // Five more than allowed; the five at the end are cut and the front of the list stays.
    for (int index = 0; index < Settings::SavingLoading::kMostRecentFiles + 5; ++index)
        many << test::WriteFile(QStringLiteral("many/b%1.tessary").arg(index), "{}");
    StoreRecentFiles(many);
    window.UpdateRecentFilesActions();
    EXPECT_EQ(StoredRecentFiles(), many.mid(0, Settings::SavingLoading::kMostRecentFiles));
}

TEST_F(StartupBoard, ShiftOpensARecentBoardBesideTheOthersAndItsShortcutInTheirPlace)
{
    ASSERT_TRUE(window.OpenProject(MakeProject("Current", 1)));
    StoreRecentFiles({BoardPath(MakeProject("Recent", 2))});
    window.UpdateRecentFilesActions();
    // value(0) gives null when the list is empty, which the next line catches.
    QAction* recent = RecentFileActions().value(0);
    ASSERT_TRUE(recent);
    EXPECT_EQ(recent->shortcut(), QKeySequence("Shift+Alt+1"));

    // Shift alone asks for a tab of its own, so the current board stays open.
    desktop.HoldModifiers(Qt::ShiftModifier);
    recent->trigger();
    EXPECT_EQ(TabTitles(), (QStringList{"Current", "Recent"}));
    ASSERT_TRUE(window.CloseTab(1, false));

    // Shift is held here too, but as a part of the shortcut Shift+Alt+1, so it must not count as
    // the wish for another tab. The recent board takes the place of the current one.
    desktop.HoldModifiers(Qt::ShiftModifier | Qt::AltModifier);
    recent->trigger();
    EXPECT_EQ(TabTitles(), QStringList{"Recent"});
    EXPECT_EQ(ItemCount(), 2);
}

} // namespace
