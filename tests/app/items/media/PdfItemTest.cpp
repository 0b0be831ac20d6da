/*
 * Runs PdfItem on a test canvas and checks turning pages, render sizes, saving and reopening,
 * relinking, and files that cannot be read. The tests write PDFs whose pages are told apart by
 * colour or by size, add them as items, then read back pixels, page numbers and the image cache's
 * statistics. Renders arrive while events are processed, so checks that depend on them wait
 * through helpers such as Shows and KeepsOnly. Reopen destroys the item it is given, so its result
 * has to replace the old pointer. Two tests need a differently started process and do their real
 * work in a second one.
 */
#include "app/items/media/PdfItem.h"

#include "framework/ui/widgets/media/PdfPageSelectorDialog.h"
#include "tests/app/items/media/PictureFixture.h"
#include "tests/support/ChildProcess.h"

#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QPdfWriter>
#include <QPointer>
#include <QScreen>

#include <algorithm>

namespace {

class PdfItemTest : public test::PictureFixture
{
protected:
    /// Nothing is drawn on the pages, whose sizes are in points.
    static QString MakeBlankPdf(const QList<QSize>& pageSizes)
    {
        const QString path = test::ScratchPath("blank.pdf");
        QPdfWriter writer(path);
        // Declared after the writer so that it is destroyed first: that ends the painting and
        // completes the file before the caller gets the path.
        QPainter painter;
        // A size applies to the next page begun, so it is set before begin() for the first page
        // and before newPage() for the others.
        for (const QSize& size : pageSizes) {
            writer.setPageSize(QPageSize(size, {}, QPageSize::ExactMatch));
            if (painter.isActive())
                writer.newPage();
            else
                painter.begin(&writer);
        }
        return path;
    }

