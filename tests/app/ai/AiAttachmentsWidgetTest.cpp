#include "app/ai/AiAttachmentsWidget.h"

#include "framework/ui/components/buttons/Button.h"
#include "tests/support/DropOffers.h"
#include "tests/support/Files.h"
#include "tests/support/MediaFixtures.h"
#include "tests/support/ScriptedDesktop.h"

#include <QDrag>
#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

QString Counter(const AiAttachmentsWidget& widget)
{
    const auto* label = widget.findChild<QLabel*>("attachment_counter_label");
    return label->isHidden() ? QString("hidden") : label->text();
}

bool AddEnabled(const AiAttachmentsWidget& widget)
{
    return widget.findChild<hx::ui::components::Button*>()->isEnabled();
}

/// A file of `bytes` zero bytes, made without writing them.
QString SparseFile(const QString& name, qint64 bytes)
{
    QFile file(test::ScratchPath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.resize(bytes));
    return file.fileName();
}

bool DropUrls(AiAttachmentsWidget& widget, const QList<QUrl>& urls)
{
    QMimeData data;
    data.setUrls(urls);
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(&widget, &enter);
    if (!enter.isAccepted())
        return false;
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(&widget, &drop);
    return drop.isAccepted();
}

} // namespace

TEST(AiAttachments, LimitsCutThePathsAndDriveTheCounterAndTheAddButton)
{
    AiAttachmentsWidget widget({});
    EXPECT_EQ(Counter(widget), "hidden");
    EXPECT_EQ(widget.CapacityRemaining(), INT_MAX);

    widget.SetLimits(2, 0);
    widget.SetPaths({"a.png", "b.png", "c.png", "d.png", "e.png"});
    EXPECT_EQ(Counter(widget), "5");
    EXPECT_EQ(widget.MinItems(), 2);

    widget.SetLimits(5, 3);
    EXPECT_EQ(widget.MinItems(), 3);
    EXPECT_EQ(widget.Paths(), QList<QString>({"a.png", "b.png", "c.png"}));
    EXPECT_EQ(widget.CapacityRemaining(), 0);
    EXPECT_EQ(Counter(widget), "3/3");
    EXPECT_FALSE(AddEnabled(widget));

    widget.RemoveAttachment(7);
    widget.RemoveAttachment(1);
    EXPECT_EQ(widget.Paths(), QList<QString>({"a.png", "c.png"}));
    EXPECT_TRUE(AddEnabled(widget));

    AiAttachmentsWidget empty({});
    empty.SetLimits(0, 2);
    EXPECT_EQ(Counter(empty), "0/2");
}

TEST(AiAttachments, AddsNewFilesUpToTheMaximumAndRefusesOversizedOnes)
{
    const QString first = test::MakeImage("first.png");
    const QString second = test::MakeImage("second.png");
    const QString third = test::MakeImage("third.png");
    const QString huge = SparseFile("huge.mp4", 60'000'000);

    AiAttachmentsWidget widget({});
    QSignalSpy rejected(&widget, &AiAttachmentsWidget::mediaRejected);
    EXPECT_EQ(widget.AddPaths({first, first, huge, second}), 2);
    ASSERT_EQ(rejected.size(), 1);
    EXPECT_EQ(rejected[0][0].toString(), "Skipped \"huge.mp4\" — 57.2 MB exceeds the 50 MB media limit.");

    widget.SetPaths({});
    widget.SetLimits(0, 2);
    EXPECT_EQ(widget.AddPaths({first, second, third}), 2);
    EXPECT_EQ(widget.Paths(), QList<QString>({first, second}));

    // With one slot each accepted candidate replaces the one before.
    widget.SetLimits(0, 1);
    EXPECT_EQ(widget.Paths(), QList<QString>({first}));
    EXPECT_FALSE(AddEnabled(widget));
    EXPECT_TRUE(DropUrls(widget, {QUrl::fromLocalFile(third)}));
    EXPECT_EQ(widget.Paths(), QList<QString>({third}));
    EXPECT_FALSE(DropUrls(widget, {QUrl::fromLocalFile(test::WriteFile("notes.txt", "text"))}));
}

TEST(AiAttachments, GivesDataUrisOnlyForUsableFiles)
{
    const QString image = test::MakeImage("usable.png");
    const QString missing = test::ScratchPath("missing.png");
    const QString oversized = test::ScratchPath("grown.png");
    QFile::copy(image, oversized);

    AiAttachmentsWidget widget({});
    EXPECT_EQ(widget.AddPaths({missing, image, oversized}), 3) << "a missing file is still shown";
    QFile(oversized).resize(AiAttachmentsWidget::kMaxFileBytes + 1);

    const QList<QString> uris = widget.DataUris();
    ASSERT_EQ(uris.size(), 1);
    EXPECT_EQ(uris[0], "data:image/png;base64," + test::ReadFile(image).toBase64());
    EXPECT_EQ(widget.UsableCount(), 1);
}

