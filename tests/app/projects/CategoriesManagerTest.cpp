/*
 * Drives a category store through edits, restarts and failures, with its JSON file as the state
 * that counts. A second CategoriesManager built on the same file stands in for a restart, so such
 * checks see what was written and not what the first store holds in memory. Signal spies show
 * which calls counted as changes, and files damaged or blocked on purpose show that nothing is
 * lost or half applied.
 */
#include "app/projects/CategoriesManager.h"

#include "tests/support/Testing.h"

namespace {

// Keeps the order in which GetAllCategories returns them. Given a temporary
// CategoriesManager(file), it shows the order stored on disk.
QStringList DisplayedNames(const CategoriesManager& store)
{
    QStringList names;
    for (const Category& category : store.GetAllCategories())
        names << category.name;
    return names;
}

} // namespace

TEST(CategoriesManager, KeepsTheUsersOrderThroughRestartAndTheStoredOrderAfterADeletion)
{
    const QString file = test::ScratchPath("data") + "/categories.json";
    CategoriesManager store(file);
    const Category red = store.CreateCategory("Red", Qt::red, "star");
    const Category green = store.CreateCategory("Green", Qt::green, "star");
    const Category blue = store.CreateCategory("Blue", Qt::blue, "star");

    const QSignalSpy reordered(&store, &CategoriesManager::CategoryOrderChanged);
    // None of these three calls may count as a reorder: the first repeats the present order, the
    // second leaves out green, and the third moves to index 3 while the valid ones are 0 to 2.
    store.UpdateCategoriesSortOrder({red.id, green.id, blue.id});
    store.UpdateCategoriesSortOrder({blue.id, red.id});
    store.MoveCategory(0, 3);
    EXPECT_EQ(reordered.size(), 0);

    store.UpdateCategoriesSortOrder({blue.id, red.id, green.id});
    EXPECT_EQ(DisplayedNames(CategoriesManager(file)), (QStringList{"Blue", "Red", "Green"}));
    // A deletion numbers the rest in the order they were made.
    store.DeleteCategory(green.id);
    // Before the deletion the order was Blue, Red, Green. Red was created before Blue, so Red now
    // gets 0 and Blue 1, and the category made next goes to the end.
    EXPECT_EQ(CategoriesManager(file).GetCategory(red.id).sortOrder, 0);
    EXPECT_EQ(CategoriesManager(file).GetCategory(blue.id).sortOrder, 1);
    store.CreateCategory("Last", Qt::black, "star");
    EXPECT_EQ(DisplayedNames(CategoriesManager(file)), (QStringList{"Red", "Blue", "Last"}));

    // Takes the entry at index 2 of Red, Blue, Last and puts it at index 0; the other two move
    // down and keep their order.
    store.MoveCategory(2, 0);
    EXPECT_EQ(DisplayedNames(CategoriesManager(file)), (QStringList{"Last", "Red", "Blue"}));
    // One signal comes from the full reorder and one from the move. Deleting renumbers the
    // categories too, but does not announce a new order.
    EXPECT_EQ(reordered.size(), 2);
}

TEST(CategoriesManager, StoresEditsAndAssignmentsOfProjectsThatStillExist)
{
    const QString file = test::ScratchPath("categories.json");
    // A project is assigned by its folder, so the path is that of the directory around
    // main.tessary and not of the file.
    const QString project = QFileInfo(test::WriteFile("project/main.tessary", "{}")).path();
    CategoriesManager store(file);
    Category category = store.CreateCategory("Old", Qt::red, "star");
    category.name = "New";
    // The alpha of 128 is there to be dropped: after a reload the color equals QColor(1, 2, 3),
    // which is fully opaque.
    category.color = QColor(1, 2, 3, 128);
    store.UpdateCategory(category);
    store.AssignProjectToCategory(project, category.id);
    store.AssignProjectToCategory(test::ScratchPath("gone"), category.id);
    // An invalid color has to come back invalid. Stored carelessly it would return as black, which
    // is a valid color.
    const QUuid colourless = store.CreateCategory("Colourless", QColor(), "star").id;

    CategoriesManager reloaded(file);
    EXPECT_FALSE(reloaded.GetCategory(colourless).color.isValid());
    EXPECT_EQ(reloaded.GetCategory(category.id).name, "New");
    EXPECT_EQ(reloaded.GetCategory(category.id).color, QColor(1, 2, 3));
    EXPECT_EQ(reloaded.GetCategory(category.id).iconName, "star");
    EXPECT_EQ(reloaded.GetProjectsInCategory(category.id), QStringList{project});

    reloaded.DeleteCategory(category.id);
    // An unknown id yields a category whose id is null, which is how callers tell that it is gone.
    // The project's assignment has to go along with the category.
    EXPECT_TRUE(reloaded.GetCategory(category.id).id.isNull());
    EXPECT_TRUE(reloaded.GetProjectCategory(project).isNull());
}

