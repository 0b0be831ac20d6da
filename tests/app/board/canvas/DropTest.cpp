#include "app/canvas/dragdrop/DragAndDropHandler.h"
#include "app/canvas/dragdrop/DragAndDropManager.h"
#include "app/canvas/undo/UndoMacro.h"
#include "app/identifiers/BoardTypes.h"
#include "app/identifiers/Settings.h"
#include "app/items/content/SvgItem.h"
#include "app/items/link/WebLinkItem.h"
#include "app/items/media/GifItem.h"
#include "app/items/media/PdfItem.h"
#include "app/items/media/audio/AudioItem.h"
#include "app/items/media/video/VideoItem.h"
#include "app/items/structure/ItemGroup.h"
#include "app/media/AudioUtilsSubsystem.h"
#include "bench/probes/PeakResident.h"
#include "framework/ui/dialogs/ProgressDialog.h"
#include "tests/support/BoardCanvasFixture.h"
#include "tests/support/DropOffers.h"
#include "tests/support/HttpServer.h"
#include "tests/support/MediaFixtures.h"
#include "tests/support/Toasts.h"

#include <QApplication>
#include <QDir>
#include <QImageReader>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>
#include <QThreadPool>
#include <QTimer>

#include <algorithm>

namespace {

class BoardDrop : public test::BoardCanvasFixture
{
protected:
    static void CopyImagesIntoProject()
    {
        SetPreference(Settings::Categories::FILES, Settings::Files::COPY_IMAGES_TO_CONTENT, true);
    }

