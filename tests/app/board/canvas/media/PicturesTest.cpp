/*
 * Runs the board's picture commands (extract, copy, export, palette, reload) on items made from
 * files on disk, then reads back the items, undo steps, files, clipboard, message boxes and toasts
 * they leave. A test adds and selects items, scripts the answers a command will ask for, and calls
 * the command. Extract, copy and export do their work in a job with a progress dialog, so those
 * tests wait for the dialog to go before looking at results. Several tests step in between the
 * call and the wait, to cancel, remove a folder or make the board read-only while the job is
 * pending.
 */
#include "app/board/canvas/media/render/HighResRendering.h"
#include "app/items/content/ColorSwatchItem.h"
#include "app/items/content/SvgItem.h"
#include "app/items/media/PdfItem.h"
#include "app/items/media/video/VideoItem.h"
#include "framework/fileutils/FileChangeDetector.h"
#include "framework/ui/dialogs/ProgressDialog.h"
#include "tests/support/BoardCanvasFixture.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/EnglishCatalogue.h"
#include "tests/support/FailingDisks.h"
#include "tests/support/MediaFixtures.h"
#include "tests/support/ScriptedDesktop.h"
#include "tests/support/ScriptedMessageBoxes.h"
#include "tests/support/Toasts.h"
#include "tests/support/Waiting.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>

#include <algorithm>
#include <functional>