// Started while a disk was unplugged, the program dropped the categories of the boards on it at the next change.
TEST(CategoriesManager, KeepsTheCategoryOfABoardOnADiskThatIsAway)
{
    const QString file = test::ScratchPath("categories.json");
    const QString project = QFileInfo(test::WriteFile("project/main.tessary", "{}")).path();
    const QString away = test::ScratchPath("unplugged-disk") + "/boards/alpha";
    // Here the whole path is missing, whereas the mount point below exists but is empty. Both must
    // be taken for a disk that is away, not for deleted boards.
    ASSERT_TRUE(QDir(test::ScratchPath("unplugged-disk")).removeRecursively());
    // Right under a mount point, whose folder is there, empty, while its disk is away: such a board was dropped.
    const QString mountPoint = test::ScratchPath("mnt-usb");
    ASSERT_TRUE(QDir(mountPoint).removeRecursively() && QDir().mkpath(mountPoint));
    const QString underMountPoint = mountPoint + "/beta";
    QUuid id;
    {
        CategoriesManager store(file);
        id = store.CreateCategory("Kept", Qt::red, "star").id;
        store.AssignProjectToCategory(project, id);
        store.AssignProjectToCategory(away, id);
        store.AssignProjectToCategory(underMountPoint, id);
    }
    // Each round loads the file while the boards are away and then creates a category, which
    // forces a save. Two rounds show that the assignments survive being loaded and written again,
    // not just the first time.
    for (int start = 0; start < 2; ++start) {
        CategoriesManager store(file);
        store.CreateCategory(QString("Later %1").arg(start), Qt::blue, "star");
        EXPECT_EQ(store.GetProjectsInCategory(id), QStringList{project}) << "only a board that is there is counted";
    }
    ASSERT_TRUE(QDir().mkpath(away) && QDir().mkpath(underMountPoint));
    {
        CategoriesManager plugged(file);
        EXPECT_EQ(plugged.GetProjectCategory(away), id);
        EXPECT_EQ(plugged.GetProjectCategory(underMountPoint), id);
        EXPECT_EQ(plugged.GetProjectsInCategory(id).size(), 3);
    }

    // Deleting the category while a disk was away kept that disk's boards assigned to a category that no longer is.
    ASSERT_TRUE(QDir(test::ScratchPath("unplugged-disk")).removeRecursively());
    // The deletion runs in a store loaded while the board's folder is missing, so it must also
    // clear assignments that GetProjectsInCategory does not list at that moment.
    CategoriesManager(file).DeleteCategory(id);
    ASSERT_TRUE(QDir().mkpath(away));
    EXPECT_TRUE(CategoriesManager(file).GetProjectCategory(away).isNull());
}

TEST(CategoriesManager, LeavesADamagedFileAloneUntilSomethingChanges)
{
    const QString file = test::WriteFile("categories.json", "{ half");
    CategoriesManager store(file);
    // Removing an assignment that does not exist changes nothing, so it must not trigger a save
    // that would overwrite the damaged text.
    store.RemoveProjectFromCategory("/nowhere");
    EXPECT_TRUE(store.GetAllCategories().isEmpty());
    EXPECT_EQ(test::ReadFile(file), "{ half");
}

// A hand-damaged file was replaced at the next change, and every category and assignment in it was lost.
TEST(CategoriesManager, KeepsAnUnreadableFileBesideTheOneItWritesAfterAChange)
{
    // Three kinds of damage: trailing commas that JSON does not allow, valid JSON whose root is an
    // array, and a valid object whose "categories" is not a list. The last two parse without
    // error, so checking for a parse error alone would miss them.
    const QByteArray damaged[] = {
        "{ \"categories\": [ { \"name\": \"Mine\", }, ] }",
        "[ \"not an object\" ]",
        "{ \"categories\": { \"name\": \"one, not a list\" } }",
    };
    const QString file = test::ScratchPath("categories.json");
    QStringList asideFiles;
    for (const QByteArray& text : damaged) {
        test::WriteFile(file, text);
        CategoriesManager store(file);
        EXPECT_TRUE(store.GetAllCategories().isEmpty()) << text.constData();
        store.CreateCategory("New", Qt::red, "star");
        EXPECT_EQ(DisplayedNames(CategoriesManager(file)), QStringList{"New"}) << text.constData();
        // A second change in the same store must not set another file aside, since by then the
        // file is the store's own.
        store.CreateCategory("Newer", Qt::red, "star");
        // Sorted by name, "unreadable" comes before "unreadable-2" and "unreadable-3", so the last
        // entry is the one from this round.
        asideFiles = QFileInfo(file).dir().entryList({"categories.json.*"}, QDir::Files, QDir::Name);
        EXPECT_EQ(test::ReadFile(test::ScratchPath(asideFiles.value(asideFiles.size() - 1))), text) << text.constData();
    }
    EXPECT_EQ(asideFiles, (QStringList{"categories.json.unreadable", "categories.json.unreadable-2",
                                       "categories.json.unreadable-3"}));
}