    template <typename Item>
    static bool AnyOverlap(const QList<Item*>& items)
    {
        for (const Item* one : items) {
            for (const Item* other : items) {
                if (one != other && one->sceneBoundingRect().intersects(other->sceneBoundingRect()))
                    return true;
            }
        }
        return false;
    }
};

TEST_F(BoardDrop, EachKindOfDataFindsItsHandler)
{
    const auto file = [](const QString& path) { return QUrl::fromLocalFile(path); };
    const QUrl image = file(test::MakeImage("photos/deep/a.png"));
    const QUrl video = file(test::WriteFile("a.MP4", "video"));
    test::WriteFile("texts/a.txt", "text");
    test::WriteFile("unnamed/README", "text");
    const QString inlinePicture =
        "<img src=\"data:image/png;base64," + test::ReadFile(test::MakeImage("inline.png")).toBase64() + "\">";
    const struct {
        const char* handler;
        QList<QUrl> urls;
        QString text{};
        QString html{};
    } cases[] = {
        {"Image", {video, image}},
        {"Image", {file(test::MakePdf("a.pdf", 1))}},
        {"Image", {QUrl("https://example.test/a.JPG")}},
        {"Image", {QUrl("https://example.test/find?imgurl=https://example.test/a.png")}},
        {"Image", {}, {}, "<img src='https://example.test/a.png'>"},
        {"Image", {}, {}, inlinePicture},
        {"Video", {video}},
        {"Audio", {file(test::WriteFile("a.mp3", "sound"))}},
        {"Folder", {file(test::ScratchPath("photos"))}},
        {"YtdlpUrl", {}, " https://www.youtube.com/watch?v=abcdefghijk "},
        {"WebLink", {QUrl("https://example.test/page")}},
        {"WebLink", {}, "example.test/page"},
        {"WebLink", {}, "http://intranet/page"},
        {"WebLink", {}, "127.0.0.1:8080"},
        {"", {}, "hello"},
        {"", {}, "3.14"},
        {"", {}, "two words.test"},
        {"", {}, "https://example.test/page\nand more"},
        {"", {file(test::ScratchPath("texts"))}},
        {"", {file(test::ScratchPath("unnamed"))}},
        {"", {QUrl("ftp://example.test/page")}},
    };
    for (const auto& [name, urls, text, html] : cases) {
        QMimeData data;
        if (!urls.isEmpty())
            data.setUrls(urls);
        if (!text.isEmpty())
            data.setText(text);
        if (!html.isEmpty())
            data.setHtml(html);
        const DragAndDropHandler* handler = board.GetDragAndDropManager()->findHandler(&data);
        EXPECT_EQ(QString(handler ? handler->metaObject()->className() : "").remove("DragAndDropHandler"), name)
            << qPrintable(data.text() + html);
    }
}

TEST_F(BoardDrop, EachKindOfFileBecomesItsItem)
{
    EXPECT_NE(AddFile<GifItem>(test::MakeGif("a.gif")), nullptr);
    EXPECT_NE(AddFile<PdfItem>(test::MakePdf("a.pdf", 2)), nullptr);
    EXPECT_NE(AddFile<AudioItem>(test::MakeAudio("a.wav")), nullptr);
    EXPECT_NE(AddFile<SvgItem>(test::WriteFile("a.svg", "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 9 9'/>")),
              nullptr);
    EXPECT_TRUE(board.AddItemFromlocalFile(test::WriteFile("a.txt", "text"), {}).isNull());
    EXPECT_TRUE(board.AddItemFromlocalFile(test::ScratchPath("missing.png"), {}).isNull());
    EXPECT_EQ(undoStack.count(), 4);
    EXPECT_EQ(ContentFiles(), QStringList());

    board.AddItemFromlocalFile(test::MakeImage("forced.png"), {}, true);
    EXPECT_EQ(ContentFiles(), QStringList{"forced.png"});
}

TEST_F(BoardDrop, ImagesAreScaledCopiedArrangedAndCentredInOneStep)
{
    CopyImagesIntoProject();
    test::MakeImage(project.GetContentFolder().filePath("WIDE.PNG"));

    ASSERT_TRUE(
        DropFiles({test::MakeImage("a.png", {900, 600}, Qt::darkCyan), test::MakeImage("wide.png", {5000, 1000}),
                   test::MakeImage("limit.png", {4096, 200}, Qt::yellow)},
                  {300, 200}));

    EXPECT_EQ(ContentFiles(), (QStringList{"WIDE.PNG", "a.png", "limit.png", "wide-1.png"}));
    EXPECT_EQ(QImageReader(project.GetContentFolder().filePath("wide-1.png")).size(), QSize(4096, 819));
    EXPECT_EQ(SelectedUids().size(), 3);
    EXPECT_FALSE(AnyOverlap(ItemsOf()));
    EXPECT_EQ(board.GetSelectionRect().center().toPoint(), QPoint(300, 200));
    EXPECT_EQ(undoStack.undoText(), "Drop items");
    undoStack.undo();
    EXPECT_TRUE(ItemsOf().isEmpty());
}

// A scaled copy of a photograph used to be a PNG several times the size of the JPEG that it replaced, so that scaling
// cost disk space instead of saving it.
TEST_F(BoardDrop, AScaledPhotographStaysAJpegSmallerThanItsSource)
{
    CopyImagesIntoProject();
    QImage photo(5000, 1000, QImage::Format_RGB32);
    for (int y = 0; y < photo.height(); ++y) {
        for (int x = 0; x < photo.width(); ++x)
            photo.setPixel(x, y, qRgb(x * 255 / 5000, (x ^ y) & 0xff, (x * y / 97) & 0xff));
    }
    const QString source = test::ScratchPath("photo.jpeg");
    ASSERT_TRUE(photo.save(source, "JPEG", 85));

    ASSERT_TRUE(DropFiles({source}));

    ASSERT_EQ(ItemsOf<ImageItem>().size(), 1);
    const QString copy = ItemsOf<ImageItem>()[0]->GetFilePath();
    EXPECT_EQ(copy, project.GetContentFolder().filePath("photo.jpg"));
    QImageReader reader(copy);
    EXPECT_EQ(reader.format(), "jpeg");
    EXPECT_EQ(reader.size(), QSize(4096, 819));
    EXPECT_LT(QFileInfo(copy).size(), QFileInfo(source).size());
}

// A camera's photo with its grain, a little over the limit and stored at about the quality its copy is written at,
// used to be copied in at its full size, since its copy scaled to the limit came out larger than it. Its copy is
// written at a lower quality instead; only a source kept at a quality below any the copy may take stays whole.
TEST_F(BoardDrop, AGrainyPhotoOverTheLimitIsScaledToItNoLargerThanItsSource)
{
    CopyImagesIntoProject();
    const struct {
        const char* ffmpegQuality;
        QSize size;
    } cases[] = {
        {"3", {4096, 3277}},  // about quality 90: its copy there is larger, at a step or two below it is not
        {"31", {4912, 3930}}, // far below the lowest quality a copy is written at: kept as it is
    };
    for (const auto& [ffmpegQuality, size] : cases) {
        const QString source = test::MakeWithFfmpeg(
            QStringLiteral("camera-q%1.jpg").arg(ffmpegQuality),
            {"-f", "lavfi", "-i",
             "gradients=s=4912x3930:seed=422509:n=6:type=linear,format=yuv420p,noise=alls=9:allf=u", "-frames:v", "1",
             "-pix_fmt", "yuvj420p", "-q:v", ffmpegQuality});

        ASSERT_TRUE(DropFiles({source}));

        ASSERT_EQ(ItemsOf<ImageItem>().size(), 1) << ffmpegQuality;
        const QString copy = ItemsOf<ImageItem>()[0]->GetFilePath();
        QImageReader reader(copy);
        EXPECT_EQ(reader.format(), "jpeg") << ffmpegQuality;
        EXPECT_EQ(reader.size(), size) << ffmpegQuality;
        EXPECT_LE(QFileInfo(copy).size(), QFileInfo(source).size()) << ffmpegQuality;
        undoStack.undo();
    }
}

// A WebP photo over the limit was copied as a PNG several times its size, which was then thrown away, so that the
// picture came in at its full size whatever the preference said. Its copy is a WebP no larger than it, which keeps
// what is transparent.
TEST_F(BoardDrop, AWebPPhotoOverTheLimitIsScaledToItNoLargerThanItsSource)
{
    CopyImagesIntoProject();
    for (const bool translucent : {false, true}) {
        SCOPED_TRACE(translucent ? "translucent" : "opaque");
        QImage photo(5000, 1000, translucent ? QImage::Format_ARGB32 : QImage::Format_RGB32);
        for (int y = 0; y < photo.height(); ++y) {
            for (int x = 0; x < photo.width(); ++x) {
                const int grain = int(qHash(quint64(y) << 32 | quint64(x)) % 24);
                photo.setPixel(x, y,
                               qRgba(x * 200 / 5000 + grain, y * 200 / 1000 + grain, 120 + grain,
                                     translucent && x < 2500 ? 128 : 255));
            }
        }
        const QString source = test::ScratchPath(translucent ? "clear.webp" : "photo.webp");
        ASSERT_TRUE(photo.save(source, "WEBP", 80));

        ASSERT_TRUE(DropFiles({source}));

        ASSERT_EQ(ItemsOf<ImageItem>().size(), 1);
        const QString copy = ItemsOf<ImageItem>()[0]->GetFilePath();
        QImageReader reader(copy);
        EXPECT_EQ(reader.format(), "webp");
        EXPECT_EQ(reader.size(), QSize(4096, 819));
        EXPECT_LE(QFileInfo(copy).size(), QFileInfo(source).size());
        EXPECT_EQ(reader.read().hasAlphaChannel(), translucent);
        undoStack.undo();
    }
}

// A dropped file used to be copied in under the name of a file that had gone missing, so that the item naming it, or
// the one that an undo brought back, showed the new picture as its own; a scaled copy of a large one, and the copy
// for a link card's preview, still were.
TEST_F(BoardDrop, ACopyNeverTakesTheNameOfAMissingFileThatAnItemNames)
{
    CopyImagesIntoProject();
    const QString missing = project.GetContentFolder().filePath("photo.png");
    auto* first = AddFile<ImageItem>(test::MakeImage(missing, {40, 30}, Qt::red));
    ASSERT_TRUE(first && QFile::remove(missing));

    ASSERT_TRUE(DropFiles({test::MakeImage("dropped/Photo.png", {40, 30}, Qt::blue),
                           test::MakeImage("again/photo.png", {40, 30}, Qt::green)}));
    EXPECT_FALSE(QFileInfo::exists(missing));
    EXPECT_EQ(ContentFiles(), (QStringList{"Photo-1.png", "photo-2.png"}));
    // A picture over the size limit comes in as a scaled copy, which is named apart from the others.
    ASSERT_TRUE(DropFiles({test::MakeImage("large/photo.png", {5000, 100}, Qt::cyan)}));
    EXPECT_FALSE(QFileInfo::exists(missing)) << "a scaled copy took the name";
    EXPECT_EQ(ContentFiles().size(), 3);

    // Deleted, the item lives on in the undo history.
    Select({first});
    board.DeleteSelectedItems();
    ASSERT_TRUE(DropFiles({test::MakeImage("third/photo.png", {40, 30}, Qt::yellow),
                           test::MakeImage("larger/photo.png", {5000, 100}, Qt::magenta)}));
    EXPECT_FALSE(QFileInfo::exists(missing));
    undoStack.undo();
    undoStack.undo();
    EXPECT_FALSE(QFileInfo::exists(missing));
    ASSERT_EQ(ItemsOf<ImageItem>().size(), 4);

    // Nor does the copy that a picture dropped on a link card makes for the card's preview.
    test::HttpServer server;
    ASSERT_TRUE(DropUrls({server.Url("/page")}, {5000, 5000}));
    const WebLinkItem* card = ItemsOf<WebLinkItem>().at(0);
    ASSERT_TRUE(
        DropFiles({test::MakeImage("card/photo.png", {40, 30}, Qt::darkRed)}, card->sceneBoundingRect().center()));
    EXPECT_TRUE(card->IsCustomImage());
    EXPECT_FALSE(QFileInfo::exists(missing)) << "the card's preview took the name";
}

// A file that could not be copied in, onto a full disk say, was shown from where it was without a word, and the board
// lost it with the next clean-up of that folder.
TEST_F(BoardDrop, AFileThatCannotBeCopiedInIsShownFromWhereItIsAndTold)
{
    CopyImagesIntoProject();
    // Its numbered name would be longer than a file system allows.
    const QString name = QString(251, u'n') + ".png";
    test::MakeImage(project.GetContentFolder().filePath(name), {40, 30}, Qt::red);
    const QString outside = test::MakeImage("outside/" + name, {40, 30}, Qt::blue);

    ASSERT_TRUE(DropFiles({outside}));
    ASSERT_EQ(ItemsOf<ImageItem>().size(), 1);
    EXPECT_EQ(ItemsOf<ImageItem>()[0]->GetFilePath(), outside);
    EXPECT_EQ(ContentFiles(), QStringList{name});
    const QStringList toasts = test::ShownToasts();
    ASSERT_EQ(toasts.size(), 1);
    EXPECT_TRUE(toasts[0].startsWith("File not copied into the project: \"" + name + "\" could not be copied ("))
        << toasts[0].toStdString();
    EXPECT_TRUE(toasts[0].endsWith("), so the board shows it from where it is.")) << toasts[0].toStdString();
}

// Every picture to scale was decoded whole, all of them at once: two of 20000 x 20000 pixels took 6.5 GB, and a drop of
// a dozen large scans more than most machines have.
TEST_F(BoardDrop, LargeImagesAreScaledWithinABoundOfMemory)
{
    CopyImagesIntoProject();
    const int allocationLimitMb = QImageReader::allocationLimit();
    const int threads = QThreadPool::globalInstance()->maxThreadCount();
    const auto restore = qScopeGuard([&] {
        QImageReader::setAllocationLimit(allocationLimitMb);
        QThreadPool::globalInstance()->setMaxThreadCount(threads);
    });
    constexpr int kLimitMb = 256;
    QImageReader::setAllocationLimit(kLimitMb);
    QThreadPool::globalInstance()->setMaxThreadCount(std::max(threads, 3));
    // Each above half the limit, so that two of them are never decoded side by side.
    QStringList files{test::MakeImage("large/0.png", {6000, 6000})};
    for (const QString name : {"1.png", "2.png"})
        ASSERT_TRUE(QFile::copy(files[0], files.emplaceBack(QFileInfo(files[0]).dir().filePath(name))));

    const double before = bench::PeakResidentBytes();
    ASSERT_TRUE(DropFiles(files));
    const double grownMb = (bench::PeakResidentBytes() - before) / (1 << 20);
    const QList<ImageItem*> images = ItemsOf<ImageItem>();
    ASSERT_EQ(images.size(), 3);
    for (const ImageItem* image : images)
        EXPECT_EQ(QImageReader(image->GetFilePath()).size(), QSize(4096, 4096));
    EXPECT_LT(grownMb, kLimitMb);
}

// A picture above the reader's allocation limit could not be decoded to be scaled, and so came onto the board whole:
// an item as large as the picture that showed nothing.
TEST_F(BoardDrop, APictureTooLargeToDecodeWholeIsStillScaled)
{
    CopyImagesIntoProject();
    const QString path = test::MakeImage("large.png", {6000, 3000});
    const int allocationLimitMb = QImageReader::allocationLimit();
    const auto restore = qScopeGuard([&] { QImageReader::setAllocationLimit(allocationLimitMb); });
    QImageReader::setAllocationLimit(32);
    // Some versions of Qt decode a PNG whole before they scale it, and so refuse it as they would unscaled.
    QImageReader probe(path);
    probe.setScaledSize({4096, 2048});
    if (probe.read().isNull())
        GTEST_SKIP() << "this Qt's PNG reader cannot scale the picture while it reads it";

    ASSERT_TRUE(DropFiles({path}));
    ASSERT_EQ(ItemsOf<ImageItem>().size(), 1);
    EXPECT_EQ(ItemsOf<ImageItem>()[0]->GetFilePath(), project.GetContentFolder().filePath("large.png"));
    EXPECT_EQ(QImageReader(ItemsOf<ImageItem>()[0]->GetFilePath()).size(), QSize(4096, 2048));
}

// A large animation used to be scaled like a picture, into a still PNG of its first frame.
// Each animation and document held its file open for as long as it lived: a folder of some 700 of them passed the
// usual limit of 1,024 open files during its drop, and the program ended with it.
TEST_F(BoardDrop, AnimationsAndDocumentsKeepNoFileOpen)
{
    constexpr int kEach = 30;
    const QString gif = test::MakeGif("clip.gif", 10, 25);
    const QString webp =
        test::MakeWithFfmpeg("clip.webp", {"-f", "lavfi", "-i", "testsrc=size=64x48:rate=10:duration=1", "-loop", "0",
                                           "-c:v", "libwebp_anim"});
    const QString pdf = test::MakePdf("doc.pdf", 2);
    const auto openFiles = [] {
        test::FlushEvents();
        return QDir("/proc/self/fd").entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size();
    };
    const qsizetype before = openFiles();
    for (int index = 0; index < kEach; ++index) {
        ASSERT_TRUE(AddFile<GifItem>(gif, {index * 200.0, 0}));
        ASSERT_TRUE(AddFile<GifItem>(webp, {index * 200.0, 200}));
        ASSERT_TRUE(AddFile<PdfItem>(pdf, {index * 200.0, 400}));
    }
    canvas.FrameItems(canvas.GetCanvasItems(false));
    ASSERT_TRUE(test::WaitUntil([&] {
        canvas.viewport()->repaint();
        return std::ranges::all_of(ItemsOf<PdfItem>(), [](PdfItem* item) { return !item->GetFrame().isNull(); });
    }));

    EXPECT_LT(openFiles() - before, kEach / 4);
}

TEST_F(BoardDrop, ALargeAnimationKeepsItsFrames)
{
    SetPreference(Settings::Categories::FILES, Settings::Files::COPY_GIFS_TO_CONTENT, true);
    ASSERT_TRUE(DropFiles({test::MakeGif("wide.gif", 2, 10, {4200, 40})}));
    ASSERT_EQ(ItemsOf<GifItem>().size(), 1);
    EXPECT_EQ(ContentFiles(), QStringList{"wide.gif"});
}

TEST_F(BoardDrop, CancellingTheScalingImportsNothingAndLinkedImagesAreNeverScaled)
{
    const QStringList files{test::MakeImage("small.png"), test::MakeImage("wide.png", {5000, 100})};
    CopyImagesIntoProject();
    const auto cancel = [this] {
        auto* dialog = board.findChild<hx::ui::widgets::ProgressDialog*>();
        ASSERT_NE(dialog, nullptr);
        test::SaveScreenshot(dialog, "board-scaling");
        dialog->close();
    };
    QMetaObject::invokeMethod(&board, cancel, Qt::QueuedConnection);
    DropFiles(files);
    EXPECT_EQ(undoStack.count(), 0);

    SetPreference(Settings::Categories::FILES, Settings::Files::COPY_IMAGES_TO_CONTENT, false);
    DropFiles({files[1]});
    EXPECT_EQ(ItemsOf<ImageItem>().at(0)->GetFilePath(), files[1]);
}

// Cancelled, a drop of many large pictures imported nothing but left the copies scaled so far in the content folder,
// named by no item; a picture embedded in the drop was stored there too before the question.
TEST_F(BoardDrop, ACancelledScalingLeavesNoFileBehind)
{
    CopyImagesIntoProject();
    SetPreference(Settings::Categories::PERFORMANCE, Settings::Performance::MAX_IMAGE_DOWNSCALE_SIZE, 100);
    const int threads = QThreadPool::globalInstance()->maxThreadCount();
    const auto restore = qScopeGuard([&] { QThreadPool::globalInstance()->setMaxThreadCount(threads); });
    // One at a time, so that the cancel comes while most are still to be scaled.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    QList<QUrl> urls{QUrl("data:image/png;base64," + test::ReadFile(test::MakeImage("inline.png")).toBase64())};
    for (int index = 0; index < 16; ++index)
        urls.append(QUrl::fromLocalFile(test::MakeImage(QString("large/%1.png").arg(index), {1500, 1500})));

    const auto scaledCopies = [this] { return ContentFiles().filter(QRegularExpression("^\\d+\\.png$")).size(); };
    qsizetype copiesAtCancel = 0;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, &board, [&] {
        auto* dialog = board.findChild<hx::ui::widgets::ProgressDialog*>();
        if (!dialog || copiesAtCancel > 0 || (copiesAtCancel = scaledCopies()) == 0)
            return;
        dialog->close();
    });
    watch.start(1);
    DropUrls(urls);
    watch.stop();