namespace {

class BoardPictures : public test::BoardCanvasFixture
{
protected:
    // Null when no job is running: the dialog is a child of the board while a job lasts, and is
    // looked up afresh at each call, so no pointer to a closed dialog is kept.
    hx::ui::widgets::ProgressDialog* Dialog() const { return board.findChild<hx::ui::widgets::ProgressDialog*>(); }
    // The end of a job is seen by its dialog going away, so this must come after the command. It
    // is also true where no job began or where the job failed, so callers still check the result
    // itself.
    [[nodiscard]] bool WaitForJob() const
    {
        return test::WaitUntil([this] { return !Dialog(); });
    }
    // The name may be relative or a full path, as with the project's content folder. The file is
    // written first and the item is then made from it, so the item's path can be used to change or
    // delete the picture behind its back.
    ImageItem* AddImage(const QString& name, QSize size, const QColor& color, const QPointF& position = {})
    {
        return AddFile<ImageItem>(test::MakeImage(name, size, color), position);
    }
};

TEST(HighResRendering, ClampsToAPixelCountInProportion)
{
    // Both sides shrink by the square root of limit over area: 67,108,864 / 108,000,000 gives
    // about 0.78828, so 12000 x 9000 becomes 9459 x 7094, just under the limit.
    EXPECT_EQ(ClampSizeByMaxPixels({12000, 9000}, 8192 * 8192), QSize(9459, 7094));
    // A limit of 0 means no limit, not an empty picture.
    EXPECT_EQ(ClampSizeByMaxPixels({12000, 9000}, 0), QSize(12000, 9000));
    // The factor is sqrt(10 / 1000) = 0.1, which would leave a height of 0.1. A side never drops
    // below 1 here, even though 100 x 1 is then above the limit of 10.
    EXPECT_EQ(ClampSizeByMaxPixels({1000, 1}, 10), QSize(100, 1));
    EXPECT_FALSE(ClampSizeByMaxPixels({}, 10).isValid());
}

TEST_F(BoardPictures, ExtractsWhatEachItemShowsBesideItInOneStep)
{
    // Plain colours share a fingerprint.
    ImageItem* red = AddImage("red.png", {1200, 600}, Qt::red);
    // Shown at a tenth of its size, so that the size of the extracted picture and the size of its
    // item on the board are told apart below.
    red->SetItemTransform(QTransform::fromScale(0.1, 0.1));
    ImageItem* blue = AddImage("blue.png", {1200, 600}, Qt::blue, {5000, 0});
    auto* pdf = AddFile<PdfItem>(test::MakePdf("pages.pdf", 3), {0, 5000});
    pdf->JumpToFrame(2);
    // The box has no picture to extract: four items are selected, but three frames are expected.
    Select({red, blue, pdf, AddBox()});
    undoStack.clear();

    board.OnExtractFrameFromSelection();
    ASSERT_TRUE(WaitForJob());
    // A single undo must take back all three frames and leave the four items there were. The redo
    // then brings them back, so the checks below also cover the state after a redo.
    undoStack.undo();
    EXPECT_EQ(ItemsOf().size(), 4);
    undoStack.redo();

    const std::pair<ImageItem*, QColor> sources[] = {{red, Qt::red}, {blue, Qt::blue}, {pdf, test::PdfPageColor(2)}};
    const QList<ImageItem*> frames = ItemsOf<ImageItem>();
    // Six, because a PDF item is an ImageItem too: three sources and three frames. The list has
    // the new frames first, in the order of their sources, which is why indexes 0 to 2 are
    // compared.
    ASSERT_EQ(frames.size(), 6);
    for (int index = 0; index < 3; ++index) {
        const auto& [source, color] = sources[index];
        const QImage picture(frames[index]->GetFilePath());
        EXPECT_EQ(picture.size(), GetHighResTargetSizePx(source));
        EXPECT_EQ(picture.pixelColor(picture.rect().center()), color);
        // Each frame covers its source's area on the board, moved by 20 in both directions so that
        // it does not hide it.
        EXPECT_EQ(frames[index]->sceneBoundingRect(), source->sceneBoundingRect().translated(20, 20));
        // Rendering in high resolution is a passing state of the source and must be off again
        // after the job.
        EXPECT_FALSE(source->GetForceHighResRender());
    }

    // The same picture again is the same file.
    Select({red});
    board.OnExtractFrameFromSelection();
    ASSERT_TRUE(WaitForJob());
    // Passing true asks for selected items. The extracted item is the selection once the job ends,
    // so the first one is the new frame.
    EXPECT_EQ(board.GetCanvasItems<ImageItem>(true).value(0)->GetFilePath(), frames[0]->GetFilePath());
}

// A picture changed on disk and not yet reloaded came out at the size that the item had read with the pixels read
// afresh: a mix of the two. It comes out as it was or as it is now, by export as by frame extraction.
TEST_F(BoardPictures, APictureChangedOnDiskIsRenderedAsOneOfItsTwoStates)
{
    test::ScriptedDesktop desktop;
    const QDir out = QFileInfo(test::WriteFile("out/old.txt", "old")).dir();
    // Each entry runs one command and gives back the picture it made, or a null image if the job
    // did not end. A null image matches neither state below, so a failure cannot pass as success.
    const std::function<QImage(ImageItem*)> renders[] = {
        [&](ImageItem* image) {
            desktop.AnswerFileDialog(out.absolutePath());
            board.ExportSelectionToExternalFolder();
            return WaitForJob() ? QImage(out.filePath(QFileInfo(image->GetFilePath()).fileName())) : QImage();
        },
        [&](ImageItem* image) {
            board.OnExtractFrameFromSelection();
            const ImageItem* frame = WaitForJob() ? board.GetCanvasItems<ImageItem>(true).value(0) : nullptr;
            // If nothing was extracted, the source is still the selection and would be taken for
            // the result, hence the comparison with it.
            return frame && frame != image ? QImage(frame->GetFilePath()) : QImage();
        },
    };
    for (int index = 0; index < 2; ++index) {
        ImageItem* image = AddImage(QStringLiteral("photo%1.png").arg(index), {400, 300}, Qt::red, {index * 1000.0, 0});
        ASSERT_TRUE(image);
        ASSERT_EQ(GetHighResTargetSizePx(image), QSize(400, 300));
        // Overwrites the file under the item without a reload. Sides are swapped and the colour
        // differs, so a mix such as 400 x 300 in blue matches neither state.
        test::MakeImage(image->GetFilePath(), {300, 400}, Qt::blue);
        Select({image});
        const QImage rendered = renders[index](image);
        const QColor middle = rendered.pixelColor(rendered.rect().center());
        const bool asItWas = rendered.size() == QSize(400, 300) && middle == QColor(Qt::red);
        const bool asItIs = rendered.size() == QSize(300, 400) && middle == QColor(Qt::blue);
        EXPECT_TRUE(asItWas || asItIs) << "command " << index << ": " << testing::PrintToString(rendered.size()) << " "
                                       << middle.name().toStdString();
    }
}

TEST_F(BoardPictures, NeitherACancelNorAnUndecodableFileLeavesAnythingBehind)
{
    const QByteArray png = test::ReadFile(test::MakeImage("whole.png", {400, 400}));
    // The first 60 bytes of a PNG hold its signature and header, 33 bytes with the picture's size,
    // but not the whole pixel data. The size can thus be known while decoding fails.
    ImageItem* broken = AddFile<ImageItem>(test::WriteFile("broken.png", png.left(60)));
    board.OnExtractFrameFromSelection();
    // Closing the dialog cancels the job. It is there as soon as the command returns, and the new
    // item is already the selection, so no Select is needed.
    Dialog()->close();
    ASSERT_TRUE(WaitForJob());
    EXPECT_EQ(ItemsOf().size(), 1);
    EXPECT_FALSE(broken->GetForceHighResRender());

    // By now the cache has given up on the file, and no longer answers for it.
    board.OnExtractFrameFromSelection();
    // What matters is that the job ends at all: waiting for a picture that will never arrive would
    // keep the dialog open.
    EXPECT_TRUE(WaitForJob());
}

TEST_F(BoardPictures, RendersTheSelectedAreaWithoutSeamsToTheBoardAndTheClipboard)
{
    ImageItem* tall = AddImage("tall.png", {100, 1300}, Qt::green, {10, 10});
    // The extract takes a margin of 2 units on each side: 100 x 1300 becomes 104 x 1304, and at
    // scale 2 a picture of 208 x 2608 pixels.
    const QRectF area = board.GetSelectionRect().adjusted(-2, -2, 2, 2);
    board.ExtractSelectionAsImageItem(2);
    ASSERT_TRUE(WaitForJob());
    const ImageItem* extract = board.GetCanvasItems<ImageItem>(true).value(0);
    ASSERT_TRUE(extract && extract != tall);
    EXPECT_EQ(extract->sceneBoundingRect(), area.translated(20, 20));
    const QImage picture(extract->GetFilePath());
    EXPECT_EQ(picture.size(), (area.size() * 2).toSize());
    // The margin stays transparent; the board's background is not painted into it.
    EXPECT_EQ(picture.pixelColor(0, 0).alpha(), 0);
    // Walks down one column inside the green item, where a row of another colour would be a seam.
    // The margin takes 4 pixels at scale 2, and 4 more are skipped at each end to stay clear of
    // the item's edges.
    for (int y = 8; y < picture.height() - 8; ++y)
        ASSERT_EQ(picture.pixelColor(100, y), QColor(Qt::green)) << y;
    undoStack.undo();

    // The extract had become the selection and is gone after the undo, so the source must be
    // selected again for the copy to cover the same area.
    Select({tall});
    board.CopySelectionAsImageToClipboard(2);
    ASSERT_TRUE(WaitForJob());
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(), picture.size());
    const QString copied = QGuiApplication::clipboard()->mimeData()->urls().value(0).toLocalFile();
    // The clipboard holds the copy twice, as image data and as the URL of a file; both must be the
    // picture that the extract gave.
    EXPECT_EQ(QImage(copied), picture);