// A category without an id could be neither edited nor deleted, and deleting one whose id repeated another's
// deleted the other.
TEST(CategoriesManager, GivesCategoriesWithoutAnIdOrWithATakenOneTheirOwn)
{
    const QString taken = QUuid::createUuid().toString();
    const QString file = test::WriteFile("categories.json", QStringLiteral(R"({"categories": [
        {"id": "%1", "name": "First"}, {"name": "No id"}, {"id": "%1", "name": "Copy"}, "text"]})")
                                                                .arg(taken)
                                                                .toUtf8());
    CategoriesManager store(file);
    QSet<QUuid> ids;
    for (const Category& category : store.GetAllCategories())
        ids.insert(category.id);
    // All four entries become categories, even the bare string. One keeps the stored id and the
    // other three get new ones.
    EXPECT_EQ(ids.size(), 4);
    EXPECT_FALSE(ids.contains(QUuid()));
    // The first entry with a repeated id keeps it and the later one is given another, so
    // references to the id still lead to the same category.
    EXPECT_EQ(store.GetCategory(QUuid::fromString(taken)).name, "First");

    for (const Category& category : store.GetAllCategories()) {
        if (category.name != "First")
            store.DeleteCategory(category.id);
    }
    EXPECT_EQ(DisplayedNames(CategoriesManager(file)), QStringList{"First"});
}

// A change that could not be written stayed in the list until quitting, and was then gone without a word.
TEST(CategoriesManager, TakesBackEveryChangeThatCannotBeSavedAndSaysWhy)
{
    const QString file = test::ScratchPath("categories.json");
    const QString project = QFileInfo(test::WriteFile("project/main.tessary", "{}")).path();
    CategoriesManager store(file);
    const Category first = store.CreateCategory("First", Qt::red, "star");
    const Category second = store.CreateCategory("Second", Qt::blue, "star");
    store.AssignProjectToCategory(project, first.id);
    ASSERT_TRUE(QFile::remove(file));
    // A directory in place of the file makes every save from here on fail. The setup above had to
    // be saved before that, and the spies are created afterwards so that they do not count its
    // signals.
    ASSERT_TRUE(QDir().mkpath(file));
    const QSignalSpy failures(&store, &CategoriesManager::SaveFailed);
    const QSignalSpy changes[] = {
        QSignalSpy(&store, &CategoriesManager::CategoryAdded),
        QSignalSpy(&store, &CategoriesManager::CategoryUpdated),
        QSignalSpy(&store, &CategoriesManager::CategoryRemoved),
        QSignalSpy(&store, &CategoriesManager::CategoryOrderChanged),
        QSignalSpy(&store, &CategoriesManager::ProjectCategoryChanged),
    };

    // Each entry asks for a real change, because a call that changes nothing need not save and so
    // could not fail. MoveCategory(0, 1), for one, would give Second, First if it were not taken
    // back.
    const struct {
        const char* change;
        std::function<void()> make;
    } cases[] = {
        {"create", [&] { EXPECT_TRUE(store.CreateCategory("Third", Qt::green, "star").id.isNull()); }},
        {"update", [&] { store.UpdateCategory({.id = first.id, .name = "Renamed", .iconName = "car"}); }},
        {"delete", [&] { store.DeleteCategory(second.id); }},
        {"move", [&] { store.MoveCategory(0, 1); }},
        {"order",
         [&] {
             store.UpdateCategoriesSortOrder({second.id, first.id});
         }},
        {"assign", [&] { store.AssignProjectToCategory(project, second.id); }},
        {"remove", [&] { store.RemoveProjectFromCategory(project); }},
    };
    for (const auto& [change, make] : cases) {
        // The count before the call is also the index of the next signal: with 0 failures so far,
        // the new one is at 0 and the size becomes 1.
        const qsizetype failed = failures.size();
        make();
        EXPECT_EQ(failures.size(), failed + 1) << change;
        EXPECT_FALSE(failures.value(failed).value(0).toString().isEmpty()) << change;
        EXPECT_EQ(DisplayedNames(store), (QStringList{"First", "Second"})) << change;
        EXPECT_EQ(store.GetCategory(first.id).iconName, "star") << change;
        EXPECT_EQ(store.GetProjectCategory(project), first.id) << change;
    }
    // Listeners must hear nothing of a change that was taken back, or they would show a state the
    // store does not have.
    for (const QSignalSpy& spy : changes)
        EXPECT_EQ(spy.size(), 0);
}