    ASSERT_GT(copiesAtCancel, 0) << "the cancel came after the last picture was scaled";
    EXPECT_TRUE(ItemsOf().isEmpty());
    EXPECT_EQ(ContentFiles(), QStringList());
}

TEST_F(BoardDrop, APageCanEmbedAPictureButNotNameALocalFile)
{
    const QString secret = test::MakeImage("secret.png");
    const auto searchFor = [](const QByteArray& address) {
        return QUrl::fromEncoded("https://example.test/find?imgurl=" + address.toPercentEncoding());
    };
    QMimeData data;
    data.setUrls({searchFor(QUrl::fromLocalFile(secret).toEncoded())});
    data.setHtml(QStringLiteral("<img src='file://%1'>").arg(secret));
    board.CreateItemFromMimeData(&data, {});
    EXPECT_TRUE(ItemsOf().isEmpty());

    data.setUrls({searchFor("data:image/png;base64," + test::ReadFile(secret).toBase64())});
    board.CreateItemFromMimeData(&data, {});
    ASSERT_EQ(ItemsOf<ImageItem>().size(), 1);
    EXPECT_EQ(QImage(ItemsOf<ImageItem>()[0]->GetFilePath()), QImage(secret));
}

TEST_F(BoardDrop, APagesOwnPictureArrivesAndAFailedDownloadIsTold)
{
    test::HttpServer server;
    const QString picture = test::MakeImage("inline.png", {40, 30}, Qt::blue);
    QMimeData data;
    data.setHtml(QStringLiteral("<img src='%1'><img src=\"data:image/png;base64,%2\">")
                     .arg(server.Url("/missing").toString(), QString::fromLatin1(test::ReadFile(picture).toBase64())));
    ASSERT_TRUE(Drop(data));
    ASSERT_EQ(ItemsOf<ImageItem>().size(), 1);
    EXPECT_EQ(QImage(ItemsOf<ImageItem>()[0]->GetFilePath()), QImage(picture));
    EXPECT_TRUE(test::WaitUntil([] {
        return test::ShownToasts().contains("Download failed: Nothing could be downloaded from the dropped address");
    }));
}