    // The same picture copied again is the same file, which the clipboard still names; once it names another thing,
    // the file goes: it stayed in the temporary folder for good.
    board.CopySelectionAsImageToClipboard(2);
    ASSERT_TRUE(WaitForJob());
    ASSERT_EQ(QGuiApplication::clipboard()->mimeData()->urls().value(0).toLocalFile(), copied);
    EXPECT_TRUE(QFileInfo::exists(copied));
    QGuiApplication::clipboard()->setText("something else");
    EXPECT_TRUE(test::WaitUntil([&] { return !QFileInfo::exists(copied); }));
}

// Extract Frame said nothing where no frame could be stored, and seemed to do nothing.
TEST_F(BoardPictures, AnExtractThatCannotBeSavedSaysSo)
{
    // The first process does nothing but start the second, in which the rest of the test runs with
    // mounts of its own.
    if (!test::IsSecondProcess())
        return test::FailingDisks::RunWithOwnMounts();
    test::ScriptedMessageBoxes boxes;
    ImageItem* image = AddImage("photo.png", {60, 40}, Qt::blue);
    const QString content = project.GetContentFolder().absolutePath();
    ASSERT_TRUE(test::FailingDisks::MountSmallDisk(content, 1 << 20));
    // With the disk full, rendering still works and it is the saving that fails.
    ASSERT_TRUE(test::FailingDisks::FillDisk(content));
    const struct {
        const char* title;
        std::function<void()> extract;
    } rows[] = {
        {"Extract Selection", [&] { board.ExtractSelectionAsImageItem(1); }},
        {"Extract Frame", [&] { board.OnExtractFrameFromSelection(); }},
    };
    for (const auto& [title, extract] : rows) {
        SCOPED_TRACE(title);
        // Counted before the command, so that the wait below ends on a new box and not on the one
        // from the previous row.
        const qsizetype shown = boxes.Shown().size();
        Select({image});
        extract();
        ASSERT_TRUE(WaitForJob());

        // The box may come after the dialog has gone, so the end of the job is not enough to wait
        // for.
        ASSERT_TRUE(test::WaitUntil([&] { return boxes.Shown().size() > shown; }));
        EXPECT_EQ(boxes.Last().title, title);
        EXPECT_EQ(boxes.Last().text, "The picture could not be saved in the board's folder.");
        EXPECT_EQ(ItemsOf().size(), 1);
    }
}

