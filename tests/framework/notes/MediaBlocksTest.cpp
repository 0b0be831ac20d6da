#include "framework/notes/blocks/GifBlock.h"
#include "framework/notes/blocks/ImageBlock.h"
#include "framework/notes/blocks/ResizableContainer.h"
#include "framework/ui/widgets/media/PlaybackControls.h"

#include "tests/support/MediaFixtures.h"
#include "tests/support/Testing.h"
#include "tests/support/WidgetInput.h"

#include <QMovie>

using namespace hx::ui::widgets;

TEST(ImageBlock, FirstLoadsAtMostSixHundredPixelsWide)
{
    const struct {
        QSize image;
        QSize override;
    } cases[] = {{{1920, 1080}, {600, 337}}, {{400, 300}, {400, 300}}};
    for (const auto& [image, override] : cases) {
        ImageBlock block;
        block.SetFilePath(test::MakeImage(QString("image-%1.png").arg(image.width()), image));
        const QJsonObject size = block.Serialize()["size_override"].toObject();
        EXPECT_EQ(QSize(size["width"].toInt(), size["height"].toInt()), override) << image.width();
        EXPECT_FALSE(block.Serialize().contains("caption"));
    }
}

TEST(ImageBlock, RestoresAlignmentSizeAndCaption)
{
    QWidget page;
    page.resize(800, 600);
    auto* block = new ImageBlock(&page);
    block->Deserialize({{"file", test::MakeImage("restore.png", {1200, 800})},
                        {"alignment", 2},
                        {"caption", "Seen"},
                        {"size_override", QJsonObject{{"width", 300}, {"height", 200}}}});
    EXPECT_EQ(block->GetContainer()->size(), QSize(300, 200));
    EXPECT_EQ(block->GetAlignment(), MediaAlignment::Right);
    EXPECT_EQ(block->GetCaption(), "Seen");
    EXPECT_EQ(block->Serialize()["alignment"].toInt(), 2);
}

TEST(ResizableContainer, ResizesFromTheGripKeepingTheAspect)
{
    QWidget parent;
    parent.resize(400, 400);
    auto* container = new ResizableContainer(&parent);
    container->SetAspectRatio(2.0);
    container->SetSizeOverride({200, 100});
    parent.show();
    QSignalSpy changed(container, &ResizableContainer::sizeOverrideChanged);
    const QPoint grip = container->GripRect().center();

    test::DragMouse(container, grip, grip + QPoint(60, 300));
    EXPECT_EQ(container->size(), QSize(260, 130)) << "only the horizontal movement counts";
    EXPECT_EQ(changed.count(), 1);

    test::DragMouse(container, container->GripRect().center(), container->GripRect().center() + QPoint(-500, 0));
    EXPECT_EQ(container->size(), QSize(50, 50));
    test::DragMouse(container, container->GripRect().center(), container->GripRect().center() + QPoint(900, 0));
    EXPECT_EQ(container->width(), 400) << "never wider than its parent";

    changed.clear();
    test::DragMouse(container, container->GripRect().center(), container->GripRect().center());
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(container->GetSizeOverride(), QSize(400, 200));
}

TEST(GifBlock, ReopensPausedOnItsFrame)
{
    const QString gif = test::MakeGif("paused.gif", 20);
    QJsonObject saved;
    {
        GifBlock block;
        block.SetFilePath(gif);
        ASSERT_TRUE(test::WaitUntil([&] { return block.GetMovie()->frameCount() == 20; }));
        block.GetMovie()->setPaused(true);
        block.GetMovie()->jumpToFrame(7);
        block.GetPlaybackControls()->SetPlaybackState(PlaybackControls::Paused);
        saved = block.Serialize();
    }
    EXPECT_EQ(saved["playback"].toObject()["frame"].toInt(), 7);

    for (const auto& [frame, expected] : {std::pair{7, 7}, {50, 19}}) {
        saved["playback"] = QJsonObject{{"playing", false}, {"frame", frame}};
        GifBlock block;
        block.Deserialize(saved);
        test::FlushEvents();
        EXPECT_EQ(block.GetMovie()->currentFrameNumber(), expected);
        EXPECT_EQ(block.GetMovie()->state(), QMovie::Paused);
        EXPECT_EQ(block.Serialize()["playback"].toObject()["playing"].toBool(), false);
    }
}