// The files of a drop that also named a web picture were left in a stack on the drop point, under the download.
TEST_F(BoardDrop, FilesDroppedWithAWebPictureAreLaidOutAboutTheDropPoint)
{
    test::HttpServer server;
    ASSERT_TRUE(
        DropUrls({QUrl::fromLocalFile(test::MakeImage("a.png", {90, 60})),
                  QUrl::fromLocalFile(test::MakeImage("b.png", {90, 60}, Qt::blue)), server.Url("/missing.png")},
                 {300, 200}));
    ASSERT_EQ(ItemsOf<ImageItem>().size(), 2);
    EXPECT_FALSE(AnyOverlap(ItemsOf<ImageItem>()));
    EXPECT_EQ(board.GetSelectionRect().center().toPoint(), QPoint(300, 200));
    EXPECT_EQ(undoStack.count(), 1);
}

// A large phone photo was scaled into a copy on its side, and so was one that a page embedded: each was decoded as its
// pixels are stored, and the copy keeps no orientation tag to turn it back.
TEST_F(BoardDrop, ACopyOfAPhonePhotoStandsUpright)
{
    CopyImagesIntoProject();
    ASSERT_TRUE(DropFiles({test::MakePhonePhoto("large.jpg", {5000, 1000})}));
    const QString scaled = project.GetContentFolder().filePath("large.jpg");
    EXPECT_EQ(QImageReader(scaled).size(), QSize(819, 4096));
    EXPECT_TRUE(test::ShowsUprightPhoto(QImage(scaled)));

    const QByteArray embedded =
        "data:image/jpeg;base64," + test::ReadFile(test::MakePhonePhoto("small.jpg")).toBase64();
    QMimeData data;
    data.setUrls({QUrl::fromEncoded("https://example.test/find?imgurl=" + embedded.toPercentEncoding())});
    board.CreateItemFromMimeData(&data, {});
    QStringList files;
    for (const ImageItem* item : ItemsOf<ImageItem>())
        files << item->GetFilePath();
    files.removeAll(scaled);
    ASSERT_EQ(files.size(), 1);
    const QImage stored(files[0]);
    EXPECT_EQ(stored.size(), QSize(48, 64));
    EXPECT_TRUE(test::ShowsUprightPhoto(stored));
}