// Items far apart made a picture of the largest size there is, a gigabyte of mostly empty board, without a word.
// The board refuses new items once it is read-only: a render that ends after that leaves no item, no undo step and no
// file named by nothing in its folder, and says why.
TEST_F(BoardPictures, ARenderThatEndsOnABoardMadeReadOnlyLeavesTheBoardAsItWas)
{
    // The source lies in the board's folder from the start, so the list of files taken before the
    // render holds it and any extra file is the render's.
    ImageItem* image = AddImage(project.GetContentFolder().filePath("photo.png"), {400, 300}, Qt::red);
    const struct {
        const char* command;
        std::function<void()> run;
    } renders[] = {
        {"Extract Selection", [&] { board.ExtractSelectionAsImageItem(2); }},
        {"Extract Frame", [&] { board.OnExtractFrameFromSelection(); }},
    };
    for (const auto& render : renders) {
        SCOPED_TRACE(render.command);
        Select({image});
        const QStringList files = ContentFiles();
        const int steps = undoStack.count();
        const qsizetype items = ItemsOf().size();
        render.run();
        // Between the start of the job and the wait for its end: the command itself was allowed,
        // and it is the adding of the result that is refused.
        canvas.SetReadOnly(true);
        ASSERT_TRUE(WaitForJob());
        EXPECT_EQ(ItemsOf().size(), items);
        EXPECT_EQ(undoStack.count(), steps);
        EXPECT_EQ(ContentFiles(), files);
        // The text begins with the command's name, so the toast of the first round cannot satisfy
        // the second.
        EXPECT_TRUE(test::ShownToasts().contains(QString(render.command) +
                                                 ": The board is read-only, so the result could not be added to it."));
        // Without this the next command would start on a read-only board, and the fixture would
        // stay so.
        canvas.SetReadOnly(false);
    }
}