TEST(AiAttachments, TheDialogAddsOnlyFilesNotYetAttached)
{
    const QString first = test::MakeImage("dialog-a.png");
    const QString second = test::MakeImage("dialog-b.png");
    test::ScriptedDesktop desktop;
    desktop.AnswerFileDialog(QStringList{first, second});

    AiAttachmentsWidget widget({});
    widget.SetPaths({first});
    widget.AddFilesFromDialog();
    EXPECT_EQ(widget.Paths(), QList<QString>({first, second}));
    ASSERT_EQ(desktop.Prompts().size(), 1);
    EXPECT_EQ(desktop.Prompts()[0].title, "Add media");
    EXPECT_FALSE(desktop.Prompts()[0].filter.contains("*.svg"));
}

TEST(AiAttachments, ATileFromAnotherStripIsTakenIn)
{
    const QString image = test::MakeImage("moved.png");
    AiAttachmentsWidget target({});
    QMimeData data;
    data.setData(AiAttachmentsWidget::kInternalAttachMime, image.toUtf8());
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(&target, &enter);
    EXPECT_TRUE(enter.isAccepted());
    EXPECT_EQ(enter.dropAction(), Qt::CopyAction);
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(&target, &drop);
    EXPECT_TRUE(drop.isAccepted());
    EXPECT_EQ(target.Paths(), QList<QString>({image}));
}

// A tile dragged out of the strip offered its file as a move too: a file manager that takes the move, as one does
// within a disk, took the user's photo away from its folder.
TEST(AiAttachments, ATileDraggedOutOffersItsFileOnlyAsACopy)
{
    AiAttachmentsWidget widget({});
    widget.SetPaths({test::MakeImage("photo.png")});
    QLabel* tile = nullptr;
    for (QLabel* label : widget.findChildren<QLabel*>()) {
        if (!label->pixmap().isNull())
            tile = label;
    }
    ASSERT_TRUE(tile);
    const QPointF start(10, 10);
    const QPointF away = start + QPointF(0, QApplication::startDragDistance() + 4);
    QMouseEvent press(QEvent::MouseButtonPress, start, tile->mapToGlobal(start), Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(tile, &press);
    QMouseEvent move(QEvent::MouseMove, away, tile->mapToGlobal(away), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(tile, &move);
    // The platform here ends the drag at once; the drag itself stays until deleted later.
    const QDrag* drag = widget.findChild<QDrag*>();
    ASSERT_TRUE(drag);
    EXPECT_EQ(drag->supportedActions(), Qt::CopyAction);
}

// A dropped file was taken as whatever its source proposed, a move too: a file manager that honours a move would
// delete the photo that the strip only points at. The strip takes a copy, or a link, and refuses a move alone.
TEST(AiAttachments, AFileDropIsTakenAsACopyNeverAsAMove)
{
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(test::MakeImage("photo.png"))});
    for (const auto& [offered, taken] : test::kDropOffers) {
        SCOPED_TRACE(int(offered));
        AiAttachmentsWidget widget({});
        QDragEnterEvent enter(QPoint(5, 5), offered, &data, Qt::LeftButton, {});
        QApplication::sendEvent(&widget, &enter);
        QDropEvent drop(QPointF(5, 5), offered, &data, Qt::NoButton, {});
        QApplication::sendEvent(&widget, &drop);
        for (const QDropEvent* event : {static_cast<QDropEvent*>(&enter), &drop}) {
            EXPECT_EQ(event->isAccepted(), taken != Qt::IgnoreAction);
            if (event->isAccepted()) {
                EXPECT_EQ(event->dropAction(), taken);
            }
        }
        EXPECT_EQ(widget.Paths().size(), taken == Qt::IgnoreAction ? 0 : 1);
    }
}

// Every change of the strip makes every tile anew on the GUI thread: a photo is decoded at the tile's size, not whole,
// so that one larger than a decode may hold still gets its thumbnail.
TEST(AiAttachments, ATileDecodesAPhotoAtItsOwnSize)
{
    const QString photo = test::MakeImage("wide-photo.jpg", {2000, 1000}, Qt::darkGreen);
    const int limitBefore = QImageReader::allocationLimit();
    // Eight megabytes hold the whole photo, one the tile's 64 x 32 alone.
    QImageReader::setAllocationLimit(1);
    AiAttachmentsWidget widget({}, nullptr);
    widget.SetPaths({photo});
    QImageReader::setAllocationLimit(limitBefore);

    QList<QPixmap> thumbnails;
    for (const auto* label : widget.findChildren<QLabel*>()) {
        if (!label->pixmap().isNull())
            thumbnails << label->pixmap();
    }
    ASSERT_EQ(thumbnails.size(), 1) << "the tile shows the photo, not the word img";
    EXPECT_EQ(thumbnails[0].size(), QSize(64, 32));
}