    // True only if the callback runs exactly once. The events flushed after the first call give a
    // second one the chance to show up.
    static bool Prefetches(PdfItem* item)
    {
        int calls = 0;
        item->PrefetchHighRes([&calls] { ++calls; });
        const bool called = test::WaitUntil([&] { return calls > 0; });
        test::FlushEvents();
        return called && calls == 1;
    }
};

TEST_F(PdfItemTest, TurnsPagesAndKeepsOnlyTheShownOne)
{
    auto* item = AddFile<PdfItem>(test::MakePdf("book.pdf", 4));
    ASSERT_TRUE(Shows({20, 300}, test::PdfPageColor(0)));
    // Going back from page 0 wraps to page 3 of 4, whose position is 3 / 4 = 0.75. Going on from
    // there wraps to 0 again.
    item->JumpToPreviousFrame();
    EXPECT_EQ(item->GetNormalizedSeekPosition(), 0.75);
    ASSERT_TRUE(Shows({20, 300}, test::PdfPageColor(3)));
    EXPECT_EQ(CacheStats().memoryEntries, 1);
    item->JumpToNextFrame();
    EXPECT_EQ(item->GetCurrentFrame(), 0);
    // Not the inverse of the position above: 0.5 * 4 would be page 2, while half of the last
    // index, 1.5 cut down, is the expected 1.
    item->Seek(0.5);
    EXPECT_EQ(item->GetCurrentFrame(), 1);
}

// As with pictures, more pages in view than the image cache keeps in memory kept asking for each other's renders.
TEST_F(PdfItemTest, MorePagesInViewThanTheCacheHoldsComeToRest)
{
    constexpr int kPages = 8;
    // Room for 5 of the 8 pages, so at least 3 renders cannot stay in memory while all are in
    // view.
    LimitMemoryEntries(kPages - 3);
    const QString blank = MakeBlankPdf({{60, 40}});
    for (int i = 0; i < kPages; ++i) {
        const QString copy = test::ScratchPath(QString("blank%1.pdf").arg(i));
        ASSERT_TRUE(QFile::copy(blank, copy));
        // Four to a row, 100 apart, so the 60 by 40 pages do not overlap: number 5 lies at (100,
        // 100).
        AddFile<PdfItem>(copy, {i % 4 * 100.0, i / 4 * 100.0});
    }
    ASSERT_TRUE(SettlesWithoutLoads());
    // Shows that the limit takes effect: if every render were still in memory, coming back would
    // load nothing.
    EXPECT_GT(LoadsAfterLookingAwayAndBack(), 0);
    EXPECT_TRUE(SettlesWithoutLoads());
}

TEST_F(PdfItemTest, ClosesAFinishedDocumentWithoutWaitingForTheEventLoop)
{
    // After the loop has stopped, as it has while the program closes, a queued deletion would never come.
    auto* item = AddFile<PdfItem>(test::MakePdf("first.pdf", 2));
    ASSERT_TRUE(Shows({20, 300}, test::PdfPageColor(0)));
    // The pointer clears itself when the document is destroyed. No events are processed between
    // SetFilePath and the check, so a deleteLater() would leave it set.
    const QPointer<hx::pdf::Document> document = item->GetPdfDocument();
    ASSERT_TRUE(document);
    item->SetFilePath(test::MakePdf("second.pdf", 1));
    EXPECT_FALSE(document);
    EXPECT_NE(item->GetPdfDocument(), nullptr);
}

TEST_F(PdfItemTest, ReopensOnItsPageAtThatPagesSize)
{
    QList<QSize> sizes;
    // Each page has a width of its own, so the item's size also proves which page it was read
    // from: page 46 is 246 wide.
    for (int page = 0; page < 47; ++page)
        sizes.append({200 + page, 300});
    auto* item = AddFile<PdfItem>(MakeBlankPdf(sizes));
    for (int page = 0; page < sizes.size(); ++page) {
        item->JumpToFrame(page);
        item = Reopen(item);
        EXPECT_EQ(item->GetCurrentFrame(), page);
        EXPECT_EQ(item->rect().size(), sizes[page]);
    }

    const QRectF kept(10, 20, 50.5, 60);
    item->Crop(kept);
    item = Reopen(item);
    EXPECT_EQ(item->sceneBoundingRect(), kept);
    // Leaves the cropped last page for the first, which must appear whole and back at the origin,
    // not at the crop's corner.
    item->JumpToStart();
    EXPECT_FALSE(item->IsCropped());
    EXPECT_EQ(item->sceneBoundingRect(), QRectF(0, 0, 200, 300));
}

TEST_F(PdfItemTest, RendersOnWhiteAtTheLevelOfTheZoom)
{
    auto* item = AddFile<PdfItem>(MakeBlankPdf({{612, 792}}));
    // Three pixels to the point; the other levels halve this: 918, then 459 wide. The expected
    // level is the smallest that covers the screen's pixels: zoom 1 needs 612 and gets 918, zoom 2
    // needs 1224 and gets 1836, zoom 0.5 needs 306 and gets 459.
    EXPECT_EQ(item->GetHighResPixelSizeForCurrentPage(), QSize(1836, 2376));
    ASSERT_TRUE(Shows({100, 100}, Qt::white));
    EXPECT_EQ(item->GetFrame().size(), QSize(918, 1188));

    ZoomTo(2);
    canvas.viewport()->repaint();
    EXPECT_EQ(item->GetFrame().size(), QSize(918, 1188)) << "a finer render waits until the view is still";
    EXPECT_TRUE(test::WaitUntil([&] { return item->GetFrame().size() == QSize(1836, 2376); }));
    ZoomTo(0.5);
    EXPECT_TRUE(KeepsOnly({459, 594}));
}

// At zoom 1 on a screen of two pixels to the point, pages were rendered at one and a half pixels to the point.
TEST_F(PdfItemTest, HighDensityScreenGetsTheRenderOfItsOwnPixels)
{
    // Qt reads the scale factor when the application starts, so the first process only launches
    // the second, and the checks below run there.
    if (!test::IsSecondProcess()) {
        EXPECT_TRUE(test::RunSecondProcessThrough({"env", "QT_SCALE_FACTOR=2"}));
        return;
    }
    ASSERT_EQ(canvas.devicePixelRatioF(), 2);
    auto* item = AddFile<PdfItem>(MakeBlankPdf({{612, 792}}));
    // Twice the pixels at the same zoom: 612 points need 1224, which 918 no longer covers.
    EXPECT_TRUE(KeepsOnly({1836, 2376}));
    EXPECT_EQ(item->GetFrame().size(), QSize(1836, 2376));
    ZoomTo(0.5);
    EXPECT_TRUE(KeepsOnly({918, 1188}));
}

TEST_F(PdfItemTest, PageSelectorTurnsThePageAndOutlivesTheDocument)
{
    auto* item = AddFile<PdfItem>(test::MakePdf("book.pdf", 4));
    int shownAtCallback = -1;
    // The page is read inside the callback, so the test fails if the callback runs before the item
    // has turned. The initial -1 is no valid page.
    item->SpawnPageSelector([&](int) { shownAtCallback = item->GetCurrentFrame(); });
    auto* dialog = qobject_cast<hx::ui::widgets::PdfPageSelectorDialog*>(QApplication::activeModalWidget());
    ASSERT_TRUE(dialog);
    // Built larger than the test screen, as it is larger than a small screen at scale 2; it opens over the board.
    EXPECT_TRUE(canvas.screen()->availableGeometry().contains(dialog->frameGeometry()))
        << testing::PrintToString(dialog->frameGeometry());
    emit dialog->pageChanged(2);
    EXPECT_EQ(shownAtCallback, 2);

    const QPointer document(item->GetPdfDocument());
    // Reloading replaces the document under the open dialog. The repaint comes only after the old
    // one is gone, to catch a dialog that still uses it.
    item->ReloadFile();
    EXPECT_TRUE(test::WaitUntil([&] { return document.isNull(); }));
    dialog->repaint();
    // It goes with its item.
    const QPointer open(dialog);
    Load({});
    EXPECT_TRUE(test::WaitUntil([&] { return open.isNull(); }));
}

TEST_F(PdfItemTest, PrefetchAlwaysAnswersOnce)
{
    auto* item = AddFile<PdfItem>(test::MakePdf("book.pdf", 2));
    // A hidden item is not painted, so the full-size render found in memory must come from the
    // prefetch.
    item->hide();
    EXPECT_TRUE(Prefetches(item));
    EXPECT_TRUE(KeepsOnly(item->GetHighResPixelSizeForCurrentPage()));
    // The render is in memory by now, and the callback is still due; so it is for a file that
    // cannot be opened.
    EXPECT_TRUE(Prefetches(item));
    EXPECT_TRUE(Prefetches(AddFile<PdfItem>(test::WriteFile("broken.pdf", "%PDF-1.4"))));

    bool answered = false;
    item->JumpToEnd();
    item->PrefetchHighRes([&answered] { answered = true; });
    // Empties the memory right after the request for a page not prefetched before; losing its
    // entry must not lose the answer.
    hx::ImageDiskLodCache::Get().ClearMemoryCache();
    EXPECT_TRUE(test::WaitUntil([&] { return answered; }));
}

TEST_F(PdfItemTest, MissingFileKeepsThePageUntilItIsRelinked)
{
    const QString path = test::MakePdf("book.pdf", 5);
    const QString moved = test::ScratchPath("moved.pdf");
    auto* item = AddFile<PdfItem>(path);
    item->JumpToFrame(2);
    // The inner call moves the file away before the item is recreated. The outer one then saves
    // and reopens the item while its file is missing, so the page must survive a save made without
    // a document.
    item = Reopen(Reopen(item, [&] { QFile::rename(path, moved); }));
    EXPECT_TRUE(Shows({20, 300}, Qt::black));
    EXPECT_TRUE(ShowsPlaceholderMessage(item));

    item->RelinkFile(moved);
    EXPECT_TRUE(Shows({20, 300}, test::PdfPageColor(2)));
}

// A document reopened at the same share of its pages: page 3 of 5 became page 9 once the file had 20.
TEST_F(PdfItemTest, ReloadAndRelinkStayOnThePage)
{
    const QString path = test::MakePdf("growing.pdf", 5);
    auto* item = AddFile<PdfItem>(path);
    item->JumpToFrame(2);
    ASSERT_TRUE(Shows({20, 300}, test::PdfPageColor(2)));

    const QString longer = test::MakePdf("longer.pdf", 20);
    // QFile::copy does not overwrite, so the old file has to go first.
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QFile::copy(longer, path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // A time clearly ahead makes the change visible even if both files were written within the
    // same tick of the file system's clock.
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(60), QFile::FileModificationTime));
    file.close();
    ASSERT_TRUE(item->IsFileModified());
    item->ReloadFile();
    EXPECT_EQ(item->GetNumFrames(), 20);
    EXPECT_EQ(item->GetCurrentFrame(), 2);
    EXPECT_TRUE(Shows({20, 300}, test::PdfPageColor(2)));