TEST_F(BoardDrop, AnImageOnALinkCardBecomesItsPreview)
{
    test::HttpServer server;
    ASSERT_TRUE(DropUrls({server.Url("/page")}, {100, 100}));
    const WebLinkItem* card = ItemsOf<WebLinkItem>().at(0);

    ASSERT_TRUE(DropFiles({test::MakeImage("a.png")}, card->sceneBoundingRect().center()));

    EXPECT_EQ(ItemsOf().size(), 1);
    EXPECT_TRUE(card->IsCustomImage());
    undoStack.undo();
    EXPECT_FALSE(card->IsCustomImage());
    EXPECT_EQ(card->GetPreviewImagePath(), "");
}

TEST_F(BoardDrop, AMediaPageBecomesALinkCardWhenPreferredOrChosen)
{
    QMimeData page;
    page.setUrls({QUrl("https://www.youtube.com/watch?v=abcdefghijk")});
    SetPreference(Settings::Categories::TOOLS, Settings::Tools::DEFAULT_URL_DROP_ACTION,
                  QVariant::fromValue(boardtypes::EWebUrlAction::LinkCard));
    ASSERT_TRUE(Drop(page));
    EXPECT_EQ(ItemsOf<WebLinkItem>().size(), 1);

    QStringList entries;
    QTimer::singleShot(0, &board, [&entries] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        for (const QAction* action : menu->actions())
            entries.append(action->text());
        menu->setActiveAction(menu->actions().value(1));
        QTest::keyClick(menu, Qt::Key_Return);
    });
    ASSERT_TRUE(Drop(page, {}, Qt::ControlModifier));
    EXPECT_EQ(entries, (QStringList{"Download media (yt-dlp)", "Create link card"}));
    EXPECT_EQ(ItemsOf<WebLinkItem>().size(), 2);
}