TEST_F(BoardPictures, ASelectionTooLargeForOnePictureSaysSoBeforeMakingIt)
{
    test::ScriptedMessageBoxes boxes;
    // Two small pictures whose common area is about 20,060 x 20,040 units, over 400 million pixels
    // at scale 1, nearly all of it empty.
    const QList<BaseRectItem*> apart = {AddImage("near.png", {60, 40}, Qt::blue),
                                        AddImage("far.png", {60, 40}, Qt::red, {20'000, 20'000})};
    QGuiApplication::clipboard()->setText("old");
    for (const auto& [toBoard, title] : {std::pair(true, "Extract Selection"), {false, "Copy Selection as Image"}}) {
        Select(apart);
        // The answer must be ready before the command, which shows its box within the call. That
        // is also why the count is checked without waiting: 1 after the first command, 2 after the
        // second.
        boxes.Answer("OK");
        toBoard ? board.ExtractSelectionAsImageItem(1) : board.CopySelectionAsImageToClipboard(1);
        ASSERT_EQ(boxes.Shown().size(), toBoard ? 1 : 2);
        EXPECT_EQ(boxes.Last().title, title);
        EXPECT_EQ(boxes.Last().text,
                  "The selection is too large for one picture. Select fewer items, or items that lie closer together.");
        // No dialog means that no job was started, so the refusal comes before any rendering.
        EXPECT_FALSE(Dialog());
        EXPECT_EQ(board.GetCanvasItems(true).size(), 2) << "the selection stays";
    }
    EXPECT_EQ(ItemsOf().size(), 2);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "old");
}

TEST_F(BoardPictures, CopiesThePictureAlsoWhereNoFileCanBeWrittenForIt)
{
    ImageItem* image = AddImage("photo.png", {60, 40}, Qt::blue);
    QGuiApplication::clipboard()->setText("old");
    // A temporary folder that is a file: no folder can be made in it.
    const bool wasSet = qEnvironmentVariableIsSet("TMPDIR");
    const QByteArray temporary = qgetenv("TMPDIR");
    qputenv("TMPDIR", test::WriteFile("not-a-folder", "").toLocal8Bit());
    Select({image});
    board.CopySelectionAsImageToClipboard(1);
    const bool finished = WaitForJob();
    // Restored after the job, which needs the broken folder, but before the assertion, which would
    // leave the test early and pass the setting on to later ones.
    wasSet ? qputenv("TMPDIR", temporary) : qunsetenv("TMPDIR");
    ASSERT_TRUE(finished);

    ASSERT_TRUE(test::WaitUntil([] { return QGuiApplication::clipboard()->mimeData()->hasImage(); }));
    // The picture is 60 x 40 with the margin of 2 on each side. The image data arrives although
    // there is no file, and no URL may name one.
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(), QSize(64, 44));
    EXPECT_TRUE(QGuiApplication::clipboard()->mimeData()->urls().isEmpty());
}

TEST_F(BoardPictures, ExportNeverTouchesTheFilesThatItemsShow)
{
    test::ScriptedDesktop desktop;
    const QDir content = project.GetContentFolder();
    ImageItem* image = AddImage(content.filePath("photo.png"), {200, 100}, Qt::red);
    // A crop makes the exported picture differ from the file, so it has to be written anew at 50 x
    // 100, while the video can be copied byte for byte.
    image->Crop({0, 0, 50, 100});
    auto* video = AddFile<VideoItem>(test::MakeVideo(content.filePath("clip.mp4")));
    const QByteArray videoBytes = test::ReadFile(video->GetFilePath());
    const auto exportTo = [&](const QString& folder) {
        desktop.AnswerFileDialog(folder);
        board.ExportSelectionToExternalFolder();
        return WaitForJob();
    };

    Select({image, video});
    ASSERT_TRUE(exportTo(content.absolutePath()));
    // Exported into the folder the items are shown from, the cropped picture takes the free name
    // photo-1.png, and the video, already there, gets no second copy.
    EXPECT_EQ(ContentFiles(), (QStringList{"clip.mp4", "photo-1.png", "photo.png"}));
    EXPECT_EQ(QImage(image->GetFilePath()).size(), QSize(200, 100));

    // Here photo.png is a file that no item shows, so the export may replace it instead of
    // choosing another name.
    const QDir out = QFileInfo(test::WriteFile("out/photo.png", "old")).dir();
    Select({image, video, AddBox()});
    ASSERT_TRUE(exportTo(out.absolutePath()));
    EXPECT_EQ(QImage(out.filePath("photo.png")).size(), QSize(50, 100));
    EXPECT_EQ(test::ReadFile(out.filePath("clip.mp4")), videoBytes);
    // The box has no file to take a name from and is exported under a name in braces. Braces are
    // literal in Qt's wildcards, so photo.png is not counted.
    EXPECT_EQ(out.entryList({"{*}.png"}).size(), 1);
}

