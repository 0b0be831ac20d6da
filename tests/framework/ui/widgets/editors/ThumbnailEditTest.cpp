/*
 * Drives a thumbnail editor through its whole input side: an image set in code, mouse and wheel
 * framing, drops and the file prompt. Results are read back as the 256 by 256 picture it gives
 * out, so the checks look at pixels and not at inner state. Drag events are built by hand and sent
 * straight to the widget, and the file prompt is replaced by a handler.
 */
#include "framework/ui/widgets/editors/ThumbnailEdit.h"

#include "framework/platform/UserPrompts.h"
#include "tests/support/MediaFixtures.h"
#include "tests/support/ScriptedMessageBoxes.h"
#include "tests/support/Testing.h"
#include "tests/support/WidgetInput.h"

#include <QMimeData>
#include <QPainter>

using namespace hx::ui::widgets;

TEST(ThumbnailEdit, GivesWhatLiesInsideTheFrame)
{
    ThumbnailEdit edit;
    edit.resize(400, 300);
    edit.show();
    test::SaveScreenshot(&edit, "thumbnail-edit-empty");
    // With no image set, the Base64 text still decodes to a full-size picture, only a transparent
    // one.
    const QImage empty = QImage::fromData(QByteArray::fromBase64(edit.GetThumbnailImageBase64().toLatin1()));
    EXPECT_EQ(empty.size(), QSize(256, 256));
    EXPECT_EQ(empty.pixelColor(128, 128).alpha(), 0);

    QImage halves(1000, 500, QImage::Format_RGB32);
    halves.fill(Qt::red);
    QPainter(&halves).fillRect(500, 0, 500, 500, Qt::blue);
    edit.SetThumbnailImage(halves);
    // The 2:1 image covers the square, so rows 0 and 255 are both painted and the red-blue seam
    // falls on column 128.
    EXPECT_EQ(edit.GetThumbnailImage().pixelColor(120, 0), QColor(Qt::red));
    EXPECT_EQ(edit.GetThumbnailImage().pixelColor(136, 255), QColor(Qt::blue));

    test::DragMouse(&edit, {200, 150}, {275, 150}, Qt::MiddleButton);
    // The drag carries the seam to x = 275, and zooming out about that point leaves it there. 75
    // widget pixels become about 64 output pixels, so the seam is near 128 + 64 = 192, between the
    // two columns checked below.
    test::TurnWheel(&edit, {275, 150}, -5 * 120);
    const QImage framed = edit.GetThumbnailImage();
    EXPECT_EQ(framed.pixelColor(188, 128), QColor(Qt::red));
    EXPECT_EQ(framed.pixelColor(196, 128), QColor(Qt::blue));
    // Zoomed out, the picture no longer reaches the top of the frame, and the gap stays
    // transparent.
    EXPECT_EQ(framed.pixelColor(128, 5).alpha(), 0);
    test::SaveScreenshot(&edit, "thumbnail-edit");
}

TEST(ThumbnailEdit, TakesTheFirstDroppedFileThatIsAnImage)
{
    ThumbnailEdit edit;
    edit.show();
    QMimeData mime;
    // Green can only come from the third entry: the web address and the text file are passed over,
    // and c.png comes too late.
    mime.setUrls({QUrl("https://example.com/a.png"), QUrl::fromLocalFile(test::WriteFile("a.txt", "text")),
                  QUrl::fromLocalFile(test::MakeImage("b.png", {8, 8}, Qt::green)),
                  QUrl::fromLocalFile(test::MakeImage("c.png"))});
    QDragEnterEvent enter({5, 5}, Qt::CopyAction, &mime, Qt::LeftButton, {});
    QDropEvent drop({5, 5}, Qt::CopyAction, &mime, Qt::LeftButton, {});
    QCoreApplication::sendEvent(&edit, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QCoreApplication::sendEvent(&edit, &drop);
    EXPECT_EQ(edit.GetThumbnailImage().pixelColor(128, 128), QColor(Qt::green));
}

// A drag of web addresses was accepted as it hovered, and then its drop was refused.
TEST(ThumbnailEdit, RefusesWhileItHoversADragThatHoldsNoPicture)
{
    ThumbnailEdit edit;
    edit.show();
    const QList<QList<QUrl>> refused = {
        {QUrl("https://example.com/a.png")},
        {QUrl::fromLocalFile(test::WriteFile("a.txt", "text")), QUrl::fromLocalFile(test::ScratchPath("gone.png"))},
    };
    for (const QList<QUrl>& urls : refused) {
        QMimeData mime;
        mime.setUrls(urls);
        QDragEnterEvent enter({5, 5}, Qt::CopyAction, &mime, Qt::LeftButton, {});
        QCoreApplication::sendEvent(&edit, &enter);
        EXPECT_FALSE(enter.isAccepted()) << urls.first().toString().toStdString();
    }
}

// A picked file that was no picture was ignored without a word.
TEST(ThumbnailEdit, SaysSoWhenThePickedFileIsNoPicture)
{
    ThumbnailEdit edit;
    // The name ends like a picture's, so only reading the content can tell that it is none.
    const QString notAPicture = test::WriteFile("notes.png", "text");
    hx::platform::SetFilePromptHandler([&](const hx::platform::FilePrompt&) { return QStringList{notAPicture}; });
    test::ScriptedMessageBoxes boxes;
    edit.PickImageFromFilesystem();
    // Reset before the checks, because the handler refers to a local and a failing ASSERT would
    // leave the function early.
    hx::platform::SetFilePromptHandler({});
    EXPECT_FALSE(edit.HasImage());
    ASSERT_EQ(boxes.Shown().size(), 1);
    EXPECT_TRUE(boxes.Last().text.contains("notes.png")) << boxes.Last().text.toStdString();
}