// A drop of many pictures spread far past the view, which went on showing a few of them at their full size, with
// nothing to tell that the rest had come in.
TEST_F(BoardDrop, TheViewTakesInAllThatALargeDropBrought)
{
    QList<QUrl> files;
    for (int index = 0; index < 40; ++index)
        files.append(QUrl::fromLocalFile(test::MakeImage(QString("many/%1.png").arg(index), {400, 300})));
    const auto everyItemShown = [this] {
        const QRectF shown = board.mapToScene(board.viewport()->rect()).boundingRect();
        for (const BaseRectItem* item : ItemsOf<ImageItem>()) {
            if (!shown.contains(item->sceneBoundingRect()))
                return false;
        }
        return true;
    };
    for (const auto& [what, urls] : std::initializer_list<std::pair<const char*, QList<QUrl>>>{
             {"files", files}, {"folder", {QUrl::fromLocalFile(test::ScratchPath("many"))}}}) {
        SCOPED_TRACE(what);
        board.resetTransform();
        ASSERT_TRUE(DropUrls(urls, {400, 300}));
        ASSERT_EQ(ItemsOf<ImageItem>().size(), 40);
        EXPECT_TRUE(everyItemShown());
        undoStack.undo();
    }
}

namespace {

constexpr int kLargeDrop = 3000;

} // namespace

// A drop of thousands of files held the window until its last item was made, inside an undo step left open.
TEST_F(BoardDrop, ALargeDropLetsTheWindowAnswerAndIsOneStepThatUndoesAndRedoesItAll)
{
    for (const auto& [what, urls] : std::initializer_list<std::pair<const char*, QList<QUrl>>>{
             {"files", test::ManyTinyPictures("many", kLargeDrop)},
             {"folder", {QUrl::fromLocalFile(test::ScratchPath("many"))}}}) {
        SCOPED_TRACE(what);
        QList<qsizetype> itemsSeen;
        bool stepOpen = false;
        const test::EachTurn watch([&] {
            itemsSeen.append(ItemsOf<ImageItem>().size());
            stepOpen = stepOpen || UndoMacro::IsComposing(undoStack);
        });
        ASSERT_TRUE(DropUrls(urls, {300, 200}));

        EXPECT_TRUE(std::ranges::any_of(itemsSeen, [](qsizetype seen) { return seen > 0 && seen < kLargeDrop; }))
            << "no event ran while the items were made";
        EXPECT_FALSE(stepOpen);
        EXPECT_EQ(ItemsOf<ImageItem>().size(), kLargeDrop);
        ASSERT_EQ(undoStack.count(), 1);
        undoStack.undo();
        EXPECT_TRUE(ItemsOf().isEmpty());
        undoStack.redo();
        EXPECT_EQ(ItemsOf<ImageItem>().size(), kLargeDrop);
        undoStack.undo();
        undoStack.clear();
    }
}

// The sizes of so many files are read on a worker.
TEST_F(BoardDrop, TheLargePicturesAmongManyAreStillScaled)
{
    CopyImagesIntoProject();
    QList<QUrl> files = test::ManyTinyPictures("many", 99);
    files.insert(50, QUrl::fromLocalFile(test::MakeImage("many/wide.png", {5000, 100})));
    ASSERT_TRUE(DropUrls(files));

    const QList<ImageItem*> items = ItemsOf<ImageItem>();
    ASSERT_EQ(items.size(), 100);
    EXPECT_EQ(
        std::ranges::count_if(
            items, [](const ImageItem* item) { return QImageReader(item->GetFilePath()).size().width() == 4096; }),
        1);
    EXPECT_EQ(undoStack.count(), 1);
}

// Each copy of a drop listed the whole content folder to find a name taken in another letter case, and tried every
// numbered name that the copies before it took, so that a drop of thousands of files took ever longer for each.
TEST_F(BoardDrop, ManyFilesOfOneNameCopiedInOneDropTakeTheNextFreeNumbers)
{
    CopyImagesIntoProject();
    constexpr int kSameName = 300;
    const QDir content = project.GetContentFolder();
    test::WriteFile(content.filePath("Photo.PNG"), "another picture");
    const QString kept = test::MakeImage("kept/Kept.png", {5, 5}, Qt::blue);
    ASSERT_TRUE(QFile::copy(kept, content.filePath("kept.png")));
    QList<QUrl> files{QUrl::fromLocalFile(kept)};
    QStringList expected{"Photo.PNG", "kept.png"};
    for (int index = 0; index < kSameName; ++index) {
        files.append(QUrl::fromLocalFile(test::MakeImage(QString("from%1/photo.png").arg(index), {4 + index, 3})));
        expected.append(QString("photo-%1.png").arg(index + 1));
    }
    ASSERT_TRUE(DropUrls(files));

    const QList<ImageItem*> items = ItemsOf<ImageItem>();
    ASSERT_EQ(items.size(), kSameName + 1);
    EXPECT_EQ(ContentFiles(), [&] {
        expected.sort();
        return expected;
    }());
    QHash<QString, int> widthOf;
    for (const ImageItem* item : items)
        widthOf[QFileInfo(item->GetFilePath()).fileName()] = QImageReader(item->GetFilePath()).size().width();
    EXPECT_EQ(widthOf.value("kept.png"), 5) << "the file already there is not reused";
    for (int index = 0; index < kSameName; ++index)
        EXPECT_EQ(widthOf.value(QString("photo-%1.png").arg(index + 1)), 4 + index) << index;
}