TEST_F(BoardPictures, ExportKeepsAFileForEachOfTwoItemsOfOneName)
{
    test::ScriptedDesktop desktop;
    ImageItem* red = AddImage("a/photo.png", {40, 30}, Qt::red);
    ImageItem* blue = AddImage("b/photo.png", {60, 20}, Qt::blue, {100, 0});
    const QDir out = QFileInfo(test::WriteFile("out/photo.png", "old")).dir();
    Select({red, blue});
    desktop.AnswerFileDialog(out.absolutePath());
    board.ExportSelectionToExternalFolder();
    ASSERT_TRUE(WaitForJob());

    // The old photo.png is replaced by one item, and the other must not then replace that one in
    // turn, so it becomes photo-1.png.
    EXPECT_EQ(out.entryList(QDir::Files), (QStringList{"photo-1.png", "photo.png"}));
    QList<int> widths{QImage(out.filePath("photo.png")).width(), QImage(out.filePath("photo-1.png")).width()};
    // Which of the two gets the plain name is left open, so the widths are compared in sorted
    // order.
    std::ranges::sort(widths);
    EXPECT_EQ(widths, (QList{40, 60}));
}

// The file of a deleted item is the board's as long as undo can bring the item back: an export into its folder takes
// another name, in the board's own folder as in one of the user's, where an item shows the user's own photo.
TEST_F(BoardPictures, ExportKeepsTheFileOfADeletedItemThatUndoBringsBack)
{
    test::ScriptedDesktop desktop;
    const QDir content = project.GetContentFolder();
    for (const QString& folder : {content.absolutePath(), test::ScratchPath("mine")}) {
        SCOPED_TRACE(folder.toStdString());
        ImageItem* red = AddImage(QDir(folder).filePath("photo.png"), {40, 30}, Qt::red);
        ASSERT_TRUE(red);
        const QString redPath = red->GetFilePath();
        // The item shows the file where it lies, in either folder; were it a copy elsewhere, the
        // export could not collide with it.
        ASSERT_EQ(QFileInfo(redPath).absolutePath(), folder);
        Select({red});
        board.DeleteSelectedItems();
        ASSERT_TRUE(ItemsOf().isEmpty());

        // Same base name from another folder. Its export would be photo.png, the name of the
        // deleted item's file, and must become photo-1.png.
        ImageItem* blue = AddImage("elsewhere/photo.jpg", {60, 20}, Qt::blue);
        ASSERT_TRUE(blue);
        Select({blue});
        desktop.AnswerFileDialog(folder);
        board.ExportSelectionToExternalFolder();
        ASSERT_TRUE(WaitForJob());
        EXPECT_EQ(QImage(QDir(folder).filePath("photo-1.png")).size(), QSize(60, 20));

        undoStack.undo(); // the blue picture's import
        undoStack.undo(); // the red one's deletion
        const QList<ImageItem*> back = ItemsOf<ImageItem>();
        ASSERT_EQ(back.size(), 1);
        ASSERT_EQ(back[0]->GetFilePath(), redPath);
        // Read from disk again, since the item's path alone would not show that the export had
        // written over the pixels.
        const QImage shown(redPath);
        EXPECT_EQ(shown.size(), QSize(40, 30));
        EXPECT_EQ(shown.pixelColor(5, 5), QColor(Qt::red));
        Select({back[0]});
        board.DeleteSelectedItems();
        // The second round starts with no items and no steps, so that its two undos are its own
        // import and deletion.
        undoStack.clear();
    }
}

