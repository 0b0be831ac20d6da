/*
 * Checks what the canvas does to pictures backed by real files: cropping, resizing, inner pan and
 * zoom, look, arrangement and copying to the clipboard. AddPicture writes an image and puts it on
 * the board, then a test selects it, calls the canvas and compares bounds, serialised records or
 * clipboard content. Undo is checked against records taken just before the edit. The clipboard and
 * the default locale are shared by the whole process, so a test sets what it relies on before
 * reading a result.
 */
#include "app/identifiers/CanvasStateIds.h"
#include "app/items/media/ImageItem.h"
#include "app/items/media/PdfItem.h"
#include "tests/app/canvas/editing/EditingFixture.h"
#include "tests/support/MediaFixtures.h"

#include <QClipboard>
#include <QDateTime>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QProcess>

#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

class PictureEdits : public EditingFixture
{
protected:
    // Gives a picture of 200 by 100 pixels with an identity transform, so that scene coordinates
    // equal pixel coordinates until a test scales it. The returned pointer owns nothing: the local
    // shared pointer ends with the call, and the canvas has to keep the item alive.
    ImageItem* AddPicture(const QString& name = "picture.png")
    {
        const QString path = test::MakeImage(name, {200, 100});
        const auto item = canvas.CreateItem(ImageItem::CreateJsonFromLocalFile(QUuid::createUuid(), path, {}));
        item->SetItemTransform({});
        canvas.AddItem(item);
        return qobject_cast<ImageItem*>(item.data());
    }
};

TEST_F(PictureEdits, ACropIsUndoneExactlyAlsoInAGroupAndAfterLoading)
{
    ImageItem* picture = AddPicture();
    const QUuid uid = picture->GetUID();
    AddGroup({picture});
    Select({picture});
    // This rectangle lies wholly outside the picture, which ends at (200, 100), so the crop is
    // refused and no step is pushed.
    canvas.ApplyCropRectangleToSelection({500, 500, 10, 10});
    EXPECT_EQ(undoStack.count(), 0);

    const QJsonValue whole = Records();
    canvas.ApplyCropRectangleToSelection({50, 20, 100, 50});
    EXPECT_EQ(Bounds(picture), QRect(50, 20, 100, 50));
    undoStack.undo();
    EXPECT_EQ(Records(), whole);
    undoStack.redo();

    // From here the picture is found by its uid on the loaded board. That the reset still reaches
    // 200 by 100 shows that the saved form keeps the whole picture's extent and not just the crop.
    Load(canvas.Serialize(false, false));
    const QJsonValue cropped = Records();
    canvas.ResetItemsCrop(canvas.GetItemsByUuids({uid}));
    EXPECT_EQ(Bounds(Find(uid)), QRect(0, 0, 200, 100));
    undoStack.undo();
    EXPECT_EQ(Records(), cropped);
}

// Reset Crop once gave the whole picture as a crop of its own, so the picture stayed marked cropped, in its file too,
// and every rule that spares a cropped picture spared it.
TEST_F(PictureEdits, ResetCropLeavesThePictureUncropped)
{
    ImageItem* picture = AddPicture();
    const QUuid uid = picture->GetUID();
    Select({picture});
    const QJsonValue uncropped = Records();
    canvas.ApplyCropRectangleToSelection({50, 20, 100, 50});
    ASSERT_TRUE(picture->IsCropped());

    canvas.ResetItemsCrop(canvas.GetItemsByUuids({uid}));
    EXPECT_FALSE(picture->IsCropped());
    EXPECT_EQ(Records(), uncropped);
    // The cropped mark has to travel with the step in both directions, not only the visible
    // bounds.
    undoStack.undo();
    EXPECT_TRUE(picture->IsCropped());
    undoStack.redo();
    EXPECT_EQ(Records(), uncropped);
}