TEST_F(BoardDrop, ALargeDropCancelledMidwayLeavesTheBoardAndItsFolderAsTheyWere)
{
    CopyImagesIntoProject();
    const QList<QUrl> files = test::ManyTinyPictures("many", kLargeDrop);
    // The drop takes this one for its copy of the first file, and must leave it.
    QFile::copy(files.first().toLocalFile(), project.GetContentFolder().filePath("0.png"));
    for (const auto& [what, urls] : std::initializer_list<std::pair<const char*, QList<QUrl>>>{
             {"files", files}, {"folder", {QUrl::fromLocalFile(test::ScratchPath("many"))}}}) {
        SCOPED_TRACE(what);
        bool cancelled = false;
        const test::EachTurn watch([&] {
            auto* dialog = board.findChild<hx::ui::widgets::ProgressDialog*>();
            if (cancelled || !dialog || !dialog->isVisible() || ItemsOf().isEmpty())
                return;
            test::SaveScreenshot(dialog, "board-large-drop");
            cancelled = true;
            dialog->close();
        });
        DropUrls(urls);

        ASSERT_TRUE(cancelled) << "the drop ended before its progress showed";
        EXPECT_TRUE(ItemsOf().isEmpty());
        EXPECT_EQ(ContentFiles(), QStringList{"0.png"});
        EXPECT_EQ(undoStack.count(), 0);
    }
}

// A large drop that also scaled pictures showed the scaling's progress dialog over its own, one on the other.
TEST_F(BoardDrop, ALargeDropThatScalesPicturesShowsOneProgressThatNamesEachStage)
{
    CopyImagesIntoProject();
    constexpr int kTiny = 300;
    QList<QUrl> files = test::ManyTinyPictures("many", kTiny);
    constexpr int kLarge = 4;
    for (int index = 0; index < kLarge; ++index)
        files.insert(index * 70, QUrl::fromLocalFile(test::MakeImage(QString("many/large%1.jpg").arg(index),
                                                                     {6000, 4000}, Qt::darkGreen)));
    // The workers wait until the progress shows, as they would on a slow disk, so that the scaling comes after it.
    test::HeldWorkers workers;

    qsizetype mostShownAtOnce = 0;
    QStringList stages;
    const test::EachTurn watch([&] {
        qsizetype shown = 0;
        for (const auto* dialog : board.window()->findChildren<hx::ui::widgets::ProgressDialog*>()) {
            if (!dialog->isVisible())
                continue;
            ++shown;
            const QString stage = dialog->findChild<QLabel*>()->text().section(' ', 0, 0);
            if (!stages.contains(stage))
                stages.append(stage);
        }
        mostShownAtOnce = std::max(mostShownAtOnce, shown);
        if (shown > 0)
            workers.Release();
    });
    ASSERT_TRUE(DropUrls(files));

    EXPECT_EQ(mostShownAtOnce, 1);
    EXPECT_TRUE(stages.contains("Resizing")) << stages.join(", ").toStdString();
    EXPECT_EQ(stages.last(), "Adding");
    const QList<ImageItem*> items = ItemsOf<ImageItem>();
    ASSERT_EQ(items.size(), kTiny + kLarge);
    EXPECT_EQ(
        std::ranges::count_if(
            items, [](const ImageItem* item) { return QImageReader(item->GetFilePath()).size().width() == 4096; }),
        kLarge);
}

TEST_F(BoardDrop, FoldersBecomeLabelledGroupsThatSurviveUndoAndRedo)
{
    for (const char* name :
         {"Hands/a.png", "Hands/left/b.png", "Hands/left/c.jpg", "Feet/a.png", "Feet/b.png", "One/a.png"})
        test::MakeImage(name);
    test::WriteFile("Hands/notes.txt", "text");
    const auto groupSizes = [this] {
        QMap<QString, int> sizes;
        for (const ItemGroup* group : ItemsOf<ItemGroup>())
            sizes.insert(group->GetLabelText(), int(group->Count()));
        return sizes;
    };
    const QMap<QString, int> expected{{"Hands", 3}, {"Feet", 2}};

    ASSERT_TRUE(
        DropFiles({test::ScratchPath("Hands"), test::ScratchPath("Feet"), test::ScratchPath("One")}, {400, 300}));
    test::SaveScreenshot(&board, "board-folders");

    EXPECT_EQ(groupSizes(), expected);
    EXPECT_EQ(SelectedUids().size(), 2);
    EXPECT_EQ(ItemsOf<ImageItem>().size(), 6);
    undoStack.undo();
    EXPECT_TRUE(ItemsOf().isEmpty());
    undoStack.redo();
    EXPECT_EQ(groupSizes(), expected);
    EXPECT_FALSE(AnyOverlap(ItemsOf<ItemGroup>()));
}

// A folder dropped with one of its own sub-folders brought the sub-folder's pictures twice: once in the folder's group
// and again in a group of their own. The outer folder's walk takes them, whichever comes first, and a folder dropped
// twice comes once.
TEST_F(BoardDrop, AFolderDroppedWithItsOwnSubFolderBringsEachFileOnce)
{
    for (const char* name : {"Hands/a.png", "Hands/left/b.png", "Hands/left/c.jpg"})
        test::MakeImage(name);
    const QString hands = test::ScratchPath("Hands");
    const QString left = test::ScratchPath("Hands/left");
    for (const QStringList& dropped : {QStringList{hands, left}, {left, hands}, {hands, hands}}) {
        SCOPED_TRACE(dropped.join(", ").toStdString());
        ASSERT_TRUE(DropFiles(dropped, {400, 300}));

        QStringList shown;
        for (const ImageItem* item : ItemsOf<ImageItem>())
            shown.append(QFileInfo(item->GetFilePath()).fileName());
        shown.sort();
        EXPECT_EQ(shown, (QStringList{"a.png", "b.png", "c.jpg"}));
        ASSERT_EQ(ItemsOf<ItemGroup>().size(), 1);
        EXPECT_EQ(ItemsOf<ItemGroup>()[0]->GetLabelText(), "Hands");
        EXPECT_EQ(ItemsOf<ItemGroup>()[0]->Count(), 3);
        undoStack.undo();
        ASSERT_TRUE(ItemsOf().isEmpty());
    }
}