TEST_F(BoardPictures, ExportIntoAFolderThatWentSaysSo)
{
    // The message carries a count, and Qt takes plural forms such as "2 items" from a loaded
    // catalogue.
    const test::EnglishCatalogue english;
    ASSERT_TRUE(english.loaded);
    test::ScriptedDesktop desktop;
    ImageItem* image = AddImage("photo.png", {40, 30}, Qt::red);
    auto* video = AddFile<VideoItem>(test::MakeVideo("clip.mp4"));
    const QString out = QFileInfo(test::WriteFile("out/old.txt", "old")).absolutePath();
    Select({image, video});
    desktop.AnswerFileDialog(out);
    board.ExportSelectionToExternalFolder();
    // The folder exists when it is chosen and goes before the job is waited for, so the failure
    // comes from writing and not from the choice.
    ASSERT_TRUE(QDir(out).removeRecursively());
    ASSERT_TRUE(WaitForJob());

    ASSERT_TRUE(test::WaitUntil([] { return !test::ShownToasts().isEmpty(); }));
    // One toast counts both failures, and the folder is not made again to save the export.
    EXPECT_EQ(test::ShownToasts(),
              QStringList{QString("Export incomplete: 2 items could not be written to \"%1\".").arg(out)});
    EXPECT_FALSE(QFileInfo::exists(out));
}

TEST_F(BoardPictures, PaletteRowFitsItsPictureAlsoAfterRedo)
{
    test::ScriptedMessageBoxes boxes;
    board.ExtractPaletteFromSelectedImage();
    EXPECT_EQ(boxes.Last().text, "Select exactly one image, video, pdf or gif item");
    // One item of another kind was told to select "video, pdf or gif", as if pictures were not taken.
    auto* swatch = Add<ColorSwatchItem>({0, 0, 50, 50});
    Select({swatch});
    board.ExtractPaletteFromSelectedImage();
    EXPECT_EQ(boxes.Last().text, "Select exactly one image, video, pdf or gif item");
    // Taken off the board so that it counts neither among the items after the undo nor in the row
    // measured below.
    canvas.RemoveItem(swatch->GetUID());

    const QString bars =
        test::MakeWithFfmpeg("bars.png", {"-f", "lavfi", "-i", "smptebars=size=640x100", "-frames:v", "1"});
    const QRectF source = AddFile<ImageItem>(bars, {30, 40})->sceneBoundingRect();
    // A valid selection brings up a box that has to be accepted, unlike the refusals above. The
    // picture just added is the selection.
    boxes.Answer("OK");
    board.ExtractPaletteFromSelectedImage();
    EXPECT_GT(SelectedUids().size(), 2);
    EXPECT_EQ(undoStack.undoText(), "Create palette");
    undoStack.undo();
    EXPECT_EQ(ItemsOf().size(), 1);
    undoStack.redo();

    QRectF row;
    for (const ColorSwatchItem* swatch : ItemsOf<ColorSwatchItem>())
        row |= swatch->mapRectToScene(swatch->rect());
    // The row starts 10 units below the picture's lower left corner and is as wide as the picture,
    // with a small tolerance for adding up fractional widths.
    EXPECT_EQ(row.topLeft(), source.bottomLeft() + QPointF(0, 10));
    EXPECT_NEAR(row.width(), source.width(), 0.01);
}

TEST_F(BoardPictures, PaletteOfAPictureWithoutColorsSaysWhy)
{
    test::ScriptedMessageBoxes boxes;
    const ImageItem* clear = AddImage("clear.png", {30, 20}, Qt::transparent);
    ASSERT_TRUE(clear);
    boxes.Answer("OK");
    board.ExtractPaletteFromSelectedImage();
    EXPECT_EQ(boxes.Last().text, "The image has no visible pixels.");

    // The item had already been read from this file, yet the palette needs the file itself, so its
    // absence is reported as such and not as a picture without colours.
    ASSERT_TRUE(QFile::remove(clear->GetFilePath()));
    boxes.Answer("OK");
    board.ExtractPaletteFromSelectedImage();
    EXPECT_EQ(boxes.Last().text, "The image could not be read.");
    EXPECT_TRUE(ItemsOf<ColorSwatchItem>().isEmpty());
}