    item->JumpToFrame(4);
    item->RelinkFile(test::MakePdf("shorter.pdf", 3));
    EXPECT_EQ(item->GetCurrentFrame(), 2) << "the last page";
    // The shorter file moved the item from page 4 to its last page, 2. The longer one has a page 4
    // again, but the item stays where it was put.
    item->RelinkFile(longer);
    EXPECT_EQ(item->GetCurrentFrame(), 2);
    EXPECT_TRUE(Shows({20, 300}, test::PdfPageColor(2)));
}

// A damaged file, as one locked with a password, stayed the dark square of a document still opening, for ever.
TEST_F(PdfItemTest, DamagedFileShowsAStandInAndComesToRest)
{
    const QByteArray picture = test::ReadFile(test::MakeImage("picture.png"));
    for (const QString& path :
         {test::WriteFile("empty.pdf", {}), test::WriteFile("words.pdf", "%PDF-1.7 lies"),
          test::WriteFile("picture.pdf", picture), test::Truncated(test::MakePdf("book.pdf", 3))}) {
        SCOPED_TRACE(path.toStdString());
        auto* item = Add<test::PaintCounting<PdfItem>>({0, 0, 300, 200});
        item->SetFilePath(path);
        ASSERT_TRUE(test::WaitUntil([&] { return item->GetPdfDocument()->status() == hx::pdf::Status::Error; }));
        // Turning pages and prefetching must do no harm without a readable document, nor set off
        // repaints or loads that never end.
        item->JumpToNextFrame();
        item->PrefetchHighRes();
        EXPECT_TRUE(ComesToRest(item));
        EXPECT_EQ(item->rect(), QRectF(0, 0, 300, 200));
        EXPECT_EQ(ColorAt({10, 10}), Qt::black);
        EXPECT_TRUE(ShowsPlaceholderMessage(item));
        // Each file's item covers the same place, so the board is emptied before the next.
        Load({});
    }
}