TEST_F(BoardDrop, AShortVideoPlaysAndACorruptOneHangsNothing)
{
    ASSERT_TRUE(DropFiles({test::MakeVideo("short.mp4")}));
    EXPECT_TRUE(ItemsOf<VideoItem>().at(0)->IsPlaying());

    ASSERT_TRUE(DropFiles({test::WriteFile("corrupt.mp4", "not a video")}));
    EXPECT_EQ(ItemsOf<VideoItem>().size(), 2);
}

TEST_F(BoardDrop, ALongVideoIsKeptOffTheBoardUnlessItComesWithAnother)
{
    SetPreference(Settings::Categories::PERFORMANCE, Settings::Performance::TRIM_VIDEO_MAX_DURATION_MINUTES, 1);
    const QString longVideo = test::MakeVideo("long.mp4", {.frames = 61, .framesPerSecond = 1});

    ASSERT_TRUE(DropFiles({longVideo}));
    EXPECT_TRUE(ItemsOf().isEmpty());
    // What comes with it still comes onto the board: a sound dropped beside it was lost.
    ASSERT_TRUE(DropFiles({longVideo, test::MakeAudio("sound.wav")}));
    EXPECT_EQ(ItemsOf<AudioItem>().size(), 1);
    EXPECT_TRUE(ItemsOf<VideoItem>().isEmpty());

    // Videos are arranged, whatever the preference for other items.
    SetPreference(Settings::Categories::ITEMS, Settings::Items::AUTO_ARRANGE_IMAGES, false);
    ASSERT_TRUE(DropFiles({longVideo, test::MakeVideo("short.mp4")}));
    EXPECT_EQ(ItemsOf<VideoItem>().size(), 2);
    EXPECT_FALSE(AnyOverlap(ItemsOf<VideoItem>()));
    EXPECT_EQ(SelectedUids().size(), 2);
}

// A drop of videos alone was an undo step for each video and more for their layout, and the layout was made while
// each was still a square stand-in: the videos then grew to their own sizes on top of each other, or, when they were
// slow to load, stayed stacked as dropped.
TEST_F(BoardDrop, VideosDroppedTogetherComeInAtTheirSizesLaidOutInOneStep)
{
    const QList<QSize> sizes{{320, 240}, {240, 320}, {160, 120}};
    QStringList videos;
    for (const QSize& size : sizes)
        videos << test::MakeVideo(QString("clip%1.mp4").arg(videos.size()), {.size = size, .frames = 5});
    const int steps = undoStack.count();
    ASSERT_TRUE(DropFiles(videos));

    ASSERT_EQ(ItemsOf<VideoItem>().size(), 3);
    QList<QSize> came;
    for (const VideoItem* video : ItemsOf<VideoItem>())
        came << QSize(qRound(video->GetWidth()), qRound(video->GetHeight()));
    EXPECT_TRUE(std::is_permutation(came.begin(), came.end(), sizes.begin())) << ::testing::PrintToString(came);
    EXPECT_FALSE(AnyOverlap(ItemsOf<VideoItem>()));
    EXPECT_EQ(undoStack.count(), steps + 1);
    undoStack.undo();
    EXPECT_TRUE(ItemsOf<VideoItem>().isEmpty());
}

TEST_F(BoardDrop, TheAnswerAboutADragThatLeftIsNotTakenForTheNext)
{
    SetPreference(Settings::Categories::PERFORMANCE, Settings::Performance::TRIM_VIDEO_MAX_DURATION_MINUTES, 1);
    QMimeData passing;
    passing.setUrls({QUrl::fromLocalFile(test::MakeVideo("long.mp4", {.frames = 61, .framesPerSecond = 1}))});
    QDragEnterEvent enter(QPoint(), Qt::CopyAction, &passing, Qt::LeftButton, {});
    QCoreApplication::sendEvent(board.viewport(), &enter);
    QDragLeaveEvent leave;
    QCoreApplication::sendEvent(board.viewport(), &leave);

    ASSERT_TRUE(DropFiles({test::MakeVideo("short.mp4")}));
    EXPECT_EQ(ItemsOf<VideoItem>().size(), 1);
}

// A drop took whatever its source proposed, a move too: a file manager that honours a move would delete the photos
// that the board only points at. The board takes a copy, or a link, and refuses a drag that offers only a move.
TEST_F(BoardDrop, ADropIsTakenAsACopyNeverAsAMove)
{
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(test::MakeImage("photo.png"))});
    const QPoint at = canvas.mapFromScene(QPointF());
    for (const auto& [offered, taken] : test::kDropOffers) {
        SCOPED_TRACE(int(offered));
        const qsizetype before = ItemsOf().size();
        QDragEnterEvent enter(at, offered, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(canvas.viewport(), &enter);
        QDragMoveEvent move(at, offered, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(canvas.viewport(), &move);
        QDropEvent drop(at, offered, &data, Qt::NoButton, {});
        QCoreApplication::sendEvent(canvas.viewport(), &drop);
        for (const QDropEvent* event : {static_cast<QDropEvent*>(&enter), static_cast<QDropEvent*>(&move), &drop}) {
            EXPECT_EQ(event->isAccepted(), taken != Qt::IgnoreAction);
            if (event->isAccepted()) {
                EXPECT_EQ(event->dropAction(), taken);
            }
        }
        EXPECT_EQ(ItemsOf().size(), before + (taken == Qt::IgnoreAction ? 0 : 1));
    }
}

} // namespace