// Dropped pictures are linked where they lie, outside the board's folder, and the command used to pass them by.
TEST_F(BoardPictures, ReloadsEveryItemOfAChangedFileInsideTheBoardsFolderOrLinkedFromOutside)
{
    const QString inside = test::MakeImage(project.GetContentFolder().filePath("photo.png"), {64, 48});
    const QString outside = test::MakeImage("elsewhere/linked.png", {64, 48});
    // Two items share the inner file, so a reload that stopped at the first item of a path would
    // leave the second at the old size.
    const ImageItem* items[] = {AddFile<ImageItem>(inside), AddFile<ImageItem>(inside), AddFile<ImageItem>(outside)};
    for (const ImageItem* item : items)
        ASSERT_EQ(item->GetSourceSize(), QSize(64, 48));
    // The watched root covers the inner file but not the linked one, which must be reloaded all
    // the same.
    board.GetFileChangeDetector()->SetRootDir(project.GetContentFolder().absolutePath());
    // Shown, as pictures on a board in view are: what they show is of the file as it was then.
    canvas.viewport()->grab();

    for (const QString& path : {inside, outside}) {
        QFile file(test::MakeImage(path, {32, 32}));
        // Qt sets a file's time only while it is open, and appending opens it without emptying it.
        // A time 60 seconds ahead makes the change visible even if both versions were written
        // within one tick of the file system's clock.
        ASSERT_TRUE(file.open(QIODevice::Append));
        ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(60), QFile::FileModificationTime));
    }
    board.OnReloadModifiedImages();
    for (const ImageItem* item : items)
        EXPECT_EQ(item->GetSourceSize(), QSize(32, 32)) << item->GetFilePath().toStdString();
}

// A linked file that was away when the board opened, on a drive not yet mounted or in a folder still syncing, and came
// back: a picture showed it by itself, but a GIF or a video showed nothing and asked for no relink either, even after
// the board's changed files were reloaded.
TEST_F(BoardPictures, AGifOrVideoWhoseFileComesBackAfterTheBoardOpenedShowsItOnReload)
{
    for (const QString& path : {test::MakeGif("elsewhere/clip.gif", 10), test::MakeVideo("elsewhere/clip.mp4")}) {
        SCOPED_TRACE(path.toStdString());
        // The record stands for a saved board: the item is made from it again while its file is
        // away, as on opening.
        const QJsonObject record = AddFile<ImageItem>(path)->Serialize();
        Load({});
        const QString away = path + ".away";
        ASSERT_TRUE(QFile::rename(path, away));
        canvas.AddItem(canvas.CreateItem(record));
        auto* item = ItemsOf<ImageItem>().value(0);
        ASSERT_NE(item, nullptr);
        ASSERT_TRUE(item->NeedsRelink());

        // A rename leaves the modification time as it was, so the reload cannot rely on a newer
        // date to notice that the file is back.
        ASSERT_TRUE(QFile::rename(away, path));
        board.OnReloadModifiedImages();
        auto* playback = dynamic_cast<IMediaPlayback*>(item);
        // Decoding goes on after the reload returns, so both the frame count and a first frame are
        // waited for.
        EXPECT_TRUE(test::WaitUntil([&] { return playback->GetNumFrames() > 1 && !item->GetFrame().isNull(); }))
            << "frames: " << playback->GetNumFrames();
        Load({});
    }
}

TEST_F(BoardPictures, ReloadsAnSvgFileChangedSinceItWasShown)
{
    // Writes the same path each time, with a time that can lie ahead, so that the second version
    // counts as newer than the one shown.
    const auto writeSvg = [](const char* color, int secondsLater) {
        const QString path = test::WriteFile(
            "elsewhere/linked.svg",
            QByteArray(R"(<svg width="40" height="40"><rect width="40" height="40" fill=")") + color + R"("/></svg>)");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::Append));
        EXPECT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(secondsLater), QFile::FileModificationTime));
        return path;
    };
    const SvgItem* item = AddFile<SvgItem>(writeSvg("red", 0));
    const QPointF middle = item->sceneBoundingRect().center();
    // Renders a single pixel at the item's centre through the canvas, so it sees what the board
    // shows and not what the file holds.
    const auto shown = [&] { return canvas.RenderToImage({middle, QSizeF(1, 1)}, 1).pixelColor(0, 0); };
    ASSERT_EQ(shown(), QColor(Qt::red));

    writeSvg("blue", 60);
    board.OnReloadModifiedImages();
    // The same item shows the new colour at once: the reload changes it in place, and no wait is
    // needed.
    EXPECT_EQ(shown(), QColor(Qt::blue));
}

} // namespace
