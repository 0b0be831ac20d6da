/*
 * Checks which numbered frames a ring buffer keeps, refuses and reports, and how many frames a
 * video's ring may hold.
 */
#include "app/compare/FrameRingBuffer.h"
#include "app/compare/VideoFrameSource.h"

#include "tests/support/Testing.h"

using hx::compare::FrameRingBuffer;

namespace {

// The index goes into the red channel for qRed to read back, so it must stay within 0 to 255.
QImage Tagged(int index)
{
    QImage image(1, 1, QImage::Format_RGB32);
    image.fill(qRgb(index, 0, 0));
    return image;
}

} // namespace

TEST(FrameRingBuffer, KeepsTheNewestFramesInIncreasingOrder)
{
    FrameRingBuffer ring(3);
    EXPECT_EQ(ring.FirstIndex(), 0);
    EXPECT_EQ(ring.LastIndex(), -1);
    EXPECT_TRUE(ring.Newest().isNull());
    for (const int index : {4, 5, 7, 9})
        EXPECT_TRUE(ring.PushBack(index, Tagged(index)));
    // Refused pushes carry red 1, so an overwritten frame 9 would show up in Newest() below.
    EXPECT_FALSE(ring.PushBack(9, Tagged(1)));
    EXPECT_FALSE(ring.PushBack(8, Tagged(1)));

    EXPECT_EQ(ring.Count(), 3);
    EXPECT_EQ(ring.FirstIndex(), 5);
    EXPECT_EQ(ring.LastIndex(), 9);
    EXPECT_FALSE(ring.Contains(4));
    EXPECT_FALSE(ring.Contains(6));
    EXPECT_EQ(qRed(ring.Frame(7).pixel(0, 0)), 7);
    EXPECT_TRUE(ring.Frame(8).isNull());
    EXPECT_EQ(qRed(ring.Newest().pixel(0, 0)), 9);

    // A capacity of 0 still keeps one frame, the newest.
    ring.SetCapacity(0);
    EXPECT_EQ(ring.Count(), 1);
    EXPECT_EQ(ring.FirstIndex(), 9);
    ring.Reset(40);
    EXPECT_TRUE(ring.IsEmpty());
    EXPECT_EQ(ring.FirstIndex(), 40);
    EXPECT_EQ(ring.LastIndex(), 39);
}

TEST(VideoFrameSource, SizesItsRingToTheMemoryBudget)
{
    // A frame count of 0 sets no limit: 640x480 then gets 480, while 100 frames get 100 and 10 get
    // the minimum of 32.
    const struct {
        QSize coded;
        int frameCount;
        int capacity;
    } cases[] = {
        {{1920, 1080}, 0, 303}, {{640, 480}, 0, 480},   {{640, 480}, 100, 100},
        {{640, 480}, 10, 32},   {{1080, 1920}, 0, 303}, {{8000, 8000}, 0, 170},
    };
    for (const auto& [coded, frameCount, capacity] : cases)
        EXPECT_EQ(hx::compare::VideoRingCapacity(coded, frameCount), capacity) << coded.width() << " " << frameCount;
}