TEST_F(PdfItemTest, WithoutPdfSupportShowsAStandInAndThePickerSaysSo)
{
    if (!test::IsSecondProcess()) {
        EXPECT_TRUE(test::RunSecondProcessWithoutModules());
        return;
    }
    auto* item = Add<PdfItem>({0, 0, 300, 200});
    item->SetFilePath(test::MakePdf("book.pdf", 3));
    // Checked without waiting, unlike for a damaged file: the error must be there as soon as the
    // path is set.
    ASSERT_EQ(item->GetPdfDocument()->status(), hx::pdf::Status::Error);
    EXPECT_EQ(item->GetNumFrames(), 0);
    EXPECT_EQ(item->rect(), QRectF(0, 0, 300, 200));
    EXPECT_TRUE(Prefetches(item));
    EXPECT_EQ(ColorAt({10, 10}), Qt::black);
    EXPECT_TRUE(ShowsPlaceholderMessage(item));

    item->SpawnPageSelector();
    QPointer dialog = qobject_cast<hx::ui::widgets::PdfPageSelectorDialog*>(QApplication::activeModalWidget());
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->findChild<QListView*>(), nullptr);
    const QList<QLabel*> labels = dialog->findChildren<QLabel*>();
    EXPECT_TRUE(std::any_of(labels.begin(), labels.end(), [](const QLabel* label) {
        return label->isVisible() && label->text().contains("PDF support");
    }));
    test::SaveScreenshot(dialog, "pdf-page-selector-unsupported");
    dialog->close();
    EXPECT_TRUE(test::WaitUntil([&] { return !dialog; }));
}

} // namespace
