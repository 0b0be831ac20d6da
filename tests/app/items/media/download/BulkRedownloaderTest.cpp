#include "app/items/media/download/BulkRedownloader.h"

#include "app/items/media/video/VideoItem.h"
#include "app/projects/Project.h"
#include "app/shell/services/FastHash.h"
#include "tests/support/CanvasFixture.h"
#include "tests/support/HttpServer.h"
#include "tests/support/MediaFixtures.h"
#include "tests/support/SourceTexts.h"
#include "tests/support/Toasts.h"

using missingfile::BulkRedownloader;

class Redownload : public test::CanvasFixture
{
protected:
    template <typename Item = ImageItem>
    Item* AddMissing(const QString& urlPath)
    {
        auto* item = Add<Item>();
        item->SetFilePath(test::ScratchPath(item->GetUID().toString(QUuid::Id128)));
        item->SetSourceUrl(server.Url(urlPath).toString());
        return item;
    }

    /// Restored, total and failed.
    static QVariantList Run(
        BulkRedownloader& run, const std::function<void()>& afterStart = [] {})
    {
        QSignalSpy finished(&run, &BulkRedownloader::finished);
        run.Start();
        afterStart();
        EXPECT_TRUE(test::WaitUntil([&] { return !finished.isEmpty(); }));
        test::FlushEvents();
        EXPECT_EQ(finished.size(), 1);
        EXPECT_FALSE(missingfile::IsBulkRedownloadActive());
        return finished.value(0);
    }

    test::HttpServer server;
    const QByteArray picture = test::ReadFile(test::MakeImage("picture.png"));
};

TEST_F(Redownload, FetchesEachAddressOnceAndRelinksInOneUndoStep)
{
    server.Serve("/shared.png", picture);
    server.Serve("/clip.mp4", test::ReadFile(test::MakeVideo("clip.mp4")));
    const QList<ImageItem*> restorable{AddMissing("/shared.png"), AddMissing("/shared.png"),
                                       AddMissing<VideoItem>("/clip.mp4")};
    AddMissing("/gone.png");
    AddMissing<VideoItem>("/page.html");

    BulkRedownloader run(&canvas);
    EXPECT_EQ(Run(run, [] { EXPECT_TRUE(missingfile::IsBulkRedownloadActive()); }), (QVariantList{3, 4, 1}));
    EXPECT_EQ(server.RequestCount("/shared.png"), 1);
    EXPECT_EQ(run.FailureReasons().size(), 1);
    EXPECT_TRUE(std::ranges::none_of(restorable, &ImageItem::IsFileMissing));

    ASSERT_EQ(undoStack.count(), 1);
    EXPECT_EQ(undoStack.undoText(), "Redownload missing files");
    undoStack.undo();
    EXPECT_TRUE(std::ranges::all_of(restorable, &ImageItem::IsFileMissing));
}

// A page that a server gave for the file's address, one that asks to log in say, used to count as restored: the items
// were relinked to it, showed "unable to load file", and the summary said that nothing failed.
TEST_F(Redownload, APageGivenForTheFileRestoresNothing)
{
    const QByteArray page = "<html><body>Please log in</body></html>";
    server.Serve("/login.png", page, "image/png");
    server.Serve("/login.mp4", page, "video/mp4");
    const QList<ImageItem*> items{AddMissing("/login.png"), AddMissing<VideoItem>("/login.mp4")};

    BulkRedownloader run(&canvas);
    EXPECT_EQ(Run(run), (QVariantList{0, 2, 2}));
    EXPECT_TRUE(std::ranges::all_of(items, &ImageItem::IsFileMissing));
    EXPECT_EQ(undoStack.count(), 0);
    for (const char* path : {"/login.png", "/login.mp4"}) {
        const QString url = server.Url(path).toString();
        EXPECT_FALSE(
            QFileInfo::exists(GetWritableCacheFolder().filePath(FastHash(url) + QFileInfo(url).fileName().mid(5))))
            << path;
    }
}

TEST_F(Redownload, CancellingKeepsTheFourDownloadsUnderWay)
{
    for (int i = 0; i < 6; ++i) {
        const QString path = QStringLiteral("/%1.png").arg(i);
        server.Serve(path, picture);
        AddMissing(path);
    }
    BulkRedownloader run(&canvas);
    EXPECT_EQ(Run(run, [&] { run.Cancel(); }), (QVariantList{4, 6, 2}));
}