TEST_F(PictureEdits, ResizingToSourceGivesTheWholePictureItsPixelSize)
{
    ImageItem* picture = AddPicture();
    picture->SetItemTransform(QTransform::fromScale(3, 3));
    Select({picture, AddBox()});
    // The rectangle is in scene units. At scale 3 the picture covers 600 by 300, so this keeps 50
    // by 50 pixels starting at pixel (50, 0). Resizing to source then drops the crop as well as
    // the scale, and a single undo brings both back.
    canvas.ApplyCropRectangleToSelection({150, 0, 150, 150});
    canvas.ResizeToSource(Selection());
    EXPECT_EQ(Bounds(picture).size(), QSize(200, 100));
    undoStack.undo();
    EXPECT_EQ(Bounds(picture), QRect(150, 0, 150, 150));
}

TEST_F(PictureEdits, PanAndZoomIsResetUnlessLocked)
{
    ImageItem* picture = AddPicture();
    ImageItem* locked = AddPicture();
    // Both start from an inner zoom of 2, so an identity afterwards can only come from the reset.
    for (ImageItem* item : {picture, locked})
        item->SetLocalZoomPanTr(QTransform::fromScale(2, 2));
    locked->SetLocked(true);
    Select({picture, locked, AddBox()});
    canvas.ResetSelectedItemsLocalPanZoom();
    EXPECT_TRUE(picture->GetLocalZoomPanTr().isIdentity());
    EXPECT_FALSE(locked->GetLocalZoomPanTr().isIdentity());
}

// Crop, grayscale and smoothing changed locked pictures, which a lock keeps as they are.
TEST_F(PictureEdits, ALockedPictureKeepsItsCropAndLook)
{
    ImageItem* picture = AddPicture();
    ImageItem* locked = AddPicture();
    locked->SetLocked(true);
    // With nothing but a locked picture selected, the crop mode must not even start.
    Select({locked});
    canvas.ActivateSelectionCropping();
    EXPECT_NE(canvas.GetCurrentStateId(), stateids::CROP_SELECTION);

    Select({picture, locked});
    // The whole serialised item is compared, so a change to any stored property of the locked
    // picture would show. Both pictures lie at the same place, so the crop rectangle covers them
    // alike and only the lock sets them apart.
    const QJsonObject kept = locked->Serialize();
    canvas.ApplyCropRectangleToSelection({50, 20, 100, 50});
    canvas.ToggleGrayscaleOnSelection();
    canvas.ToggleItemsAntialiased(Selection());
    canvas.SetItemsAntialiased(Selection(), true);
    EXPECT_EQ(Bounds(picture), QRect(50, 20, 100, 50));
    EXPECT_TRUE(picture->GetDrawGrayscale());
    EXPECT_EQ(locked->Serialize(), kept);
}

TEST_F(PictureEdits, FilesAreArrangedByNumberInAnyLocaleOrByDateAndOtherItemsComeLast)
{
    BaseRectItem* box = AddBox({0, 0, 200, 100});
    // As plain text "10.png" sorts before "2.png", so the expected order, 2 and then 10, tells
    // numeric sorting from textual.
    ImageItem* ten = AddPicture("10.png");
    ImageItem* two = AddPicture("2.png");
    QFile older(ten->GetFilePath());
    // Setting a file time needs an open file, and Append opens it for writing without cutting off
    // its content. Dated a day back, 10.png comes first by date, the reverse of the order by name.
    ASSERT_TRUE(older.open(QIODevice::Append));
    older.setFileTime(QDateTime::currentDateTime().addDays(-1), QFile::FileModificationTime);
    Select({box, ten, two});

    for (const QLocale& locale : {QLocale::c(), QLocale("sv_SE")}) {
        QLocale::setDefault(locale);
        canvas.ArrangeSelectedItems(boardtypes::EArrangementType::FileName);
        EXPECT_TRUE(Bounds(two).y() < Bounds(ten).y() && Bounds(ten).y() < Bounds(box).y()) << locale.name();
    }
    canvas.ArrangeSelectedItems(boardtypes::EArrangementType::FileModificationDate);
    EXPECT_TRUE(Bounds(ten).y() < Bounds(two).y() && Bounds(two).y() < Bounds(box).y());
}