TEST_F(Redownload, EndsWithNothingToDoAndWhenItsItemIsRemoved)
{
    BulkRedownloader idle(&canvas);
    EXPECT_EQ(Run(idle), (QVariantList{0, 0, 0}));
    EXPECT_TRUE(idle.FailureReasons().isEmpty());

    server.Route("/slow.png", {.delivery = test::HttpResponse::EDelivery::Silent});
    const QUuid uid = AddMissing("/slow.png")->GetUID();
    BulkRedownloader run(&canvas);
    const QString removed = "The item was removed";
    const test::MarkingTranslator translator({{"missingfile::BulkRedownloader", removed, {}}});
    EXPECT_EQ(Run(run, [&] { canvas.RemoveItem(uid); }), (QVariantList{0, 1, 1}));
    // The reasons used to go to the log only, and the summary said how many failed but not why; in the user's language.
    EXPECT_EQ(run.FailureReasons(),
              QStringList{test::MarkingTranslator::kMarkedOpen + removed + test::MarkingTranslator::kMarkedClose});
}

// Only four files are fetched at a time, and the rest used to be fetched into the content folder of whichever project
// was open when a place came free: with a board of another project shown by then, they landed in that project.
TEST_F(Redownload, EveryFileGoesToTheProjectItWasAskedFor)
{
    const auto makeProject = [](const QString& name) {
        const QDir folder(test::ScratchPath(name));
        EXPECT_TRUE(Project::CreateEmptyProjectStructureAt(folder));
        const Project project(folder);
        test::WriteFile(project.GetMainBoardFilePath(), "{}");
        EXPECT_TRUE(project.IsValid());
        return project;
    };
    const Project first = makeProject("First");
    const Project second = makeProject("Second");
    // The board is the first project's, shown when the run starts.
    canvas.SetContentFolder(first.GetContentFolder());
    Project::SetCurrentProject(first);

    QList<ImageItem*> items;
    for (int i = 0; i < 6; ++i) {
        const QString path = QStringLiteral("/%1.png").arg(i);
        server.Route(path, {.body = picture, .delivery = test::HttpResponse::EDelivery::Held});
        items << AddMissing(path);
    }
    BulkRedownloader run(&canvas);
    EXPECT_EQ(Run(run,
                  [&] {
                      ASSERT_TRUE(test::WaitUntil([&] { return server.HeldCount() == 4; }));
                      Project::SetCurrentProject(second);
                      server.ReleaseHeld();
                      ASSERT_TRUE(test::WaitUntil([&] { return server.HeldCount() == 2; }));
                      server.ReleaseHeld();
                  }),
              (QVariantList{6, 6, 0}));

    EXPECT_EQ(Project::GetCurrent()->GetFolder(), second.GetFolder());
    EXPECT_EQ(second.GetContentFolder().entryList(QDir::Files), QStringList());
    for (const ImageItem* item : items)
        EXPECT_EQ(QFileInfo(item->GetFilePath()).absolutePath(), first.GetContentFolder().absolutePath());
}

// A board made read-only while the last files came took the run's undo step all the same.
TEST_F(Redownload, ABoardMadeReadOnlyMeanwhileTakesNoStep)
{
    server.Serve("/early.png", picture);
    server.Route("/late.png", {.body = picture, .delivery = test::HttpResponse::EDelivery::Held});
    const QList<ImageItem*> items{AddMissing("/early.png"), AddMissing("/late.png")};
    BulkRedownloader run(&canvas);
    EXPECT_EQ(Run(run,
                  [&] {
                      ASSERT_TRUE(
                          test::WaitUntil([&] { return !items[0]->IsFileMissing() && server.HeldCount() == 1; }));
                      canvas.SetReadOnly(true);
                      server.ReleaseHeld();
                  }),
              (QVariantList{1, 2, 1}));

    EXPECT_EQ(undoStack.count(), 0);
    EXPECT_FALSE(items[0]->IsFileMissing()) << "the file came while the board could take it";
    EXPECT_TRUE(items[1]->IsFileMissing());
    EXPECT_EQ(GetWritableCacheFolder().entryList(QDir::Files),
              QStringList{QFileInfo(items[0]->GetFilePath()).fileName()});
    EXPECT_TRUE(
        test::ShownToasts().contains("Download failed: The board is read-only, so the result could not be added "
                                     "to it."))
        << test::ShownToasts().join('|').toStdString();
}