TEST_F(PictureEdits, PathsAndPixelsGoToTheClipboard)
{
    const QClipboard* clipboard = QGuiApplication::clipboard();
    ImageItem* lower = AddPicture("lower.png");
    ImageItem* upper = AddPicture("upper.png");
    // Shown at 20 by 10 on the board, this picture tells its displayed size from the 200 by 100
    // pixels of its file.
    lower->SetItemTransform(QTransform::fromScale(0.1, 0.1));
    Select({lower, upper});

    canvas.CopyItemFilePath();
    // The path is that of one item only, while the urls below name both, the upper one first
    // although the lower was selected first.
    EXPECT_EQ(clipboard->text(), lower->GetFilePath());
    canvas.CopyItemsFileUrls();
    EXPECT_EQ(clipboard->mimeData()->urls(),
              (QList{QUrl::fromLocalFile(upper->GetFilePath()), QUrl::fromLocalFile(lower->GetFilePath())}));
    canvas.CopyItemImageData();
    EXPECT_EQ(clipboard->image().size(), QSize(200, 100));

    // A phone photo went to the clipboard on its side, as its pixels are stored.
    const auto photo = canvas.CreateItem(ImageItem::CreateJsonFromLocalFile({}, test::MakePhonePhoto("phone.jpg"), {}));
    canvas.ReplaceSelectionWith({canvas.AddItem(photo)});
    canvas.CopyItemImageData();
    // Upright means taller than wide here. The size alone would not reveal a half turn, so the
    // pixels are checked too.
    EXPECT_EQ(clipboard->image().size(), QSize(48, 64));
    EXPECT_TRUE(test::ShowsUprightPhoto(clipboard->image()));

    auto pdf = canvas.CreateItem(PdfItem::CreateJsonFromLocalFile({}, test::MakePdf("pages.pdf", 2), {}));
    canvas.ReplaceSelectionWith({canvas.AddItem(pdf)});
    pdf.objectCast<PdfItem>()->JumpToFrame(1);
    canvas.CopyItemImageData();
    // The colour at the centre tells the pages apart, so the copy has to show the page jumped to.
    EXPECT_EQ(clipboard->image().pixelColor(clipboard->image().rect().center()), test::PdfPageColor(1));

    // The document is deleted through the event loop, which must still be there for it.
    const QPointer<hx::pdf::Document> document = pdf.objectCast<PdfItem>()->GetPdfDocument();
    // The exchange empties pdf and hands its reference to the call, so that the test does not keep
    // the item alive itself. The QPointer turns null once the document is destroyed, which the
    // wait below watches for.
    canvas.RemoveItem(std::exchange(pdf, {}));
    EXPECT_TRUE(test::WaitUntil([&] { return !document; }));
}

// A picture whose file had become a pipe held the board until something wrote to it.
TEST_F(PictureEdits, OnlyARegularFileGivesItsPixels)
{
    ImageItem* picture = AddPicture();
    const QString path = picture->GetFilePath();
    const QString png = test::MakeImage("written.png", {30, 20});
    // The path must be free first, as mkfifo fails on an existing file.
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    QProcess writer;
    // In the script $0 is the PNG and $1 the pipe. The loop keeps offering a valid picture, so an
    // untouched clipboard means that the pipe was refused for what it is, not for lack of data.
    writer.start("sh", {"-c", "while cat \"$0\" > \"$1\"; do :; done", png, path});
    ASSERT_TRUE(writer.waitForStarted());
    QGuiApplication::clipboard()->setText("kept");

    Select({picture});
    canvas.CopyItemImageData();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "kept");
    EXPECT_TRUE(QGuiApplication::clipboard()->image().isNull());
    writer.kill();
    writer.waitForFinished();
    // The picture's own loader may have opened the pipe meanwhile: it is let go with an end of file, and the path
    // becomes a plain file again, or the test's threads would wait on the pipe for good.
    const QByteArray name = QFile::encodeName(path);
    // With O_NONBLOCK this open fails at once when nobody reads the pipe, where a plain open would
    // wait for a reader.
    if (const int end = ::open(name.constData(), O_WRONLY | O_NONBLOCK); end >= 0)
        ::close(end);
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QFile::copy(png, path));
}
